// The quick toolbar, the two right-click menus and the window-level commands:
// bring the engine's window forward, settings, restart and exit.
#include "ui/main_window/main_window.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/window_ops/operation_handler.h"
#include "ui/chat/ai_chat_window.h"
#include "ui/dialogs/avatar_window.h"
#include "ui/main_window/main_window_text.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/update_check.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace orv
{

namespace
{

// Shared by both menus below; show_context_menu appends an item rule of its own.
const QString menu_style = QStringLiteral(
    "QMenu { background-color: rgb(245, 249, 253); border: 1px solid rgb(212, 215, 217); border-radius: 5px; "
    "padding: 5px; } "
    "QMenu::item { padding: 5px 20px 5px 20px; color: rgb(60, 120, 180); background-color: transparent; } "
    "QMenu::item:selected { background-color: rgb(228, 242, 254); color: rgb(88, 151, 209); }");

} // namespace

// The name serves twice: as the object name and as the key in buttons, where show_context_menu
// looks up "settings_button" and "exit_button" with at(), which throws when the key is missing. A
// second button under the same name would replace the first in the map. The tooltip argument is a
// text key, not the text shown.
QToolButton* MainWindow::quick_button(const char* name, const QString& picture, const char* tooltip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(main_window_picture(picture)));
    // QSize rounds each side when scaled, so a 25 x 25 icon size gives 13 x 13 here.
    button->setIconSize(icon_size * 0.5);
    button->setToolTip(main_window_text(tooltip));
    buttons[button->objectName()] = button;
    return button;
}

QToolBar* MainWindow::set_quick_toolbar()
{
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("quick_toolbar"));
    toolbar->setIconSize(icon_size * 0.5);
    toolbar->setStyleSheet(QStringLiteral("QToolBar { background: transparent; border: none; }"));
    toolbar->setContentsMargins(0, 2, 0, 0);
    // The empty widget takes all spare width and so pushes the buttons added after it to the right
    // end.
    auto* spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);

    auto* shrink = quick_button("shrink_button", QStringLiteral("shrink.png"), "shrink");
    connect(shrink, &QToolButton::clicked, this, &MainWindow::shrink_expand);
    auto* fore = quick_button("fore_excel_button", QStringLiteral("excel_logo.png"), "fore_excel");
    fore->setEnabled(false);
    connect(fore, &QToolButton::clicked, this, &MainWindow::fore_excel);
    auto* settings = quick_button("settings_button", QStringLiteral("setting.png"), "setting");
    // The lambda drops the bool that clicked carries; connected directly, it would arrive as the
    // page index.
    connect(settings, &QToolButton::clicked, this, [this] { open_setting(); });
    auto* exit = quick_button("exit_button", QStringLiteral("exit.png"), "exit");
    connect(exit, &QToolButton::clicked, this, &MainWindow::exit_app);
    for (QToolButton* button : {shrink, fore, settings, exit})
        toolbar->addWidget(button);
    return toolbar;
}

// The position is relative to the save button, not to the window. exec() blocks until the menu
// closes, which is why the menu can live on the stack.
void MainWindow::file_save_menu(const QPoint& position)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("fileSaveMenu"));
    menu.setStyleSheet(menu_style);
    menu.addAction(main_window_text("File_Save_As"), this, &MainWindow::save_excel_as);
    QWidget* save_button = buttons.at(QStringLiteral("file_save_button"));
    menu.exec(save_button->mapToGlobal(position));
}

void MainWindow::show_context_menu(const QPoint& position)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("windowMenu"));
    // At equal specificity the later rule wins: the left padding falls from 20px to 10px while the
    // other sides keep their values.
    menu.setStyleSheet(menu_style + QStringLiteral(" QMenu::item { text-align: left; padding-left: 10px; }"));
    menu.addAction(main_window_text(is_expanded ? "shrink" : "expand"), this, &MainWindow::shrink_expand);
    menu.addAction(main_window_text("hide"), this, &QWidget::showMinimized);
    // Going through the button's click() keeps one path for menu and toolbar, and does nothing
    // while the button is disabled. The exit entry works the same way.
    menu.addAction(main_window_text("setting"), buttons.at(QStringLiteral("settings_button")),
                   &QToolButton::click);
    menu.addAction(main_window_text("clear"), this, [this] {
        if (floating_aitext_window)
            floating_aitext_window->clear_chat();
    });
    menu.addSeparator();
    menu.addAction(main_window_text("exit"), buttons.at(QStringLiteral("exit_button")), &QToolButton::click);
    if (!is_prd())
        menu.addAction(main_window_text("restart"), this, &MainWindow::restart_app);
    menu.exec(mapToGlobal(position));
}

// The engine's window comes forward first and the strip is raised after it; the other way round it
// would end up on top of the strip. Without a workbook handler only the raising happens.
void MainWindow::fore_excel()
{
    if (operation_handler && operation_handler->get_excel_handler())
        operation_handler->get_excel_handler()->fore_window();
    stay_above_engine();
}

void MainWindow::stay_above_engine()
{
    // The always-on-top flag is kept by a window manager; without one (a bare
    // virtual display) the engine's window would cover the strip and the chat.
    raise();
    if (floating_aitext_window)
        floating_aitext_window->raise();
}

// The window is built on the first call with callbacks into this object, then reused, so the icon
// size and width passed to it are those of that first call. Each call moves it again, 10 pixels in
// from the strip's left edge and just below it, and switches the page before showing it.
void MainWindow::open_setting(int page_index)
{
    if (!settings_window) {
        SettingsHost host;
        host.port = this;
        host.close_excel = [this] { return close_excel(); };
        host.new_excel = [this] { new_excel(); };
        host.restart_app = [this] { restart_app(); };
        host.check_update = [this] {
            // Returning false reports that the workbook stayed open; the engine is closed only
            // after the workbook has been, the same order as in restart_app and exit_app.
            check_and_update_app(nullptr, true, [this] {
                if (!close_excel())
                    return false;
                ExcelManager::close_app();
                return true;
            });
        };
        host.pick_avatar = [](const std::vector<AvatarPtr>& avatars, const QPoint& position) {
            return AvatarWindow::show_avatar_selector(avatars, 80, nullptr, position);
        };
        host.run_operation = [this](const Json& operation) {
            operation_handler->perform_operation(operation, Json::object());
        };
        host.icon_size = icon_size.width();
        settings_window = std::make_unique<SettingsWindow>(std::move(host), stacked_widget->width());
    }
    settings_window->move(mapToGlobal(QPoint(10, height())));
    settings_window->change_page(page_index);
    settings_window->show();
}

// Replaces the running process with a fresh start of the same program and arguments. Nothing
// happens when the user keeps the workbook open.
void MainWindow::restart_app()
{
    if (!close_excel())
        return;
    ExcelManager::close_app();
    const QStringList arguments = QCoreApplication::arguments();
    const QString program = QCoreApplication::applicationFilePath();
    std::printf("Restarting the application...\n%s %s\n", qPrintable(program),
                qPrintable(arguments.join(QLatin1Char(' '))));
    // execv discards whatever is still in the stdio buffer, so the lines above must be flushed
    // first.
    std::fflush(stdout);
    // Owns the bytes that argv points into: it is filled completely before any pointer is taken
    // and must live until execv.
    std::vector<QByteArray> storage;
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    // execv finds the end of the list by this null entry. It returns only on failure, so the line
    // after the call is reached only then.
    argv.push_back(nullptr);
    ::execv(program.toLocal8Bit().constData(), argv.data());
    setupLogger().error(QStringLiteral("Restart failed: %1 could not be started").arg(program));
}

// Reached from the exit button or from closeEvent. The flag is set before the windows are closed,
// so the main window's closeEvent accepts instead of starting the exit a second time.
void MainWindow::exit_app()
{
    if (!close_excel())
        return;
    ExcelManager::close_app();
    closing = true;
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::quit();
}

// The position is stored before the save question, so it is kept even when the user then cancels.
// In that case exit_app returns early, closing stays false and the event is refused.
void MainWindow::closeEvent(QCloseEvent* event)
{
    setConfig("x", "app/ui/window", geometry().x());
    setConfig("y", "app/ui/window", geometry().y());
    saveConfig();
    if (!closing)
        exit_app();
    // Qt 6 cancels the application's quit while a visible window refuses its
    // close, so the window closes once the exit has passed the save question.
    event->setAccepted(closing);
}

} // namespace orv
