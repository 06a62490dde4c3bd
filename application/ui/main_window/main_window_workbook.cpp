// The workbook commands (New, Open, Save, Save As, Close, report export) and
// opening a workbook by dropping its file on the window.
#include "ui/main_window/main_window.h"

#include "app_config/config_store.h"
#include "app_config/logger.h"
#include "controller/window_ops/operation_handler.h"
#include "data/error_object/app_errors.h"
#include "data/error_object/app_exception.h"
#include "data/window_object/messages.h"
#include "data/window_object/window_constants.h"
#include "tool/utility/last_folder.h"
#include "ui/main_window/main_window_text.h"
#include "ui/main_window/status_progress.h"
#include "ui/widgets/drag_file_overlay.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>

#include <cstdio>

namespace orv
{

namespace
{

// Offered by both Save and Save As. It is fixed, so the configured formats that steer opening do
// not change it.
const QString save_filter = QStringLiteral("Excel Files (*.xlsx *.xls)");

} // namespace

// Reads the setting anew on every call, so a changed configuration takes effect at the next dialog
// or drag. Entries that are not strings are skipped. Both the drop check and the Open filter build
// on this list.
QStringList MainWindow::supported_formats() const
{
    QStringList formats;
    const Json configured = getConfig("supported_formats", "file", Json::array({".xlsx", ".xls", ".csv"}));
    for (const Json& format : configured)
        if (format.is_string())
            formats << QString::fromStdString(format.get<std::string>());
    return formats;
}

// Compares the end of the path only; the file itself is not looked at. The path is lowered but the
// format is not, so formats belong in the configuration in lower case: "Q1.XLSX" becomes "q1.xlsx"
// and matches ".xlsx".
bool MainWindow::is_supported(const QString& path) const
{
    const QString lower = path.toLower();
    for (const QString& format : supported_formats())
        if (lower.endsWith(format))
            return true;
    return false;
}

// The single way to a file dialog for these commands. When file_chooser is set it answers in place
// of the Qt dialogs. An empty result means the user cancelled, and the callers stop on it.
QString MainWindow::choose_file(const QString& caption, const QString& start, const QString& filter,
                                bool save)
{
    if (file_chooser)
        return file_chooser(caption, start, filter, save);
    return save ? QFileDialog::getSaveFileName(this, caption, start, filter)
                : QFileDialog::getOpenFileName(this, caption, start, filter);
}

// Runs the command at once, on the caller's stack, so lambdas may capture locals by reference. A
// standard or application exception becomes a chat message and the result false; callers then skip
// their success steps and need not report the failure again.
bool MainWindow::guarded(const std::function<void()>& command)
{
    QString text;
    try {
        command();
        return true;
    } catch (const AppException& error) {
        // Without a description the message stands alone, which avoids a trailing ": ".
        text =
            error.desc().isEmpty() ? error.message() : error.message() + QStringLiteral(": ") + error.desc();
    } catch (const std::exception& error) {
        // The technical text goes to the log, while the chat shows the general file error instead.
        setupLogger().error(
            QStringLiteral("Workbook command failed: %1").arg(QString::fromUtf8(error.what())));
        const ErrorDetail detail = AppErrors::Sys::FILE_HANDLE_ERROR.detail();
        text = detail.message + QStringLiteral(": ") + detail.desc;
    }
    ChatMessage message;
    message.sender = QStringLiteral("sys");
    message.message = text;
    add_chat_message(message);
    return false;
}

// Takes the same path as opening, but with no file name. After a failure the widgets stay as they
// were, since guarded has already told the user.
void MainWindow::new_excel()
{
    std::printf("新建 Excel 文件\n");
    if (!guarded([this] { operation_handler->load_excel(); }))
        return;
    refresh_widgets(QStringLiteral("file_open"));
    stay_above_engine();
}

QString MainWindow::get_file_filter() const
{
    QStringList patterns;
    for (const QString& format : supported_formats())
        patterns << QLatin1Char('*') + format;
    return QStringLiteral("Excel Files (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// An empty path asks the user for a file; a given path, as from a drop, skips the dialog.
// Cancelling the dialog ends the command before anything is changed.
void MainWindow::load_excel(const QString& file_path)
{
    const QString path = file_path.isEmpty() ? choose_file(QStringLiteral("Open Excel File"),
                                                           get_last_folder(), get_file_filter(), false)
                                             : file_path;
    if (path.isEmpty())
        return;
    setupLogger().info(QStringLiteral("加载 Excel 文件: ") + path);
    // Remembered before loading, so the next dialog starts in this folder even when the file fails
    // to open.
    set_last_folder(path);
    if (!guarded([this, &path] { operation_handler->load_excel(path); }))
        return;
    // The hint follows a successful load only; a failed one has already returned above.
    if (path.endsWith(QLatin1String(".csv"))) {
        ChatMessage hint;
        hint.sender = QStringLiteral("sys");
        hint.message = Messages::get_message(QStringLiteral("open_none_excel_reminder"))
                           .replace(QStringLiteral("【VAR1】"), QStringLiteral(".csv"));
        add_chat_message(hint);
    }
    refresh_widgets(QStringLiteral("file_open"));
    stay_above_engine();
}

// Saves to the workbook's own path when it has one and asks for a path otherwise. With no workbook
// open, or a cancelled dialog, it does nothing.
void MainWindow::save_excel()
{
    ExcelHandler* workbook = operation_handler->get_excel_handler();
    if (!workbook)
        return;
    QString path = workbook->filepath();
    if (path.isEmpty()) {
        path = choose_file(QStringLiteral("Save Excel File"), get_last_folder(), save_filter, true);
        if (path.isEmpty())
            return;
        // Reached only for a path picked just now; saving to a known path leaves the last folder
        // alone.
        set_last_folder(path);
    }
    // The completion text is tied to the result of guarded, so a failed save shows its error in
    // the chat and no progress.
    if (guarded([workbook, &path] { workbook->save(path); }))
        update_status_progress(main_window_text("save_complete"), 100, 1000);
}

// Asks for a path even when the workbook already has one, and passes true as the second argument
// of save, which plain Save leaves at its default.
void MainWindow::save_excel_as()
{
    ExcelHandler* workbook = operation_handler->get_excel_handler();
    if (!workbook)
        return;
    const QString path =
        choose_file(QStringLiteral("Save Excel File As"), get_last_folder(), save_filter, true);
    if (path.isEmpty())
        return;
    set_last_folder(path);
    if (guarded([workbook, &path] { workbook->save(path, true); }))
        update_status_progress(main_window_text("save_complete"), 100, 1000);
}

// True means that no workbook stands in the way any more, including the case where there is no
// operation handler. False means the close threw or was turned down; dropEvent relies on this
// before it loads another file.
bool MainWindow::close_excel()
{
    if (!operation_handler)
        return true;
    bool closed = false;
    // The order of the two tests matters: guarded runs the command that fills in closed, and only
    // then is closed read.
    if (!guarded([this, &closed] { closed = operation_handler->close_excel(); }) || !closed)
        return false;
    setupLogger().info(QStringLiteral("关闭 Excel 文件:"));
    refresh_widgets(QStringLiteral("file_close"));
    return true;
}

// Asks for the report type, then for the target file, and adds both answers to the caller's params
// before running the operation. Cancelling either question ends the command without running it.
void MainWindow::save_report(Json& params)
{
    // Each entry has the key, pic and desc fields that the option picker reads. The key comes back
    // as the choice and also selects the file filter below.
    Json options = Json::array();
    for (const auto& [key, picture, desc] :
         {std::tuple{"pdf", "pdf.png", "PDF"}, std::tuple{"word", "word.webp", "Word"},
          std::tuple{"ppt", "ppt.webp", "PPT"}})
        options.push_back({{"key", key},
                           {"pic", main_window_picture(QString::fromLatin1(picture)).toStdString()},
                           {"desc", desc}});
    DialogRequest picker;
    picker.message = QStringLiteral("option");
    picker.dialog_type = QStringLiteral("option_confirm");
    picker.options = options;
    picker.title = Messages::get_message(QStringLiteral("save_report_type_title"));
    const std::optional<QString> key = show_custom_dialog(picker).option;
    if (!key)
        return;
    params["file_type"] = key->toStdString();
    const QString title =
        Messages::get_message(QStringLiteral("save_file_title")).replace(QStringLiteral("【VAR1】"), *key);
    // A type without a filter entry gives an empty filter, so the dialog does not restrict the
    // file names.
    const QString filter =
        WindowConstants::get_file_property(*key, QStringLiteral("file_filter")).value_or(QString());
    const QString current = operation_handler->get_file_path();
    // Suggests the open workbook's name without its folder and last suffix: "/data/q1.sales.xlsx"
    // gives "q1.sales". With no current path the name is left empty.
    const QString suggested = current.isEmpty() ? QString() : QFileInfo(current).completeBaseName();
    const QString path = choose_file(title, suggested, filter, true);
    if (path.isEmpty())
        return;
    params["file_path"] = path.toStdString();
    // The result is not needed, because this is the last step and guarded reports a failure
    // itself.
    guarded([this, &params] {
        operation_handler->perform_operation(Json{{"name", "save_report"}, {"params", params}}, params);
    });
}

// One supported file among those dragged is enough to show the overlay and accept the drag, which
// Qt requires before it delivers the drop. The drop is stricter: two workbooks get this far, yet
// neither is opened.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        for (const QUrl& url : event->mimeData()->urls()) {
            if (!is_supported(url.toLocalFile()))
                continue;
            // Written straight to the label, without starting the progress timer; leaving or
            // dropping brings the ready text back through reset_status_progress.
            status_bar->status_label->setText(main_window_text("drag_to_open"));
            overlay->setGeometry(rect());
            overlay->show();
            event->acceptProposedAction();
            return;
        }
    }
    setCursor(Qt::ForbiddenCursor);
}

// Undoes what entering changed: the status text, the cursor and the overlay.
void MainWindow::dragLeaveEvent(QDragLeaveEvent* /*event*/)
{
    reset_status_progress();
    setCursor(Qt::ArrowCursor);
    overlay->hide();
}

// Clears the drag's cursor and overlay first, so they are gone before a close or load can put up a
// question or an error.
void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->hasUrls() ? event->mimeData()->urls() : QList<QUrl>();
    setCursor(Qt::ArrowCursor);
    overlay->hide();
    // One workbook at a time: a drop of several files opens none of them.
    if (urls.size() == 1 && is_supported(urls.front().toLocalFile())) {
        // The open workbook has to close first. If that fails or is refused, it stays open and the
        // dropped file is not loaded.
        if (close_excel())
            load_excel(urls.front().toLocalFile());
        event->acceptProposedAction();
    }
    reset_status_progress();
}

} // namespace orv
