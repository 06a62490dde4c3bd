// orvantel-theme-render: the theme gallery's pictures, rendered through the
// engine from the theme tables of the format folder (or another folder
// holding beautify_sheet_format.json and beautify_chart_format.json).
//   orvantel-theme-render [sheet|chart|all] [--add] [--themes <folder>] [--out <pic folder>]
//   orvantel-theme-render --list [sheet|chart]
// --add renders only the themes that have no picture yet.
#include "app_config/program_start.h"
#include "controller/excel_manager/excel_manager.h"
#include "data/source_manager/source_themes.h"
#include "tool/devtools/develop_module.h"
#include "tool/devtools/theme_renderer.h"

#include <QApplication>
#include <QFileInfo>

#include <iostream>

namespace
{

int usage()
{
    std::cerr
        << "usage: orvantel-theme-render [sheet|chart|all] [--add] [--themes <folder>] [--out <folder>]\n"
           "       orvantel-theme-render --list [sheet|chart]\n";
    // Status 2 marks a wrong command line; a run that fails ends with 1.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (!orv::start_program(argc, argv))
        return 2;
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Takes an option and its value out of args, so that what remains can be checked as the type.
    // An absent option is fine and leaves the value empty; false means the option came last, with
    // no value after it. From "chart --out pics" it takes "pics", then "--out", and leaves
    // "chart". The value goes first because removing it does not shift the option's index. The
    // path is made absolute here, while the caller's working folder is still current;
    // load_develop_module() changes it later.
    const auto take_value = [&args](const QString& option, QString* value) {
        const qsizetype at = args.indexOf(option);
        if (at < 0)
            return true;
        if (at + 1 >= args.size())
            return false;
        *value = QFileInfo(args.takeAt(at + 1)).absoluteFilePath();
        args.removeAt(at);
        return true;
    };
    QString themes_folder;
    QString pic_folder;
    if (!take_value(QStringLiteral("--themes"), &themes_folder) ||
        !take_value(QStringLiteral("--out"), &pic_folder))
        return usage();
    orv::devtools::RenderOptions options;
    // The flags may stand anywhere; removing them leaves at most the type in args.
    options.is_add = args.removeAll(QStringLiteral("--add")) > 0;
    const bool list = args.removeAll(QStringLiteral("--list")) > 0;
    const QString type =
        args.isEmpty() ? (list ? QStringLiteral("chart") : QStringLiteral("all")) : args.takeFirst();
    // Anything left over, such as a misspelled option or a second type, ends in the usage text.
    // "all" is valid for rendering only, so "--list all" is refused.
    if (!args.isEmpty() || (type != QLatin1String("sheet") && type != QLatin1String("chart") &&
                            (list || type != QLatin1String("all"))))
        return usage();

    int status = 0;
    try {
        orv::devtools::load_develop_module();
        if (!orv::source_manager::load_development_themes(themes_folder))
            throw std::runtime_error("cannot read the theme tables");
        if (list) {
            orv::devtools::get_beautify_list(type, std::cout);
            return 0;
        }
        // The options object is shared by both kinds, so the folder is set anew on each pass: with
        // --out /p, sheets go to /p and charts to /p/chart.
        for (const QString& kind :
             type == QLatin1String("all") ? QStringList{"sheet", "chart"} : QStringList{type}) {
            // --out is a pic folder: chart pictures go to its chart folder, as the gallery reads them.
            if (!pic_folder.isEmpty())
                options.output_folder =
                    kind == QLatin1String("chart") ? pic_folder + QStringLiteral("/chart") : pic_folder;
            const orv::devtools::RenderReport report = orv::devtools::save_beautify_image(kind, options);
            for (const QString& path : report.written)
                std::cout << path.toStdString() << '\n';
            if (!report.skipped.isEmpty())
                std::cout << report.skipped.size() << ' ' << kind.toStdString()
                          << " theme(s) already have a picture; none rendered again\n";
            // A failed sheet theme only changes the exit status; the remaining kinds are still
            // rendered. An exception instead leaves the loop, and the report of the kind being
            // rendered is not printed.
            for (const QString& key : report.failed) {
                std::cerr << "no picture for " << key.toStdString() << " (see the log)\n";
                status = 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        status = 1;
    }
    // Placed after the try block so that it runs both after a completed rendering and after a
    // caught error.
    orv::ExcelManager::close_app();
    return status;
}
