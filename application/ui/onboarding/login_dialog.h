// The log-in dialog the start-up sequence runs when the stored account no
// longer yields an access token: e-mail, password and captcha, or WeChat, or
// exit. It ends accepted only after a log-in has stored the account and saved
// the configuration. Service calls run on the thread pool; the dialog stays
// responsive and takes one log-in request at a time.
#pragma once

#include "app_config/json.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv
{

class CaptchaLabel;
class WechatLoginPanel;

class LoginDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit LoginDialog(QWidget* parent = nullptr);

    void center_on_screen();
    void refresh_captcha();
    void login();
    // The panel's button runs the panel's own wechat_login; this reaches the same road.
    void wechat_login();

    bool is_login = false;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* build_form();
    void on_login_answer(const Json& answer, const QString& email, const QString& password);
    void show_failure(const Json& answer);

    QLineEdit* email_input = nullptr;
    QLineEdit* password_input = nullptr;
    QLineEdit* captcha_input = nullptr;
    CaptchaLabel* captcha_label = nullptr;
    QLabel* message_label = nullptr;
    QPushButton* login_button = nullptr;
    QLabel* reg_split_label = nullptr;
    WechatLoginPanel* wechat_panel = nullptr;
    QPushButton* reg_wechat_button = nullptr;
    QPushButton* exit_button = nullptr;
};

// The catalogue message of the first log-in field that is blank after
// trimming (or an e-mail without "@"), or none when the form can be sent.
std::optional<QString> login_input_problem(const QString& email, const QString& password,
                                           const QString& captcha);

// The line a failed log-in answer shows: the catalogue's message and
// description of its code (1003 without one), joined by two blanks.
QString login_failure_text(const Json& answer);

} // namespace orv
