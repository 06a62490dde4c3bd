/*
 * Builds the window around two parallel sequences, the rows of options_list and the pages of
 * stacked_widget, which change_page keeps on the same index. The constructor sets font and style,
 * reads the configuration, adds pages and buttons, and only then lays them out. Confirm and cancel
 * both end in close(), which closeEvent turns into hiding; confirm applies the settings first. The
 * mouse handlers share dragging and drag_position to move the window, which has no title bar.
 */
#include "ui/settings/settings_window.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv
{

namespace
{

// The three values fill their places in a single pass, so a percent sign in the resource path is
// not taken for a placeholder. With f = 14, %1 becomes 14 and the list's %2 becomes 15.4.
QString window_style(int f)
{
    const QString px = QString::number(f);
    return QStringLiteral(
               "QMainWindow { background-color: rgb(245, 249, 253); border: 2px solid #ccc; border-radius: "
               "10px; "
               "font-size: %1px; }"
               "QListWidget { outline: none; border: 2px solid #ccc; border-radius: 5px; font-size: %2px; "
               "background-color: "
               "#ffffff; color: #333333; font-weight: bold; }"
               "QListWidget::item { padding: 8px; border-bottom: 1px solid #f0f0f0; }"
               "QListWidget::item:selected { background-color: #e6f0fa; color: #2c3e50; border-left: 3px "
               "solid "
               "#3498db; font-weight: bold; }"
               "QLabel { font-size: %1px; color: #333333; }"
               "QComboBox { font-size: %1px; border: 2px solid #d0dce7; border-radius: 4px; padding: 2px "
               "4px; "
               "background-color: #eef6fd; color: #333333; }"
               "QComboBox::drop-down { border: none; width: 20px; }"
               "QComboBox::down-arrow { image: url(%3/down_arrow.svg); width: %1px; height: %1px; }"
               "QLineEdit { font-size: %1px; border: 2px solid #eef6fd; border-radius: 4px; padding: 2px "
               "4px; "
               "background-color: #eef6fd; color: #333333; }"
               "QLineEdit:focus { border: 1px solid #3498db; }"
               "QPushButton { background-color: #ffffff; color: #2c3e50; border: 1px solid #d0dce7; "
               "border-radius: 6px; padding: 6px 14px; font-size: %1px; }"
               "QPushButton:hover { background-color: #e6f0fa; border-color: #a9cbe6; }"
               "QPushButton:pressed { background-color: #d9e9f6; }"
               "QFrame { background-color: #ffffff; border-radius: 5px; }")
        .arg(px, QString::number(f * 1.1), SYS_RESOURCES_PIC_PATH);
}

} // namespace

// The padding of 7 above and 5 below replaces the 6 and 6 from window_style, so a pressed label
// drops by one pixel while the button keeps its height.
QString coloured_button_style(const char* normal, const char* hover, const char* pressed)
{
    return QStringLiteral(
               "QPushButton { background-color: %1; color: white; font-weight: bold; }"
               "QPushButton:hover { background-color: %2; }"
               "QPushButton:pressed { background-color: %3; padding-top: 7px; padding-bottom: 5px; }")
        .arg(QLatin1String(normal), QLatin1String(hover), QLatin1String(pressed));
}

SettingsWindow::SettingsWindow(SettingsHost settings_host, int width) : host(std::move(settings_host))
{
    setObjectName(QStringLiteral("settings_window"));
    setWindowTitle(text("settings_title"));
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    // The default width of 600 gives a height of 400.
    const int height = int(width * 0.6666666666666666);
    setGeometry(100, 100, width, height);
    setFixedSize(width, height);

    QFont window_font = font();
    // The point size loses its fraction before scaling: 9.75 becomes 9, then 8.1. The font must be
    // set before font_px_size is worked out, because that reads font() again.
    window_font.setPointSizeF(0.9 * int(window_font.pointSizeF()));
    setFont(window_font);
    font_px_size = int(font().pointSizeF() * FONT_DPI_SCALE);
    setStyleSheet(window_style(font_px_size));

    auto* central = new QWidget(this);
    auto* central_layout = new QVBoxLayout(central);
    auto* page_area = new QHBoxLayout;
    page_area->setSpacing(5);
    page_area->setContentsMargins(0, 0, 0, 0);

    options_list = new QListWidget(central);
    options_list->setObjectName(QStringLiteral("options_list"));
    options_list->setFixedWidth(width / 5);
    // A row number serves as page index, so these keys follow the order of the add calls below:
    // row 2, "excel", belongs to add_table_page.
    for (const char* key : {"general", "account", "excel", "about"})
        options_list->addItem(text(key));
    page_area->addWidget(options_list);

    auto* page_frame = new QFrame(central);
    page_frame->setFrameShape(QFrame::StyledPanel);
    // Without a selector this border also reaches the widgets inside the frame; the style set on
    // stacked_widget takes it away again from there down.
    page_frame->setStyleSheet(QStringLiteral("border: 2px solid #ccc; border-radius: 5px;"));
    auto* frame_layout = new QVBoxLayout(page_frame);
    stacked_widget = new QStackedWidget(page_frame);
    stacked_widget->setObjectName(QStringLiteral("stacked_widget"));
    stacked_widget->setStyleSheet(QStringLiteral("border: none;"));
    frame_layout->addWidget(stacked_widget);
    page_area->addWidget(page_frame);
    connect(options_list, &QListWidget::currentRowChanged, this, &SettingsWindow::change_page);

    load_config();
    add_general_page();
    add_account_page();
    add_table_page();
    add_about_page();

    // Exact match, taken once: a later log-in or log-out does not change the page list.
    const Json email = getConfig("email", "app/profile");
    const Json developers = getConfig("developer_accounts", "settings/developer", Json::array());
    // A missing developer list defaults to an empty array and matches nobody. The string test
    // keeps a null e-mail from equalling a null entry.
    if (email.is_string() && developers.is_array()) {
        for (const Json& developer : developers)
            developer_page = developer_page || developer == email;
    }
    // The extra row comes last, so rows 0 to 3 mean the same pages for every account.
    if (developer_page) {
        options_list->addItem(text("debug"));
        add_debug_page();
    }
    add_confirm_area();
    // A page name longer than a fifth of the window (another language, a larger
    // scale) widens the list rather than being cut short.
    options_list->ensurePolished();
    options_list->setFixedWidth(
        std::max(width / 5, options_list->sizeHintForColumn(0) + 2 * options_list->frameWidth() + 4));

    central_layout->addLayout(page_area, 9);
    // Both areas share the height 9 to 1. This call also gives confirm_area its parent, so
    // add_confirm_area must have run before it.
    central_layout->addWidget(confirm_area, 1);
    setCentralWidget(central);
}

// Returns the key itself when no translation is found. The context is spelled out because tr()
// would use the class name with its namespace.
QString SettingsWindow::text(const char* key)
{
    return QCoreApplication::translate("SettingsWindow", key);
}

void SettingsWindow::load_config()
{
    // The default covers a missing entry, the check after it a stored value of another type, so
    // general_settings is an object either way.
    general_settings = getConfig("general", "settings", Json::object());
    if (!general_settings.is_object())
        general_settings = Json::object();
}

// The button has no parent yet; the caller must put it into a widget's layout, which then takes it
// over.
QPushButton* SettingsWindow::make_button(const char* name, const char* key, const QString& style)
{
    auto* button = new QPushButton(text(key));
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

void SettingsWindow::add_confirm_area()
{
    confirm_area = new QWidget;
    confirm_area->setObjectName(QStringLiteral("confirm_area"));
    auto* layout = new QHBoxLayout(confirm_area);
    layout->setContentsMargins(20, 5, 20, 5);
    layout->setSpacing(10);
    // The stretch takes up the spare width and pushes the buttons to the right.
    layout->addStretch(10);
    confirm_button =
        make_button("confirm_button", "confirm", coloured_button_style("#3498db", "#2980b9", "#1f6391"));
    cancel_button =
        make_button("cancel_button", "cancel", coloured_button_style("#e74c3c", "#c0392b", "#992d22"));
    apply_button =
        make_button("apply_button", "apply", coloured_button_style("#2ecc71", "#27ae60", "#1e8449"));
    for (QPushButton* button : {confirm_button, cancel_button, apply_button})
        layout->addWidget(button);
    connect(confirm_button, &QPushButton::clicked, this, &SettingsWindow::confirm_settings);
    connect(cancel_button, &QPushButton::clicked, this, &SettingsWindow::cancel_settings);
    connect(apply_button, &QPushButton::clicked, this, &SettingsWindow::apply_settings);
}

// Reached from the list's signal and by direct calls. With row 0 current, change_page(2) switches
// the page and selects row 2; that signal calls this method again, which finds the row already at
// 2 and stops.
void SettingsWindow::change_page(int index)
{
    stacked_widget->setCurrentIndex(index);
    if (options_list->currentRow() != index)
        options_list->setCurrentRow(index);
}

void SettingsWindow::confirm_settings()
{
    apply_settings();
    close();
}

void SettingsWindow::cancel_settings()
{
    close();
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event makes close() return false and leaves the window object alive; hide()
    // then takes it off the screen.
    event->ignore();
    hide();
}

void SettingsWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        // Keeps the grabbed point's distance from the window corner. A press at (250, 180) on a
        // window at (100, 100) stores (150, 80); moving the pointer to (300, 200) then puts the
        // window at (150, 120).
        drag_position = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void SettingsWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging)
        move(event->globalPosition().toPoint() - drag_position);
}

void SettingsWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a drag does not end it.
    if (event->button() == Qt::LeftButton)
        dragging = false;
}

} // namespace orv
