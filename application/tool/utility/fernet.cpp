/*
 * Seals and opens Fernet tokens with the two halves of one key. Encryption builds the header,
 * appends the ciphertext and signs all of it; decryption goes the other way, checking shape, then
 * signature, and only then decrypting.
 */
#include "tool/utility/fernet.h"

#include "app_config/crypto.h"

#include <QDateTime>
#include <QtEndian>

namespace orv {

namespace {

constexpr char VERSION = char(0x80);
// Version, seal time and IV, 25 bytes in all.
constexpr int HEADER = 1 + 8 + 16;
constexpr int MAC = 32;

const auto URL_SAFE = QByteArray::Base64UrlEncoding;

} // namespace

Fernet::Fernet(const QByteArray& key)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(key.trimmed(), URL_SAFE | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 32)
        throw std::invalid_argument("Fernet key must be 32 url-safe base64-encoded bytes.");
    // The first 16 bytes sign and the last 16 encrypt; swapping them would make existing tokens
    // unreadable.
    signing_key_ = decoded.decoded.left(16);
    encryption_key_ = decoded.decoded.mid(16);
}

QByteArray Fernet::generate_key()
{
    return crypto::random_bytes(32).toBase64(URL_SAFE);
}

QByteArray Fernet::encrypt(const QByteArray& data) const
{
    return encrypt_at_time(data, QDateTime::currentSecsSinceEpoch());
}

QByteArray Fernet::encrypt_at_time(const QByteArray& data, std::int64_t seconds_since_epoch) const
{
    const QByteArray iv = crypto::random_bytes(16);
    QByteArray token;
    token += VERSION;
    char time_bytes[8];
    qToBigEndian<quint64>(quint64(seconds_since_epoch), time_bytes);
    token.append(time_bytes, 8);
    token += iv;
    token += crypto::aes_cbc_encrypt(encryption_key_, iv, data);
    // The HMAC is computed over the token as it stands, before being appended.
    token += crypto::hmac_sha256(signing_key_, token);
    return token.toBase64(URL_SAFE);
}

QByteArray Fernet::decrypt(const QByteArray& token) const
{
    const auto decoded = QByteArray::fromBase64Encoding(token, URL_SAFE | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& raw = decoded.decoded;
    // PKCS#7 pads even empty data to a full block, so the shortest token has 25 + 16 + 32 = 73
    // bytes.
    if (!decoded || raw.size() < HEADER + 16 + MAC || (raw.size() - HEADER - MAC) % 16 != 0 || raw.at(0) != VERSION)
        throw InvalidToken("invalid token: not a Fernet token");
    const QByteArray body = raw.left(raw.size() - MAC);
    if (!crypto::equal_digests(crypto::hmac_sha256(signing_key_, body), raw.right(MAC)))
        throw InvalidToken("invalid token: signature does not match (altered, or sealed under another key)");
    try {
        // The IV follows the version byte and the 8 time bytes, hence offset 9.
        return crypto::pkcs7_unpad(crypto::aes_cbc_decrypt(encryption_key_, body.mid(9, 16), body.mid(HEADER)));
    } catch (const std::exception&) {
        // Turns other errors into InvalidToken, so callers handle one type.
        throw InvalidToken("invalid token: bad padding");
    }
}

} // namespace orv
