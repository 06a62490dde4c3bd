// Checks of a downloaded update package: its address, its signature, and an
// extraction that refuses damaged members, links and names leaving the folder.
#include "tool/init/update_package.h"

#include "platform/service/standin_signing.h"
#include "init/zip_maker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{

// Checks the stages a downloaded update goes through: the address it may come from, the signature
// over its bytes, its digest and its extraction. The extraction tests build an archive at zip()
// with write_zip, unpack it into target() and then look at the disk. extract_update_package
// reports through its text: an empty string means success, anything else is the error. Both paths
// lie in a temporary folder that belongs to one test alone.
struct UrlCase {
    const char* url;
    bool allowed;
};

class DownloadUrl : public testing::TestWithParam<UrlCase>
{
};

TEST_P(DownloadUrl, IsHttpsOrTheLoopbackStandin)
{
    EXPECT_EQ(is_allowed_download_url(QString::fromLatin1(GetParam().url)), GetParam().allowed);
}

// Plain http is accepted for a loopback host only, and the host has to match as a whole:
// "127.0.0.1.evil.example" merely begins like one. A loopback host does not help another scheme,
// as the ftp row shows.
INSTANTIATE_TEST_SUITE_P(Addresses, DownloadUrl,
                         testing::Values(UrlCase{"https://updates.example.com/pkg.zip", true},
                                         UrlCase{"http://127.0.0.1:8080/download/pkg.zip", true},
                                         UrlCase{"http://localhost/pkg.zip", true},
                                         UrlCase{"http://[::1]:99/pkg.zip", true},
                                         UrlCase{"http://updates.example.com/pkg.zip", false},
                                         UrlCase{"http://127.0.0.1.evil.example/pkg.zip", false},
                                         UrlCase{"ftp://127.0.0.1/pkg.zip", false},
                                         UrlCase{"file:///tmp/pkg.zip", false}, UrlCase{"", false}));

TEST(PackageSignature, OnlyTheKeysSignatureOfTheSameBytesPasses)
{
    const QByteArray bytes("the package");
    const QString key = QString::fromStdString(standin::signing_public_key());
    const QString signature = QString::fromStdString(standin::sign_package(bytes.toStdString()));
    EXPECT_TRUE(verify_package_signature(bytes, signature, key));
    // One letter differs in its case, which is a single changed bit.
    EXPECT_FALSE(verify_package_signature(QByteArray("the packagE"), signature, key));
    EXPECT_FALSE(verify_package_signature(bytes, signature, QString::fromLatin1(builtin_update_public_key)));
    EXPECT_FALSE(verify_package_signature(bytes, QString(), key));
    // A malformed signature or key has to end in a plain false, like a wrong one.
    EXPECT_FALSE(verify_package_signature(bytes, QStringLiteral("not base64!"), key));
    EXPECT_FALSE(verify_package_signature(bytes, signature, QStringLiteral("c2hvcnQ=")));
}

TEST(PackageDigest, IsLowerCaseHex)
{
    // The published SHA-256 test value for "abc", 64 digits long.
    EXPECT_EQ(sha256_hex("abc"),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

class Extraction : public testing::Test
{
  protected:
    // The folder is not created here; the extraction has to do that itself.
    QString target() const { return dir_.filePath(QStringLiteral("staging")); }
    QString zip() const { return dir_.filePath(QStringLiteral("update.zip")); }
    // Lists the top level only. A folder that does not exist gives an empty list, so a refusal may
    // leave the folder empty or never make it.
    QStringList extracted() const
    {
        QStringList names;
        QDir root(target());
        for (const QString& name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            names << name;
        return names;
    }
    QTemporaryDir dir_;
};

TEST_F(Extraction, WritesEveryMemberAtItsPath)
{
    write_zip(zip(), {{"orvantel", "new program"}, {"lib/", ""}, {"lib/libx.so", "library"}});
    EXPECT_EQ(extract_update_package(zip(), target()), QString());
    QFile file(target() + QStringLiteral("/lib/libx.so"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "library");
}

// The field what also becomes the test's name, and message is a part of the expected error, not
// the whole text.
struct RefusedCase {
    const char* what;
    std::vector<ZipMember> members;
    const char* message;
};

class RefusedPackage : public Extraction, public testing::WithParamInterface<RefusedCase>
{
};

// Each case begins with a harmless good.txt, so an empty folder shows that members ahead of the
// refused one are not left behind either.
TEST_P(RefusedPackage, WritesNothing)
{
    write_zip(zip(), GetParam().members);
    const QString error = extract_update_package(zip(), target());
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().message))) << error.toStdString();
    EXPECT_TRUE(extracted().isEmpty()) << extracted().join(',').toStdString();
    // From staging, "../evil.txt" leads to the temporary folder itself, so that is where a stray
    // file would appear.
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("evil.txt"))));
}

// For the link, the content is the path it points to. The damaged member has one stored byte
// changed after the archive was closed, so its checksum no longer fits.
INSTANTIATE_TEST_SUITE_P(
    Members, RefusedPackage,
    testing::Values(
        RefusedCase{"parent", {{"good.txt", "x"}, {"../evil.txt", "x"}}, "越出安装目录"},
        RefusedCase{"inner parent", {{"good.txt", "x"}, {"a/../../evil.txt", "x"}}, "越出安装目录"},
        RefusedCase{"absolute", {{"good.txt", "x"}, {"/tmp/evil.txt", "x"}}, "越出安装目录"},
        RefusedCase{"drive", {{"good.txt", "x"}, {"C:\\evil.txt", "x"}}, "越出安装目录"},
        RefusedCase{"link", {{"good.txt", "x"}, {"evil.txt", "/etc/passwd", ZipMember::Link}}, "链接"},
        RefusedCase{
            "damaged", {{"good.txt", "x"}, {"bad.txt", "content", ZipMember::Damaged}}, "压缩包损坏"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // gtest allows only letters, digits and underscores in a test name: "inner parent" becomes
        // "inner_parent".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(Extraction, AFileThatIsNoZipIsAZipError)
{
    QFile file(zip());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no zip at all");
    // Closing writes the buffered bytes out before the extraction reads the file.
    file.close();
    EXPECT_FALSE(extract_update_package(zip(), target()).isEmpty());
}

} // namespace
} // namespace orv::test
