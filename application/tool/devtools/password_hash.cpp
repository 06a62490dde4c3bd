/*
 * Hashes passwords with Argon2id and checks typed ones against encoded hashes. The encoded text
 * carries its variant, costs and salt, so verification does not use the constants below, and
 * changing them leaves existing hashes verifiable.
 */
#include "tool/devtools/password_hash.h"

#include "app_config/crypto.h"

#include <argon2.h>

#include <stdexcept>
#include <vector>

namespace orv::devtools
{

namespace
{

// The costs of the common password-hashing defaults for Argon2id.
constexpr std::uint32_t time_cost = 3;
// Counted in KiB: 65536 is 64 MiB of memory for each hash, and again for each verification of such
// a hash.
constexpr std::uint32_t memory_kib = 65536;
constexpr std::uint32_t parallelism = 4;
constexpr std::size_t salt_length = 16;
constexpr std::size_t hash_length = 32;

} // namespace

QString hash_password(const QString& password)
{
    const QByteArray utf8 = password.toUtf8();
    const QByteArray salt = crypto::random_bytes(int(salt_length));
    // The computed length includes the terminating null, which the conversion to QString below
    // relies on.
    std::vector<char> encoded(
        argon2_encodedlen(time_cost, memory_kib, parallelism, salt_length, hash_length, Argon2_id));
    const int status =
        argon2id_hash_encoded(time_cost, memory_kib, parallelism, utf8.constData(), std::size_t(utf8.size()),
                              salt.constData(), salt_length, hash_length, encoded.data(), encoded.size());
    if (status != ARGON2_OK)
        throw std::runtime_error(std::string("argon2 hashing failed: ") + argon2_error_message(status));
    return QString::fromLatin1(encoded.data());
}

bool verify_password(const QString& encoded, const QString& password)
{
    const QByteArray hash = encoded.toLatin1();
    argon2_type type;
    // The closing dollar sign is part of each prefix: without it "$argon2i" would also match an
    // Argon2id hash.
    if (hash.startsWith("$argon2id$"))
        type = Argon2_id;
    else if (hash.startsWith("$argon2i$"))
        type = Argon2_i;
    else if (hash.startsWith("$argon2d$"))
        type = Argon2_d;
    else
        return false;
    const QByteArray utf8 = password.toUtf8();
    // Every status but ARGON2_OK, a decoding error as much as a wrong password, yields false.
    return argon2_verify(hash.constData(), utf8.constData(), std::size_t(utf8.size()), type) == ARGON2_OK;
}

QString reset_password(const QString& password, std::ostream& out)
{
    // Each call draws a new salt, so the printed and the returned text differ, and the full
    // hashing cost is paid twice.
    out << hash_password(password).toStdString() << '\n';
    return hash_password(password);
}

} // namespace orv::devtools
