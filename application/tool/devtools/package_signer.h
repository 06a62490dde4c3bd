// Signs update packages with the release key: Ed25519 over the archive's
// bytes, the scheme the self-updater checks with the key's public half. The
// private key is read from a PEM file the developer names for the run; it is
// held only in memory and never written or printed.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace orv::devtools
{

class PackageSigner
{
  public:
    // std::runtime_error when the file cannot be read or holds no Ed25519
    // private key.
    static PackageSigner from_pem_file(const QString& pem_path);
    static PackageSigner from_pem(const QByteArray& pem);

    // Base64 of the 64-byte signature of `bytes`.
    QString sign(const QByteArray& bytes) const;
    // Base64 of the raw 32-byte public key: what the updater is configured with.
    QString public_key_base64() const;

  private:
    explicit PackageSigner(EVP_PKEY* key);
    std::shared_ptr<EVP_PKEY> key_;
};

} // namespace orv::devtools
