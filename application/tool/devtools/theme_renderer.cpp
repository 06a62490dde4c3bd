/*
 * Renders a picture for each theme of a loaded table and lists the themes as text. A run builds
 * one sample workbook in a scratch folder, then opens it anew for each theme, styles it, exports
 * the picture and closes it. Sheet pictures are written by the engine directly into the output
 * folder; chart pictures pass through the scratch folder to be resized first. The theme tables are
 * shared globals that must be loaded before either entry point is called.
 */
#include "tool/devtools/theme_renderer.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "data/source_manager/source_themes.h"
#include "tool/excel_utility/sheet_themes.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

namespace orv::devtools
{

namespace
{

// Closes the workbook without saving when the theme's work ends, on any path.
class OpenSample
{
  public:
    // If opening throws, the destructor does not run, as there is no workbook to close.
    OpenSample(const HandlerFactory& open, const QString& path) : handler_(open(path)) {}
    ~OpenSample()
    {
        // An exception leaving a destructor would end the program, so a failed close is logged and
        // the run goes on.
        try {
            handler_->close(true);
        } catch (const std::exception& e) {
            setupLogger().error(QStringLiteral("Error closing workbook: ") + QString::fromUtf8(e.what()));
        }
    }
    // A copy would close the same workbook a second time.
    OpenSample(const OpenSample&) = delete;
    OpenSample& operator=(const OpenSample&) = delete;
    ExcelHandler& operator*() const { return *handler_; }
    ExcelHandler* operator->() const { return handler_.get(); }

  private:
    std::unique_ptr<ExcelHandler> handler_;
};

// Returns a reference into the caller's optional, not a copy, so the table must not be reloaded
// while the result is in use.
const Json& loaded_table(const std::optional<Json>& table, const char* what)
{
    if (!table || !table->is_object())
        throw std::runtime_error(std::string("no ") + what + " theme table is loaded");
    return *table;
}

// The chart as the engine exports it, at the gallery's chart size, written
// beside `path` and moved over it once complete.
void write_chart_picture(ExcelHandler& handler, const QString& path, const QDir& scratch)
{
    const QString exported = scratch.filePath(QStringLiteral("chart.png"));
    // Every chart theme exports to this same name. Without the removal, an export that wrote
    // nothing would leave the previous theme's picture to be taken for this one's.
    QFile::remove(exported);
    handler.export_chart(ExcelHandler::VESK_BEAUTIFY_CHART_NAME, exported, QStringLiteral("png"));
    QImage picture(exported);
    if (picture.isNull())
        throw std::runtime_error("the engine wrote no chart picture");
    // The aspect ratio is ignored so that the result has exactly the gallery's size, even if the
    // chart is stretched a little.
    if (picture.size() != chart_picture_size)
        picture = picture.scaled(chart_picture_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // QSaveFile replaces the target only on commit(), so a failure before that leaves an existing
    // picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

RenderReport save_beautify_image(const QString& type, const RenderOptions& options)
{
    const bool sheets = type == QLatin1String("sheet");
    if (!sheets && type != QLatin1String("chart"))
        throw std::invalid_argument("the type is \"sheet\" or \"chart\", not \"" + type.toStdString() + "\"");
    const Json& themes = sheets ? loaded_table(source_manager::BEAUTIFY_SHEET_FORMAT, "sheet")
                                : loaded_table(source_manager::BEAUTIFY_CHART_FORMAT, "chart");
    const QString output =
        !options.output_folder.isEmpty()
            ? options.output_folder
            : QDir(SYS_FORMAT_PATH).filePath(sheets ? QStringLiteral("pic") : QStringLiteral("pic/chart"));
    if (!QDir().mkpath(output))
        throw std::runtime_error("cannot create " + output.toStdString());

    // Declared outside the loop, so the folder outlives every workbook opened from it and is
    // deleted on return or on an exception.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error("no scratch folder for the sample workbook");
    const QString sample = scratch.filePath(sheets ? QStringLiteral("sample_format.xlsx")
                                                   : QStringLiteral("beautify_chart_format.ods"));
    if (sheets)
        make_sheet_sample(options.open, sample);
    else
        make_chart_sample(options.open, sample);

    RenderReport report;
    bool rendered_one = false;
    for (const auto& [name, theme] : themes.items()) {
        const QString key = QString::fromStdString(name);
        // Keys come from the bundle: each must stand as one file name.
        if (!excel_utility::is_file_safe_key(key))
            throw std::runtime_error("the theme key cannot name a file: " + name);
        const QString path = QDir(output).filePath(key + QStringLiteral(".png"));
        // Checked before the pause and before opening a workbook, so a skipped theme costs no
        // waiting. Only the file's existence counts, not whether the theme has changed since.
        if (options.is_add && QFileInfo::exists(path)) {
            report.skipped << key;
            continue;
        }
        // The pause falls between rendered themes, not before the first or after the last. With
        // themes A, B and C and B skipped, there is one pause, before C.
        if (rendered_one && options.pause_ms > 0)
            QThread::msleep(static_cast<unsigned long>(options.pause_ms));
        rendered_one = true;

        // Scoped to one pass: the workbook is closed at the continue below, at the end of the
        // pass, or when an exception leaves the loop.
        const OpenSample workbook(options.open, sample);
        if (sheets) {
            // An empty path is the engine's sign of failure; the theme's key is recorded and the
            // loop moves on.
            const QString written = workbook->save_sheet_as_image(key, output);
            if (written.isEmpty())
                report.failed << key;
            else
                report.written << written;
            continue;
        }
        // Styling comes before the export, which captures the chart as it then stands. An
        // exception from either step ends the whole run.
        workbook->beautify_chart(ExcelHandler::VESK_BEAUTIFY_CHART_NAME, key);
        write_chart_picture(*workbook, path, QDir(scratch.path()));
        report.written << path;
    }
    return report;
}

void get_beautify_list(const QString& type, std::ostream& out)
{
    // Unlike save_beautify_image(), this does not reject an unknown type: anything but "chart"
    // lists the sheet themes.
    const Json& themes = type == QLatin1String("chart")
                             ? loaded_table(source_manager::BEAUTIFY_CHART_FORMAT, "chart")
                             : loaded_table(source_manager::BEAUTIFY_SHEET_FORMAT, "sheet");
    const auto field = [](const std::string& key, const Json& theme, const char* name) {
        if (!theme.is_object() || !theme.contains(name) || !theme.at(name).is_string())
            throw std::runtime_error("the theme " + key + " has no text \"" + name + "\"");
        return theme.at(name).get<std::string>();
    };
    for (const auto& [key, theme] : themes.items()) {
        // All three texts are fetched before printing, so a theme lacking one leaves no half line;
        // the lines of earlier themes are already out.
        const std::string name = field(key, theme, "name");
        const std::string category = field(key, theme, "category");
        const std::string desc = field(key, theme, "desc");
        out << "主题名：" << name << ", 类别:  " << category << ", 描述: " << desc << '\n';
    }
}

} // namespace orv::devtools
