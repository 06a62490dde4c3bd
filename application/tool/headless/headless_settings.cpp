/*
 * Turns the "headless" settings into one HeadlessSettings value and answers a request's questions
 * against it: which caller a key belongs to, whether a callback address falls under that caller's
 * prefixes, and which parameters pass. A number that is missing or of the wrong type leaves the
 * struct's default in place. The lookups keep no state; find_caller returns a pointer into
 * settings.callers, so the settings must outlive it and the list must not change while it is held.
 */
#include "tool/headless/headless_settings.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"

#include <QDir>
#include <QHostAddress>
#include <QUrl>

#include <openssl/crypto.h>

#include <algorithm>
#include <cmath>

namespace orv::headless
{

namespace
{

const char* const CATEGORY = "headless";

// A number of seconds, fractions included (0.5 is half a second, not 0).
std::chrono::milliseconds seconds_of(const char* key, std::chrono::milliseconds def)
{
    // The null default fails is_number(), so a missing setting ends at def just as text, zero or a
    // negative number does.
    const Json value = getConfig(key, CATEGORY, Json(nullptr));
    if (!value.is_number() || value.get<double>() <= 0)
        return def;
    // At least 1 ms, because curl reads a zero timeout as no limit: 0.5 gives 500, while 0.0001
    // rounds to 0 and is raised to 1.
    return std::chrono::milliseconds(std::max<long long>(1, std::llround(value.get<double>() * 1000)));
}

std::vector<std::string> texts_of(const Json& value)
{
    std::vector<std::string> texts;
    if (value.is_array())
        for (const Json& item : value)
            if (item.is_string())
                texts.push_back(item.get<std::string>());
    return texts;
}

bool is_loopback(const QUrl& url)
{
    const QString host = url.host();
    return host == QStringLiteral("localhost") || QHostAddress(host).isLoopback();
}

} // namespace

HeadlessSettings load_headless_settings()
{
    HeadlessSettings settings;
    const Json callers = getConfig("callers", CATEGORY, Json::array());
    if (callers.is_array()) {
        for (const Json& entry : callers) {
            // value() throws on anything but an object.
            if (!entry.is_object())
                continue;
            Caller caller{entry.value("name", std::string()), entry.value("api_key", std::string()),
                          entry.value("callback_secret", std::string()),
                          texts_of(entry.value("callback_prefixes", Json::array()))};
            // A caller without a key or a secret could not be told apart or trusted.
            if (!caller.api_key.empty() && !caller.callback_secret.empty())
                settings.callers.push_back(std::move(caller));
        }
    }
    // A configured array replaces the built-in list as a whole: ["lang"] stops "file_uuid" from
    // passing, and an empty array lets nothing through.
    const Json keys = getConfig("param_keys", CATEGORY, Json(nullptr));
    if (keys.is_array())
        settings.param_keys = texts_of(keys);
    // Compared, not converted, so the text "true" or the number 1 leaves plain HTTP off.
    settings.loopback_http = getConfig("loopback_http", CATEGORY, Json(false)) == Json(true);
    const Json limit = getConfig("upload_limit_mb", CATEGORY, Json(50));
    if (limit.is_number() && limit.get<double>() > 0)
        settings.upload_limit = static_cast<long long>(limit.get<double>() * 1024 * 1024);
    settings.file_ttl = seconds_of("file_ttl_seconds", settings.file_ttl);
    settings.task_limit = seconds_of("task_limit_seconds", settings.task_limit);
    settings.stop_limit = seconds_of("stop_limit_seconds", settings.stop_limit);
    settings.callback_timeout = seconds_of("callback_timeout_seconds", settings.callback_timeout);
    const Json workers = getConfig("workers", CATEGORY, Json(3));
    if (workers.is_number_integer() && workers.get<int>() > 0)
        settings.workers = workers.get<int>();
    const Json port = getConfig("port", CATEGORY, Json(7000));
    if (port.is_number_integer())
        settings.port = port.get<int>();
    const Json folder = getConfig("upload_folder", CATEGORY, Json(""));
    settings.upload_folder = folder.is_string() && !folder.get<std::string>().empty()
                                 ? QString::fromStdString(folder.get<std::string>())
                                 : QDir(DATA_DIR).filePath(QStringLiteral("data/excel"));
    return settings;
}

const Caller* find_caller(const HeadlessSettings& settings, const std::string& api_key)
{
    const Caller* found = nullptr;
    for (const Caller& caller : settings.callers) {
        // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from
        // both keys. The loop runs on after a match, so its length does not show which caller
        // matched; of two callers with one key, the first wins.
        const bool same = caller.api_key.size() == api_key.size() &&
                          CRYPTO_memcmp(caller.api_key.data(), api_key.data(), api_key.size()) == 0;
        if (same && !found)
            found = &caller;
    }
    return api_key.empty() ? nullptr : found;
}

bool callback_allowed(const HeadlessSettings& settings, const Caller& caller, const std::string& url)
{
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    if (!target.isValid() || target.host().isEmpty() || !target.userInfo().isEmpty())
        return false;
    const QString scheme = target.scheme().toLower();
    const bool secure = scheme == QStringLiteral("https");
    if (!secure && !(scheme == QStringLiteral("http") && settings.loopback_http && is_loopback(target)))
        return false;
    // The prefix test below compares text, so climbing paths go first: /hooks/../admin starts with
    // /hooks/ but resolves to /admin.
    const QString path = target.path(QUrl::FullyEncoded);
    if (path.contains(QStringLiteral("/../")) || path.endsWith(QStringLiteral("/..")))
        return false;
    for (const std::string& prefix : caller.callback_prefixes) {
        // The scheme's default port stands in for a missing one, so a prefix with :443 and an
        // https address without a port match.
        const QUrl allowed(QString::fromStdString(prefix), QUrl::StrictMode);
        if (allowed.isValid() && allowed.scheme().toLower() == scheme &&
            allowed.host().compare(target.host(), Qt::CaseInsensitive) == 0 &&
            allowed.port(secure ? 443 : 80) == target.port(secure ? 443 : 80) &&
            path.startsWith(allowed.path(QUrl::FullyEncoded)))
            return true;
    }
    return false;
}

Json allowed_params(const HeadlessSettings& settings, const Json& param)
{
    if (!param.is_object())
        return param;
    Json kept = Json::object();
    // Walks the allowed keys, so others drop out; contains() is needed because reading a missing
    // key of a const object is undefined.
    for (const std::string& key : settings.param_keys)
        if (param.contains(key))
            kept[key] = param[key];
    return kept;
}

} // namespace orv::headless
