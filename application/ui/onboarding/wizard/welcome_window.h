// WelcomeWindow: the first-run wizard. Three pages in a stack (welcome and
// terms, register or log in, avatar and languages) above a bar with an exit
// and a next button. The start-up runs it modally when the profile has no user
// name; only the last page's next button accepts it. Service calls are
// synchronous, as the start-up expects. GUI thread only. Its widgets are
// private and each has an object name: tests find them as a user would.
#pragma once

#include <QDialog>
#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

#include "data/window_object/app_avatar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTranslator;
class QVBoxLayout;

namespace orv
{

class CaptchaLabel;
class PasswordInputField;
class WechatLoginPanel;

// What the wizard asks of the rest of the program. Empty members fall back as
// each one says.
struct WizardServices {
    // Loads the translator of the stored interface language (the start-up's
    // loader). Empty: a language switch stores the choice only.
    std::function<std::unique_ptr<QTranslator>()> load_translator;
    // The avatar the user picks among avatars, the picker placed at pos; none when closed.
    // Empty: the wizard's own picker.
    std::function<AvatarPtr(const std::vector<AvatarPtr>& avatars, QPoint pos)> pick_avatar;
    // Tells the user something that needs no answer. Empty: a message box.
    std::function<void(QWidget* parent, const QString& text)> inform;
};

class WelcomeWindow : public QDialog
{
    Q_OBJECT
  public:
    explicit WelcomeWindow(WizardServices services = {}, QWidget* parent = nullptr);

    void next_page();
    // login_status "login" or "register": the state after that success; any other text: the page's state.
    void update_buttons(const QString& login_status = QStringLiteral("None"));
    void retranslate_ui();

  private:
    QWidget* create_welcome_page();
    QWidget* create_register_page();
    QWidget* create_settings_page();

    void change_locale(int index);
    void show_register_success(const QString& username, const QString& email, const QString& phone,
                               const QString& note = {});
    void show_login_success(const QString& username, const QString& email, const QString& phone,
                            const QString& note = {});
    void register_account();
    void login();
    void forgot_password();
    void show_terms();
    void select_avatar();
    void enter_settings_page();
    // The hint in the empty password fields, in the interface language.
    void set_password_placeholders();
    // The split line and the WeChat button under a form, when WeChat log-in is offered.
    WechatLoginPanel* add_wechat_part(QVBoxLayout* form, QLabel*& split_label, const char* button_name);
    // A WeChat log-in the service confirmed (the account is stored): on to the settings page.
    void wechat_logged_in();
    // Leaving page 1 after a registration: whether the stored account gets a token.
    bool verify_registration();
    void finish();
    void enable_next_later();
    AvatarPtr picked_avatar() const;

    WizardServices services_;
    bool is_login = false;
    int current_page = 0;
    Json general_settings;

    QStackedWidget* stacked_widget = nullptr;
    QPushButton* exit_button = nullptr;
    QPushButton* next_button = nullptr;

    // Welcome page.
    QLabel* title_label = nullptr;
    QLabel* slogan_label = nullptr;
    QLabel* intro_label = nullptr;
    QCheckBox* terms_checkbox = nullptr;
    QPushButton* terms_link = nullptr;
    QComboBox* welcome_locale_combo = nullptr;

    // Register and log-in page.
    QLabel* welcome_label = nullptr;
    QTabWidget* reglog_tab_widget = nullptr;
    QWidget* register_tab = nullptr;
    QWidget* login_tab = nullptr;
    QWidget* register_form = nullptr;
    QWidget* login_form = nullptr;
    QWidget* register_info = nullptr;
    QWidget* login_info = nullptr;
    QLabel* register_title_label = nullptr;
    QLineEdit* username_input = nullptr;
    QLineEdit* email_input = nullptr;
    PasswordInputField* password_input = nullptr;
    PasswordInputField* confirm_password_input = nullptr;
    QLabel* auth_username_label = nullptr;
    QLabel* auth_email_label = nullptr;
    QLabel* auth_password_label = nullptr;
    QLabel* auth_c_password_label = nullptr;
    QLabel* captcha_label = nullptr;
    QLineEdit* captcha_input = nullptr;
    CaptchaLabel* captcha_image = nullptr;
    QLabel* register_error_label = nullptr;
    QPushButton* register_button = nullptr;
    // The WeChat parts: made only when "app/login" "methods" lists "wechat".
    QLabel* reg_split_label = nullptr;
    WechatLoginPanel* reg_wechat_panel = nullptr;
    QLabel* success_title = nullptr;
    QLabel* register_user_info = nullptr;
    QLabel* register_username_label = nullptr;
    QLabel* register_email_label = nullptr;
    QLabel* register_date_label = nullptr;
    QLabel* register_note_label = nullptr;
    QLabel* login_title = nullptr;
    QLineEdit* login_email_input = nullptr;
    PasswordInputField* login_password_input = nullptr;
    QLabel* login_auth_email_label = nullptr;
    QLabel* login_auth_password_label = nullptr;
    QLabel* login_captcha_label = nullptr;
    QLineEdit* login_captcha_input = nullptr;
    CaptchaLabel* login_captcha_image = nullptr;
    QLabel* login_error_label = nullptr;
    QPushButton* login_button = nullptr;
    QPushButton* forgot_password_link = nullptr;
    QLabel* login_split_label = nullptr;
    WechatLoginPanel* login_wechat_panel = nullptr;
    QLabel* login_success_title = nullptr;
    QLabel* login_user_info = nullptr;
    QLabel* login_username_label = nullptr;
    QLabel* login_email_label = nullptr;
    QLabel* login_date_label = nullptr;

    // Settings page.
    QLabel* settings_welcome_label = nullptr;
    QLabel* setting_title = nullptr;
    QLabel* avatar_textlabel = nullptr;
    QToolButton* avatar_label = nullptr;
    QLabel* settings_username_label = nullptr;
    QComboBox* ui_locale_combo = nullptr;
    QLabel* settings_ui_label = nullptr;
    QComboBox* locale_combo = nullptr;
    QLabel* settings_locale_label = nullptr;
};

// The text of key in the wizard's translation context.
QString wizard_text(const char* key);

} // namespace orv

Q_DECLARE_METATYPE(orv::AvatarPtr)
