// Argon2 password hashes in the encoded "$argon2id$..." form, each with its
// own random salt, and their verification.
#pragma once

#include <QString>

#include <ostream>

namespace orv::devtools
{

// A fresh Argon2id hash of `password`; std::runtime_error when hashing fails.
QString hash_password(const QString& password);

// Whether `encoded` (any Argon2 variant) is a hash of `password`; false for a
// malformed hash.
bool verify_password(const QString& encoded, const QString& password);

// Prints one hash of the password and returns a second one: two salts, two
// different texts, both verifying the password.
QString reset_password(const QString& password, std::ostream& out);

} // namespace orv::devtools
