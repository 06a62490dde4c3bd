// SettingsWindow: the frameless, always-on-top settings window with its page
// list (general, account, engine information, about and, for developer
// accounts, developer) and the confirm, cancel and apply buttons. The main
// window makes it once, without a Qt parent, and shows it on a chosen page;
// closing only hides it, so the controls keep what the user left in them.
// Apply writes only what changed, tells the service about a changed AI
// language or avatar, and reloads the bundle and the command matcher when the
// service agrees. GUI thread only.
//
// Split by page: frame and navigation (settings_window.cpp), general page and
// applying (settings_general_page.cpp), account page
// (settings_account_page.cpp), information, about and developer pages
// (settings_info_pages.cpp).
#pragma once

#include "app_config/json.h"
#include "data/window_object/app_avatar.h"

#include <QMainWindow>
#include <QPoint>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace orv
{

class CaptchaLabel;
class MainWindowPort;

// What the settings window asks of the main window beyond its port.
struct SettingsHost {
    MainWindowPort* port = nullptr;
    // The close path of the open workbook (save question); false when the user kept it open.
    std::function<bool()> close_excel;
    // A new blank workbook in the assistant's engine.
    std::function<void()> new_excel;
    // Closes the workbook and the engine, then starts the program again.
    std::function<void()> restart_app;
    // The avatar picker: the chosen record, or none. Absent until the picker exists.
    std::function<AvatarPtr(const std::vector<AvatarPtr>& avatars, const QPoint& position)> pick_avatar;
    // The manual update check.
    std::function<void()> check_update;
    // The orchestrator's perform_operation, for the debug window's trial runs.
    std::function<void(const Json& operation)> run_operation;
    int icon_size = 48; // the main window's tool icon side, in pixels
};

class SettingsWindow : public QMainWindow
{
    Q_OBJECT

  public:
    explicit SettingsWindow(SettingsHost host, int width = 600);

    void change_page(int index);
    void confirm_settings();
    void cancel_settings();
    void apply_settings();
    // Writes value when the store holds something else; true when it wrote.
    static bool apply_setting(const std::string& key, const std::string& category, const Json& value);
    void on_check_update();
    // The translation of key in the window's context "SettingsWindow".
    static QString text(const char* key);
    void show_terms();
    void refresh_source();
    void try_debug();

    // The account actions, also reached by their buttons.
    void login_button_clicked();
    void logout();
    void open_register();
    void select_avatar();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void load_config();
    void add_general_page();
    void add_account_page();
    void add_table_page();
    void add_about_page();
    void add_debug_page();
    void add_confirm_area();
    QPushButton* make_button(const char* name, const char* key, const QString& style);
    QWidget* logo_column(QWidget* page, QLabel* first_link, QLabel* second_link);
    QWidget* name_column(QWidget* page);

    void show_account_view(const QString& header, const QString& button_text);
    void show_login_form();
    void on_login_answer(const Json& answer, const QString& email, const QString& password);
    // The AI language (and the profile) went to the service; answer is its reply.
    void profile_sent(const QString& locale, const Json& answer);

    SettingsHost host;
    bool dragging = false;
    QPoint drag_position;
    int font_px_size = 14;
    Json general_settings;
    bool developer_page = false;

    QListWidget* options_list = nullptr;
    QStackedWidget* stacked_widget = nullptr;
    QWidget* confirm_area = nullptr;
    QPushButton* confirm_button = nullptr;
    QPushButton* cancel_button = nullptr;
    QPushButton* apply_button = nullptr;

    // general page
    QComboBox* ui_locale_combo = nullptr;
    QComboBox* locale_combo = nullptr;
    QComboBox* font_combo = nullptr;
    QComboBox* update_combo = nullptr;
    QPushButton* check_update_btn = nullptr;

    // account page
    QWidget* login_container = nullptr;
    QLineEdit* email_input = nullptr;
    QLineEdit* password_input = nullptr;
    QLineEdit* captcha_input = nullptr;
    CaptchaLabel* captcha_label = nullptr;
    QPushButton* login_button = nullptr;
    QLabel* message_label = nullptr;
    QWidget* account_info_container = nullptr;
    QToolButton* avatar_label = nullptr;
    QLabel* account_header_label = nullptr;
    QPushButton* relogin_button = nullptr;
    // The picked avatar (also named in avatar_label's property "avatar"); apply stores it.
    AvatarPtr chosen_avatar;

    // information page
    QLabel* table_label = nullptr;
};

// The look of the coloured buttons (confirm, cancel, apply, check update).
QString coloured_button_style(const char* normal, const char* hover, const char* pressed);

// The engine information page's markup; both values are escaped.
QString engine_information_markup(const QString& os_info, const QString& engine_version);

// The account name the account view shows: the stored user name for an
// address of the guest domain, else the e-mail.
QString account_display_name(const QString& email, const QString& username, const QString& guest_domain);

} // namespace orv
