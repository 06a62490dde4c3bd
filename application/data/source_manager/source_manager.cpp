/*
 * Gets the resource bundle from the cached file or the service and publishes its tables. init asks
 * load_sources, which deciphers the cache or turns to fetch_and_save; both derive the bundle's key
 * and IV from the identifier held by identity. That identifier sits in its own file, enciphered
 * under keys from the settings, so a new identifier makes the old cache unreadable and leads to a
 * download. load_source reads from SOURCES, which init therefore sets before it fills the tables.
 */
#include "data/source_manager/source_manager.h"

#include "app_config/config_store.h"
#include "app_config/crypto.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "app_config/safe_file.h"
#include "controller/service/llm_ops.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace orv::source_manager
{

namespace
{

// Shared with the service: the marks around the client identifier and the
// suffix of the IV derivation.
constexpr auto leading_marker = "ORV#<";
constexpr auto trailing_marker = ">#ORV";
constexpr auto iv_suffix = "iv";
// Must equal the length of both markers, because get_or_create_client_id cuts this many characters
// from each end.
constexpr int marker_length = 5;

QByteArray file_key()
{
    return setting_bytes("source_file_key", 32);
}
QByteArray file_iv()
{
    return setting_bytes("source_file_iv", 16);
}

// URL-safe Base64 of the text, filled with '0' and cut to length.
QByteArray derived(const QString& text, int length)
{
    QByteArray encoded = text.toUtf8().toBase64(QByteArray::Base64UrlEncoding);
    // For length 16, the text "ab" encodes to "YWI=" and gets twelve '0' characters; longer
    // encodings are simply cut. The service has to derive the same bytes, so any change here makes
    // its bundles undecipherable.
    if (encoded.size() < length)
        encoded.append(QByteArray(length - encoded.size(), '0'));
    return encoded.left(length);
}

// The moment in UTC as the service expects it: microseconds, left out when zero.
std::string sync_time_now()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QString text = now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // 7 ms becomes 7000 and is padded to ".007000".
    if (const int ms = now.time().msec(); ms != 0)
        text += QStringLiteral(".%1").arg(ms * 1000, 6, 10, QLatin1Char('0'));
    return (text + QStringLiteral("+00:00")).toStdString();
}

void write_private_file(const QString& path, const QByteArray& bytes)
{
    write_file_atomically(path, bytes);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Read once per configuration folder (a process has one; tests change it).
const ClientIdentity& identity()
{
    static QString read_from;
    static ClientIdentity id;
    // The path is remembered only after the identifier was obtained, so a call that threw is tried
    // again next time.
    if (read_from != key_file()) {
        id = get_or_create_client_id();
        read_from = key_file();
    }
    return id;
}

std::optional<Json> fetch_and_save(const QString& locale)
{
    try {
        const auto answer = llm_ops::request_source(identity().client_id, locale);
        // The answer holds either a JSON description of the failure or the Base64 text of the
        // bundle.
        if (const Json* failure = std::get_if<Json>(&answer))
            throw std::runtime_error("the service gave no bundle: " + failure->dump());
        const QByteArray cipher = crypto::base64_decode_lenient(std::get<QByteArray>(answer));
        const auto [key, iv] = get_key_iv(identity().encrypt_id);
        // Deciphering comes before the write, so a bundle that cannot be read throws here and the
        // existing cache stays in place.
        Json bundle = decrypt_bundle(cipher, key, iv);
        // The decoded ciphertext is stored, not the Base64 text, because load_sources passes the
        // file's bytes straight to decrypt_bundle.
        write_private_file(bin_file(), cipher);
        setupLogger().info(QStringLiteral("[INFO] Resource decrypted and saved"));
        // The sync time is set only after the cache was written, so a failed fetch does not count
        // as a sync.
        setConfig("source_sync_time", "app/general", sync_time_now());
        saveConfig();
        return bundle;
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("[ERROR] Failed to fetch resource: ") +
                            QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

std::optional<Json> load_sources(const QString& locale, bool refresh)
{
    // With refresh set the cache is not consulted, even when the download fails.
    if (refresh || !QFile::exists(bin_file())) {
        setupLogger().info(QStringLiteral("[INFO] Local resource not found, fetching from server..."));
        return fetch_and_save(locale);
    }
    try {
        const auto [key, iv] = get_key_iv(identity().encrypt_id);
        return decrypt_bundle(read_whole_file(bin_file()), key, iv);
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("[ERROR] Failed to load resource: ") +
                            QString::fromUtf8(error.what()));
    }
    // A cache made for a lost identifier never deciphers again: fetch a new
    // one now rather than run without themes and commands until the next
    // periodic check. A failed fetch leaves the old file as it was.
    return fetch_and_save(locale);
}

} // namespace

QByteArray setting_bytes(const char* key, int length)
{
    const Json value = getConfig(key, "app/general");
    // A missing or non-text setting becomes an empty array and so fails the length check below.
    // The length counts UTF-8 bytes, which is what the cipher needs.
    const QByteArray bytes =
        value.is_string() ? QByteArray::fromStdString(value.get<std::string>()) : QByteArray();
    if (bytes.size() != length)
        throw std::runtime_error(std::string("the setting app/general/") + key + " must hold " +
                                 std::to_string(length) + " characters");
    return bytes;
}

QString key_file()
{
    return QDir(CONFIG_FOLDER).filePath(QStringLiteral("source_file.bin"));
}
QString bin_file()
{
    return QDir(CONFIG_FOLDER).filePath(QStringLiteral("source_data.bin"));
}

QByteArray encrypt(const QByteArray& data)
{
    return crypto::aes_cbc_encrypt(file_key(), file_iv(), data);
}

QByteArray decrypt(const QByteArray& data)
{
    return crypto::pkcs7_unpad(crypto::aes_cbc_decrypt(file_key(), file_iv(), data));
}

ClientIdentity get_or_create_client_id()
{
    if (QFile::exists(key_file())) {
        try {
            const QString marked = QString::fromUtf8(decrypt(read_whole_file(key_file())));
            // Ten characters are the two markers alone, so at least eleven are needed for an
            // identifier between them.
            if (marked.size() <= 2 * marker_length)
                throw std::runtime_error("the client-id file holds no identifier");
            return {marked.mid(marker_length, marked.size() - 2 * marker_length), marked};
        } catch (const std::exception& error) {
            // A damaged identifier must not stop the program: keep the file
            // for a look and start with a new one (the cache then no longer
            // deciphers and is fetched again).
            const QString aside =
                key_file() + QStringLiteral(".broken-") +
                QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz"));
            // If the file cannot be moved aside, the original error is rethrown, so the unreadable
            // file is never overwritten.
            if (!QFile::rename(key_file(), aside))
                throw;
            setupLogger().error(QStringLiteral("[ERROR] Client id unreadable, kept as ") + aside +
                                QStringLiteral(": ") + QString::fromUtf8(error.what()));
        }
    }
    // The UUID without braces has 36 characters, so the marked form has 46, and reading it back
    // takes the 36 from position 5.
    const QString client_id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString marked = QLatin1String(leading_marker) + client_id + QLatin1String(trailing_marker);
    write_private_file(key_file(), encrypt(marked.toUtf8()));
    return {client_id, marked};
}

std::pair<QByteArray, QByteArray> get_key_iv(const QString& encrypt_id)
{
    return {derived(encrypt_id, 32), derived(encrypt_id + QLatin1String(iv_suffix), 16)};
}

Json decrypt_bundle(const QByteArray& data, const QByteArray& key, const QByteArray& iv)
{
    const QByteArray plain = crypto::pkcs7_unpad(crypto::aes_cbc_decrypt(key, iv, data));
    return Json::parse(plain.toStdString());
}

Json load_source(const std::string& key)
{
    // Covers a bundle that failed to load, one that is not a JSON object, and a missing key;
    // callers get an empty object in each case.
    if (SOURCES && SOURCES->is_object())
        if (const auto found = SOURCES->find(key); found != SOURCES->end())
            return *found;
    return Json::object();
}

bool init(const QString& locale, bool refresh)
{
    SOURCES = Json::object();
    SOURCES = load_sources(locale, refresh);
    // Returning here leaves SOURCES without a value but the three tables untouched.
    if (!SOURCES)
        return false;
    // A table the bundle lacks is published as an empty object, not as an absent one, so
    // chart_themes then returns it without throwing.
    BEAUTIFY_SHEET_FORMAT = load_source("beautify_sheet_format");
    BEAUTIFY_CHART_FORMAT = load_source("beautify_chart_format");
    AGENT_COMMANDS = load_source("agent_commands");
    return true;
}

} // namespace orv::source_manager
