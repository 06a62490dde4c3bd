/*
 * Seals a token with a Fernet key kept in the configuration and stores it in TOKEN_FILE as a small
 * JSON object. A save runs from encrypt_token through json_dumps to an atomic write; a load reads
 * the file, checks its shape and ends in decrypt_token. Both directions get their key from
 * cipher(), which may itself write the configuration. The file operations and cipher() share one
 * mutex.
 */
#include "tool/utility/token_file.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/safe_file.h"
#include "tool/utility/python_json.h"

#include <QFile>

#include <mutex>
#include <stdexcept>

namespace orv {

namespace {

// Recursive because save_token and load_token hold it while cipher() locks it again on the same
// thread; a plain mutex would deadlock there.
std::recursive_mutex token_mutex;

// The installation's key from the configuration; a missing or malformed key is
// replaced by a new one, saved at once so that it stays the same across runs.
Fernet cipher()
{
    // Held from the lookup to the save, so two threads on first use cannot each make a key and
    // seal under different ones.
    std::lock_guard lock(token_mutex);
    const Json stored = getConfig(keys::TOKEN_KEY.key, keys::TOKEN_KEY.category);
    if (stored.is_string()) {
        try {
            return Fernet(QByteArray::fromStdString(stored.get<std::string>()));
        } catch (const std::invalid_argument&) {
            // Nothing sealed under a malformed key can be opened: make a new one.
        }
    }
    const QByteArray key = Fernet::generate_key();
    setConfig(keys::TOKEN_KEY.key, keys::TOKEN_KEY.category, key.toStdString());
    saveConfig();
    return Fernet(key);
}

} // namespace

QString encrypt_token(const QString& token)
{
    // A Fernet token is URL-safe base64, plain ASCII, so Latin-1 carries it without loss.
    return QString::fromLatin1(cipher().encrypt(token.toUtf8()));
}

QString decrypt_token(const QString& token_encrypted)
{
    return QString::fromUtf8(cipher().decrypt(token_encrypted.toLatin1()));
}

void save_token(const QString& token)
{
    std::lock_guard lock(token_mutex);
    const Json document{{"token", encrypt_token(token).toStdString()}};
    write_file_atomically(TOKEN_FILE, QByteArray::fromStdString(json_dumps(document)));
}

std::optional<QString> load_token()
{
    std::lock_guard lock(token_mutex);
    if (!QFile::exists(TOKEN_FILE))
        return std::nullopt;
    const QByteArray bytes = read_whole_file(TOKEN_FILE);
    Json document;
    try {
        document = Json::parse(bytes.constBegin(), bytes.constEnd());
    } catch (const Json::parse_error& e) {
        throw std::runtime_error("the token file " + TOKEN_FILE.toStdString() + " is not JSON: " + e.what());
    }
    // An array or a bare string is valid JSON too, so the shape is checked before the member is
    // indexed.
    if (!document.is_object() || !document.contains("token"))
        throw std::runtime_error("the token file " + TOKEN_FILE.toStdString() + " holds no \"token\" member");
    if (!document["token"].is_string())
        throw std::runtime_error("the \"token\" member of " + TOKEN_FILE.toStdString() + " is not text");
    return decrypt_token(QString::fromStdString(document["token"].get<std::string>()));
}

void del_token()
{
    std::lock_guard lock(token_mutex);
    QFile file(TOKEN_FILE);
    // A file that is already gone counts as success; only a failed removal throws.
    if (file.exists() && !file.remove())
        throw std::runtime_error(QStringLiteral("cannot remove %1: %2").arg(TOKEN_FILE, file.errorString()).toStdString());
}

} // namespace orv
