// Page 1: the register and log-in tabs, each an input form above its success
// panel (hidden until a success), beside the picture side.
#include "ui/onboarding/wizard/welcome_window.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "ui/onboarding/wizard/captcha_label.h"
#include "ui/onboarding/wizard/wizard_support.h"
#include "ui/widgets/password_input_field.h"

namespace orv
{

namespace
{

const QString ERROR_STYLE = QStringLiteral("color: red;");
const QString TITLE_STYLE = QStringLiteral("font-size: 24px; font-weight: bold;");
const QString SUCCESS_TITLE_STYLE = QStringLiteral("font-size: 24px; font-weight: bold; color: #27ae60;");
const QString ACTION_STYLE =
    QStringLiteral("QPushButton { padding: 10px; background-color: #3498db; color: white; "
                   "font-weight: bold; min-width: 0px; }"
                   "QPushButton:hover { background-color: #2d89c7; }");

// A row of a label (80 pixels wide) and its field, added to layout.
QLabel* add_input(QVBoxLayout* layout, const char* key, QLineEdit* field,
                  QLineEdit::EchoMode echo = QLineEdit::Normal)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(wizard_text(key));
    label->setFixedWidth(80);
    field->setEchoMode(echo);
    row->addWidget(label);
    row->addWidget(field);
    layout->addLayout(row);
    return label;
}

QLabel* make_label(const char* key, const QString& style, const QString& name)
{
    auto* label = new QLabel(key ? wizard_text(key) : QString());
    label->setObjectName(name);
    label->setStyleSheet(style);
    return label;
}

// Texts from outside the program (user names, addresses) show as typed.
QLabel* plain_label(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* action_button(const char* key, const QString& name)
{
    auto* button = new QPushButton(wizard_text(key));
    button->setObjectName(name);
    button->setFixedWidth(100);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(ACTION_STYLE);
    return button;
}

void fetch_captcha(CaptchaLabel* picture)
{
    try {
        if (const auto bytes = llm_ops::request_captcha())
            picture->show_picture(*bytes);
    } catch (const std::exception& e) {
        // The picture stays as it was; another click tries again.
        setupLogger().error(QStringLiteral("Get captcha failed:") + QString::fromUtf8(e.what()));
    }
}

// Opens a link of the verification note, only a web address.
void open_web_link(const QString& link)
{
    const QUrl url(link);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
    else
        setupLogger().warning(QStringLiteral("Refused to open a link that is not a web address."));
}

} // namespace

QWidget* WelcomeWindow::create_register_page()
{
    QWidget* left = build_picture_side(welcome_label, welcome_image);
    welcome_label->setObjectName(QStringLiteral("welcomeLabel"));
    welcome_image->setObjectName(QStringLiteral("welcomeImage"));

    auto* right = new QWidget;
    auto* right_layout = new QVBoxLayout(right);
    right_layout->setContentsMargins(0, 30, 0, 30);
    reglog_tab_widget = new QTabWidget;
    reglog_tab_widget->setObjectName(QStringLiteral("reglogTabWidget"));
    reglog_tab_widget->setStyleSheet(QStringLiteral("QTabWidget::pane { border: none; }"));
    right_layout->addWidget(reglog_tab_widget);

    // Register tab.
    register_tab = new QWidget;
    register_tab->setObjectName(QStringLiteral("registerTab"));
    auto* register_layout = new QVBoxLayout(register_tab);
    register_layout->setAlignment(Qt::AlignTop);
    register_layout->setSpacing(10);
    register_form = new QWidget;
    register_form->setObjectName(QStringLiteral("registerForm"));
    register_info = new QWidget;
    register_info->setObjectName(QStringLiteral("registerInfo"));
    register_layout->addWidget(register_form);
    register_layout->addWidget(register_info);

    auto* form = new QVBoxLayout(register_form);
    register_title_label = make_label("register_title", TITLE_STYLE, QStringLiteral("registerTitleLabel"));
    register_title_label->setAlignment(Qt::AlignCenter);
    form->addWidget(register_title_label);
    username_input = new QLineEdit;
    username_input->setObjectName(QStringLiteral("usernameInput"));
    email_input = new QLineEdit;
    email_input->setObjectName(QStringLiteral("emailInput"));
    password_input = new PasswordInputField;
    password_input->setObjectName(QStringLiteral("passwordInput"));
    confirm_password_input = new PasswordInputField;
    confirm_password_input->setObjectName(QStringLiteral("confirmPasswordInput"));
    auth_username_label = add_input(form, "auth.username", username_input);
    auth_email_label = add_input(form, "auth.email", email_input);
    auth_password_label = add_input(form, "auth.password", password_input, QLineEdit::Password);
    auth_c_password_label =
        add_input(form, "auth.confirm_password", confirm_password_input, QLineEdit::Password);

    auto* captcha_row = new QHBoxLayout;
    captcha_row->setAlignment(Qt::AlignVCenter);
    captcha_label = make_label("auth.captcha", {}, QStringLiteral("captchaLabel"));
    captcha_label->setFixedWidth(80);
    captcha_input = new QLineEdit;
    captcha_input->setObjectName(QStringLiteral("captchaInput"));
    captcha_input->setMaxLength(4);
    captcha_image = new CaptchaLabel;
    captcha_image->setObjectName(QStringLiteral("captchaImage"));
    captcha_row->addWidget(captcha_label);
    captcha_row->addWidget(captcha_input);
    captcha_row->addWidget(captcha_image);
    form->addLayout(captcha_row);

    register_error_label = make_label(nullptr, ERROR_STYLE, QStringLiteral("registerErrorLabel"));
    register_error_label->setTextFormat(Qt::PlainText);
    register_error_label->setWordWrap(true);
    form->addWidget(register_error_label);
    register_button = action_button("auth.register_button", QStringLiteral("registerButton"));
    form->addWidget(register_button, 0, Qt::AlignCenter);

    auto* info = new QVBoxLayout(register_info);
    success_title = make_label("register_success", SUCCESS_TITLE_STYLE, QStringLiteral("successTitle"));
    success_title->setAlignment(Qt::AlignCenter);
    info->addWidget(success_title);
    register_user_info = make_label("user_info", {}, QStringLiteral("registerUserInfo"));
    info->addWidget(register_user_info);
    register_username_label = plain_label(QStringLiteral("registerUsernameLabel"));
    register_email_label = plain_label(QStringLiteral("registerEmailLabel"));
    register_date_label = plain_label(QStringLiteral("registerDateLabel"));
    for (QLabel* line : {register_username_label, register_email_label, register_date_label})
        info->addWidget(line);
    register_note_label = make_label(nullptr, ERROR_STYLE, QStringLiteral("registerNoteLabel"));
    register_note_label->setWordWrap(true);
    register_note_label->setTextFormat(Qt::RichText);
    register_note_label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    register_note_label->setOpenExternalLinks(false);
    connect(register_note_label, &QLabel::linkActivated, this, &open_web_link);
    info->addWidget(register_note_label);
    info->addStretch();
    register_info->hide();

    // Log-in tab.
    login_tab = new QWidget;
    login_tab->setObjectName(QStringLiteral("loginTab"));
    auto* login_layout = new QVBoxLayout(login_tab);
    login_layout->setAlignment(Qt::AlignTop);
    login_layout->setSpacing(10);
    login_form = new QWidget;
    login_form->setObjectName(QStringLiteral("loginForm"));
    login_info = new QWidget;
    login_info->setObjectName(QStringLiteral("loginInfo"));
    login_layout->addWidget(login_form);
    login_layout->addWidget(login_info);

    auto* lform = new QVBoxLayout(login_form);
    login_title = make_label("auth.login_title", TITLE_STYLE, QStringLiteral("loginTitle"));
    login_title->setAlignment(Qt::AlignCenter);
    lform->addWidget(login_title);
    login_email_input = new QLineEdit;
    login_email_input->setObjectName(QStringLiteral("loginEmailInput"));
    login_password_input = new PasswordInputField;
    login_password_input->setObjectName(QStringLiteral("loginPasswordInput"));
    login_auth_email_label = add_input(lform, "auth.email", login_email_input);
    login_auth_password_label = add_input(lform, "auth.password", login_password_input, QLineEdit::Password);

    auto* login_captcha_row = new QHBoxLayout;
    login_captcha_label = make_label("auth.captcha", {}, QStringLiteral("loginCaptchaLabel"));
    login_captcha_label->setFixedWidth(80);
    login_captcha_input = new QLineEdit;
    login_captcha_input->setObjectName(QStringLiteral("loginCaptchaInput"));
    login_captcha_image = new CaptchaLabel;
    login_captcha_image->setObjectName(QStringLiteral("loginCaptchaImage"));
    login_captcha_row->addWidget(login_captcha_label);
    login_captcha_row->addWidget(login_captcha_input);
    login_captcha_row->addWidget(login_captcha_image);
    lform->addLayout(login_captcha_row);

    login_error_label = make_label(nullptr, ERROR_STYLE, QStringLiteral("loginErrorLabel"));
    login_error_label->setTextFormat(Qt::PlainText);
    login_error_label->setWordWrap(true);
    lform->addWidget(login_error_label);
    login_button = action_button("auth.login_button", QStringLiteral("loginButton"));
    lform->addWidget(login_button, 0, Qt::AlignCenter);
    forgot_password_link = new QPushButton(wizard_text("auth.forgot_password"));
    forgot_password_link->setObjectName(QStringLiteral("forgotPasswordLink"));
    forgot_password_link->setCursor(Qt::PointingHandCursor);
    // At least 100 pixels wide; longer wordings are not cut off.
    forgot_password_link->setMinimumWidth(100);
    forgot_password_link->setFlat(true);
    forgot_password_link->setStyleSheet(
        QStringLiteral("QPushButton { color: #2980b9; text-decoration: underline; "
                       "border: none; background: transparent; min-width: 0px; "
                       "padding: 0px; }"));
    lform->addWidget(forgot_password_link, 0, Qt::AlignCenter);

    auto* linfo = new QVBoxLayout(login_info);
    login_success_title =
        make_label("login_success", SUCCESS_TITLE_STYLE, QStringLiteral("loginSuccessTitle"));
    login_success_title->setAlignment(Qt::AlignCenter);
    linfo->addWidget(login_success_title);
    login_user_info = make_label("user_info", {}, QStringLiteral("loginUserInfo"));
    linfo->addWidget(login_user_info);
    login_username_label = plain_label(QStringLiteral("loginUsernameLabel"));
    login_email_label = plain_label(QStringLiteral("loginEmailLabel"));
    login_date_label = plain_label(QStringLiteral("loginDateLabel"));
    for (QLabel* line : {login_username_label, login_email_label, login_date_label})
        linfo->addWidget(line);
    linfo->addStretch();
    login_info->hide();

    reglog_tab_widget->addTab(register_tab, wizard_text("auth.register"));
    reglog_tab_widget->addTab(login_tab, wizard_text("auth.login"));

    connect(captcha_input, &QLineEdit::returnPressed, this, &WelcomeWindow::register_account);
    connect(register_button, &QPushButton::clicked, this, &WelcomeWindow::register_account);
    connect(login_button, &QPushButton::clicked, this, &WelcomeWindow::login);
    connect(forgot_password_link, &QPushButton::clicked, this, &WelcomeWindow::forgot_password);
    connect(captcha_image, &CaptchaLabel::pressed, this, &WelcomeWindow::refresh_captcha);
    connect(login_captcha_image, &CaptchaLabel::pressed, this, &WelcomeWindow::refresh_login_captcha);

    return split_page(left, right, QStringLiteral("registerPage"));
}

void WelcomeWindow::forgot_password() {}

void WelcomeWindow::refresh_captcha()
{
    fetch_captcha(captcha_image);
}

void WelcomeWindow::refresh_login_captcha()
{
    fetch_captcha(login_captcha_image);
}

} // namespace orv
