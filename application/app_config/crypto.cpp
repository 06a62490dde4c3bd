/*
 * Wraps OpenSSL's hashing, HMAC, random bytes and AES-CBC for QByteArray, and adds a strict PKCS#7
 * check and a forgiving Base64 reader. Both AES directions run through one shared routine that
 * takes the cipher from the key length. Decrypted data still carries its padding, so a caller
 * passes it on to pkcs7_unpad. Nothing is kept between calls.
 */
#include "app_config/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace orv::crypto {

namespace {

constexpr int BLOCK = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key length alone selects AES-128 or AES-256; a 24-byte key is refused. Both sizes must be
// checked before the cipher is set up, because OpenSSL receives bare pointers and would read past
// the end of a short key or vector.
const EVP_CIPHER* cbc_cipher(const QByteArray& key, const QByteArray& iv)
{
    if (iv.size() != BLOCK)
        throw std::runtime_error("initialisation vector must be 16 bytes");
    if (key.size() == 16)
        return EVP_aes_128_cbc();
    if (key.size() == 32)
        return EVP_aes_256_cbc();
    throw std::runtime_error("AES key must be 16 or 32 bytes");
}

QByteArray run_cipher(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& input)
{
    const EVP_CIPHER* cipher = cbc_cipher(key, iv);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cannot set up the AES cipher");
    // Encryption pads with PKCS#7 (OpenSSL's own padding is exactly that);
    // decryption leaves the padding for pkcs7_unpad, which checks it.
    EVP_CIPHER_CTX_set_padding(ctx.get(), encrypt ? 1 : 0);
    // The extra block is room for padding: 16 bytes of input encrypt to 32, since PKCS#7 adds a
    // whole block to input that is already aligned.
    QByteArray out(input.size() + BLOCK, Qt::Uninitialized);
    int written = 0;
    int final_written = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // The final step appends after what the update wrote, hence the offset, and the two counts
    // together give the real length. For decryption, with padding off, it adds nothing.
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         int(input.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + written, &final_written) != 1)
        throw std::runtime_error(encrypt ? "AES encryption failed" : "AES decryption failed");
    out.truncate(written + final_written);
    return out;
}

} // namespace

QByteArray sha256(const QByteArray& data)
{
    // SHA-256 yields 32 bytes, and OpenSSL writes them without knowing how large the buffer is.
    QByteArray digest(32, Qt::Uninitialized);
    unsigned int size = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), reinterpret_cast<unsigned char*>(digest.data()),
                   &size, EVP_sha256(), nullptr)
        != 1)
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

QByteArray hmac_sha256(const QByteArray& key, const QByteArray& data)
{
    QByteArray mac(32, Qt::Uninitialized);
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()),
              reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()),
              reinterpret_cast<unsigned char*>(mac.data()), &size))
        throw std::runtime_error("HMAC-SHA256 failed");
    return mac;
}

QByteArray random_bytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // The buffer is uninitialised until this succeeds, so anything but 1 has to throw; OpenSSL
    // reports failure as 0 or -1.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("no random bytes available");
    return bytes;
}

QByteArray aes_cbc_encrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& plain)
{
    return run_cipher(true, key, iv, plain);
}

QByteArray aes_cbc_decrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher)
{
    // Empty input counts as a multiple of 16 and gets through here; pkcs7_unpad is what refuses an
    // empty result.
    if (cipher.size() % BLOCK != 0)
        throw std::runtime_error("Data must be padded to 16 byte boundary in CBC mode");
    return run_cipher(false, key, iv, cipher);
}

QByteArray pkcs7_unpad(const QByteArray& padded)
{
    if (padded.isEmpty())
        throw std::runtime_error("Padding is incorrect.");
    // The last byte states the pad length. A 16-byte block with 13 bytes of text ends in 3, 3, 3:
    // positions 13 to 15 are compared with 3 and the first 13 bytes are returned. The cast keeps
    // bytes above 127 from turning negative where char is signed.
    const int pad = static_cast<unsigned char>(padded.back());
    if (pad < 1 || pad > BLOCK || pad > padded.size())
        throw std::runtime_error("Padding is incorrect.");
    for (qsizetype i = padded.size() - pad; i < padded.size(); ++i)
        if (static_cast<unsigned char>(padded[i]) != pad)
            throw std::runtime_error("PKCS#7 padding is incorrect.");
    return padded.left(padded.size() - pad);
}

// Collects only alphabet characters and counts the "=" signs, then rebuilds the exact padding for
// Qt's strict decoder. "QUI=" leaves three characters and needs one sign; "QQ=" leaves two, needs
// two and fails. Surplus signs are ignored.
QByteArray base64_decode_lenient(const QByteArray& text)
{
    QByteArray data;
    int padding = 0;
    for (char c : text) {
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                              || c == '+' || c == '/';
        if (c == '=') {
            ++padding;
        } else if (alphabet) {
            if (padding > 0)
                throw std::runtime_error("Invalid base64-encoded string: data after padding");
            data += c;
        }
    }
    // A single leftover character carries six bits, too few for a byte, so no amount of padding
    // could complete it.
    const qsizetype rest = data.size() % 4;
    if (rest == 1)
        throw std::runtime_error("Invalid base64-encoded string: number of data characters ("
                                 + std::to_string(data.size())
                                 + ") cannot be 1 more than a multiple of 4");
    if (rest != 0 && padding < 4 - rest)
        throw std::runtime_error("Incorrect padding");
    for (qsizetype i = 0; rest != 0 && i < 4 - rest; ++i)
        data += '=';
    const auto result = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw std::runtime_error("Invalid base64-encoded string");
    return result.decoded;
}

bool equal_digests(const QByteArray& a, const QByteArray& b)
{
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // arrays.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace orv::crypto
