// Fernet tokens (version 0x80, 64-bit big-endian seal time, random 16-byte IV,
// AES-128-CBC with PKCS#7, HMAC-SHA256 over all before it, url-safe Base64).
// A Fernet holds only its key: one instance may be used from several threads.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace orv {

// A token that is malformed, was sealed under another key or was altered.
class InvalidToken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Fernet {
public:
    // key: 32 bytes in url-safe Base64 (44 characters). Throws std::invalid_argument otherwise.
    explicit Fernet(const QByteArray& key);

    static QByteArray generate_key();

    QByteArray encrypt(const QByteArray& data) const;
    QByteArray encrypt_at_time(const QByteArray& data, std::int64_t seconds_since_epoch) const;
    // Verifies and opens a token; no age limit. Throws InvalidToken.
    QByteArray decrypt(const QByteArray& token) const;

private:
    QByteArray signing_key_;
    QByteArray encryption_key_;
};

} // namespace orv
