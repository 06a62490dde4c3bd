// The wizard's frame: the bottom bar, page navigation, the check on leaving the
// register page and the last step that stores the settings and sends the profile.
#include "ui/onboarding/wizard/welcome_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "tool/utility/locale_parts.h"
#include "ui/onboarding/captcha_label.h"
#include "ui/onboarding/wizard/wizard_style.h"
#include "ui/onboarding/wizard/wizard_support.h"

namespace orv
{

namespace
{

// Runs the wizard from the first page to the stored result. The constructor builds the bar, reads
// the settings and then creates the pages, whose order in the stack gives the page numbers tested
// elsewhere. next_page drives the flow: it checks the account on leaving page 1, loads fresh
// values on entering page 2, and hands over to finish on the last page. update_buttons keeps the
// bar in step with the page or with a registration or log-in that succeeded. finish saves
// everything locally before it calls the service, so a failed call loses no choice.
constexpr int REENABLE_DELAY_MS = 10000;

// Writes value only when it differs from the stored one.
void apply_setting(const ConfigKey& key, const Json& value)
{
    // An unset key reads as null here, so it differs from any real value and gets written.
    if (getConfig(key.key, key.category, nullptr) != value)
        setConfig(key.key, key.category, value);
}

} // namespace

QString wizard_text(const char* key)
{
    // Looked up at run time, so it follows the translators installed at the moment of the call.
    // Without a translation Qt returns the key itself, for example "next".
    return QCoreApplication::translate("WelcomeWindow", key);
}

// The order matters: the bar's buttons and general_settings must exist before the create functions
// run, since the welcome page connects to next_button and the pages read their language lists from
// the settings.
WelcomeWindow::WelcomeWindow(WizardServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("welcomeWindow"));
    setWindowTitle(wizard_text("welcome_title"));
    setFixedSize(800, 600);
    // Without a frame there is no title bar to close the window by; the exit button takes that
    // part.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    auto* main_layout = new QVBoxLayout(this);
    main_layout->setContentsMargins(20, 20, 20, 20);
    setStyleSheet(wizard_style_sheet());

    stacked_widget = new QStackedWidget;
    stacked_widget->setObjectName(QStringLiteral("stackedWidget"));
    main_layout->addWidget(stacked_widget);
    auto* bottom_layout = new QHBoxLayout;
    main_layout->addLayout(bottom_layout);

    exit_button = new QPushButton(wizard_text("exit"));
    exit_button->setObjectName(QStringLiteral("exitButton"));
    next_button = new QPushButton(wizard_text("next"));
    next_button->setObjectName(QStringLiteral("nextButton"));
    for (QPushButton* button : {exit_button, next_button}) {
        // In a dialog, push buttons are auto-default, so Enter in one of the input fields could
        // press exit or next.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }
    next_button->setEnabled(false);
    exit_button->setStyleSheet(
        bar_button_style(QStringLiteral("#e74c3c"), QStringLiteral("#c0392b"), QStringLiteral("#992d22")));
    next_button->setStyleSheet(bar_button_style(QStringLiteral("#3498db"), QStringLiteral("#2980b9"),
                                                QStringLiteral("#1f6391"), QStringLiteral("#bdc3c7")));
    // Closing a dialog this way rejects it, which lets the caller tell an exit from the accept in
    // finish.
    connect(exit_button, &QPushButton::clicked, this, &QDialog::close);
    connect(next_button, &QPushButton::clicked, this, &WelcomeWindow::next_page);
    bottom_layout->addWidget(exit_button);
    bottom_layout->addStretch();
    bottom_layout->addWidget(next_button);

    general_settings = getConfig("general", "settings", Json::object());

    // The list is evaluated from left to right and its order is the numbering: 0 welcome, 1
    // register and log in, 2 settings. next_page and update_buttons compare with these numbers.
    for (QWidget* page : {create_welcome_page(), create_register_page(), create_settings_page()})
        stacked_widget->addWidget(page);

    current_page = 0;
    update_buttons();
}

// After a log-in next is enabled at once, after a registration only when the delay has passed. Any
// other text sets the exit button and next's caption from current_page and leaves alone whether
// next is enabled.
void WelcomeWindow::update_buttons(const QString& login_status)
{
    if (login_status == QLatin1String("login")) {
        exit_button->hide();
        next_button->setEnabled(true);
        return;
    }
    if (login_status == QLatin1String("register")) {
        exit_button->hide();
        enable_next_later();
        return;
    }
    // Exit is offered on pages 0 and 1 and hidden on the settings page.
    exit_button->setVisible(current_page <= 1);
    next_button->setText(wizard_text(current_page == stacked_widget->count() - 1 ? "start_using" : "next"));
}

// Next comes back 10000 ms, that is ten seconds, after the call.
void WelcomeWindow::enable_next_later()
{
    // Bound to the wizard: a timer outliving it does nothing.
    QTimer::singleShot(REENABLE_DELAY_MS, this, [this] { next_button->setEnabled(true); });
}

void WelcomeWindow::next_page()
{
    // With three pages, index 2 is the last: 2 >= 3 - 1 ends the wizard instead of turning the
    // page.
    if (current_page >= stacked_widget->count() - 1) {
        finish();
        return;
    }
    // The conditions are ordered so that the blocking token request is made only on leaving page 1
    // without is_login set.
    if (current_page == 1 && !is_login && !verify_registration()) {
        next_button->setEnabled(false);
        // The failure text goes in front of the note already shown, which stays readable. The page
        // does not change, and the user can try again after the delay.
        register_note_label->setText(wizard_text("auth.register.verify_failure") + QStringLiteral("  ") +
                                     register_note_label->text());
        enable_next_later();
        return;
    }
    ++current_page;
    stacked_widget->setCurrentIndex(current_page);
    update_buttons();
    if (current_page == 1) {
        // The terms tick had enabled next; here it must wait again until a registration or log-in
        // succeeds.
        next_button->setEnabled(false);
        // The forms ask for the code: their pictures come with the page.
        captcha_image->refresh();
        login_captcha_image->refresh();
    }
    if (current_page == 2)
        enter_settings_page();
}

// Only the presence of a token counts; the token itself is not used here. An exception is logged
// and counts as no token, so next_page treats both failures alike.
bool WelcomeWindow::verify_registration()
{
    try {
        return llm_ops::request_token().first.has_value();
    } catch (const std::exception& e) {
        setupLogger().error(QStringLiteral("Token request after registration failed: ") +
                            QString::fromUtf8(e.what()));
        return false;
    }
}

// Replaces what create_settings_page showed at construction with the values stored since, such as
// the user name of the account just used.
void WelcomeWindow::enter_settings_page()
{
    const QString stored_avatar = config_text(keys::AVATAR, DEFAULT_AVATAR);
    AppAvatars avatars;
    avatars.load(SYS_RESOURCES_USR_AVATAR_PATH);
    // A stored path that matches no loaded avatar leaves USER_AVATAR as it was, so the icon falls
    // back to the earlier one.
    if (AvatarPtr match = avatars.get_by_path(stored_avatar))
        USER_AVATAR = match;
    if (USER_AVATAR)
        avatar_label->setIcon(QIcon(USER_AVATAR->path));
    settings_username_label->setText(config_text(keys::USERNAME));

    // The copy read by the constructor is out of date once change_locale has stored another
    // language, so it is read again before the combos are set.
    general_settings = getConfig("general", "settings", Json::object());
    select_by_data(ui_locale_combo, general_settings.value("ui_locale", Json()));
    select_by_data(locale_combo, general_settings.value("locale", Json()));
}

AvatarPtr WelcomeWindow::picked_avatar() const
{
    // If nothing was picked the property does not exist and the result is null, which makes finish
    // leave the avatar setting alone.
    return avatar_label->property("avatar").value<AvatarPtr>();
}

// Stores the choices with the pending mark, saves, then sends the profile, and clears the mark
// only on success. The service call is synchronous, so the wizard waits for it.
void WelcomeWindow::finish()
{
    Logger& log = setupLogger();
    // A combo without items (no languages configured) leaves its setting as stored.
    const QString ui_code = ui_locale_combo->currentData().toString();
    const QString answer_code = locale_combo->currentData().toString();
    if (!ui_code.isEmpty())
        apply_setting(keys::UI_LOCALE, ui_code.toStdString());
    if (!answer_code.isEmpty())
        apply_setting(keys::LOCALE, answer_code.toStdString());
    if (AvatarPtr avatar = picked_avatar()) {
        USER_AVATAR = avatar;
        // Stored relative to the avatar folder: with the folder /data/avatars, the file
        // /data/avatars/cats/tom.png is stored as cats/tom.png.
        apply_setting(keys::AVATAR,
                      QDir(SYS_RESOURCES_USR_AVATAR_PATH).relativeFilePath(avatar->path).toStdString());
    }
    // Also runs for an empty code, but its result is used only where answer_code is not empty.
    const LocaleParts locale = analyze_locale(answer_code);
    if (!answer_code.isEmpty()) {
        apply_setting(keys::PROFILE_LANG, locale.lang.toStdString());
        apply_setting(keys::PROFILE_REGION, json_text(locale.region));
    }

    // Pending until the service confirms: a run cut short still sends it at the next start.
    apply_setting(keys::PROFILE_UPDATE_PENDING, true);
    save_configuration();

    Json answer;
    try {
        // If this throws, answer stays null and takes the same path as a refusal by the service.
        answer = llm_ops::update_profile();
    } catch (const std::exception& e) {
        log.error(QStringLiteral("Request Update Failed:") + QString::fromUtf8(e.what()));
    }
    // The object test must come first, because value() can only be called on an object.
    if (answer.is_object() && answer.value("status", Json()) == "success") {
        if (!answer_code.isEmpty()) {
            // The running program's language values change only once the service has confirmed;
            // after a failure they stay as they are, although the new choice is already saved.
            LOCALE = locale.locale;
            LANG = locale.lang;
            REGION = locale.region;
        }
        // Written without a comparison, since the mark was set to true above. The second save is
        // needed, or the next start would find the mark still set.
        setConfig(keys::PROFILE_UPDATE_PENDING.key, keys::PROFILE_UPDATE_PENDING.category, false);
        save_configuration();
    } else {
        log.error(
            QStringLiteral("The service did not take the profile; it is sent again at the next start."));
        const QString notice = wizard_text("profile_update_pending");
        if (services_.inform)
            services_.inform(this, notice);
        else
            QMessageBox::information(this, windowTitle(), notice);
    }
    // Reached after a failure too: the settings are saved by then, so an unreachable service does
    // not keep the user in the wizard.
    accept();
}

} // namespace orv
