// The developers' engine-window embedder: starts an engine of its own, opens
// one workbook in it and holds that workbook's own frame window (found through
// the engine, never by a title) inside this window, sized to its client area.
// Closing asks before unsaved edits are lost, then closes the workbook and
// ends the engine. Needs the X11 platform; not used by the program.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/workbook.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <optional>

namespace orv::dev
{

class ExcelEmbedder : public QMainWindow
{
    Q_OBJECT
  public:
    // Throws std::runtime_error when the engine, the workbook or its window
    // cannot be had; an engine started here is ended again first.
    explicit ExcelEmbedder(const QString& workbook_path = QStringLiteral("../sample.xlsx"));
    ~ExcelEmbedder() override;

    // The engine's frame of the workbook (a platform/win32 handle).
    qint64 get_excel_hwnd() const;
    void embed_excel_window();

    // Asked on close when the workbook has unsaved edits: Save, Discard or Cancel.
    std::function<QMessageBox::StandardButton()> ask_to_save;

    std::optional<xl::Application> app;
    std::optional<xl::Workbook> workbook;
    qint64 excel_hwnd = 0;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Takes the frame out of this window, closes the workbook and ends the engine.
    void shut_down();
    QPointer<QWindow> frame_window_;
};

} // namespace orv::dev
