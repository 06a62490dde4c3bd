/*
 * Runs the login dialog: it checks the fields, sends the request on the thread pool and handles
 * the answer. A good answer is written to the configuration, then is_login is set and the dialog
 * accepted; a bad one shows a message and loads a new captcha. The WeChat panel is a second way
 * in, which sets is_login and accepts the dialog directly. Leaving by the exit button or by
 * closing the window rejects the dialog.
 */
#include "ui/onboarding/login_dialog.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "controller/service/llm_ops.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"
#include "ui/onboarding/captcha_label.h"
#include "ui/onboarding/onboarding_pictures.h"
#include "ui/onboarding/pool_call.h"
#include "ui/onboarding/screen_geometry.h"
#include "ui/onboarding/wechat_login_panel.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <exception>

namespace orv
{

namespace
{

QString settings_text(const QString& key)
{
    return Messages::get_text(QStringLiteral("SettingsWindow"), key);
}

const QString DIALOG_STYLE = QStringLiteral(
    "QDialog { background-color: rgb(245, 249, 253); border: 2px solid #ccc; border-radius: 10px; }"
    "QLabel { color: #333333; }"
    "QLineEdit { font-size: 14px; border: 2px solid #d0dce7; border-radius: 4px; padding: 8px; "
    "background-color: #eef6fd; color: #333333; }"
    "QLineEdit:focus { border: 2px solid #3498db; }"
    "QPushButton { background-color: #3498db; color: white; border: none; border-radius: 4px; "
    "padding: 8px 16px; font-size: 14px; font-weight: bold; }"
    "QPushButton:hover { background-color: #2980b9; }"
    "QPushButton:pressed { background-color: #1f6391; }");

// Fixes the looks shared by the login and exit buttons. The caller sets the text and the place in
// the layout; the object name allows the button to be looked up.
QPushButton* action_button(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedWidth(120);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QString trimmed_text(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

} // namespace

// Returns the message for the first problem found, in the order email, password, captcha, or
// nullopt when the request may be sent. The email test asks for no more than an "@": "a@b" passes
// and "ab" does not. Text of blanks counts as empty.
std::optional<QString> login_input_problem(const QString& email, const QString& password,
                                           const QString& captcha)
{
    const QString trimmed_email = email.trimmed();
    if (trimmed_email.isEmpty() || !trimmed_email.contains(QLatin1Char('@')))
        return AppErrors::Auth::EMAIL_NOT_VALID.detail().message;
    if (password.trimmed().isEmpty())
        return AppErrors::Auth::PASSWORD_NOT_VALID.detail().message;
    if (captcha.trimmed().isEmpty())
        return AppErrors::Auth::WRONG_CAPTCHA.detail().message;
    return std::nullopt;
}

// Looks up the texts by the answer's code. An answer that is not an object, or whose code is
// missing or not an integer, falls back to 1003, so the user gets a message in any case.
QString login_failure_text(const Json& answer)
{
    const Json code = answer.is_object() ? answer.value("code", Json()) : Json();
    const ErrorTexts texts = AppErrors::get_message(code.is_number_integer() ? code.get<int>() : 1003);
    return texts.message + QStringLiteral("  ") + texts.desc;
}

// Builds the widgets from top to bottom, connects them, and ends by placing the dialog and asking
// for the first captcha. The captcha label is made in build_form, so that request has to come
// after it.
LoginDialog::LoginDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("login_dialog"));
    // There is no title bar and so no close box, which is why the dialog has an exit button of its
    // own.
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(settings_text(QStringLiteral("login")));
    setFixedSize(450, 550);
    setStyleSheet(DIALOG_STYLE);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(15);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo_label"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(square_logo(QSize(100, 100)));
    layout->addWidget(logo);

    layout->addWidget(build_form());

    message_label = new QLabel(this);
    message_label->setObjectName(QStringLiteral("message_label"));
    message_label->setAlignment(Qt::AlignCenter);
    // Plain text, so that markup in an error text is shown as written and not interpreted.
    message_label->setTextFormat(Qt::PlainText);
    message_label->setWordWrap(true);
    message_label->setStyleSheet(QStringLiteral("color: #e74c3c; font-size: 12px;"));
    layout->addWidget(message_label);

    login_button = action_button(QStringLiteral("login_button"), this);
    login_button->setText(settings_text(QStringLiteral("login")));
    layout->addWidget(login_button, 0, Qt::AlignCenter);

    reg_split_label = new QLabel(
        Messages::get_text(QStringLiteral("WelcomeWindow"), QStringLiteral("auth.split_login")), this);
    reg_split_label->setObjectName(QStringLiteral("reg_split_label"));
    reg_split_label->setAlignment(Qt::AlignCenter);
    reg_split_label->setStyleSheet(QStringLiteral("color: black; font-size: 12px;"));
    layout->addWidget(reg_split_label, 0, Qt::AlignCenter);

    wechat_panel = new WechatLoginPanel(QStringLiteral("reg_wechat_button"), {}, this);
    // The button belongs to the panel; the member is a second pointer to it, not another button.
    reg_wechat_button = wechat_panel->button();
    layout->addWidget(wechat_panel);

    layout->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    exit_button = action_button(QStringLiteral("exit_button"), this);
    exit_button->setText(Messages::get_text(QStringLiteral("MainWindow"), QStringLiteral("exit")));
    layout->addWidget(exit_button, 0, Qt::AlignCenter);

    connect(login_button, &QPushButton::clicked, this, &LoginDialog::login);
    connect(exit_button, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing is written to the configuration on this path; the handler just marks the login and
    // closes the dialog.
    connect(wechat_panel, &WechatLoginPanel::logged_in, this, [this] {
        is_login = true;
        accept();
    });

    center_on_screen();
    refresh_captcha();
}

// Fills in the input and captcha members that login() and refresh_captcha() use later, and returns
// the form for the constructor to place in its layout.
QWidget* LoginDialog::build_form()
{
    auto* form_widget = new QWidget(this);
    auto* form = new QFormLayout(form_widget);
    form->setSpacing(15);
    form->setContentsMargins(0, 0, 0, 0);

    auto add_row = [&](const QString& key, QWidget* field) {
        auto* label = new QLabel(settings_text(key), form_widget);
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        form->addRow(label, field);
    };
    // The same text key serves as the placeholder here and, through add_row, as the row's label.
    auto make_input = [&](const QString& name, const QString& key) {
        auto* input = new QLineEdit(form_widget);
        input->setObjectName(name);
        input->setPlaceholderText(settings_text(key));
        return input;
    };

    email_input = make_input(QStringLiteral("email_input"), QStringLiteral("account_email"));
    const Json email = getConfig(keys::EMAIL.key, keys::EMAIL.category, "");
    // A stored value that is not a string leaves the field empty, as get<std::string>() would
    // throw on it.
    email_input->setText(email.is_string() ? QString::fromStdString(email.get<std::string>()) : QString());
    add_row(QStringLiteral("account_email"), email_input);

    password_input = make_input(QStringLiteral("password_input"), QStringLiteral("account_password"));
    password_input->setEchoMode(QLineEdit::Password);
    add_row(QStringLiteral("account_password"), password_input);

    // The captcha field and its picture share one form row, so they need a container with a layout
    // of its own.
    auto* captcha_row = new QWidget(form_widget);
    auto* captcha_layout = new QHBoxLayout(captcha_row);
    captcha_layout->setContentsMargins(0, 0, 0, 0);
    captcha_input = make_input(QStringLiteral("captcha_input"), QStringLiteral("account_captcha"));
    captcha_label = new CaptchaLabel(captcha_row);
    captcha_layout->addWidget(captcha_input);
    captcha_layout->addWidget(captcha_label);
    add_row(QStringLiteral("account_captcha"), captcha_row);
    return form_widget;
}

void LoginDialog::center_on_screen()
{
    move(centered_position(primary_screen_size(), size()));
}

void LoginDialog::refresh_captcha()
{
    captcha_label->refresh();
}

// Trims the fields, stops at the first input problem, and otherwise sends the request without
// blocking the window. The trimmed values are also the ones stored after success.
void LoginDialog::login()
{
    message_label->clear();
    const QString email = trimmed_text(email_input);
    const QString password = trimmed_text(password_input);
    const QString captcha = trimmed_text(captcha_input);
    if (const std::optional<QString> problem = login_input_problem(email, password, captcha)) {
        message_label->setText(*problem);
        return;
    }
    // One request at a time; the button comes back with the answer.
    login_button->setEnabled(false);
    // The widgets are read beforehand on the GUI thread and the task gets copies of the texts. The
    // answer handler receives the email and password as sent, so edits made while waiting do not
    // end up in the configuration.
    run_on_pool(
        this,
        [email, password, captcha] {
            // The email fills two of the request's arguments, and an empty string goes where this
            // form has no field.
            return llm_ops::request_login(email, password, email, QString(), captcha);
        },
        [this, email, password](Json answer) { on_login_answer(answer, email, password); });
}

void LoginDialog::on_login_answer(const Json& answer, const QString& email, const QString& password)
{
    // Comes first, so that the user can try again after any of the failures below.
    login_button->setEnabled(true);
    // The tests build on each other: value() throws on anything but an object, and "result" may be
    // indexed only once it is known to exist. An answer with "success" but no result object counts
    // as a failure.
    const bool success = answer.is_object() && answer.value("status", Json()) == "success" &&
                         answer.contains("result") && answer["result"].is_object();
    if (!success) {
        show_failure(answer);
        return;
    }
    const Json& result = answer["result"];
    // Taken before the first write, so that the handler below can put back every setting,
    // whichever call failed.
    const Json before = config_snapshot();
    try {
        setConfig(keys::EMAIL.key, keys::EMAIL.category, email.toStdString());
        setConfig(keys::PASSWORD.key, keys::PASSWORD.category, password.toStdString());
        // Fields missing from the result are stored as null, which replaces the value of an
        // earlier account.
        setConfig(keys::USERNAME.key, keys::USERNAME.category, result.value("username", Json()));
        setConfig(keys::PROFILE_LANG.key, keys::PROFILE_LANG.category, result.value("lang", Json()));
        setConfig(keys::PROFILE_REGION.key, keys::PROFILE_REGION.category, result.value("region", Json()));
        saveConfig();
    } catch (const std::exception& e) {
        // The account is kept whole or not at all.
        replace_config(before);
        message_label->setText(QString::fromUtf8(e.what()));
        return;
    }
    // Set before accept(), so that code waiting for the dialog to finish finds it already true.
    is_login = true;
    accept();
}

// Handles answers that are not a full success. It asks for a new captcha along with the message,
// while the texts typed in the fields stay.
void LoginDialog::show_failure(const Json& answer)
{
    message_label->setText(login_failure_text(answer));
    refresh_captcha();
}

// Starts the panel's login from code, without a press on its button.
void LoginDialog::wechat_login()
{
    wechat_panel->wechat_login();
}

// Gives a close request the same result as the exit button. reject() hides the dialog and sets the
// rejected result; is_login is left as it was.
void LoginDialog::closeEvent(QCloseEvent* event)
{
    reject();
    event->accept();
}

} // namespace orv
