// Byte-level helpers of the service stand-in: the xz decoder for attachments,
// the bundle cipher the real service applies for a client identifier, Base64,
// SHA-256 and random identifiers. Pure functions; no state.
#pragma once

#include <optional>
#include <string>

namespace orv::standin
{

// The decompressed bytes of one .xz stream, or nothing when the data is not one.
std::optional<std::string> xz_decompress(const std::string& data);

// AES-256-CBC with PKCS#7 of the bundle text under the key and IV derived from the
// marked client identifier (leading marker + client id + trailing marker).
std::string encrypt_bundle(const std::string& plain, const std::string& marked_id,
                           const std::string& iv_suffix);

std::string base64_encode(const std::string& bytes);
std::string sha256_hex(const std::string& bytes);

// A random version 4 UUID in its canonical 36-character form.
std::string uuid4();
// Random lower-case hexadecimal text of the given length.
std::string random_hex(std::size_t length);

} // namespace orv::standin
