/*
 * Reads a typed AES key, decrypts a configuration text with a given key, and checks the stored key
 * and IV. The first two form a path: the bytes from parse_typed_key can be handed to
 * decrypt_config. The check stands apart, takes its values from the configuration store and
 * reports failure by exception, whereas decrypt_config turns exceptions into a message.
 */
#include "tool/devtools/config_decryption.h"

#include "app_config/config_files.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace orv::devtools
{

std::optional<QByteArray> parse_typed_key(const QString& typed)
{
    const QByteArray text = typed.trimmed().toLatin1();
    static const QByteArray hex_digits = "0123456789abcdefABCDEF";
    // Hexadecimal is tried first because 64 such digits are also valid Base64, but of 48 bytes,
    // which the size test below would reject.
    if (text.size() == 64 &&
        std::all_of(text.begin(), text.end(), [](char c) { return hex_digits.contains(c); }))
        return QByteArray::fromHex(text);
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && decoded.decoded.size() == 32)
        return decoded.decoded;
    return std::nullopt;
}

Json decrypt_config(const QString& encrypted_data, const QByteArray& key, std::ostream& out)
{
    try {
        return decrypt_config_with_key(encrypted_data, key);
    } catch (const std::exception& e) {
        out << "解密配置文件失败: " << e.what() << '\n';
        // The caller cannot tell this result from a configuration that is really empty; only the
        // message in `out` shows the failure.
        return Json::object();
    }
}

void check_config_keys()
{
    const QByteArray key = get_encryption_key();
    const QByteArray iv = get_encryption_iv();
    const EVP_CIPHER* cipher = EVP_aes_256_cbc();
    // Lengths are checked before the set-up call, which gets bare pointers and would read past a
    // short array. The message counts bits: 16 bytes are reported as 128.
    if (key.size() != EVP_CIPHER_get_key_length(cipher))
        throw std::runtime_error("Invalid key size (" + std::to_string(key.size() * 8) + ") for AES.");
    if (iv.size() != EVP_CIPHER_get_iv_length(cipher))
        throw std::runtime_error("Invalid IV size (" + std::to_string(iv.size()) + ") for CBC.");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr,
                                   reinterpret_cast<const unsigned char*>(key.constData()),
                                   reinterpret_cast<const unsigned char*>(iv.constData())) != 1)
        throw std::runtime_error("cannot set up AES-256-CBC with the configuration's key");
}

} // namespace orv::devtools
