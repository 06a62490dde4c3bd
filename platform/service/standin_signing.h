// Update-package signatures of the stand-in: Ed25519 under a test key that
// exists only here, so tests configure the program with its public half.
#pragma once

#include <string>

namespace orv::standin
{

// Base64 of the 64-byte Ed25519 signature of `bytes`.
std::string sign_package(const std::string& bytes);
// Base64 of the raw 32-byte public key matching sign_package.
std::string signing_public_key();
// The bytes of Base64 text; empty for text that is not Base64.
std::string base64_decode(const std::string& text);

} // namespace orv::standin
