// orvantel-cli: runs one request against a workbook file through the
// orchestrator, without windows, and saves the changed workbook.
//   orvantel-cli --workbook Sales.xlsx --request "sum the sales by region"
//                [--mode action|think|generate] [--output out.xlsx] [--service URL] [--yes]
//                [--backend windows|mac]
// Exit codes: 0 done, 1 failed or not finished in time, 3 the service asked a question back.
#include "app_config/config_init.h"
#include "app_config/document_fonts.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "app_config/program_start.h"
#include "app_config/tmp_folder_hold.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/one_request/one_request.h"
#include "controller/one_request/service_for_run.h"
#include "main/backend_choice.h"
#include "main/cli/cli_exit_code.h"
#include "main/cli/cli_setup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char* argv[])
{
    // A refused start ends with 2, the same code as a usage error below.
    if (!orv::start_program(argc, argv))
        return 2;
    // This has to run before QApplication is built, because Qt chooses its platform plugin in that
    // constructor. Without a display, offscreen lets the program start on a machine that has no
    // screen; a platform the user has set is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs one request against a workbook through the assistant."));
    parser.addHelpOption();
    const QCommandLineOption workbook({QStringLiteral("w"), QStringLiteral("workbook")},
                                      QStringLiteral("The workbook file."), QStringLiteral("file"));
    const QCommandLineOption request({QStringLiteral("r"), QStringLiteral("request")},
                                     QStringLiteral("The request text."), QStringLiteral("text"));
    const QCommandLineOption mode({QStringLiteral("m"), QStringLiteral("mode")},
                                  QStringLiteral("action (default), think or generate."),
                                  QStringLiteral("mode"), QStringLiteral("action"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Where the result is saved."), QStringLiteral("file"));
    const QCommandLineOption service(QStringLiteral("service"),
                                     QStringLiteral("The service address instead of the configured one."),
                                     QStringLiteral("url"));
    const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("Answer yes to every confirmation."));
    const QCommandLineOption backend(
        QStringLiteral("backend"),
        QStringLiteral("The workbook back end: windows or mac (default: the setting)."),
        QStringLiteral("name"));
    parser.addOptions({workbook, request, mode, output, service, yes, backend});
    // Ends the process itself for --help and for unknown options, so the code below runs only with
    // arguments the parser accepts.
    parser.process(app);

    const QString chosen = parser.value(mode);
    // Checks what the parser does not: both required options are present and the mode is one of
    // the three names. For example, --mode plan prints the help on stderr and returns 2 before any
    // configuration is loaded.
    if (!parser.isSet(workbook) || !parser.isSet(request) ||
        !QStringList{QStringLiteral("action"), QStringLiteral("think"), QStringLiteral("generate")}.contains(
            chosen)) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }

    try {
        // Comes before the back end is chosen, since chosen_backend may read its name from the
        // configuration.
        orv::load_app_config();
        // Lives until the try block is left. On an exception it is destroyed before the handler
        // below runs.
        const orv::TmpFolderHold tmp_folder_hold;
        orv::setupLogger();
        orv::load_document_fonts();
        // Keep this pointer in scope for the whole run: Qt does not own an installed translator,
        // and destroying a QTranslator removes it from the application.
        const std::unique_ptr<QTranslator> translator = orv::install_interface_translation();
        orv::use_service_for_this_run(parser.value(service));
        // Without --backend the value is empty and the setting decides. An unknown name throws
        // here, so the run ends with exit code 1 before the request starts.
        orv::install_backend(orv::chosen_backend(parser.value(backend)));

        orv::OneRequest one;
        one.workbook = parser.value(workbook);
        one.text = parser.value(request);
        one.mode = chosen;
        one.output = parser.value(output);
        one.elsewhere = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        one.confirm = parser.isSet(yes);
        const orv::RequestOutcome outcome = orv::run_one_request(one);
        // Runs on the normal path only; when something above throws, the handler makes the same
        // call.
        orv::ExcelManager::close_app();
        // "Finished" says only that the request ended in time. The status after it can still be a
        // failure, and then the exit code is 1.
        std::printf("%s: %s\n", outcome.finished ? "Finished" : "Not finished in time",
                    qPrintable(outcome.last_status));
        if (!outcome.saved.isEmpty())
            std::printf("Saved: %s\n", qPrintable(outcome.saved));
        if (!outcome.question.isEmpty())
            std::printf("Question: %s\n", qPrintable(outcome.question));
        std::fflush(stdout);
        return orv::cli_exit_code(outcome);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Failed: %s\n", error.what());
        orv::ExcelManager::close_app();
        return 1;
    }
}
