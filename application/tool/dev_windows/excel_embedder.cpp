/*
 * Runs a separate engine and places one workbook's frame window inside a Qt window. The
 * constructor checks the platform, starts the engine, opens the workbook, looks up its frame and
 * reparents it; resize events then keep the frame the size of the window. closeEvent decides
 * whether closing may go on, and shut_down undoes the embedding. A failed constructor, an accepted
 * close and the destructor all use shut_down, so it must bear being called again.
 */
#include "tool/dev_windows/excel_embedder.h"

#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "platform/excel/window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>

#include <stdexcept>

namespace orv::dev
{

namespace
{

// Cancel is the default button, so pressing Enter at once keeps the window and the edits.
QMessageBox::StandardButton ask_with_box(QWidget* parent)
{
    return QMessageBox::question(parent, QStringLiteral("Excel Embedder"),
                                 QStringLiteral("The workbook has unsaved changes. Save them?"),
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Cancel);
}

} // namespace

ExcelEmbedder::ExcelEmbedder(const QString& workbook_path) : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("excelEmbedder"));
    setWindowTitle(QStringLiteral("Excel Embedder"));
    setGeometry(100, 100, 800, 600);
    ask_to_save = [this] { return ask_with_box(this); };
    // Checked before the engine starts, so a wrong platform leaves nothing to undo.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        throw std::runtime_error("The embedder needs the X11 platform (QT_QPA_PLATFORM=xcb)");

    try {
        xl::Application::Options options;
        options.visible = true;
        options.templatePath = ExcelManager::template_path();
        app.emplace(options);
        workbook = app->workbooks().open(QFileInfo(workbook_path).absoluteFilePath());
        excel_hwnd = get_excel_hwnd();
        embed_excel_window();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the engine has to
        // be ended here.
        shut_down();
        throw;
    }
}

ExcelEmbedder::~ExcelEmbedder()
{
    shut_down();
}

qint64 ExcelEmbedder::get_excel_hwnd() const
{
    const qint64 handle = xl::workbookWindow(*workbook).hwnd();
    // The engine's handle and the X11 window behind it are different numbers; embedding needs
    // both, so a zero for either is an error.
    if (handle == 0 || xl::frames::nativeWindow(handle) == 0)
        throw std::runtime_error("未找到 Excel 窗口");
    return handle;
}

void ExcelEmbedder::embed_excel_window()
{
    frame_window_ = QWindow::fromWinId(static_cast<WId>(xl::frames::nativeWindow(excel_hwnd)));
    winId(); // makes this window's native window, the new parent
    frame_window_->setParent(windowHandle());
    // Set after the reparenting, so that 0, 0 means this window's top left corner and not the
    // screen's.
    xl::frames::setRect(excel_hwnd, QRect(0, 0, width(), height()));
    frame_window_->show();
}

void ExcelEmbedder::resizeEvent(QResizeEvent* event)
{
    // excel_hwnd is 0 until the frame has been found and again after shut_down, so a resize at
    // those times goes only to the base class.
    if (excel_hwnd && app && app->isAlive()) {
        try {
            xl::frames::setRect(excel_hwnd, QRect(0, 0, width(), height()));
        } catch (const std::exception& error) {
            setupLogger().warning(QStringLiteral("Could not resize the engine's window: ") +
                                  QString::fromUtf8(error.what()));
        }
    }
    QMainWindow::resizeEvent(event);
}

void ExcelEmbedder::closeEvent(QCloseEvent* event)
{
    try {
        if (workbook && workbook->isOpen() && !workbook->saved()) {
            switch (ask_to_save()) {
            case QMessageBox::Save:
                workbook->save();
                break;
            case QMessageBox::Discard:
                break;
            // Cancel, or any other answer, keeps the window open with nothing closed.
            default:
                event->ignore();
                return;
            }
        }
    } catch (const std::exception& error) {
        // Saving failed: the edits stay, and so does the window.
        setupLogger().error(QStringLiteral("Could not save the embedded workbook: ") +
                            QString::fromUtf8(error.what()));
        event->ignore();
        return;
    }
    shut_down();
    event->accept();
}

// Each part is checked and then cleared, so a second call, as when the destructor follows a close,
// does nothing. The frame is taken out first, then the workbook is closed, then the engine ended;
// a failure in one of the last two is logged and does not stop the rest.
void ExcelEmbedder::shut_down()
{
    if (frame_window_) {
        frame_window_->setParent(nullptr);
        delete frame_window_.data();
    }
    excel_hwnd = 0;
    try {
        // The false argument closes without saving; by now closeEvent has saved the edits or the
        // user has given them up.
        if (workbook && workbook->isOpen())
            workbook->close(false);
    } catch (const std::exception& error) {
        setupLogger().warning(QStringLiteral("The embedded workbook was already closed: ") +
                              QString::fromUtf8(error.what()));
    }
    workbook.reset();
    if (app) {
        try {
            app->quit();
        } catch (const std::exception& error) {
            setupLogger().warning(QStringLiteral("Could not end the engine: ") +
                                  QString::fromUtf8(error.what()));
        }
        app.reset();
    }
}

} // namespace orv::dev
