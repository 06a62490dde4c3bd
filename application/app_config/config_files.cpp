/*
 * Moves the configuration document between memory and disk. On the way in, bytes are checked as
 * UTF-8, decrypted where needed, parsed, and reduced by tree_of to the tree itself; on the way
 * out, the whole text is built before a file is replaced. A production load tries the encrypted
 * file first, while a development load reads the plain one and borrows the secrets it lacks. The
 * inner helpers throw, and the loading functions turn those exceptions into a printed line and an
 * empty map.
 */
#include "app_config/config_files.h"

#include "app_config/config_keys.h"
#include "app_config/config_tree.h"
#include "app_config/console.h"
#include "app_config/crypto.h"
#include "app_config/environment.h"
#include "app_config/machine_id.h"
#include "app_config/safe_file.h"
#include "tool/utility/python_json.h"

#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

namespace orv {

namespace {

QString decode_utf8(const QByteArray& bytes, const QString& what)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    // Malformed bytes do not stop the conversion, they become replacement characters, so the flag
    // has to be asked for after decoding.
    if (decoder.hasError())
        throw std::runtime_error(QStringLiteral("%1 is not valid UTF-8 text").arg(what).toStdString());
    return text;
}

Json parse_json(const QByteArray& utf8)
{
    try {
        return Json::parse(utf8.constBegin(), utf8.constEnd());
    } catch (const Json::parse_error& e) {
        // Only the message is kept, so callers handle one exception type and need not know the
        // JSON library's own.
        throw std::runtime_error(e.what());
    }
}

// The document's "config" member: an empty map when missing, an error when it is not a map.
Json tree_of(const Json& document, const QString& source)
{
    if (!document.is_object())
        throw std::runtime_error(QStringLiteral("%1 does not hold a JSON object").arg(source).toStdString());
    const auto it = document.find("config");
    if (it == document.end())
        return Json::object();
    if (!it->is_object())
        throw std::runtime_error(QStringLiteral("the \"config\" member of %1 is not an object").arg(source).toStdString());
    return *it;
}

// Python-style truth of a decrypted document: empty containers, "", 0, false and null count as nothing.
bool is_empty_value(const Json& value)
{
    // Numbers need three cases because the parser stores them by kind: 0 arrives as unsigned, -1
    // as integer and 0.0 as float.
    switch (value.type()) {
    case Json::value_t::null: return true;
    case Json::value_t::object:
    case Json::value_t::array: return value.empty();
    case Json::value_t::string: return value.get_ref<const std::string&>().empty();
    case Json::value_t::boolean: return !value.get<bool>();
    case Json::value_t::number_integer: return value.get<std::int64_t>() == 0;
    case Json::value_t::number_unsigned: return value.get<std::uint64_t>() == 0;
    case Json::value_t::number_float: return value.get<double>() == 0.0;
    default: return false;
    }
}

Json decrypt_document(const QString& encrypted_data)
{
    return decrypt_config_with_key(encrypted_data, get_encryption_key());
}

// Secrets the tree lacks, taken from the encrypted file when it opens; quietly
// nothing otherwise (a development run does not depend on that file).
void carry_secrets_from_encrypted(Json& tree)
{
    if (!QFile::exists(CONFIG_ENCRYPTED_FILE))
        return;
    try {
        // Goes through decrypt_document rather than decrypt_config, which would print the failure
        // that has to stay quiet here.
        const Json old_tree = tree_of(
            decrypt_document(decode_utf8(read_whole_file(CONFIG_ENCRYPTED_FILE), CONFIG_ENCRYPTED_FILE)),
            CONFIG_ENCRYPTED_FILE);
        for (const ConfigKey& secret : SECRET_KEYS) {
            const Json* value = tree_find(old_tree, secret.key, secret.category);
            // Presence decides, not value: a secret stored as null in the tree is still found and
            // is not overwritten. If a level on the path is not a map, tree_set throws and the
            // loop ends, but secrets copied before that stay.
            if (value && !tree_find(tree, secret.key, secret.category))
                tree_set(tree, secret.key, secret.category, *value);
        }
    } catch (const std::exception&) {
        // Nothing to carry over.
    }
}

Json map_secrets(const Json& tree, bool mask)
{
    Json copy = tree;
    for (const ConfigKey& secret : SECRET_KEYS) {
        // Absent secrets are skipped so that masking never adds entries the tree did not have.
        if (!tree_find(copy, secret.key, secret.category))
            continue;
        // The mask replaces the whole entry whatever its kind, so a list or map of callers becomes
        // one string too. Erasing takes out the key alone and leaves its category map, even if
        // that is now empty.
        if (mask)
            tree_set(copy, secret.key, secret.category, "******");
        else
            tree_erase(copy, secret.key, secret.category);
    }
    return copy;
}

} // namespace

Json decrypt_config_with_key(const QString& encrypted_data, const QByteArray& key)
{
    // This has to run before toLatin1 below, which replaces characters outside Latin-1 and would
    // hand altered text to the decoder.
    for (QChar c : encrypted_data)
        if (c.unicode() > 0x7F)
            throw std::runtime_error("the encrypted text holds characters that are not ASCII");
    // AES-256 takes exactly 32 bytes, and the IV is cut from the same array.
    if (key.size() != 32)
        throw std::runtime_error("the key is not 32 bytes long");
    const QByteArray cipher = crypto::base64_decode_lenient(encrypted_data.toLatin1());
    const QByteArray plain = crypto::pkcs7_unpad(crypto::aes_cbc_decrypt(key, key.left(16), cipher));
    // Called only for its exception: the decoded text is dropped and the raw bytes are parsed.
    decode_utf8(plain, QStringLiteral("the decrypted configuration"));
    return parse_json(plain);
}

QByteArray get_encryption_key()
{
    // SHA-256 gives 32 bytes for an identity of any length, which meets the size check in
    // decrypt_config_with_key. A different identity gives a different key, so files written under
    // the old one no longer open.
    return crypto::sha256(get_config_machine_id().toUtf8());
}

QByteArray get_encryption_iv()
{
    return get_encryption_key().left(16);
}

QString encrypt_config(const Json& config_data)
{
    // The key is derived once and the IV cut from it; get_encryption_iv would derive the key a
    // second time.
    const QByteArray key = get_encryption_key();
    const std::string plain = json_dumps(config_data);
    const QByteArray cipher = crypto::aes_cbc_encrypt(key, key.left(16), QByteArray::fromStdString(plain));
    return QString::fromLatin1(cipher.toBase64());
}

Json decrypt_config(const QString& encrypted_data)
{
    try {
        // The empty map returned on failure looks the same as an empty document, and loadConfig
        // relies on that to move on to the plain file.
        return decrypt_document(encrypted_data);
    } catch (const std::exception& e) {
        print_line(QStringLiteral("解密配置文件失败: ") + QString::fromUtf8(e.what()));
        return Json::object();
    }
}

bool save_encrypted_config(const Json& config_data)
{
    try {
        // Encryption finishes before the write is called, so a failure there leaves the previous
        // file alone.
        write_file_atomically(CONFIG_ENCRYPTED_FILE, encrypt_config(config_data).toLatin1());
        return true;
    } catch (const std::exception& e) {
        print_line(QStringLiteral("保存加密配置文件失败: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void save_plain_config(const Json& config_data)
{
    Json document = config_data;
    // Filtering applies to the tree under "config", so callers must pass the wrapped document and
    // not a bare tree.
    if (document.is_object() && document.contains("config"))
        document["config"] = without_secrets(document["config"]);
    // Serialised before the file is touched: a value JSON cannot hold changes nothing.
    const std::string text = json_dumps(document, 4);
    write_file_atomically(CONFIG_FILE, QByteArray::fromStdString(text));
}

Json without_secrets(const Json& tree)
{
    return map_secrets(tree, false);
}

Json with_masked_secrets(const Json& tree)
{
    return map_secrets(tree, true);
}

Json load_default_config()
{
    if (!QFile::exists(DEFAULTS_FILE))
        return Json::object();
    try {
        const QByteArray bytes = read_whole_file(DEFAULTS_FILE);
        decode_utf8(bytes, DEFAULTS_FILE);
        return tree_of(parse_json(bytes), DEFAULTS_FILE);
    } catch (const std::exception& e) {
        print_line(QStringLiteral("加载默认配置失败: ") + QString::fromUtf8(e.what()));
        return Json::object();
    }
}

Json loadConfig()
{
    try {
        const bool plain_exists = QFile::exists(CONFIG_FILE);
        const bool encrypted_exists = QFile::exists(CONFIG_ENCRYPTED_FILE);
        if (!plain_exists && !encrypted_exists)
            return Json::object();

        // A document that fails to decrypt, or decrypts to nothing, falls through to the plain
        // file. A file that cannot be read or is not UTF-8 throws instead, which goes straight to
        // the handler at the end.
        if (is_prd() && encrypted_exists) {
            const QString text = decode_utf8(read_whole_file(CONFIG_ENCRYPTED_FILE), CONFIG_ENCRYPTED_FILE);
            const Json document = decrypt_config(text);
            if (!is_empty_value(document))
                return tree_of(document, CONFIG_ENCRYPTED_FILE);
        }

        if (plain_exists) {
            const QByteArray bytes = read_whole_file(CONFIG_FILE);
            // The JSON parser skips a leading byte order mark without complaint, so refusing one
            // takes an explicit test.
            if (bytes.startsWith("\xEF\xBB\xBF"))
                throw std::runtime_error("Unexpected UTF-8 BOM in " + CONFIG_FILE.toStdString());
            decode_utf8(bytes, CONFIG_FILE);
            Json tree = tree_of(parse_json(bytes), CONFIG_FILE);
            // Must come before the save below, which replaces the encrypted file these secrets are
            // read from.
            if (!is_prd())
                carry_secrets_from_encrypted(tree);
            const bool written = save_encrypted_config(Json{{"config", tree}});
            // The plain file goes only once its encrypted twin has been written; after a failed
            // write it stays, and the next load can start from it again.
            if (is_prd() && written && !QFile::remove(CONFIG_FILE))
                throw std::runtime_error(QStringLiteral("cannot remove %1").arg(CONFIG_FILE).toStdString());
            return tree;
        }
        return Json::object();
    } catch (const std::exception& e) {
        print_line(QStringLiteral("加载配置文件失败: ") + QString::fromUtf8(e.what()));
        return Json::object();
    }
}

} // namespace orv
