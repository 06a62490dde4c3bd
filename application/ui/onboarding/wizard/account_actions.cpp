// Page 1's actions: registering and logging in against the service, storing
// the account, and the two success panels.
#include "ui/onboarding/wizard/welcome_window.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include <chrono>

#include "app_config/config_init.h"
#include "app_config/environment.h"
#include "app_config/config_store.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "data/error_object/app_errors.h"
#include "tool/utility/link_markers.h"
#include "tool/utility/locale_parts.h"
#include "tool/utility/validators.h"
#include "ui/onboarding/wizard/wizard_support.h"
#include "ui/widgets/password_input_field.h"

namespace orv
{

namespace
{

// Sets one value under the key's own category. Saving is a separate step: both actions set all
// their values first and then call save_and_reload() once.
void store(const ConfigKey& key, const Json& value)
{
    setConfig(key.key, key.category, value);
}

std::string text(const QString& value)
{
    return value.toStdString();
}

// The code of a refusal (1003 when it names none): message, one blank, description.
QString refusal_text(const Json& answer)
{
    const Json code = answer.is_object() ? answer.value("code", Json()) : Json();
    const ErrorTexts texts = AppErrors::get_message(
        code.is_number_integer() ? code.get<int>() : AppErrors::Auth::WRONG_PASSWORD.code());
    return texts.message + QLatin1Char(' ') + texts.desc;
}

bool succeeded(const Json& answer)
{
    // A missing status reads as null and compares unequal, so it counts as a refusal. The object
    // test must come first because value() throws on anything else.
    return answer.is_object() && answer.value("status", Json()) == "success";
}

// Now in UTC as ISO 8601 with the offset +00:00, microseconds only when not zero.
QString utc_now_iso()
{
    using namespace std::chrono;
    // One clock reading serves both parts, so the fraction belongs to its second. 1500000
    // microseconds since the epoch give second 1 and a remainder of 500000, written .500000; a
    // remainder of 123 is padded to .000123.
    const auto now = system_clock::now();
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    const QDateTime moment =
        QDateTime::fromSecsSinceEpoch(duration_cast<seconds>(now.time_since_epoch()).count(), Qt::UTC);
    QString iso = moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (micros != 0)
        iso += QStringLiteral(".%1").arg(micros, 6, 10, QLatin1Char('0'));
    return iso + QStringLiteral("+00:00");
}

// The address the service offers for mail verification, only when it is a web address.
QString verification_link(const Json& answer)
{
    // The answer must be an object, which succeeded() has established for the caller. An empty
    // return stands for no usable link, whether the field is missing, not a string or of another
    // scheme.
    const Json result = answer.value("result", Json());
    if (!result.is_object() || !result.value("email_login_url", Json()).is_string())
        return {};
    const QString link = QString::fromStdString(result["email_login_url"].get<std::string>());
    const QString scheme = QUrl(link).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? link : QString();
}

// The answer language; before any is stored, the interface language or the system's.
QString answer_locale()
{
    QString locale = config_text(keys::LOCALE);
    if (locale.isEmpty())
        locale = config_text(keys::UI_LOCALE, get_sys_locale());
    return locale;
}

// Saves, then re-derives the process-wide values from the saved configuration.
void save_and_reload()
{
    save_configuration();
    // Just the reload is guarded: the values are saved by then, so a failure is logged and the
    // action goes on to its success panel. An exception from the save itself passes to the caller.
    try {
        init();
    } catch (const std::exception& e) {
        setupLogger().error(QStringLiteral("Reloading the configuration failed: ") +
                            QString::fromUtf8(e.what()));
    }
}

// Local time for display in the success panels, unlike the stored time of first use, which is UTC.
QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

// Checks the form locally, asks the service, and after its success writes the profile, saves it
// and shows the success panel. A refusal, local or remote, ends in the red error line before any
// value is stored.
void WelcomeWindow::register_account()
{
    register_error_label->setText({});
    const QString username = username_input->text().trimmed();
    const QString email = email_input->text().trimmed();
    // Passwords are taken untrimmed, since blanks at their ends are part of them; the other fields
    // lose theirs.
    const QString password = password_input->text();
    const QString confirmation = confirm_password_input->text();
    const QString captcha = captcha_input->text().trimmed();
    const QString locale = answer_locale();

    // The first failed check wins, so one message shows at a time: with a bad e-mail and an empty
    // captcha the user reads about the e-mail.
    const ErrorMember* refusal = nullptr;
    if (!is_valid_email(email))
        refusal = &AppErrors::Auth::EMAIL_NOT_VALID;
    else if (!is_valid_password(password))
        refusal = &AppErrors::Auth::PASSWORD_NOT_VALID;
    else if (password != confirmation)
        refusal = &AppErrors::Auth::WRONG_CONFIRM_PASSWORD;
    else if (captcha.isEmpty())
        refusal = &AppErrors::Auth::WRONG_CAPTCHA;
    if (refusal) {
        register_error_label->setText(refusal->detail().message);
        return;
    }

    const Json answer =
        llm_ops::request_register(username, email, QString(), password, confirmation, locale, captcha);
    if (!succeeded(answer)) {
        register_error_label->setText(refusal_text(answer));
        return;
    }
    const LocaleParts parts = analyze_locale(locale);
    store(keys::USERNAME, text(username));
    store(keys::EMAIL, text(email));
    store(keys::PHONE, "");
    store(keys::PASSWORD, text(password));
    store(keys::PROFILE_LANG, text(parts.lang));
    store(keys::PROFILE_REGION, json_text(parts.region));
    store(keys::AVATAR, text(DEFAULT_AVATAR));
    store(keys::FIRST_USAGE, text(utc_now_iso()));
    // An answer language already chosen is kept; otherwise the one sent to the service is stored.
    if (config_text(keys::LOCALE).isEmpty())
        store(keys::LOCALE, text(locale));
    save_and_reload();

    const QString note_text = wizard_text("auth.register.verify_note");
    // An empty link selects the note with its link taken out; otherwise the address is put into
    // the note, whose label opens it through open_web_link().
    const QString link = verification_link(answer);
    const QString note =
        link.isEmpty() ? del_link_in_message(note_text, 1) : set_link_in_message(note_text, link, 1);
    show_register_success(username, email, QString(), note);
    // The tab is looked up by its widget, not by a fixed position. removeTab() takes the page out
    // without deleting it, so the window's pointers into it stay valid.
    reglog_tab_widget->removeTab(reglog_tab_widget->indexOf(login_tab));
    update_buttons(QStringLiteral("register"));
}

// Follows the same path as register_account(), but leaves judging the password to the service, and
// a success also enables the next button.
void WelcomeWindow::login()
{
    login_error_label->setText({});
    const QString email = login_email_input->text().trimmed();
    const QString password = login_password_input->text();
    const QString captcha = login_captcha_input->text().trimmed();
    if (!is_valid_email(email)) {
        login_error_label->setText(AppErrors::Auth::EMAIL_NOT_VALID.detail().message);
        return;
    }
    if (captcha.isEmpty()) {
        login_error_label->setText(AppErrors::Auth::WRONG_CAPTCHA.detail().message);
        return;
    }
    const Json answer = llm_ops::request_login(email, password, email, QString(), captcha);
    if (!succeeded(answer)) {
        login_error_label->setText(refusal_text(answer));
        return;
    }
    const Json user = answer.value("result", Json::object());
    // The service's user record is used just when no answer language is stored: lang "en" and
    // region "US" then give "en_US".
    QString locale = config_text(keys::LOCALE);
    if (locale.isEmpty() && user.is_object())
        locale = QString::fromStdString(user.value("lang", std::string()) + "_" +
                                        user.value("region", std::string()));
    const LocaleParts parts = analyze_locale(locale);
    // The form asks for no user name, so the e-mail serves as both.
    store(keys::USERNAME, text(email));
    store(keys::EMAIL, text(email));
    store(keys::PASSWORD, text(password));
    store(keys::AVATAR, text(DEFAULT_AVATAR));
    store(keys::PROFILE_LANG, text(parts.lang));
    store(keys::PROFILE_REGION, json_text(parts.region));
    store(keys::LOCALE, text(parts.locale));
    save_and_reload();

    is_login = true;
    next_button->setEnabled(true);
    show_login_success(email, email, QString());
    reglog_tab_widget->removeTab(reglog_tab_widget->indexOf(register_tab));
    update_buttons(QStringLiteral("login"));
}

void WelcomeWindow::show_register_success(const QString& username, const QString& email, const QString&,
                                          const QString& note)
{
    // Hiding the form also hides a WeChat panel inside it, and the panel's hideEvent() then stops
    // its poll. The name and address go into plain-text labels, while the note is rich text.
    register_form->hide();
    register_info->show();
    register_username_label->setText(wizard_text("auth.username") + QStringLiteral(": ") + username);
    register_email_label->setText(wizard_text("auth.email") + QStringLiteral(": ") + email);
    register_date_label->setText(wizard_text("auth.register.date") + QStringLiteral(": ") + stamp());
    register_note_label->setText(note);
}

void WelcomeWindow::show_login_success(const QString& username, const QString& email, const QString&,
                                       const QString&)
{
    login_form->hide();
    login_info->show();
    login_username_label->setText(wizard_text("auth.username") + QStringLiteral(": ") + username);
    login_email_label->setText(wizard_text("auth.email") + QStringLiteral(": ") + email);
    login_date_label->setText(wizard_text("auth.login.date") + QStringLiteral(": ") + stamp());
}

} // namespace orv
