/*
 * Wraps liblzma and OpenSSL behind functions that carry raw bytes in std::string. encrypt_bundle
 * gets its key and IV from derive, which goes through base64_url to base64_encode; uuid4 reshapes
 * the digits of random_hex. Data that is not xz gives an empty optional, while a failing cipher or
 * random source throws std::runtime_error.
 */
#include "platform/service/standin_codec.h"

#include <lzma.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orv::standin
{

namespace
{

std::string base64_url(const std::string& bytes)
{
    std::string text = base64_encode(bytes);
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

// URL-safe Base64 of the text, padded with '0' and cut to the wanted length.
std::string derive(const std::string& text, std::size_t length)
{
    // "abc" encodes to "YWJj" and gets 28 '0' characters for a length of 32. The cut means that 32
    // characters carry at most the first 24 bytes of the text.
    std::string encoded = base64_url(text);
    if (encoded.size() < length)
        encoded.append(length - encoded.size(), '0');
    return encoded.substr(0, length);
}

} // namespace

std::optional<std::string> xz_decompress(const std::string& data)
{
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&stream, UINT64_MAX, 0) != LZMA_OK)
        return std::nullopt;
    // Set up only after the decoder was initialised; from here each return frees its memory.
    std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> guard(&stream, lzma_end);

    std::string out;
    std::array<uint8_t, 65536> buffer{};
    stream.next_in = reinterpret_cast<const uint8_t*>(data.data());
    stream.avail_in = data.size();
    for (;;) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        // The whole input is handed over up front, so LZMA_FINISH makes cut-off data end in an
        // error instead of a wait for more.
        const lzma_ret ret = lzma_code(&stream, LZMA_FINISH);
        // Taken before ret is checked, because the call that reports the end can also deliver the
        // last bytes.
        out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        // Bytes left over behind the stream make the whole input invalid.
        if (ret == LZMA_STREAM_END)
            return stream.avail_in == 0 ? std::optional<std::string>(out) : std::nullopt;
        if (ret != LZMA_OK)
            return std::nullopt;
    }
}

std::string encrypt_bundle(const std::string& plain, const std::string& marked_id,
                           const std::string& iv_suffix)
{
    const std::string key = derive(marked_id, 32);
    const std::string iv = derive(marked_id + iv_suffix, 16);
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The padding adds 1 to 16 bytes, so 32 spare bytes are enough: 16 bytes of text become 32.
    std::vector<unsigned char> out(plain.size() + 32);
    int written = 0;
    int tail = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &written,
                          reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        throw std::runtime_error("bundle encryption failed");
    return std::string(reinterpret_cast<const char*>(out.data()), std::size_t(written + tail));
}

std::string base64_encode(const std::string& bytes)
{
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. Four input bytes need 9; n
    // is 8 and the resize drops the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(std::size_t(n));
    return out;
}

std::string sha256_hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::string random_hex(std::size_t length)
{
    // Rounded up for odd lengths: 5 digits take 3 bytes, and the sixth digit is cut off below.
    std::vector<unsigned char> bytes((length + 1) / 2);
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1)
        throw std::runtime_error("no random bytes");
    std::string hex;
    char pair[3];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    hex.resize(length);
    return hex;
}

std::string uuid4()
{
    std::string hex = random_hex(32);
    hex[12] = '4';
    // The low two bits of the random digit choose the variant digit: 'e' is 14, 14 & 3 is 2, which
    // gives 'a'.
    hex[16] = "89ab"[std::stoi(hex.substr(16, 1), nullptr, 16) & 3];
    return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) +
           '-' + hex.substr(20, 12);
}

} // namespace orv::standin
