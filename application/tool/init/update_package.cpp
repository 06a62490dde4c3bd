/*
 * Decides whether an update package may be fetched and accepted, and unpacks it. The URL, digest
 * and signature checks stand alone: extract_update_package calls none of them, so a caller has to
 * finish them before unpacking. Extraction takes two passes over one member list; the first checks
 * names and links and reads contents into memory, the second writes to disk. read_member and
 * extract_update_package return an error text, empty on success, while target_path returns empty
 * on refusal.
 */
#include "tool/init/update_package.h"

#include "app_config/config_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QUrl>

#include <openssl/evp.h>
#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <vector>

namespace orv
{

const char* const builtin_update_public_key = "AMTqj6QXtKkuegT79V4hIbTrz6EZ/HhU7ht47tCIF3c=";

namespace
{

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// zip_open hands back a bare code, so a temporary zip_error_t turns it into text. The text is
// copied before zip_error_fini because it belongs to that error object.
QString zip_message(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool is_link(zip_t* zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return false;
    // For members made on Unix the upper 16 bits of the attributes hold the file mode, which is
    // what S_ISLNK expects.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// The member's path inside `folder`, or empty when the name leaves it.
QString target_path(const QString& folder, const QString& name)
{
    if (!is_safe_package_entry_name(name))
        return {};
    // Joins the cleaned form, the same one the name check judged: "a/../b" becomes "b" inside the
    // folder.
    return QDir(folder).filePath(QDir::cleanPath(name));
}

// The whole member, or an error text (a damaged member fails its checksum here).
QString read_member(zip_t* zip, zip_uint64_t index, QByteArray* content)
{
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0)
        return QString::fromUtf8(zip_strerror(zip));
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!file)
        return QString::fromUtf8(zip_strerror(zip));
    content->resize(qsizetype(stat.size));
    const zip_int64_t read = zip_fread(file.get(), content->data(), stat.size);
    // One read past the stated size must return 0. A 1 means the member is longer than its entry
    // says, and -1 is an error, such as the checksum that libzip compares on reaching the end.
    char extra;
    if (read < 0 || zip_uint64_t(read) != stat.size || zip_fread(file.get(), &extra, 1) != 0)
        return QStringLiteral("压缩包损坏: ") + QString::fromUtf8(zip_file_strerror(file.get()));
    return {};
}

} // namespace

bool is_safe_package_entry_name(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QLatin1Char('\\')))
        return false;
    // Cleaning resolves inner ".." parts first, so "a/../b" passes as "b", while "a/../../b"
    // becomes "../b" and is refused.
    const QString cleaned = QDir::cleanPath(name);
    return cleaned != QLatin1String("..") && !cleaned.startsWith(QLatin1String("../")) &&
           !cleaned.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

bool is_allowed_download_url(const QString& url)
{
    // Strict mode makes a malformed URL invalid instead of repairing it.
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    if (parsed.scheme() == QLatin1String("https"))
        return true;
    if (parsed.scheme() != QLatin1String("http"))
        return false;
    return parsed.host() == QLatin1String("localhost") || QHostAddress(parsed.host()).isLoopback();
}

QString sha256_hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool verify_package_signature(const QByteArray& bytes, const QString& signature_base64,
                              const QString& public_key_base64)
{
    // Aborts on the first bad character; the default decoding would skip it and accept altered
    // text.
    const auto decode = [](const QString& text) {
        return QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto signature_result = decode(signature_base64);
    const auto key_result = decode(public_key_base64);
    if (!signature_result || !key_result)
        return false;
    const QByteArray& signature = signature_result.decoded;
    const QByteArray& key_bytes = key_result.decoded;
    // An Ed25519 signature is 64 bytes and its raw public key 32. The key call below is given a
    // fixed length of 32, so this test must come first.
    if (signature.size() != 64 || key_bytes.size() != 32)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key_bytes.constData()), 32),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The digest argument stays null because Ed25519 does its own hashing, and the message goes in
    // with a single call. Only a result of 1 counts as a match; 0 and negative values both mean
    // failure.
    return key && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            std::size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(bytes.constData()),
                            std::size_t(bytes.size())) == 1;
}

QString update_public_key()
{
    const Json value = getConfig("update_public_key", "app/version", builtin_update_public_key);
    // A configured value that is not a string falls back to the built-in key.
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : builtin_update_public_key);
}

QString extract_update_package(const QString& zip_path, const QString& folder)
{
    int code = 0;
    // ZIP_CHECKCONS adds consistency checks on opening. The archive is only read, so it is
    // released with zip_discard, which never writes anything back.
    Archive zip(zip_open(QFile::encodeName(zip_path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code),
                zip_discard);
    if (!zip)
        return zip_message(code);

    // One checked member waiting to be written. Contents stay in memory until all members have
    // passed, so the peak memory is at least the unpacked size of the package.
    struct Member {
        QString path;
        bool folder;
        QByteArray content;
    };
    std::vector<Member> members;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // A null name turns into an empty string, which target_path refuses.
        const QString name = QString::fromUtf8(zip_get_name(zip.get(), zip_uint64_t(i), 0));
        const QString path = target_path(folder, name);
        if (path.isEmpty())
            return QStringLiteral("压缩包成员越出安装目录: ") + name;
        if (is_link(zip.get(), zip_uint64_t(i)))
            return QStringLiteral("压缩包成员是链接: ") + name;
        // The trailing slash that marks a folder is looked for in the name, since cleaning has
        // already removed it from the path.
        Member member{path, name.endsWith(QLatin1Char('/')), {}};
        if (!member.folder) {
            const QString error = read_member(zip.get(), zip_uint64_t(i), &member.content);
            if (!error.isEmpty())
                return error + QStringLiteral(" (") + name + QLatin1Char(')');
        }
        members.push_back(std::move(member));
    }
    // Reached only when each member has passed. A failure from here on leaves the members written
    // before it in place, and of two members with the same path the later one wins.
    for (const Member& member : members) {
        if (member.folder) {
            if (!QDir().mkpath(member.path))
                return QStringLiteral("cannot create ") + member.path;
            continue;
        }
        // The result is not needed: if the parent folder is missing, opening the file below fails
        // and reports it.
        QDir().mkpath(QFileInfo(member.path).absolutePath());
        QFile file(member.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(member.content) != member.content.size())
            return QStringLiteral("cannot write %1: %2").arg(member.path, file.errorString());
    }
    return {};
}

} // namespace orv
