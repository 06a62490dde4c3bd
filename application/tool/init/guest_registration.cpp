/*
 * Gives a user without an account a guest account with generated credentials. register_guest()
 * does nothing when a username is already stored; otherwise it draws a name, an email and a
 * password, sends them to the service and stores them in the configuration. Nothing is stored
 * unless the service answers with success, so a failed attempt leaves no username behind and the
 * next call tries again with new values.
 */
#include "tool/init/guest_registration.h"

#include "app_config/config_init.h"
#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "tool/init/utc_time.h"
#include "tool/utility/locale_parts.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace orv
{

namespace
{

// Passwords and names come from the system's secure generator.
QChar draw(const QString& alphabet)
{
    // bounded(n) yields 0 to n - 1, so the index is valid for any alphabet that is not empty.
    return alphabet.at(QRandomGenerator::system()->bounded(alphabet.size()));
}

void set(const ConfigKey& entry, const Json& value)
{
    setConfig(entry.key, entry.category, value);
}

} // namespace

bool has_stored_username()
{
    const Json name = getConfig(keys::USERNAME.key, keys::USERNAME.category);
    // A value that is missing, empty or not a string counts as no username.
    return name.is_string() && !name.get<std::string>().empty();
}

QString guest_email_domain()
{
    const Json value = getConfig("guest_email_domain", "service", "guest.orvantel.app");
    // The default appears twice because getConfig() covers a missing entry, while this line covers
    // a stored value that is not a string.
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : "guest.orvantel.app");
}

QString generate_username()
{
    static const std::array<const char*, 10> adjectives{"Happy",  "Smart", "Brave",  "Silent", "Fast",
                                                        "Clever", "Lucky", "Mighty", "Cool",   "Gentle"};
    static const std::array<const char*, 10> nouns{"Tiger", "Fox",    "Panda", "Eagle",  "Wolf",
                                                   "Lion",  "Falcon", "Bear",  "Dragon", "Otter"};
    auto* random = QRandomGenerator::system();
    // Ten adjectives and ten nouns give only 100 names, so names repeat; it is the generated email
    // that tells guests apart.
    return QString::fromLatin1(adjectives[random->bounded(int(adjectives.size()))]) + QLatin1Char(' ') +
           QString::fromLatin1(nouns[random->bounded(int(nouns.size()))]);
}

QString generate_userid_timestamp()
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    // The id is "g", the current Unix time in seconds and four random characters. Those four allow
    // 36^4 = 1,679,616 variants, which makes two equal ids within one second unlikely.
    QString id = QStringLiteral("g") + QString::number(QDateTime::currentSecsSinceEpoch());
    for (int i = 0; i < 4; ++i)
        id += draw(alphabet);
    return id;
}

QString generate_password(int length)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                   "0123456789!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
    // The service takes only passwords with a letter and a digit; about one draw
    // in four lacks one, so draw again rather than fail the registration.
    for (;;) {
        QString password;
        for (int i = 0; i < length; ++i)
            password += draw(alphabet);
        const bool letter =
            std::any_of(password.begin(), password.end(), [](QChar c) { return c.isLetter(); });
        const bool digit = std::any_of(password.begin(), password.end(), [](QChar c) { return c.isDigit(); });
        // A password shorter than two characters can never hold both a letter and a digit, so it
        // is returned as drawn; without this exit the loop would not end.
        if ((letter && digit) || length < 2)
            return password;
    }
}

bool register_guest()
{
    if (has_stored_username())
        return true;

    const QString username = generate_username();
    const QString email = generate_userid_timestamp() + QLatin1Char('@') + guest_email_domain();
    const QString password = generate_password();
    const QString locale = get_sys_locale();

    const Json answer = llm_ops::request_register(username, email, QString(), password, password, locale,
                                                  llm_ops::fixed_captcha(), true);
    // The object test comes first because value() throws on any other kind of JSON. An answer
    // without a status yields null, which differs from "success" and counts as a failure.
    if (!answer.is_object() || answer.value("status", Json()) != "success") {
        setupLogger().error(QStringLiteral("注册失败:") + QString::fromStdString(answer.dump()));
        return false;
    }

    // The values stored from here on are the ones sent to the service, so the saved email and
    // password match the registered account. A locale without a region stores a JSON null.
    const LocaleParts parts = analyze_locale(locale);
    set(keys::USERNAME, username.toStdString());
    set(keys::EMAIL, email.toStdString());
    set(keys::PHONE, "");
    set(keys::PASSWORD, password.toStdString());
    set(keys::PROFILE_LANG, parts.lang.toStdString());
    set(keys::PROFILE_REGION, parts.region ? Json(parts.region->toStdString()) : Json());
    set(keys::AVATAR, "user_panda.png");
    set(keys::UI_LOCALE, locale.toStdString());
    set(keys::LOCALE, locale.toStdString());
    set(keys::FIRST_USAGE, utc_now_iso().toStdString());
    // All entries are set before this one save, and init() runs only once the account is in the
    // configuration.
    saveConfig();
    init();
    return true;
}

} // namespace orv
