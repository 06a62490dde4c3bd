// The account page: the log-in form or the account view, log-in against the
// service, log-out through the workbook's close path and a restart, the
// registration page for a guest, and the avatar choice that apply stores.
#include "ui/settings/settings_window.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/main_window_port.h"
#include "tool/init/guest_registration.h"
#include "tool/utility/token_file.h"
#include "ui/onboarding/captcha_label.h"
#include "ui/onboarding/login_dialog.h"
#include "ui/onboarding/pool_call.h"
#include "ui/onboarding/web_links.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace orv
{

namespace
{

// Yields an empty text for a missing or non-string value, so callers can test a profile field with
// isEmpty() alone.
QString profile_text(const char* key)
{
    const Json value = getConfig(key, "app/profile");
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The next calls must carry the new account's token: the cached one, its file
// and its expiry go, and the client reloads its identity from the profile.
void forget_token()
{
    setConfig("token_valid_time", "app/profile", Json());
    try {
        del_token();
    } catch (const std::exception& e) {
        setupLogger().error(QStringLiteral("The previous token file could not be removed: ") +
                            QString::fromUtf8(e.what()));
    }
    // Runs even when the token file could not be removed, since that failure is only logged.
    // Callers must have written the new profile values before, because they are read here.
    llm_ops::load();
}

QPixmap blank_captcha()
{
    QPixmap blank(120, 50);
    blank.fill(Qt::white);
    return blank;
}

} // namespace

// The @ is part of the comparison, so a longer domain that merely ends in the guest domain does
// not match. With the guest domain g.x, an email ending in @g.x gives the username, while one
// ending in @myg.x is returned unchanged.
QString account_display_name(const QString& email, const QString& username, const QString& guest_domain)
{
    return email.endsWith(QLatin1Char('@') + guest_domain) ? username : email;
}

// Builds the log-in form and the account view on one page and lets the stored profile decide which
// is visible. Later switches go through show_account_view() and show_login_form(), which hide one
// container and show the other, so the widgets are created only once.
void SettingsWindow::add_account_page()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("account_page"));
    auto* page_layout = new QFormLayout(page);
    page_layout->setSpacing(5);
    page_layout->setContentsMargins(2, 2, 2, 2);

    login_container = new QWidget;
    login_container->setObjectName(QStringLiteral("login_container"));
    auto* login_layout = new QFormLayout(login_container);
    login_layout->setSpacing(5);
    login_layout->setContentsMargins(2, 2, 2, 2);
    login_layout->setHorizontalSpacing(20);

    auto bold_label = [](const char* key) {
        auto* label = new QLabel(text(key));
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        return label;
    };
    email_input = new QLineEdit;
    email_input->setObjectName(QStringLiteral("email_input"));
    password_input = new QLineEdit;
    password_input->setObjectName(QStringLiteral("password_input"));
    password_input->setEchoMode(QLineEdit::Password);
    captcha_input = new QLineEdit;
    captcha_input->setObjectName(QStringLiteral("captcha_input"));
    captcha_label = new CaptchaLabel;
    captcha_label->setFixedSize(120, 50);
    captcha_label->setPixmap(blank_captcha());
    login_layout->addRow(bold_label("account_email"), email_input);
    login_layout->addRow(bold_label("account_password"), password_input);

    auto* label_wrapper = new QWidget;
    auto* wrapper_layout = new QVBoxLayout(label_wrapper);
    wrapper_layout->setContentsMargins(0, 0, 0, 0);
    wrapper_layout->addStretch();
    wrapper_layout->addWidget(bold_label("account_captcha"), 0, Qt::AlignHCenter);
    wrapper_layout->addStretch();
    // height() is already 50 here because setFixedSize() ran above; the cap keeps the caption no
    // taller than the picture.
    label_wrapper->setMaximumHeight(captcha_label->height());
    label_wrapper->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    auto* captcha_layout = new QHBoxLayout;
    captcha_layout->setSpacing(20);
    captcha_layout->setAlignment(Qt::AlignVCenter);
    captcha_layout->addWidget(captcha_input, 2, Qt::AlignCenter);
    captcha_layout->addWidget(captcha_label, 3, Qt::AlignVCenter);
    login_layout->addRow(label_wrapper, captcha_layout);
    login_layout->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    login_button = new QPushButton(text("login"));
    login_button->setObjectName(QStringLiteral("login_button"));
    login_button->setCursor(Qt::PointingHandCursor);
    login_button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #3498db; color: white; font-weight: bold; }"));
    login_layout->addRow(new QLabel(QString()), login_button);

    message_label = new QLabel;
    message_label->setObjectName(QStringLiteral("message_label"));
    message_label->setTextFormat(Qt::PlainText);
    message_label->setStyleSheet(QStringLiteral("color: #ff0000; font-size: %1px; margin: 0px; padding: 0px;")
                                     .arg(font_px_size * 0.9));
    // With a font_px_size of 14 the label stays between 11 and 14 pixels high, so a message cannot
    // push the form apart.
    message_label->setMinimumHeight(int(font_px_size * 0.8));
    message_label->setMaximumHeight(font_px_size);
    login_layout->addRow(message_label);

    account_info_container = new QWidget;
    account_info_container->setObjectName(QStringLiteral("account_info_container"));
    auto* info_layout = new QHBoxLayout(account_info_container);
    info_layout->setContentsMargins(2, 10, 2, 2);
    avatar_label = new QToolButton(this);
    avatar_label->setObjectName(QStringLiteral("avatar_label"));
    avatar_label->setCursor(Qt::PointingHandCursor);
    avatar_label->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    if (USER_AVATAR)
        avatar_label->setIcon(QIcon(USER_AVATAR->path));
    avatar_label->setIconSize(QSize(host.icon_size, host.icon_size));
    info_layout->addWidget(avatar_label, 1, Qt::AlignTop);

    auto* details = new QVBoxLayout;
    details->setSpacing(5);
    account_header_label = new QLabel;
    account_header_label->setObjectName(QStringLiteral("account_header_label"));
    account_header_label->setTextFormat(Qt::PlainText);
    account_header_label->setStyleSheet(QStringLiteral(
        "font-size: 14px; color: #333333; padding: 2px; background-color: #eef6fd; border-radius: 5px;"));
    relogin_button = new QPushButton;
    relogin_button->setObjectName(QStringLiteral("relogin_button"));
    relogin_button->setCursor(Qt::PointingHandCursor);
    relogin_button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #3498db; color: white; font-weight: bold; font-size: 12px; "
        "border-radius: 4px; }"
        "QPushButton:hover { background-color: #2980b9; }"
        "QPushButton:pressed { background-color: #1f6391; padding-top: 7px; padding-bottom: 5px; }"));
    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    button_row->addWidget(relogin_button);
    details->addWidget(account_header_label);
    details->addStretch();
    details->addLayout(button_row);
    info_layout->addLayout(details, 2);

    page_layout->addRow(login_container);
    page_layout->addRow(account_info_container);
    stacked_widget->addWidget(page);

    connect(avatar_label, &QToolButton::clicked, this, &SettingsWindow::select_avatar);
    connect(login_button, &QPushButton::clicked, this, &SettingsWindow::login_button_clicked);
    connect(relogin_button, &QPushButton::clicked, this, &SettingsWindow::logout);

    account_info_container->hide();
    // The stored password decides whether an account exists: without one the form is shown, even
    // if an email is stored.
    if (profile_text("password").isEmpty()) {
        login_container->show();
        return;
    }
    login_container->hide();
    const QString email = profile_text("email");
    if (llm_ops::account_level() == QLatin1String("gst")) {
        show_account_view(text("guest_account") + QStringLiteral(":") + email, text("new_register"));
        connect(relogin_button, &QPushButton::clicked, this, &SettingsWindow::open_register);
        return;
    }
    // An account of another level can still carry an email of the guest domain; the header then
    // shows its username instead.
    show_account_view(text("account") + QStringLiteral(": ") +
                          account_display_name(email, profile_text("username"), guest_email_domain()),
                      text("logout"));
}

void SettingsWindow::show_account_view(const QString& header, const QString& button_text)
{
    login_container->hide();
    account_header_label->setText(header);
    relogin_button->setText(button_text);
    account_info_container->show();
}

void SettingsWindow::show_login_form()
{
    account_info_container->hide();
    captcha_label->refresh();
    login_container->show();
}

// Checks the input on the spot, then sends the log-in from a pool thread so that the window keeps
// responding; the answer is handled in on_login_answer().
void SettingsWindow::login_button_clicked()
{
    message_label->clear();
    const QString typed_email = email_input->text();
    if (const std::optional<QString> problem =
            login_input_problem(typed_email, password_input->text(), captcha_input->text())) {
        message_label->setText(*problem);
        return;
    }
    // Sent and stored as typed.
    const QString password = password_input->text();
    // The fields are copied here because the pool task must not touch widgets, which belong to the
    // GUI thread.
    const QString captcha = captcha_input->text();
    // Blocks a second request while one is under way; on_login_answer() enables the button again.
    login_button->setEnabled(false);
    // The answer handler captures the email and password that were sent, so what gets stored
    // matches the log-in even if the fields are edited meanwhile.
    run_on_pool(
        this,
        [typed_email, password, captcha] {
            return llm_ops::request_login(typed_email, password, typed_email, QString(), captcha);
        },
        [this, typed_email, password](Json answer) { on_login_answer(answer, typed_email, password); });
}

void SettingsWindow::on_login_answer(const Json& answer, const QString& email, const QString& password)
{
    // Enabled before the outcome is looked at, so that a failed log-in can be tried again.
    login_button->setEnabled(true);
    // The type check must come first: value() throws on anything but an object. A missing status
    // becomes null, which is unequal to success and so counts as a failure.
    if (!answer.is_object() || answer.value("status", Json()) != "success") {
        message_label->setText(login_failure_text(answer));
        return;
    }
    if (const Json message = answer.value("message", Json()); message.is_string() && host.port) {
        ChatMessage note;
        note.sender = QStringLiteral("system");
        note.message = QString::fromStdString(message.get<std::string>());
        host.port->add_chat_message(note);
    }
    // The email also takes the place of the username, so a name left by an earlier account does
    // not survive.
    setConfig("username", "app/profile", email.toStdString());
    setConfig("email", "app/profile", email.toStdString());
    setConfig("password", "app/profile", password.toStdString());
    // Order matters: the profile is set before forget_token() because the client reloads from it,
    // and saved afterwards so that the cleared expiry is stored as well.
    forget_token();
    saveConfig();
    show_account_view(text("account") + QStringLiteral(":") + email, text("logout"));
}

// Nothing is cleared until each condition has passed: a dialog port, the user's confirmation and,
// where a close hook is set, a closed workbook. An early return leaves the profile as it was.
void SettingsWindow::logout()
{
    if (!host.port)
        return;
    DialogRequest request;
    request.message = text("logout_confirm_message");
    request.position = mapToGlobal(relogin_button->mapTo(this, QPoint(0, 0)));
    if (!host.port->show_custom_dialog(request).confirmed.value_or(false))
        return;
    // The workbook goes through its close path first: Cancel on the save question keeps the account.
    if (host.close_excel && !host.close_excel())
        return;
    // Empty texts suffice: add_account_page() takes an empty password as no account, so the page
    // is next built with the form showing.
    for (const char* key : {"email", "password", "username"})
        setConfig(key, "app/profile", "");
    forget_token();
    saveConfig();
    // The form is shown for the case that no restart hook is set; the restart comes last, after
    // the profile has been saved.
    show_login_form();
    if (host.restart_app)
        host.restart_app();
}

void SettingsWindow::open_register()
{
    // The word register is appended directly, so WEB_URL has to end in a slash.
    const QUrl address(WEB_URL.value_or(QString()) + QStringLiteral("register"));
    message_label->setText(text("open_register_page"));
    // message_label lies inside the form's container, so the form has to be visible for the notice
    // to be read.
    show_login_form();
    // Three seconds leave time to read the notice. With this as context the timer is dropped if
    // the window is destroyed first; the address is captured by value because this function has
    // long returned by then.
    QTimer::singleShot(3000, this, [address] {
        if (!open_web_link(address))
            setupLogger().error(QStringLiteral("Not opened, not a web address: ") + address.toString());
    });
}

// Only remembers the choice and shows it; apply_settings() stores it. A pick that yields nothing
// returns early and keeps an earlier choice.
void SettingsWindow::select_avatar()
{
    if (!host.pick_avatar || !registered_objects::usrAvatars)
        return;
    const AvatarPtr chosen = host.pick_avatar(registered_objects::usrAvatars->get_all_avatars(),
                                              avatar_label->mapToGlobal(avatar_label->rect().bottomRight()));
    if (!chosen)
        return;
    avatar_label->setIcon(QIcon(chosen->path));
    avatar_label->setProperty("avatar", chosen->path);
    chosen_avatar = chosen;
}

} // namespace orv
