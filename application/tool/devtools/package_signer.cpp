/*
 * Reads an Ed25519 private key from PEM text and signs byte arrays with it through OpenSSL. Both
 * factories end in the private constructor, so a signer handed to a caller has passed the key type
 * check. Failures of OpenSSL calls surface as std::runtime_error.
 */
#include "tool/devtools/package_signer.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <stdexcept>

namespace orv::devtools
{

// Takes ownership of the key. Copies of a signer share it, and the last one frees it.
PackageSigner::PackageSigner(EVP_PKEY* key) : key_(key, EVP_PKEY_free) {}

PackageSigner PackageSigner::from_pem_file(const QString& pem_path)
{
    QFile file(pem_path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the signing key " + pem_path.toStdString() + ": " +
                                 file.errorString().toStdString());
    QByteArray pem = file.readAll();
    PackageSigner signer = from_pem(pem);
    pem.fill('\0');
    return signer;
}

PackageSigner PackageSigner::from_pem(const QByteArray& pem)
{
    // The BIO reads straight from pem's memory without copying it, so pem must outlive it.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                  BIO_free);
    EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (!key)
        throw std::runtime_error("the signing key is not a PEM private key");
    // Wrapped before the type check, so the key is freed when that check throws.
    PackageSigner signer(key);
    if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519)
        throw std::runtime_error("the signing key is not an Ed25519 key");
    return signer;
}

QString PackageSigner::sign(const QByteArray& bytes) const
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    std::size_t length = std::size_t(signature.size());
    // The digest stays null because Ed25519 does its own hashing, and the whole message must be
    // passed in one call. length goes in as the buffer's capacity and comes back as the
    // signature's size; the 64 bytes become 88 Base64 characters.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(bytes.constData()),
                       std::size_t(bytes.size())) != 1 ||
        length != 64)
        throw std::runtime_error("signing the package failed");
    return QString::fromLatin1(signature.toBase64());
}

QString PackageSigner::public_key_base64() const
{
    QByteArray raw(32, '\0');
    std::size_t length = std::size_t(raw.size());
    // length works as in sign(): capacity in, size out. The 32 bytes become 44 Base64 characters.
    if (EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(raw.data()), &length) != 1 ||
        length != 32)
        throw std::runtime_error("cannot read the signing key's public half");
    return QString::fromLatin1(raw.toBase64());
}

} // namespace orv::devtools
