// The few cryptographic primitives the configuration files and the token file
// need, on OpenSSL's EVP interface. Failures throw std::runtime_error with a
// message that says what was wrong with the input.
#pragma once

#include <QByteArray>

namespace orv::crypto {

QByteArray sha256(const QByteArray& data);
QByteArray hmac_sha256(const QByteArray& key, const QByteArray& data);
QByteArray random_bytes(int count);

// AES-CBC with a 16-byte (AES-128) or 32-byte (AES-256) key; encryption adds
// PKCS#7 padding. Decryption returns the padded plaintext: the length must be
// a multiple of the block size; strip the padding with pkcs7_unpad.
QByteArray aes_cbc_encrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& plain);
QByteArray aes_cbc_decrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher);

// Removes and checks PKCS#7 padding of 16-byte blocks.
QByteArray pkcs7_unpad(const QByteArray& padded);

// Standard Base64 as a tolerant reader takes it: characters outside the alphabet
// (line ends, blanks) are skipped, missing padding is an error.
QByteArray base64_decode_lenient(const QByteArray& text);

// Constant-time comparison for authentication tags.
bool equal_digests(const QByteArray& a, const QByteArray& b);

} // namespace orv::crypto
