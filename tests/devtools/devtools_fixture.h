// Small helpers of the developer tools' tests: files, and release keys made
// for one test run.
#pragma once

#include "tool/devtools/package_signer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace orv::test
{

// Moves bytes to and from files and makes private keys at run time, so that no key has to be
// stored with the tests. private_pem does the key work through OpenSSL, and the two functions
// after it choose the key type.
inline void write_bytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A fatal assertion needs a function returning void, and leaves only this helper: the calling
    // test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray private_pem(int type)
{
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(type, nullptr),
                                                                    EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1)
        return {};
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(raw, EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    // No cipher and no passphrase: the PEM text is unencrypted.
    PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // data points into the BIO's own memory, so the bytes are copied before the BIO is freed.
    return QByteArray(data, size);
}

// A release key of this test run only.
inline devtools::PackageSigner fresh_signer()
{
    return devtools::PackageSigner::from_pem(private_pem(EVP_PKEY_ED25519));
}

inline QByteArray rsa_private_pem()
{
    return private_pem(EVP_PKEY_RSA);
}

} // namespace orv::test
