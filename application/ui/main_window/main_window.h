// MainWindow: the always-on-top strip at the top of the screen. It holds the
// command buttons, the status bar with its timed progress and the quick
// toolbar, carries the chat window beside it, and is the hub through which
// the rest of the program shows progress, chat messages and questions
// (MainWindowPort). It owns the one OperationHandler and reaches the workbook
// only through it. Created by the start-up sequence; GUI thread only.
//
// The class is split by concern over several sources: construction and
// button states (main_window.cpp), workbook commands and file drop
// (main_window_workbook.cpp), quick toolbar, menus and exit
// (main_window_commands.cpp), shrink-to-logo and dragging
// (main_window_shrink.cpp), and the hub (main_window_hub.cpp).
#pragma once

#include "app_config/json.h"
#include "data/window_object/main_window_port.h"
#include "ui/chat/chat_host.h"

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QFrame;
class QGraphicsDropShadowEffect;
class QHBoxLayout;
class QPropertyAnimation;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace orv
{

class AIChatWindow;
class ConfirmDialog;
class GuideController;
class DragFileOverlay;
class DraggableButton;
class OperationHandler;
class SettingsWindow;
class StatusProgress;
class ThemePreviewWindow;

class MainWindow : public QWidget, public MainWindowPort, public ChatHost
{
    Q_OBJECT

  public:
    // Asks for a file path: caption, start folder or suggested name, filter;
    // save is true for a save dialog. Empty when cancelled.
    using FileChooser = std::function<QString(const QString& caption, const QString& start,
                                              const QString& filter, bool save)>;

    MainWindow();
    ~MainWindow() override;

    // Once, right after the first show: places the chat window and fixes the
    // status widths from the laid-out buttons.
    void set_widget_after_show();

    // ---- MainWindowPort
    void update_status_progress(const QString& message, int progress, int estimate_ms_time = 1000) override;
    void add_chat_message(const ChatMessage& message) override;
    DialogAnswer show_custom_dialog(const DialogRequest& request) override;
    void open_setting(int page_index = 0) override;
    void refresh_widgets(const QString& status = QStringLiteral("file_open")) override;
    void retry_with_mode(const Json& operation, const QString& mode = QStringLiteral("think")) override;
    void open_beautify_themes(const Json& params = Json::object()) override;
    void open_beautify_themes_chart(const Json& params = Json::object()) override;

    // The page switch of the (hidden) first-level bar: "start", "chart" or "data".
    void update_secondary_toolbar(const QString& menu_name);

    // ---- status bar and the operation trigger
    void reset_status_progress();
    // Starts a named operation; false when another one still runs (it is refused).
    bool trigger_operation(const QString& operation_name, const Json& kwargs = Json::object()) override;
    OperationHandler* orchestrator() const override { return operation_handler.get(); }
    bool operation_running() const { return cursor_pushed; }

    // ---- workbook commands
    void new_excel();
    QString get_file_filter() const;
    void load_excel(const QString& file_path = {});
    void save_excel();
    void save_excel_as();
    // False when the user kept the workbook open.
    bool close_excel();
    // params: the chat link's query ({"request_id": ...}); file_type and
    // file_path are added to it.
    void save_report(Json& params) override;
    void set_file_chooser(FileChooser chooser) { file_chooser = std::move(chooser); }

    // ---- window commands
    void file_save_menu(const QPoint& position);
    void show_context_menu(const QPoint& position);
    void fore_excel();
    // Raises the strip and the chat window over the engine's window.
    void stay_above_engine();
    void restart_app();
    void exit_app();

    // ---- shrink to logo
    void shrink_expand();
    void animate_shrink_to_square();
    void animate_expand_from_square();
    bool expanded() const { return is_expanded; }
    bool animating() const { return is_animating; }

    // ---- first-run guide; steps naming no widget of the window are skipped.
    void start_guide(Json steps);
    const GuideController* guide_controller() const { return guide; }

    OperationHandler& handler() const { return *operation_handler; }
    int window_font_size() const { return font_size; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void initUI();
    void create_main_toolbar();
    void create_secondary_toolbar();
    QToolButton* command_button(const char* name, const char* key, const QString& picture);
    QToolBar* set_quick_toolbar();
    QToolButton* quick_button(const char* name, const QString& picture, const char* tooltip);
    void on_shrink_animation_finished();
    void on_expand_animation_finished();
    QStringList supported_formats() const;
    bool is_supported(const QString& path) const;
    QString choose_file(const QString& caption, const QString& start, const QString& filter, bool save);
    // Runs a workbook command; a failure goes to the chat as the catalogue's
    // message and leaves the buttons as they were. False on failure.
    bool guarded(const std::function<void()>& command);
    // Makes the gallery on its first opening, then places, shows and
    // re-parameterises it (main_window_hub.cpp).
    void open_theme_gallery(std::unique_ptr<ThemePreviewWindow>& gallery, const QString& action,
                            const Json& themes, const QString& preview_folder, const Json& params);

    // Sizes (logical pixels and points), fixed while the window is built.
    int screen_width = 0;
    int screen_height = 0;
    double scale_factor = 1.0;
    int actual_width = 1080;
    int actual_height = 160;
    int font_size = 11;
    int font_px_size = 14;
    QSize icon_size;

    QGraphicsDropShadowEffect* shadow = nullptr;
    QStackedWidget* stacked_widget = nullptr;
    QToolBar* main_tool_bar = nullptr;
    std::vector<QToolButton*> menu_buttons; // Start, Data, Chart
    QStackedWidget* secondary_stacked_widget = nullptr;
    QStackedWidget* ai_stacked_widget = nullptr;
    QWidget* logo_widget = nullptr;
    DraggableButton* logo_button = nullptr;
    StatusProgress* status_bar = nullptr;
    QToolBar* quick_toolbar = nullptr;
    std::map<QString, QToolButton*> buttons; // command and quick buttons by attribute name
    QFrame* file_line = nullptr;
    QFrame* undo_redo_line = nullptr;

    bool is_expanded = true;
    bool dragging = false;
    QPoint drag_position;
    bool is_animating = false;
    int geometry_x_bf_shrink = 0;
    std::unique_ptr<QPropertyAnimation> animation;
    QMargins strip_margins; // the layout's margins at full size

    std::unique_ptr<OperationHandler> operation_handler;
    // Pops the wait cursor when the orchestrator's task is over.
    void end_operation_wait();
    bool cursor_pushed = false; // the wait cursor of the running operation is shown
    DragFileOverlay* overlay = nullptr;
    ConfirmDialog* confirm_dialog = nullptr;
    QPoint floating_aitext_window_pos{1, 1};
    bool main_window_started = false;
    QPointer<AIChatWindow> floating_aitext_window;
    bool closing = false; // the exit sequence runs
    FileChooser file_chooser;
    GuideController* guide = nullptr; // the running guide, a child of the window
    // The sheet-theme and chart-theme galleries: windows of their own, made at
    // their first opening and kept until the window goes.
    std::unique_ptr<ThemePreviewWindow> theme_window;
    std::unique_ptr<ThemePreviewWindow> theme_chart_window;
    // Made on the first request, without a Qt parent; hidden, never closed, until the window goes.
    std::unique_ptr<SettingsWindow> settings_window;
};

} // namespace orv
