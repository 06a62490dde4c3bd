// Times one small request (a macro that writes a total into a 10-row sheet)
// against the service stand-in on loopback: first the engine's start, from a
// new profile and from the kept one, then the whole request as orvantel-cli
// runs it (engine start included), then each phase on its own: engine start,
// open, snapshot, service, run, save.
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_ops/excel_handler.h"
#include "controller/excel_win/win_backend.h"
#include "controller/one_request/one_request.h"
#include "controller/service/llm_ops.h"
#include "controller/window_ops/operation_handler.h"
#include "platform/service/service_standin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

const char* const kMacro = R"(Function OrvTotal() As Variant
    ActiveSheet.Range("E1").Value = "Total sales"
    ActiveSheet.Range("E2").Value = WorksheetFunction.Sum(ActiveSheet.Range("B2:B11"))
    OrvTotal = Array("success", "Total written")
End Function
)";

void print(const char* phase, qint64 ms)
{
    std::printf("%-44s %6lld ms\n", phase, static_cast<long long>(ms));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QTemporaryDir scratch;
    orv::load_environment();
    orv::TMP_FOLDER = scratch.filePath(QStringLiteral("tmp"));
    QDir().mkpath(orv::TMP_FOLDER);
    // The token request saves the configuration: into the scratch folder.
    orv::CONFIG_FOLDER = scratch.filePath(QStringLiteral("conf/"));
    QDir().mkpath(orv::CONFIG_FOLDER);
    orv::CONFIG_FILE = orv::CONFIG_FOLDER + QStringLiteral("config.json");
    orv::CONFIG_ENCRYPTED_FILE = orv::CONFIG_FOLDER + QStringLiteral("config.enc");
    orv::TOKEN_FILE = orv::CONFIG_FOLDER + QStringLiteral("token.json");
    orv::setupLogger(scratch.filePath(QStringLiteral("application.log")));

    orv::ServiceStandin standin;
    orv::Json script = standin.script();
    script["operations"] = {
        {"action-with-sheet",
         orv::Json::array({orv::Json{
             {"status", "success"},
             {"result", {{"type", "codes"}, {"codes", kMacro}, {"function_name", "OrvTotal"}}}}})}};
    standin.set_script(script);
    standin.start();
    orv::Json tree = orv::Json::object();
    tree["service"] = {{"url", standin.base_url()}, {"paths", orv::Json::object()}, {"timeout", 20}};
    tree["app"]["profile"] = {
        {"username", "demo"}, {"password", "Demo2024"}, {"lang", "en"}, {"region", "US"}};
    orv::replace_config(tree);
    orv::SERVICE_URL = QString();
    orv::llm_ops::load();
    orv::OperationHandler::set_backend(std::make_shared<orv::WinBackend>());

    const QString workbook = scratch.filePath(QStringLiteral("weekly.xlsx"));
    QFile::copy(QStringLiteral(ORV_WORKBOOK), workbook);
    QElapsedTimer timer;

    timer.start();
    orv::ExcelManager::get_app(false);
    print("engine start (the first prepares the profile)", timer.elapsed());
    orv::ExcelManager::close_app();
    timer.restart();
    orv::ExcelManager::get_app(false);
    print("engine start (kept profile)", timer.elapsed());
    orv::ExcelManager::close_app();

    orv::OneRequest request;
    request.workbook = workbook;
    request.text = QStringLiteral("Write the total sales into E2");
    request.elsewhere = scratch.path();
    timer.restart();
    const orv::RequestOutcome outcome = orv::run_one_request(request);
    print("whole request, engine start included", timer.elapsed());
    if (outcome.last_status != QStringLiteral("success"))
        std::printf("  (the request ended as \"%s\")\n", qPrintable(outcome.last_status));
    orv::ExcelManager::close_app();

    std::printf("phases:\n");
    timer.restart();
    orv::ExcelManager::get_app(false);
    print("  engine start", timer.restart());
    orv::OperationHandler handler;
    handler.load_excel(workbook);
    print("  open", timer.restart());
    orv::ExcelHandler& excel = *handler.get_excel_handler();
    const orv::Json snapshot = excel.get_workbook_info();
    print("  snapshot", timer.restart());
    const orv::Json answer =
        orv::llm_ops::call_service(QStringLiteral("action-with-sheet"), request.text, snapshot);
    print("  service", timer.restart());
    const orv::Json result = answer.value("result", orv::Json::object());
    orv::WinBackend backend;
    backend.inject_and_run_vba(excel, QString::fromStdString(result.value("codes", std::string())),
                               QString::fromStdString(result.value("function_name", std::string())));
    print("  run", timer.restart());
    excel.save_copy(scratch.filePath(QStringLiteral("weekly_result.xlsx")));
    print("  save", timer.restart());
    handler.close_excel();
    orv::ExcelManager::close_app();
    standin.stop();
    return 0;
}
