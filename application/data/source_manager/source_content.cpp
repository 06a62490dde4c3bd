/*
 * Presents a compiled-in table of C strings as pairs of path and payload, and turns one payload
 * into JSON. Deciphering runs through Base64, AES, padding, UTF-8 and JSON in that order, and a
 * failed check ends it with an exception.
 */
#include "data/source_manager/source_content.h"

#include "app_config/crypto.h"
#include "data/source_manager/source_manager.h"

#include <stdexcept>

namespace orv::source_content
{

namespace packed
{
// Written at build time from the plain documents.
extern const char* const documents[][2];
extern const int document_count;
} // namespace packed

const std::vector<std::pair<QString, QByteArray>>& sources()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::pair<QString, QByteArray>> table = [] {
        std::vector<std::pair<QString, QByteArray>> documents;
        for (int i = 0; i < packed::document_count; ++i)
            documents.emplace_back(QString::fromLatin1(packed::documents[i][0]),
                                   QByteArray(packed::documents[i][1]));
        return documents;
    }();
    return table;
}

Json _decrypt_json(const QByteArray& encoded)
{
    const QByteArray key = crypto::sha256(source_manager::setting_bytes("source_content_passphrase", 32));
    const QByteArray iv = source_manager::setting_bytes("source_content_iv", 16);
    // Without the abort option, stray characters would be skipped silently.
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::runtime_error("the document is not Base64");
    const QByteArray plain = crypto::pkcs7_unpad(crypto::aes_cbc_decrypt(key, iv, *decoded));
    const QString text = QString::fromUtf8(plain);
    // fromUtf8 replaces malformed bytes instead of failing, so only encoding the text back and
    // comparing reveals them.
    if (text.toUtf8() != plain)
        throw std::runtime_error("the document is not UTF-8");
    return Json::parse(plain.toStdString());
}

} // namespace orv::source_content
