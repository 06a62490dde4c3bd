// Page 1: the register and log-in tabs, each an input form above its success
// panel (hidden until a success), beside the picture side.
#include "ui/onboarding/wizard/welcome_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "app_config/config_store.h"
#include "ui/onboarding/captcha_label.h"
#include "ui/onboarding/web_links.h"
#include "ui/onboarding/wechat_login_panel.h"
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
QLabel* add_input(QVBoxLayout* layout, const char* key, const char* label_name, QLineEdit* field,
                  QLineEdit::EchoMode echo = QLineEdit::Normal)
{
    // The row and label are made without a parent; addLayout() hands them to the layout's widget.
    // The echo mode is set for plain fields too, with Normal as the default.
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(wizard_text(key));
    label->setObjectName(QString::fromLatin1(label_name));
    label->setFixedWidth(80);
    field->setEchoMode(echo);
    row->addWidget(label);
    row->addWidget(field);
    layout->addLayout(row);
    return label;
}

QLabel* make_label(const char* key, const QString& style, const QString& name)
{
    // A null key makes an empty label, as the error line and the register note need, whose text is
    // set later. The text format stays QLabel's automatic one, which can read a text as markup, so
    // text from outside belongs in plain_label().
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
    // With the automatic format a user name that contains HTML tags would be rendered instead of
    // shown.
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

// The red message line under a form; its text is plain.
QLabel* error_label(const char* name)
{
    QLabel* label = make_label(nullptr, ERROR_STYLE, QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Makes a widget without a parent, so the caller must put it into a layout or tab widget, which
// then owns it. T needs a default constructor.
template <typename T> T* named(const char* name)
{
    auto* widget = new T;
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A tab page: the input form above its success panel, hidden until a success.
QWidget* make_tab(const char* name, QWidget*& form, const char* form_name, QWidget*& info,
                  const char* info_name)
{
    // form and info are set for the caller, who gives each its own layout afterwards; until then
    // both are empty.
    auto* tab = named<QWidget>(name);
    auto* layout = new QVBoxLayout(tab);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(10);
    form = named<QWidget>(form_name);
    info = named<QWidget>(info_name);
    layout->addWidget(form);
    layout->addWidget(info);
    // An explicit hide() lasts when the tab itself is shown; show_register_success() and
    // show_login_success() later swap the two.
    info->hide();
    return tab;
}

// The captcha row: its label (80 pixels wide), the field and the picture.
QLabel* add_captcha_row(QVBoxLayout* layout, const char* label_name, QLineEdit* field, CaptchaLabel* picture,
                        Qt::Alignment alignment)
{
    auto* row = new QHBoxLayout;
    // The callers differ here: the register form centres its row vertically, the log-in form
    // passes no alignment.
    row->setAlignment(alignment);
    QLabel* label = make_label("auth.captcha", {}, QString::fromLatin1(label_name));
    label->setFixedWidth(80);
    row->addWidget(label);
    row->addWidget(field);
    row->addWidget(picture);
    layout->addLayout(row);
    return label;
}

// The success panel's title, heading and its three lines (user name, e-mail, date).
void add_success_lines(QVBoxLayout* layout, QLabel*& title, const char* title_key, const char* title_name,
                       QLabel*& heading, const char* heading_name, std::array<QLabel**, 3> lines,
                       std::array<const char*, 3> line_names)
{
    // Sets the caller's pointers: title and heading by reference, the lines by address, since an
    // array cannot hold references.
    title = make_label(title_key, SUCCESS_TITLE_STYLE, QString::fromLatin1(title_name));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    heading = make_label("user_info", {}, QString::fromLatin1(heading_name));
    layout->addWidget(heading);
    // Pointers and names are matched by position, so both arrays must list user name, e-mail and
    // date in the same order.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        *lines[i] = plain_label(QString::fromLatin1(line_names[i]));
        layout->addWidget(*lines[i]);
    }
}

} // namespace

// All three fields must exist, so create_register_page() calls this after building both tabs. The
// text is read anew at each call.
void WelcomeWindow::set_password_placeholders()
{
    for (PasswordInputField* field : {password_input, confirm_password_input, login_password_input})
        field->setPlaceholderText(wizard_text("auth.password_placeholder"));
}

// Builds both tabs the same way: make_tab() gives the shell, then the form is filled from top to
// bottom, then the success panel. The order in which rows are added is their order on the screen.
// register_account(), login() and the success methods work on the widgets set here, so the page
// must be built before any of them runs.
QWidget* WelcomeWindow::create_register_page()
{
    QLabel* welcome_image = nullptr;
    // The call must set welcome_image, which is used right after it.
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
    register_tab = make_tab("registerTab", register_form, "registerForm", register_info, "registerInfo");
    auto* form = new QVBoxLayout(register_form);
    register_title_label = make_label("register_title", TITLE_STYLE, QStringLiteral("registerTitleLabel"));
    register_title_label->setAlignment(Qt::AlignCenter);
    form->addWidget(register_title_label);
    // The fields are made before their rows because add_input() places an existing field and makes
    // just the label.
    username_input = named<QLineEdit>("usernameInput");
    email_input = named<QLineEdit>("emailInput");
    password_input = named<PasswordInputField>("passwordInput");
    confirm_password_input = named<PasswordInputField>("confirmPasswordInput");
    auth_username_label = add_input(form, "auth.username", "authUsernameLabel", username_input);
    auth_email_label = add_input(form, "auth.email", "authEmailLabel", email_input);
    auth_password_label =
        add_input(form, "auth.password", "authPasswordLabel", password_input, QLineEdit::Password);
    auth_c_password_label = add_input(form, "auth.confirm_password", "authConfirmPasswordLabel",
                                      confirm_password_input, QLineEdit::Password);
    captcha_input = named<QLineEdit>("captchaInput");
    // Longer input is cut, typed or pasted: ABCDE leaves ABCD.
    captcha_input->setMaxLength(4);
    // The picture keeps its own object name, which its style sheet selects.
    captcha_image = new CaptchaLabel;
    captcha_label = add_captcha_row(form, "captchaLabel", captcha_input, captcha_image, Qt::AlignVCenter);
    // Empty until an attempt is refused; register_account() clears it at the start of each
    // attempt.
    register_error_label = error_label("registerErrorLabel");
    form->addWidget(register_error_label);
    register_button = action_button("auth.register_button", QStringLiteral("registerButton"));
    form->addWidget(register_button, 0, Qt::AlignCenter);
    // Null when WeChat is not among the configured log-in methods, so code that uses the pointer
    // must test it.
    reg_wechat_panel = add_wechat_part(form, reg_split_label, "reg_wechat_button");

    auto* info = new QVBoxLayout(register_info);
    add_success_lines(info, success_title, "register_success", "successTitle", register_user_info,
                      "registerUserInfo",
                      {&register_username_label, &register_email_label, &register_date_label},
                      {"registerUsernameLabel", "registerEmailLabel", "registerDateLabel"});
    register_note_label = make_label(nullptr, ERROR_STYLE, QStringLiteral("registerNoteLabel"));
    register_note_label->setWordWrap(true);
    // The verification note can carry a link, which plain text would not make clickable.
    register_note_label->setTextFormat(Qt::RichText);
    register_note_label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Must stay false: QLabel emits linkActivated just when it does not open links itself, and the
    // handler below is what holds them to web addresses.
    register_note_label->setOpenExternalLinks(false);
    // Only web addresses reach the browser.
    connect(register_note_label, &QLabel::linkActivated, this,
            [](const QString& link) { open_web_link(QUrl(link)); });
    info->addWidget(register_note_label);
    // Takes up the spare height, so the lines above stay together at the top.
    info->addStretch();

    // Log-in tab.
    login_tab = make_tab("loginTab", login_form, "loginForm", login_info, "loginInfo");
    // Laid out like the register form, without user name and confirmation, and with the password
    // link below its button.
    auto* lform = new QVBoxLayout(login_form);
    login_title = make_label("auth.login_title", TITLE_STYLE, QStringLiteral("loginTitle"));
    login_title->setAlignment(Qt::AlignCenter);
    lform->addWidget(login_title);
    login_email_input = named<QLineEdit>("loginEmailInput");
    login_password_input = named<PasswordInputField>("loginPasswordInput");
    login_auth_email_label = add_input(lform, "auth.email", "loginAuthEmailLabel", login_email_input);
    login_auth_password_label = add_input(lform, "auth.password", "loginAuthPasswordLabel",
                                          login_password_input, QLineEdit::Password);
    login_captcha_input = named<QLineEdit>("loginCaptchaInput");
    login_captcha_image = new CaptchaLabel;
    login_captcha_label =
        add_captcha_row(lform, "loginCaptchaLabel", login_captcha_input, login_captcha_image, {});
    login_error_label = error_label("loginErrorLabel");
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
    // This panel has a poll of its own, apart from the register tab's. Switching tabs hides the
    // panel left behind, which stops its poll, so the two do not run together.
    login_wechat_panel = add_wechat_part(lform, login_split_label, "login_wechat_button");

    auto* linfo = new QVBoxLayout(login_info);
    add_success_lines(linfo, login_success_title, "login_success", "loginSuccessTitle", login_user_info,
                      "loginUserInfo", {&login_username_label, &login_email_label, &login_date_label},
                      {"loginUsernameLabel", "loginEmailLabel", "loginDateLabel"});
    linfo->addStretch();

    set_password_placeholders();
    // The first tab added becomes the current one, so the page opens on registering.
    reglog_tab_widget->addTab(register_tab, wizard_text("auth.register"));
    reglog_tab_widget->addTab(login_tab, wizard_text("auth.login"));

    // Return in the captcha field, the last one of the form, acts like the register button.
    connect(captcha_input, &QLineEdit::returnPressed, this, &WelcomeWindow::register_account);
    connect(register_button, &QPushButton::clicked, this, &WelcomeWindow::register_account);
    connect(login_button, &QPushButton::clicked, this, &WelcomeWindow::login);
    connect(forgot_password_link, &QPushButton::clicked, this, &WelcomeWindow::forgot_password);

    return split_page(left, right, QStringLiteral("registerPage"));
}

void WelcomeWindow::forgot_password() {}

// Adds a dividing text and a WeChat panel to a form, or nothing at all. When the method list is
// missing, is not an array or does not contain exactly "wechat", it returns null and leaves
// split_label as the caller had it.
WechatLoginPanel* WelcomeWindow::add_wechat_part(QVBoxLayout* form, QLabel*& split_label,
                                                 const char* button_name)
{
    const Json methods = getConfig(keys::LOGIN_METHODS.key, keys::LOGIN_METHODS.category, nullptr);
    if (!methods.is_array() || std::find(methods.begin(), methods.end(), Json("wechat")) == methods.end())
        return nullptr;
    // A layout owns each item it is given, so the gap above the dividing text and the gap below it
    // need a spacer each.
    auto spacer = [] { return new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed); };
    form->addItem(spacer());
    split_label = make_label("auth.split_login", QStringLiteral("color: black; font-size: 12px;"),
                             QString::fromLatin1(button_name) + QStringLiteral("_split"));
    split_label->setAlignment(Qt::AlignCenter);
    form->addWidget(split_label, 0, Qt::AlignCenter);
    form->addItem(spacer());
    // The default options already take the poll's times from the configuration. With
    // write_first_usage the stored profile also gets its time of first use, as register_account()
    // writes it for a new account.
    WechatLoginPoll::Options options;
    options.report = WechatLoginPoll::Report::ProgramLog;
    options.write_first_usage = true;
    // Without a parent until addWidget() hands it to the form's widget, which deletes it in the
    // end.
    auto* panel = new WechatLoginPanel(QString::fromLatin1(button_name), options);
    form->addWidget(panel, 0, Qt::AlignCenter);
    // The panels of both tabs end in the same slot.
    connect(panel, &WechatLoginPanel::logged_in, this, &WelcomeWindow::wechat_logged_in);
    return panel;
}

// Runs after the poll has stored the account and reloaded the configuration, so nothing is written
// here. Unlike login(), it shows no success panel and goes straight on.
void WelcomeWindow::wechat_logged_in()
{
    is_login = true;
    next_button->setEnabled(true);
    // click() does nothing on a disabled button, so the button has to be enabled first.
    next_button->click();
}

} // namespace orv
