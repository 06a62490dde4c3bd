#include "platform/service/standin_signing.h"

#include "platform/service/standin_codec.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>

namespace orv::standin
{

namespace
{

// A test key: it signs only what the stand-in serves. Never a release key.
constexpr const char* test_private_key = "-----BEGIN PRIVATE KEY-----\n"
                                         "MC4CAQAwBQYDK2VwBCIEIAQRa8LDz66St4s5cJpPOSGq8hHBhL7PtepdWt+2gebR\n"
                                         "-----END PRIVATE KEY-----\n";

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Key load_key()
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(test_private_key, -1), BIO_free);
    Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key)
        throw std::runtime_error("the stand-in's signing key cannot be read");
    return key;
}

} // namespace

std::string sign_package(const std::string& bytes)
{
    const Key key = load_key();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(64, '\0');
    std::size_t length = signature.size();
    if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 1)
        throw std::runtime_error("signing the package failed");
    signature.resize(length);
    return base64_encode(signature);
}

std::string signing_public_key()
{
    const Key key = load_key();
    std::string raw(32, '\0');
    std::size_t length = raw.size();
    if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(raw.data()), &length) != 1)
        throw std::runtime_error("the stand-in's public key cannot be read");
    raw.resize(length);
    return base64_encode(raw);
}

std::string base64_decode(const std::string& text)
{
    if (text.size() % 4 != 0)
        return {};
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (n < 0)
        return {};
    // EVP_DecodeBlock keeps the padding's zero bytes.
    std::size_t padding = 0;
    for (auto it = text.rbegin(); it != text.rend() && *it == '=' && padding < 2; ++it)
        ++padding;
    out.resize(std::size_t(n) - padding);
    return out;
}

} // namespace orv::standin
