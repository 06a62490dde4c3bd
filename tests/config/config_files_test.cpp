// The plain and encrypted configuration files: layout of the encrypted file,
// which file wins at load in each run mode, failure messages, and secrets.
#include "config/config_fixture.h"

#include "app_config/config_files.h"
#include "app_config/crypto.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using testing::StartsWith;

// Adds to the shared fixture a small document with non-ASCII text, and helpers to load with
// captured output and to read back the encrypted file.
class ConfigFiles : public ConfigFixture {
protected:
    const Json document = Json::parse(R"({"config": {"name": "中文", "n": 1}})");

    // Loads with the standard output captured.
    Json load(std::string& output)
    {
        // Failures are only printed while the call still returns a tree, so the captured text is
        // the one way to tell a failed load from an empty configuration.
        testing::internal::CaptureStdout();
        Json tree = loadConfig();
        output = testing::internal::GetCapturedStdout();
        return tree;
    }

    // Gives a text that is well formed but was made with another machine's key. The usual identity
    // is restored before returning, so later calls in the test use their own key again.
    QString foreign_encryption(const Json& doc)
    {
        set_identity("another-machine");
        const QString text = encrypt_config(doc);
        set_identity(IDENTITY);
        return text;
    }

    // The encrypted file holds Base64, which is plain ASCII, so reading it as Latin-1 loses
    // nothing.
    Json decrypt_file() { return decrypt_config(QString::fromLatin1(read_file(CONFIG_ENCRYPTED_FILE))); }
};

TEST_F(ConfigFiles, EncryptedTextMatchesTheFileLayout)
{
    // AES-256-CBC, key SHA-256("machine-one"), IV its first 16 bytes, PKCS#7, Base64,
    // over the compact document with Chinese kept; made independently with openssl enc.
    EXPECT_EQ(encrypt_config(document),
              QStringLiteral("UX0vokEhQudRArOLelcvaTMW+Ac2UEsbd4KJ8Zq5c0ShSwNotSNJSbFl+hrNhC/o"));
    EXPECT_EQ(get_encryption_key(), crypto::sha256("machine-one"));
    // The IV is part of the key hash and not random, which is why the same document always
    // encrypts to the same text on one machine.
    EXPECT_EQ(get_encryption_iv(), crypto::sha256("machine-one").left(16));
}

TEST_F(ConfigFiles, RoundTripKeepsChineseAsUtf8AndIsDeterministic)
{
    const QString first = encrypt_config(document);
    EXPECT_EQ(first, encrypt_config(document));
    EXPECT_EQ(decrypt_config(first), document);

    const QByteArray key = get_encryption_key();
    // Decrypts step by step with the basic functions instead of decrypt_config, to see the exact
    // bytes that were encrypted, including the spaces after colons and commas and the unescaped
    // Chinese.
    const QByteArray plain = crypto::pkcs7_unpad(
        crypto::aes_cbc_decrypt(key, key.left(16), QByteArray::fromBase64(first.toLatin1())));
    EXPECT_EQ(plain, QByteArray(R"({"config": {"name": "中文", "n": 1}})"));
}

TEST_F(ConfigFiles, WrappedOrLineEndedTextStillDecrypts)
{
    // Line breaks at the end or in the middle must be ignored, as an editor or a transfer may add
    // them to Base64 text.
    const QString text = encrypt_config(document);
    EXPECT_EQ(decrypt_config(text + QStringLiteral("\r\n")), document);
    EXPECT_EQ(decrypt_config(text.left(10) + QStringLiteral("\n") + text.mid(10)), document);
}

TEST_F(ConfigFiles, UndecryptableTextGivesEmptyMapAndMessage)
{
    const QString text = encrypt_config(document);
    // In order: nothing at all, a text cut by four Base64 characters and so no longer whole
    // 16-byte blocks, another machine's text, one too short for a block, and a good text followed
    // by a character outside Base64.
    const QString damaged[] = {QString(), text.left(text.size() - 4), foreign_encryption(document),
                               QStringLiteral("abc"), text + QStringLiteral("é")};
    for (const QString& input : damaged) {
        testing::internal::CaptureStdout();
        // Each failure gives an empty object and a message instead of an exception, so callers
        // need no handler.
        EXPECT_EQ(decrypt_config(input), Json::object());
        EXPECT_THAT(testing::internal::GetCapturedStdout(), StartsWith("解密配置文件失败: "));
    }
}

TEST_F(ConfigFiles, WithoutMachineIdentitySaveKeepsFileAndLoadFallsBack)
{
    set_production(true);
    ASSERT_TRUE(save_encrypted_config(document));
    // Kept to prove that the failed save below does not truncate or replace the file.
    const QByteArray before = read_file(CONFIG_ENCRYPTED_FILE);

    MachineIdQuery nowhere;
    // An unknown system type yields no machine identity, and without one no key can be derived.
    nowhere.os_type = QStringLiteral("Plan9");
    set_machine_id_query(nowhere);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(save_encrypted_config(Json{{"config", {{"other", 2}}}}));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), StartsWith("保存加密配置文件失败: "));
    EXPECT_EQ(read_file(CONFIG_ENCRYPTED_FILE), before);

    std::string output;
    // The file is intact but cannot be decrypted without the identity, and there is no plain file
    // to fall back on.
    EXPECT_EQ(load(output), Json::object());
    EXPECT_THAT(output, StartsWith("解密配置文件失败: "));
}

// A readable encrypted file wins even over a plain file written later, and the plain file is
// neither merged nor deleted.
TEST_F(ConfigFiles, ProductionPrefersDecryptableEncryptedFile)
{
    set_production(true);
    save_encrypted_config(document);
    write_plain(Json::parse(R"({"config": {"name": "newer plain"}})"));
    const QByteArray plain_before = read_file(CONFIG_FILE);

    std::string output;
    EXPECT_EQ(load(output), document["config"]);
    EXPECT_EQ(output, "");
    EXPECT_EQ(read_file(CONFIG_FILE), plain_before);
}

// When the encrypted file belongs to another machine, the plain file is loaded, encrypted again
// with this machine's key and then removed. The failed first attempt still prints its message.
TEST_F(ConfigFiles, ProductionConvertsPlainFileWhenEncryptedFileIsForeign)
{
    set_production(true);
    write_file(CONFIG_ENCRYPTED_FILE, foreign_encryption(Json{{"config", {{"x", 1}}}}).toLatin1());
    write_plain(document);

    std::string output;
    EXPECT_EQ(load(output), document["config"]);
    EXPECT_THAT(output, StartsWith("解密配置文件失败: "));
    EXPECT_FALSE(QFile::exists(CONFIG_FILE));
    EXPECT_EQ(decrypt_file(), document);
}

// An empty encrypted file is treated like an undecryptable one. With no plain file to convert, the
// encrypted file must stay byte for byte as it was.
TEST_F(ConfigFiles, ProductionWithForeignOrEmptyEncryptedFileAndNoPlainFileLoadsNothing)
{
    set_production(true);
    for (const QByteArray& content : {foreign_encryption(document).toLatin1(), QByteArray()}) {
        write_file(CONFIG_ENCRYPTED_FILE, content);
        std::string output;
        EXPECT_EQ(load(output), Json::object());
        EXPECT_THAT(output, StartsWith("解密配置文件失败: "));
        EXPECT_EQ(read_file(CONFIG_ENCRYPTED_FILE), content);
    }
}

// Falling back depends on whether the decrypted document is empty, not the tree inside it. An
// empty document counts as a failed decryption, while a document whose config member is empty is a
// valid answer.
TEST_F(ConfigFiles, ProductionEmptyDocumentFallsBackButEmptyTreeDoesNot)
{
    set_production(true);
    write_plain(document);

    save_encrypted_config(Json::object());
    std::string output;
    EXPECT_EQ(load(output), document["config"]);
    EXPECT_FALSE(QFile::exists(CONFIG_FILE));

    // The first load removed the plain file, so it is written again to show that the second load
    // leaves it alone.
    write_plain(document);
    save_encrypted_config(Json{{"config", Json::object()}});
    EXPECT_EQ(load(output), Json::object());
    EXPECT_TRUE(QFile::exists(CONFIG_FILE));
}

// Bytes that are not valid UTF-8 fail while the file is being read, before decryption. This gives
// the general load message and ends the load, so the usable plain file is neither read nor
// converted.
TEST_F(ConfigFiles, ProductionEncryptedFileThatIsNotUtf8StopsTheLoad)
{
    set_production(true);
    write_file(CONFIG_ENCRYPTED_FILE, "\xff\xfe\xfd");
    write_plain(document);
    std::string output;
    EXPECT_EQ(load(output), Json::object());
    EXPECT_THAT(output, StartsWith("加载配置文件失败: "));
    EXPECT_TRUE(QFile::exists(CONFIG_FILE));
}

// A missing config member counts as an empty tree. The conversion stores only that member, so
// other top-level entries such as other do not survive it.
TEST_F(ConfigFiles, ProductionPlainFileWithoutConfigMemberGivesEmptyTree)
{
    set_production(true);
    write_plain(Json{{"other", 1}});
    std::string output;
    EXPECT_EQ(load(output), Json::object());
    EXPECT_FALSE(QFile::exists(CONFIG_FILE));
    EXPECT_EQ(decrypt_file(), Json({{"config", Json::object()}}));
}

// Outside production the encrypted file is not consulted, so its invalid content causes no
// message. After loading, it is overwritten with the plain document, which itself stays in place.
TEST_F(ConfigFiles, DevelopmentReadsPlainFileAndMirrorsIt)
{
    write_file(CONFIG_ENCRYPTED_FILE, "not even base64 !!!");
    write_plain(document);
    std::string output;
    EXPECT_EQ(load(output), document["config"]);
    EXPECT_EQ(output, "");
    EXPECT_TRUE(QFile::exists(CONFIG_FILE));
    EXPECT_EQ(decrypt_file(), document);
}

// The four contents are cut-off JSON, a leading byte order mark, a top level that is no object,
// and a config member that is no object. Each is refused without changing the plain file or
// creating an encrypted one.
TEST_F(ConfigFiles, BadPlainFileIsReportedAndNothingChanges)
{
    for (const QByteArray& bad : {QByteArray("{\"config\": "), QByteArray("\xEF\xBB\xBF{\"config\": {}}"),
                                  QByteArray("[1, 2]"), QByteArray("{\"config\": 5}")}) {
        write_file(CONFIG_FILE, bad);
        std::string output;
        EXPECT_EQ(load(output), Json::object()) << bad.toStdString();
        EXPECT_THAT(output, StartsWith("加载配置文件失败: "));
        EXPECT_EQ(read_file(CONFIG_FILE), bad);
        EXPECT_FALSE(QFile::exists(CONFIG_ENCRYPTED_FILE));
    }
}

// Having no files is a normal first start, not an error, so nothing may be printed.
TEST_F(ConfigFiles, NoFilesLoadEmptyTreeSilently)
{
    std::string output;
    EXPECT_EQ(load(output), Json::object());
    EXPECT_EQ(output, "");
}

// The plain file omits the secret members and the encrypted file keeps them, so a development load
// has to combine both to return the full tree.
TEST_F(ConfigFiles, PlainFileNeverHoldsSecretsYetDevelopmentLoadKeepsThem)
{
    const Json tree = Json::parse(R"({"app": {"profile": {"email": "a@b.c", "password": "s3cret"},
                                              "security": {"token_key": "k"}},
                                      "headless": {"workers": 2,
                                                   "callers": [{"name": "crm", "api_key": "key-crm",
                                                                "callback_secret": "hook-secret"}]}})");
    // Both files are needed: without the encrypted one the load would have no source for the
    // members left out here.
    save_plain_config(Json{{"config", tree}});
    save_encrypted_config(Json{{"config", tree}});
    // For token_key the member name is searched, since its one-letter value could occur in other
    // text.
    for (const char* secret : {"s3cret", "token_key", "key-crm", "hook-secret"})
        EXPECT_FALSE(read_file(CONFIG_FILE).contains(secret)) << secret;
    EXPECT_TRUE(read_file(CONFIG_FILE).contains("workers"));

    std::string output;
    const Json loaded = load(output);
    EXPECT_EQ(loaded, tree);
    // Loading rewrites the encrypted file, so this makes sure the mirror was made from the
    // combined tree and not from the reduced plain file.
    EXPECT_EQ(decrypt_file()["config"], tree);
}

// JSON has no binary type, so this save must throw. It has to do so before the target is touched,
// which is what the comparison with the earlier bytes shows.
TEST_F(ConfigFiles, UnserialisablePlainSaveLeavesPreviousFile)
{
    write_plain(document);
    const QByteArray before = read_file(CONFIG_FILE);
    EXPECT_THROW(save_plain_config(Json{{"config", {{"blob", Json::binary({1})}}}}), std::exception);
    EXPECT_EQ(read_file(CONFIG_FILE), before);
}

} // namespace
} // namespace orv::test
