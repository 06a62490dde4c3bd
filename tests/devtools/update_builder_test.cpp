// The update package builder: which files go into the package, how the
// archive and its signature are written, and that a failed run leaves an
// earlier package as it was.
#include "devtools/devtools_fixture.h"
#include "tool/devtools/update_builder.h"
#include "tool/init/update_package.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

namespace orv::devtools
{
namespace
{

using test::read_bytes;
using test::write_bytes;

// name -> content of every member.
std::map<std::string, std::string> members(const QString& zip_path)
{
    std::map<std::string, std::string> result;
    int error = 0;
    // ZIP_CHECKCONS makes libzip run extra consistency checks on the archive, so a malformed
    // package fails to open here rather than giving odd contents later.
    zip_t* zip = zip_open(QFile::encodeName(zip_path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    EXPECT_NE(zip, nullptr);
    if (!zip)
        return result;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, zip_uint64_t(i), 0, &stat);
        // Holds for zero-byte members too: the ZeroBytes case passes through here with new.dat.
        EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE) << stat.name;
        // The buffer takes the uncompressed size, so the single read below can fill it; an empty
        // member gives an empty string.
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        result[stat.name] = content;
    }
    // Frees the handle without writing anything back, which is all a read-only archive needs.
    zip_discard(zip);
    return result;
}

// Neither tree exists until a test writes into it, so a case that never calls write_old runs
// against a missing old folder. The helpers are public because the case tables are free lambdas,
// which could not reach protected members.
class UpdateBuilder : public testing::Test
{
  public:
    // The case tables below make their trees through these.
    QString old_tree() const { return dir_.filePath(QStringLiteral("old")); }
    QString new_tree() const { return dir_.filePath(QStringLiteral("new")); }
    QString output() const { return dir_.filePath(QStringLiteral("out/update.zip")); }
    void write_old(const QString& name, const QByteArray& bytes)
    {
        write_bytes(old_tree() + '/' + name, bytes);
    }
    void write_new(const QString& name, const QByteArray& bytes)
    {
        write_bytes(new_tree() + '/' + name, bytes);
    }

  protected:
    // Clears the report first, so after a second build in one test report_ holds the lines of that
    // run alone. An empty optional means there was nothing to pack; failures come out as
    // exceptions.
    std::optional<UpdatePackage> build()
    {
        report_.str({});
        QDir().mkpath(dir_.filePath(QStringLiteral("out")));
        return build_update_zip(old_tree(), new_tree(), signer_, report_, output());
    }

    // Lists the .part files beside the package. Both a finished and a failed build must leave this
    // empty.
    QStringList leftovers() const
    {
        return QDir(dir_.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.part")}, QDir::Files);
    }

    QTemporaryDir dir_;
    // One key for the whole test, so two builds in the same test are signed alike.
    PackageSigner signer_ = test::fresh_signer();
    std::ostringstream report_;
};

// An empty map in packed doubles as the expectation that no package is made at all, so a package
// without members cannot be expressed here.
struct TreeCase {
    const char* name;
    std::function<void(UpdateBuilder&)> make;
    std::map<std::string, std::string> packed; // empty: no package
};

class PackedFiles : public UpdateBuilder, public testing::WithParamInterface<TreeCase>
{
};

// Builds the trees of the case and compares the whole member map, so an extra member fails the
// test just as a missing or altered one does.
TEST_P(PackedFiles, AreTheNewAndChangedOnes)
{
    GetParam().make(*this);
    const std::optional<UpdatePackage> package = build();
    if (GetParam().packed.empty()) {
        EXPECT_FALSE(package);
        EXPECT_EQ(report_.str(), "没有需要更新的文件。\n");
        // With nothing to update, neither an empty archive nor a lone signature file may appear.
        EXPECT_FALSE(QFile::exists(output()));
        EXPECT_FALSE(QFile::exists(output() + ".sig"));
        return;
    }
    ASSERT_TRUE(package);
    EXPECT_EQ(members(output()), GetParam().packed);
}

// Shifts only the modification time. The file has to be open for setFileTime, and ReadWrite opens
// it without truncating, so the bytes stay as they were.
void set_mtime(const QString& path, int days_ago)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addDays(-days_ago), QFileDevice::FileModificationTime));
}

// The lambda at the end turns each case name into the test's suffix, so names must be unique and
// made of characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Trees, PackedFiles,
    testing::Values(TreeCase{"IdenticalTrees",
                             [](UpdateBuilder& b) {
                                 b.write_old("a.txt", "same");
                                 b.write_new("a.txt", "same");
                             },
                             {}},
                    TreeCase{"NoOldTree",
                             [](UpdateBuilder& b) {
                                 b.write_new("a.txt", "A");
                                 b.write_new("lib/b.so", "B");
                             },
                             {{"a.txt", "A"}, {"lib/b.so", "B"}}},
                    TreeCase{"NoNewTree", [](UpdateBuilder& b) { b.write_old("a.txt", "A"); }, {}},
                    TreeCase{"SameSizeOtherBytes",
                             [](UpdateBuilder& b) {
                                 // Both files are three bytes long and differ in the last one, so
                                 // comparing sizes alone would miss the change.
                                 b.write_old("a.txt", "abc");
                                 b.write_new("a.txt", "abd");
                             },
                             {{"a.txt", "abd"}}},
                    TreeCase{"SameBytesOtherTime",
                             [](UpdateBuilder& b) {
                                 b.write_old("a.txt", "same");
                                 b.write_new("a.txt", "same");
                                 // Thirty days apart but equal in content: the time must not make
                                 // a file count as changed.
                                 set_mtime(b.old_tree() + "/a.txt", 30);
                             },
                             {}},
                    TreeCase{"OnlyTheOldTreeHasIt",
                             [](UpdateBuilder& b) {
                                 // A file dropped from the new release leaves no trace in the
                                 // package, which can add and overwrite but not delete.
                                 b.write_old("gone.txt", "old");
                                 b.write_new("kept.txt", "new");
                             },
                             {{"kept.txt", "new"}}},
                    TreeCase{"AnEmptyNewFolderIsNotCarried",
                             [](UpdateBuilder& b) {
                                 b.write_new("a.txt", "A");
                                 // Only files become members, so a folder with nothing in it is
                                 // lost on the way.
                                 QDir().mkpath(b.new_tree() + "/empty/inner");
                             },
                             {{"a.txt", "A"}}},
                    TreeCase{"LetterCaseCounts",
                             [](UpdateBuilder& b) {
                                 // The old and new names differ only in case, so read.txt counts
                                 // as new although the bytes match. The case relies on a file
                                 // system that tells the two names apart.
                                 b.write_old("Read.txt", "same");
                                 b.write_new("read.txt", "same");
                             },
                             {{"read.txt", "same"}}},
                    TreeCase{"ZeroBytes",
                             [](UpdateBuilder& b) {
                                 // Two empty files are equal and stay out, while an empty file
                                 // that is new is still packed, with empty content.
                                 b.write_old("both.dat", "");
                                 b.write_new("both.dat", "");
                                 b.write_new("new.dat", "");
                             },
                             {{"new.dat", ""}}},
                    TreeCase{"HiddenFilesCount",
                             [](UpdateBuilder& b) { b.write_new(".hidden/.rc", "x"); },
                             {{".hidden/.rc", "x"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the returned package against the files on disk: the digest and signature must belong to
// the very bytes of the written archive, and the .sig file and the report must carry the same
// values.
TEST_F(UpdateBuilder, ReportsEachEntryAndThePublishedDigestAndSignature)
{
    write_old("orvantel", "old");
    write_new("orvantel", "new!");
    write_new("lib/sub/new.so", "library");
    const std::optional<UpdatePackage> package = build();
    ASSERT_TRUE(package);

    const QByteArray bytes = read_bytes(output());
    EXPECT_EQ(package->sha256, sha256_hex(bytes));
    EXPECT_TRUE(verify_package_signature(bytes, package->signature, signer_.public_key_base64()));
    // The signature file holds the same text as the returned package, closed by one newline.
    EXPECT_EQ(read_bytes(output() + ".sig"), package->signature.toLatin1() + '\n');
    // The root's own files come before those of its folders.
    EXPECT_EQ(package->entries, (QStringList{"orvantel", "lib/sub/new.so"}));
    // The report is compared as a whole, so any change of wording, order or blank lines in the
    // builder shows up here.
    EXPECT_EQ(report_.str(), "添加：orvantel\n添加：lib/sub/new.so\n\n更新包已生成：" +
                                 output().toStdString() + "\nSHA-256：" + package->sha256.toStdString() +
                                 "\n签名：" + package->signature.toStdString() +
                                 "\nPublic key (app/version update_public_key): " +
                                 signer_.public_key_base64().toStdString() + "\n");
    EXPECT_TRUE(leftovers().isEmpty());
}

// There is no old tree during the first two builds, so each packs everything in the new tree.
TEST_F(UpdateBuilder, ASecondRunReplacesThePackageUnlessNothingChanged)
{
    write_new("a.txt", "first");
    write_new("b.txt", "b");
    ASSERT_TRUE(build());
    // Removing b.txt between the runs shows that the archive is written afresh: had the second run
    // added to the first archive, b.txt would still be a member.
    QFile::remove(new_tree() + "/b.txt");
    write_new("a.txt", "second");
    ASSERT_TRUE(build());
    EXPECT_EQ(members(output()), (std::map<std::string, std::string>{{"a.txt", "second"}}));

    // Identical trees: the earlier package and its signature stay as they were.
    const QByteArray zip = read_bytes(output());
    const QByteArray sig = read_bytes(output() + ".sig");
    // Now the old tree matches the new one, so the third build finds nothing to pack and must
    // return before touching the output.
    write_old("a.txt", "second");
    EXPECT_FALSE(build());
    EXPECT_EQ(read_bytes(output()), zip);
    EXPECT_EQ(read_bytes(output() + ".sig"), sig);
}

// The spoil step runs after one good build, so there is always an earlier package that a failure
// could damage.
struct FailureCase {
    const char* name;
    std::function<void(UpdateBuilder&)> spoil;
};

class FailedBuild : public UpdateBuilder, public testing::WithParamInterface<FailureCase>
{
};

// Keeps the bytes of a good package and its signature, spoils the new build, and wants both files
// back byte for byte with no .part file beside them.
TEST_P(FailedBuild, LeavesTheEarlierPackageAndNoPartialOne)
{
    write_new("good.txt", "v1");
    ASSERT_TRUE(build());
    const QByteArray zip = read_bytes(output());
    const QByteArray sig = read_bytes(output() + ".sig");

    // The failing run has a real change to pack, so old and new output would differ if anything of
    // it reached the package.
    write_new("good.txt", "v2");
    GetParam().spoil(*this);
    // A failure must throw; an empty optional would read as nothing to update.
    EXPECT_THROW(build(), std::runtime_error);
    EXPECT_EQ(read_bytes(output()), zip);
    EXPECT_EQ(read_bytes(output() + ".sig"), sig);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    // build() emptied the report beforehand, so an entry line found here could only come from the
    // failed run. Entries may be announced only once the package stands.
    EXPECT_EQ(report_.str().find("添加："), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedBuild,
    testing::Values(
        // Found unreadable only while packing.
        FailureCase{"BrokenLinkInTheNewTree",
                    [](UpdateBuilder& b) {
                        std::filesystem::create_symlink("/nonexistent/target",
                                                        (b.new_tree() + "/zz_broken").toStdString());
                    }},
        // Unreadable already during the comparison.
        FailureCase{"BrokenLinkInBothTrees",
                    [](UpdateBuilder& b) {
                        for (const QString& tree : {b.old_tree(), b.new_tree()}) {
                            // This test has not created the old tree, so the folder must be made
                            // before a link can be placed in it; for the new tree the call changes
                            // nothing.
                            QDir().mkpath(tree);
                            std::filesystem::create_symlink("/nonexistent/target",
                                                            (tree + "/link").toStdString());
                        }
                    }},
        // Names the updater refuses are refused here before anything is written.
        FailureCase{"BackslashInAName", [](UpdateBuilder& b) { b.write_new("a\\..\\..\\evil.txt", "x"); }},
        FailureCase{"ColonInAName", [](UpdateBuilder& b) { b.write_new("c:evil.txt", "x"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Dots are judged by whole path segments: "..." and "a..b/c" pass because no segment is exactly
// "..", while "a/../../b" steps into a and then climbs out twice. Backslashes, drive letters,
// absolute paths and the empty name are refused as well.
TEST(PackageEntryName, OnlyRelativeNamesInsideTheFolderPass)
{
    for (const char* good : {"a.txt", "lib/b.so", "...", "a..b/c", "./a"})
        EXPECT_TRUE(is_safe_package_entry_name(QString::fromUtf8(good))) << good;
    for (const char* bad : {"", "/etc/passwd", "../a", "a/../../b", "..", "a\\b", "c:/x", "\\\\host\\share"})
        EXPECT_FALSE(is_safe_package_entry_name(QString::fromUtf8(bad))) << bad;
}

// outside.txt can be reached only through the link, so a count of two files proves that linked
// folders are not entered.
TEST(UpdateTreeWalk, OwnFilesBeforeSubfoldersAndLinkedFoldersNotWalked)
{
    QTemporaryDir dir;
    write_bytes(dir.filePath("root/sub/deep.txt"), "d");
    write_bytes(dir.filePath("root/top.txt"), "t");
    write_bytes(dir.filePath("elsewhere/outside.txt"), "o");
    std::filesystem::create_directory_symlink(dir.filePath("elsewhere").toStdString(),
                                              dir.filePath("root/linked").toStdString());
    const std::vector<TreeFile> files = get_all_files(dir.filePath("root"));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].relative, QStringLiteral("top.txt"));
    EXPECT_EQ(files[0].full, dir.filePath("root/top.txt"));
    EXPECT_EQ(files[1].relative, QStringLiteral("sub/deep.txt"));
    // A missing root, or a root that is itself a file, gives an empty list and no exception.
    EXPECT_TRUE(get_all_files(dir.filePath("missing")).empty());
    EXPECT_TRUE(get_all_files(dir.filePath("root/top.txt")).empty());

    // A relative root gives full paths relative to the working folder.
    const QString working = QDir::currentPath();
    // The working folder belongs to the whole process, so it is changed only around the one call.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const std::vector<TreeFile> relative = get_all_files(QStringLiteral("root"));
    // Put back before the next assertion, because a failing ASSERT leaves the test at once and
    // would strand later tests in a folder about to be deleted.
    QDir::setCurrent(working);
    ASSERT_EQ(relative.size(), 2u);
    EXPECT_EQ(relative[1].relative, QStringLiteral("sub/deep.txt"));
    EXPECT_EQ(relative[1].full, QStringLiteral("root/sub/deep.txt"));
}

TEST(UpdateHash, StreamsTheFileIntoLowerCaseHex)
{
    QTemporaryDir dir;
    // 24593 bytes: three full blocks of 8192 and a rest of 17, so the streamed digest must handle
    // a short last read and still equal the digest of the whole buffer.
    QByteArray big(3 * 8192 + 17, 'x');
    write_bytes(dir.filePath("big.bin"), big);
    EXPECT_EQ(hash_file(dir.filePath("big.bin")), sha256_hex(big));
    EXPECT_THROW(hash_file(dir.filePath("missing.bin")), std::runtime_error);
}

// Three different refusals with the same exception type: text that is no PEM at all, a well-formed
// private key of another kind, and a file that cannot be read.
TEST(PackageSigning, RefusesKeysThatAreNotEd25519PrivateKeys)
{
    EXPECT_THROW(PackageSigner::from_pem("not a key"), std::runtime_error);
    EXPECT_THROW(PackageSigner::from_pem(test::rsa_private_pem()), std::runtime_error);
    EXPECT_THROW(PackageSigner::from_pem_file(QStringLiteral("/nonexistent/key.pem")), std::runtime_error);
}

} // namespace
} // namespace orv::devtools
