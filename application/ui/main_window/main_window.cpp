/*
 * Builds the main window strip, places it on the screen and starts the operations its buttons ask
 * for. The constructor lays out the widgets first and then creates the operation handler, whose
 * signals end the wait cursor. Once the window is shown, set_widget_after_show() measures the
 * finished layout, creates the floating chat over the reserved right part and fits the status row.
 * From then on moveEvent() carries the chat along, and refresh_widgets() turns status names into
 * button states. The flag cursor_pushed links trigger_operation() with end_operation_wait().
 */
#include "ui/main_window/main_window.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/window_ops/operation_handler.h"
#include "data/registered_objects/registered_objects.h"
#include "ui/chat/ai_chat_window.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/theme_preview_window.h"
#include "ui/main_window/chat_stacking.h"
#include "ui/main_window/draggable_button.h"
#include "ui/main_window/main_window_text.h"
#include "ui/settings/settings_window.h"
#include "ui/main_window/status_progress.h"
#include "ui/main_window/window_placement.h"
#include "ui/widgets/drag_file_overlay.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace orv
{

namespace
{

constexpr int page_margin = 2; // content margin of every button page

// Anything but a number, a missing entry included, counts as no stored coordinate. x and y are
// read separately, so one may be present without the other.
std::optional<int> stored_coordinate(const char* key)
{
    const Json value = getConfig(key, "app/ui/window");
    if (value.is_number())
        return value.get<int>();
    return std::nullopt;
}

// Zero, a negative number or a value that is not a number gives the fallback.
int config_ms(const char* key, int fallback)
{
    const Json value = getConfig(key, "app/ui");
    return value.is_number() && value.get<double>() > 0 ? int(value.get<double>()) : fallback;
}

QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(48);
    return line;
}

// One decimal at least, as the screen report writes real numbers.
QString real_text(double value)
{
    // The shortest form drops a trailing ".0", so 96 comes out as "96" and is completed to "96.0",
    // while 1.25 stays as it is.
    const QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

} // namespace

MainWindow::MainWindow() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("mainWindow"));
    // The buttons made here have slots that use operation_handler, which does not exist yet. That
    // works because those slots run on a click, after construction; do not start an operation from
    // within initUI().
    initUI();
    operation_handler = std::make_unique<OperationHandler>();
    operation_handler->set_parent(this);
    // The wait cursor ends with the request: its end is announced once, and
    // queued, so that an operation done within its dispatch ends it after
    // trigger_operation returned; the flag covers a task released otherwise.
    connect(
        operation_handler.get(), &OperationHandler::finished, this,
        [this](int, const Outcome&) { end_operation_wait(); }, Qt::QueuedConnection);
    connect(operation_handler.get(), &OperationHandler::task_finished_changed, this, [this](bool finished) {
        if (finished)
            end_operation_wait();
    });
    setAttribute(Qt::WA_Hover, true);
    setAcceptDrops(true);
    overlay = new DragFileOverlay(this, main_window_text("File_Open"));
    overlay->setObjectName(QStringLiteral("overlay"));
    overlay->hide();
    confirm_dialog = ConfirmDialog::instance();
    registered_objects::confirmDialog = confirm_dialog;
}

MainWindow::~MainWindow()
{
    // Clears the registered pointer only if it still names this window, so that a window
    // registered later keeps its entry.
    if (registered_objects::mainWindow == this)
        registered_objects::mainWindow = nullptr;
    // Override cursors are application-wide and stacked, so one left behind would outlive the
    // window.
    if (cursor_pushed)
        QApplication::restoreOverrideCursor();
    // The chat holds a reference to this window, so it goes first, while the handler and the other
    // members still exist. Deleting null is harmless when the chat was not created.
    delete floating_aitext_window;
}

void MainWindow::initUI()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect geometry = screen->geometry();
    const QRect available = screen->availableGeometry();
    // The temporaries behind qPrintable() live until the whole call ends, which keeps the pointers
    // valid for printf.
    std::printf("设备像素比(缩放): %s\n物理尺寸 (mm): %s x %s\n逻辑 DPI: %s dpi\n物理 DPI: %s dpi\n"
                "可用分辨率大小: %d x %d px\n总分辨率大小: %d x %d px\n\n",
                qPrintable(real_text(screen->devicePixelRatio())),
                qPrintable(real_text(screen->physicalSize().width())),
                qPrintable(real_text(screen->physicalSize().height())),
                qPrintable(real_text(screen->logicalDotsPerInch())),
                qPrintable(real_text(screen->physicalDotsPerInch())), available.width(), available.height(),
                geometry.width(), geometry.height());
    std::fflush(stdout);

    const double dpi = screen->logicalDotsPerInch();
    // Relative to 96 dpi: at 120 dpi the scale is 1.25, and a logical width of 1920 is logged as
    // 2400.
    const double dpi_scale = dpi / 96;
    screen_width = geometry.width();
    screen_height = geometry.height();
    SCREEN_WIDTH = screen_width;
    SCREEN_HEIGHT = screen_height;
    // The scale depends on the screen's width alone. It supplies window size, font size and icon
    // size, so it must be known before any widget below is built.
    const WindowScale scale = window_scale(screen_width);
    scale_factor = scale.scale_factor;
    actual_width = scale.actual.width();
    actual_height = scale.actual.height();
    Logger& log = setupLogger();
    log.info(QStringLiteral("屏幕逻辑分辨率: %1x%2").arg(screen_width).arg(screen_height));
    log.info(QStringLiteral("实际像素分辨率: %1x%2 (DPI 缩放比: %3)")
                 .arg(int(screen_width * dpi_scale))
                 .arg(int(screen_height * dpi_scale))
                 .arg(dpi_scale));
    log.info(QStringLiteral("调整窗口大小: %1x%2").arg(actual_width).arg(actual_height));

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Every screen's free area is passed along, since a stored position may lie on a screen other
    // than this one.
    QList<QRect> areas;
    for (QScreen* present : QGuiApplication::screens())
        areas << present->availableGeometry();
    const QPoint place =
        place_window(stored_coordinate("x"), stored_coordinate("y"), scale.actual, geometry, areas);
    setGeometry(place.x(), place.y(), actual_width, actual_height);

    shadow = new QGraphicsDropShadowEffect(this);
    // set_widget_after_show() reads this radius back to keep the chat clear of the shadow, so
    // changing it also changes the chat's size.
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(128, 128, 128, 80));
    shadow->setOffset(5, 5);
    setGraphicsEffect(shadow);

    font_size = scale.font_size;
    QFont window_font = font();
    // Qt rejects a point size of zero or less, so the inherited font size is kept in that case.
    if (font_size > 0)
        window_font.setPointSizeF(font_size);
    setFont(window_font);
    // Pixels per point: at 96 dpi the factor is 1.333, so 10 pt becomes 13 px, the fraction being
    // cut.
    FONT_DPI_SCALE = dpi / 72;
    font_px_size = int(font_size * FONT_DPI_SCALE);
    FONT_PT_SIZE = font_size;
    FONT_PX_SIZE = font_px_size;
    icon_size = QSize(scale.icon_size, scale.icon_size);

    // Needs icon_size and font_px_size from above, as the buttons take both on creation. The page
    // layout further down in turn needs both toolbars and the status row.
    create_main_toolbar();
    create_secondary_toolbar();
    status_bar =
        new StatusProgress(this, scale_factor, 0.85 * font_size, config_ms("status_timer_interval", 100),
                           config_ms("longest_estimate_time_in_ms", 60000));
    quick_toolbar = set_quick_toolbar();

    stacked_widget = new QStackedWidget(this);
    stacked_widget->setObjectName(QStringLiteral("stacked_widget"));
    stacked_widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    auto* toolbar_page = new QWidget(stacked_widget);
    toolbar_page->setObjectName(QStringLiteral("toolbar_page"));
    auto* page_layout = new QVBoxLayout(toolbar_page);
    // Buttons and status row fit the 160 px strip only without the default gaps.
    page_layout->setSpacing(0);
    page_layout->addWidget(main_tool_bar);
    page_layout->addWidget(secondary_stacked_widget, 0);
    auto* status_quick_layout = new QHBoxLayout;
    status_quick_layout->addWidget(status_bar, 0, Qt::AlignBottom);
    status_quick_layout->addStretch(1);
    status_quick_layout->addWidget(quick_toolbar, 0, Qt::AlignBottom);
    // The stretch of 2 against 0 gives spare height to the status row, and the bottom alignment
    // then keeps it at the lower edge.
    page_layout->addLayout(status_quick_layout, 2);
    // Becomes page 0; the logo page added later is page 1, the index resizeEvent() tests for.
    stacked_widget->addWidget(toolbar_page);

    logo_widget = new QWidget(stacked_widget);
    logo_widget->setObjectName(QStringLiteral("logo_widget"));
    auto* logo_layout = new QVBoxLayout(logo_widget);
    logo_layout->setSpacing(0);
    logo_layout->setContentsMargins(0, 0, 0, 0);
    // The constructor argument is also the window the button drags, so it has to be this window.
    // Adding the button to logo_layout later changes its parent but not that target.
    logo_button = new DraggableButton(this);
    logo_button->setIcon(QIcon(main_window_picture(QStringLiteral("M-LOGO-ORVTEL%1.png").arg(REGION_TAG))));
    logo_button->setIconSize(QSize(actual_height, actual_height));
    logo_button->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    logo_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // An explicit minimum overrides the one derived from the icon, so the button does not stop the
    // window from shrinking.
    logo_button->setMinimumSize(1, 1);
    connect(logo_button, &QPushButton::clicked, this, &MainWindow::animate_expand_from_square);
    // The signal reports a point inside the button, while show_context_menu() is also connected to
    // the window's own signal and so takes window coordinates.
    connect(logo_button, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { show_context_menu(logo_button->mapTo(this, position)); });
    logo_layout->addWidget(logo_button);
    logo_layout->setAlignment(Qt::AlignCenter);
    logo_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    logo_widget->setStyleSheet(QStringLiteral("background-color: transparent;"));
    stacked_widget->addWidget(logo_widget);

    ai_stacked_widget = new QStackedWidget(this);
    ai_stacked_widget->setObjectName(QStringLiteral("ai_stacked_widget"));
    ai_stacked_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* main_layout = new QHBoxLayout(this);
    main_layout->setSpacing(0);
    // Stretch 2 to 4 gives the chat part about two thirds: of 1200 px, some 400 go to the buttons
    // and 800 to the chat. ai_stacked_widget reserves that space, and the real chat window is laid
    // over it.
    main_layout->addWidget(stacked_widget, 2);
    main_layout->addWidget(ai_stacked_widget, 4);
    strip_margins = main_layout->contentsMargins();

    is_expanded = true;
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &MainWindow::show_context_menu);
}

// Creates a button with its caption, picture and style and enters it in the buttons map under its
// object name. That name is the key refresh_widgets() and set_widget_after_show() look up, so
// renaming a button means changing them too. Reusing a name would replace the earlier entry.
QToolButton* MainWindow::command_button(const char* name, const char* key, const QString& picture)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(main_window_text(key));
    button->setIcon(QIcon(main_window_picture(picture)));
    button->setIconSize(icon_size);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setStyleSheet(QStringLiteral("QToolButton { font-size: %1px; color: rgb(60, 120, 180); "
                                         "background-color: transparent; border: none; border-radius: 5px; "
                                         "padding: 2px; } "
                                         "QToolButton:hover { background-color: rgb(228, 242, 254); "
                                         "color: rgb(88, 151, 209); } "
                                         "QToolButton:disabled { color: gray; }")
                              .arg(font_px_size));
    buttons[button->objectName()] = button;
    return button;
}

void MainWindow::create_main_toolbar()
{
    main_tool_bar = new QToolBar(QStringLiteral("一级菜单"), this);
    main_tool_bar->setObjectName(QStringLiteral("main_tool_bar"));
    main_tool_bar->setMovable(false);
    main_tool_bar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; }"));
    for (const auto& [name, text] : {std::pair{"start_button", "Start"}, std::pair{"data_button", "Data"},
                                     std::pair{"chart_button", "Chart"}}) {
        auto* page_button = new QToolButton(main_tool_bar);
        page_button->setObjectName(QString::fromLatin1(name));
        page_button->setText(QString::fromLatin1(text));
        page_button->setCheckable(true);
        // The page name is the caption in lower case, and update_secondary_toolbar() compares
        // against the caption the same way. Changing or translating a caption would break both the
        // page switch and the check mark.
        const QString page = QString::fromLatin1(text).toLower();
        connect(page_button, &QToolButton::clicked, this, [this, page] { update_secondary_toolbar(page); });
        menu_buttons.push_back(page_button);
        main_tool_bar->addWidget(page_button);
    }
    // Only the start page is offered.
    main_tool_bar->hide();
}

// Checks the button whose caption matches and unchecks the others. An unknown name unchecks them
// all and leaves the current page in place.
void MainWindow::update_secondary_toolbar(const QString& menu_name)
{
    for (QToolButton* page_button : menu_buttons)
        page_button->setChecked(page_button->text().toLower() == menu_name);
    // The order must match the add_page() calls in create_secondary_toolbar(), since the position
    // in this list is used as the page index.
    static const QStringList pages{QStringLiteral("start"), QStringLiteral("chart"), QStringLiteral("data")};
    if (const qsizetype index = pages.indexOf(menu_name); index >= 0)
        secondary_stacked_widget->setCurrentIndex(int(index));
}

void MainWindow::create_secondary_toolbar()
{
    auto* file_new = command_button("file_new_button", "File_New", QStringLiteral("file_new.png"));
    // The lambda drops the checked flag that clicked() carries, so it cannot end up as an argument
    // of the called method.
    connect(file_new, &QToolButton::clicked, this, [this] { new_excel(); });
    auto* file_open = command_button("file_open_button", "File_Open", QStringLiteral("file_open.png"));
    connect(file_open, &QToolButton::clicked, this, [this] { load_excel(); });
    auto* file_save = command_button("file_save_button", "File_Save", QStringLiteral("file_save.png"));
    connect(file_save, &QToolButton::clicked, this, [this] { save_excel(); });
    file_save->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(file_save, &QWidget::customContextMenuRequested, this, &MainWindow::file_save_menu);
    auto* file_close = command_button("file_close_button", "File_Close", QStringLiteral("file_close.png"));
    connect(file_close, &QToolButton::clicked, this, [this] { close_excel(); });
    file_line = separator(this, "file_line");
    // Makes a button that starts the named operation. It begins disabled, because these operations
    // need an open workbook; refresh_widgets() enables it. The name is captured by value, as the
    // parameter is gone by the time of a click.
    const auto operation_button = [this](const char* name, const char* key, const QString& picture,
                                         const QString& operation) {
        auto* button = command_button(name, key, picture);
        button->setEnabled(false);
        connect(button, &QToolButton::clicked, this, [this, operation] { trigger_operation(operation); });
        return button;
    };
    auto* undo = operation_button("undo_button", "Undo", QStringLiteral("undo.png"), QStringLiteral("undo"));
    auto* redo = operation_button("redo_button", "Redo", QStringLiteral("redo.png"), QStringLiteral("redo"));
    undo_redo_line = separator(this, "undo_redo_line");
    auto* check_all = operation_button("check_all_button", "Check_All", QStringLiteral("check_all.png"),
                                       QStringLiteral("check_all"));
    auto* beautify = operation_button("beautify_button", "Beautify", QStringLiteral("beautify.png"),
                                      QStringLiteral("beautify_sheet"));
    auto* analyze = operation_button("analyze_button", "Analyze", QStringLiteral("analysis.png"),
                                     QStringLiteral("analyze_sheet"));
    // Starts in the state that "file_close" gives: new and open visible, save and close hidden.
    file_save->hide();
    file_close->hide();

    secondary_stacked_widget = new QStackedWidget(this);
    secondary_stacked_widget->setObjectName(QStringLiteral("secondary_stacked_widget"));
    secondary_stacked_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // One page per name, in the order start, chart, data.
    const auto add_page = [this](std::initializer_list<QWidget*> widgets) {
        auto* page = new QWidget(this);
        auto* row = new QHBoxLayout(page);
        row->setSpacing(0);
        row->setAlignment(Qt::AlignLeft);
        row->setContentsMargins(page_margin, page_margin, page_margin, page_margin);
        for (QWidget* widget : widgets)
            row->addWidget(widget);
        secondary_stacked_widget->addWidget(page);
    };
    add_page({file_new, file_open, file_save, file_close, file_line, undo, redo, undo_redo_line, check_all,
              beautify, analyze});
    auto* chart_gen = new QToolButton(this);
    chart_gen->setObjectName(QStringLiteral("chart_gen_button"));
    chart_gen->setText(QStringLiteral("生成图表"));
    add_page({chart_gen});
    // The data page holds no widgets but must exist, so that index 2 is valid and the naming loop
    // below finds three pages.
    add_page({});
    int index = 0;
    for (const char* name : {"start_page", "chart_page", "data_page"})
        secondary_stacked_widget->widget(index++)->setObjectName(QString::fromLatin1(name));
}

// Call once, after the window is shown: before that the layout has not given ai_stacked_widget its
// final place, and the positions measured here would be wrong.
void MainWindow::set_widget_after_show()
{
    main_window_started = true;
    // Kept relative to the window, so moveEvent() can map it to the screen again after each move.
    floating_aitext_window_pos = ai_stacked_widget->geometry().topLeft();
    const int blur = int(shadow->blurRadius());
    const int chat_height = height() - 2 * blur;
    // right() is the last pixel inside the window, hence the + 1. With the window at x 100 and
    // 1200 wide, right() is 1299; a chat part starting at 410 lies at 510 on the screen, and a
    // blur of 10 leaves 1299 - 510 - 10 + 1 = 780.
    const int chat_width = geometry().right() - mapToGlobal(floating_aitext_window_pos).x() - blur + 1;
    floating_aitext_window = new AIChatWindow(this, *this, chat_width, chat_height);
    floating_aitext_window->show();
    floating_aitext_window->move(mapToGlobal(floating_aitext_window_pos));
    // No pointer is kept: the object makes this window its parent and is deleted with it.
    new ChatStacking(this, floating_aitext_window);

    const auto x_of = [this](const QWidget* widget) { return widget->mapTo(this, QPoint(0, 0)).x(); };
    const int new_x = x_of(buttons.at(QStringLiteral("file_new_button")));
    // Spans from the left edge of the new button to the right edge of the undo/redo line. With the
    // button at 12 and a 2 px line at 312, that is 302. The buttons visible at this moment decide
    // the positions.
    status_bar->setFixedWidth(x_of(undo_redo_line) - new_x + undo_redo_line->width());
    // The label ends just before the file line; max() keeps the width from turning negative.
    status_bar->status_label->setFixedWidth(std::max(0, x_of(file_line) - new_x - page_margin));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // On the logo page the icon follows the page's size, so the logo shrinks and grows with the
    // window. The null test covers a resize before the pages exist.
    if (stacked_widget && stacked_widget->currentIndex() == 1)
        logo_button->setIconSize(logo_widget->size());
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    // The chat is a separate window and does not follow by itself. Moves before
    // set_widget_after_show() are ignored, as there is no chat and no stored offset yet.
    if (main_window_started && floating_aitext_window) {
        floating_aitext_window->move(mapToGlobal(floating_aitext_window_pos));
        floating_aitext_window->raise();
    }
    QWidget::moveEvent(event);
}

// Maps a status name to button states. Opening or closing a file swaps new/open for save/close,
// and the undo and redo statuses touch one button each. An unknown status is printed and changes
// nothing.
void MainWindow::refresh_widgets(const QString& status)
{
    // The last argument selects what `on` controls: visibility if true, otherwise whether the
    // button is enabled. at() throws for a name that is not in the map.
    const auto set = [this](std::initializer_list<const char*> names, bool on, bool visibility) {
        for (const char* name : names) {
            QToolButton* button = buttons.at(QString::fromLatin1(name));
            if (visibility)
                button->setVisible(on);
            else
                button->setEnabled(on);
        }
    };
    const bool open = status == QLatin1String("file_open");
    if (open || status == QLatin1String("file_close")) {
        set({"file_new_button", "file_open_button"}, !open, true);
        set({"file_save_button", "file_close_button"}, open, true);
        set({"undo_button", "redo_button"}, false, false);
        set({"check_all_button", "beautify_button", "analyze_button", "fore_excel_button"}, open, false);
        // The chat is created after the main window is shown, so a file status may arrive before
        // it exists.
        if (floating_aitext_window)
            floating_aitext_window->refresh_widget(status);
    } else if (status == QLatin1String("undo_open") || status == QLatin1String("undo_close")) {
        set({"undo_button"}, status == QLatin1String("undo_open"), false);
    } else if (status == QLatin1String("redo_open") || status == QLatin1String("redo_close")) {
        set({"redo_button"}, status == QLatin1String("redo_open"), false);
    } else {
        std::printf("Unknown status: %s\n", qPrintable(status));
    }
}

void MainWindow::update_status_progress(const QString& message, int progress, int estimate_ms_time)
{
    status_bar->update_status_progress(message, progress, estimate_ms_time);
}

void MainWindow::reset_status_progress()
{
    status_bar->reset_status_progress();
}

// Returns false if the request was refused and true once it was accepted. True does not mean
// success: an exception from the handler is logged and still gives true.
bool MainWindow::trigger_operation(const QString& operation_name, const Json& kwargs)
{
    // One operation at a time: a second one would stack a second wait cursor
    // and run against the engine while the first still holds it.
    if (cursor_pushed || !operation_handler->is_task_finished()) {
        setupLogger().info(
            QStringLiteral("Operation %1 refused: another operation runs").arg(operation_name));
        update_status_progress(main_window_text("operation_running"), 0, 0);
        return false;
    }
    // Set before dispatch, because an operation may finish inside perform_operation(). The flag
    // records that exactly one cursor was pushed, so that exactly one is restored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursor_pushed = true;
    Json operation{{"name", operation_name.toStdString()}};
    // Operations whose name starts with "ai" also carry the user's input as text, empty if the key
    // is absent. For these kwargs must be a JSON object, since value() throws on other types.
    if (operation_name.startsWith(QLatin1String("ai")))
        operation["text"] = kwargs.value("user_input", std::string());
    try {
        operation_handler->perform_operation(operation, kwargs);
    } catch (const std::exception& error) {
        setupLogger().error(
            QStringLiteral("Operation %1 failed: %2").arg(operation_name, QString::fromUtf8(error.what())));
    }
    return true;
}

void MainWindow::end_operation_wait()
{
    // Two signals lead here, so a second call finds the flag cleared and returns without popping a
    // cursor that is not ours. While the task still runs, the wait goes on.
    if (!cursor_pushed || !operation_handler->is_task_finished())
        return;
    QApplication::restoreOverrideCursor();
    cursor_pushed = false;
}

} // namespace orv
