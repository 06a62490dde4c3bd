// The login token file: Fernet sealing compatible with the published format,
// the file's form, the installation key kept in the configuration, and damaged
// files reported without losing them.
#include "config/config_fixture.h"

#include "app_config/config_files.h"
#include "app_config/config_keys.h"
#include "tool/utility/token_file.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace orv::test {
namespace {

// The published Fernet example: "hello" sealed on 1985-10-26 under this key.
constexpr const char* VECTOR_KEY = "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4=";
// Fixed input that this code did not seal itself, so a mistake made alike in sealing and opening
// would still show.
constexpr const char* VECTOR_TOKEN =
    "gAAAAAAdwJ6wAAECAwQFBgcICQoLDA0ODy021cpGVWKZ_eEwCGM4BLLF_5CV9dOPmrhuVUPgJobwOz7JcbmrR64jVmpU4IwqDA==";

class TokenFile : public ConfigFixture {
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        use_key(VECTOR_KEY);
    }

    // Replaces the whole configuration tree, so the key is the sole entry afterwards and other
    // settings are gone.
    static void use_key(const char* key)
    {
        replace_config(Json::object());
        setConfig(keys::TOKEN_KEY.key, keys::TOKEN_KEY.category, key);
    }
};

TEST_F(TokenFile, MissingFileIsAnOrdinaryOutcome)
{
    // Absence is told apart from damage: no file gives an empty optional, while an unreadable one
    // throws.
    EXPECT_EQ(load_token(), std::nullopt);
    EXPECT_NO_THROW(del_token());
}

TEST_F(TokenFile, SavedTokensLoadUnchanged)
{
    // The empty token must come back as an optional that holds an empty string, not as an empty
    // optional.
    for (const QString& token : {QStringLiteral("eyJhbGciOi.abc"), QString(), QStringLiteral("令牌✓")}) {
        save_token(token);
        const std::optional<QString> loaded = load_token();
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(*loaded, token);
    }
    del_token();
    EXPECT_FALSE(QFile::exists(TOKEN_FILE));
}

TEST_F(TokenFile, FileIsOneAsciiLineInTheWritersDefaultForm)
{
    save_token(QStringLiteral("abc"));
    const QByteArray first = read_file(TOKEN_FILE);
    // A Fernet token begins with the byte 0x80 and a 64-bit big-endian time whose top bits are
    // still zero, which base64 turns into gAAAAA.
    EXPECT_TRUE(first.startsWith("{\"token\": \"gAAAAA"));
    EXPECT_TRUE(first.endsWith("\"}"));
    EXPECT_FALSE(first.contains('\n'));
    for (char c : first)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);

    save_token(QStringLiteral("abc"));
    // Sealing uses a fresh random IV, so saving the same token twice gives different bytes.
    EXPECT_NE(read_file(TOKEN_FILE), first);
    EXPECT_EQ(load_token(), QStringLiteral("abc"));
}

TEST_F(TokenFile, PublishedTokenOpensWithoutAgeLimit)
{
    EXPECT_EQ(decrypt_token(QString::fromLatin1(VECTOR_TOKEN)), QStringLiteral("hello"));
    // The extra "saved" member must be ignored.
    write_file(TOKEN_FILE, QByteArray("{\"token\": \"") + VECTOR_TOKEN + "\", \"saved\": 1}");
    EXPECT_EQ(load_token(), QStringLiteral("hello"));
}

TEST_F(TokenFile, ForeignOrAlteredTokenIsInvalidAndTheFileStays)
{
    save_token(QStringLiteral("abc"));
    const QByteArray saved = read_file(TOKEN_FILE);

    use_key("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    EXPECT_THROW(load_token(), InvalidToken);
    EXPECT_EQ(read_file(TOKEN_FILE), saved);

    use_key(VECTOR_KEY);
    QByteArray altered = saved;
    // Character 30 of the token starts at bit 180, in byte 22. The version takes byte 0, the time
    // bytes 1 to 8 and the IV bytes 9 to 24, so the change hits the IV and must be caught by the
    // signature. Swapping A and B keeps the base64 valid.
    const qsizetype at = altered.indexOf("gAAAAA") + 30;
    altered[at] = altered[at] == 'A' ? 'B' : 'A';
    write_file(TOKEN_FILE, altered);
    EXPECT_THROW(load_token(), InvalidToken);
    EXPECT_EQ(read_file(TOKEN_FILE), altered);
}

TEST_F(TokenFile, DamagedFilesAreReportedAndKept)
{
    for (const QByteArray& damaged :
         {QByteArray("{\"token\": \"gAAA"), QByteArray("[1]"), QByteArray("{\"other\": \"x\"}"),
          QByteArray("{\"token\": 5}"), QByteArray("{\"token\": \"not a token\"}")}) {
        write_file(TOKEN_FILE, damaged);
        // Covers cut-off JSON, a non-object, a missing token, a non-string token and text that is
        // not sealed; what is thrown must derive from std::runtime_error.
        EXPECT_THROW(load_token(), std::runtime_error) << damaged.toStdString();
        EXPECT_EQ(read_file(TOKEN_FILE), damaged);
    }
}

TEST_F(TokenFile, InstallationKeyIsMadeOnceAndKeptOutOfThePlainFile)
{
    // This tree has no key, so save_token has to make one and store it.
    replace_config(Json{{"file", {{"tmp_folder", "tmp"}}}});
    save_token(QStringLiteral("abc"));
    const Json key = getConfig(keys::TOKEN_KEY.key, keys::TOKEN_KEY.category);
    ASSERT_TRUE(key.is_string());
    // 32 key bytes in padded base64 take 11 groups of 4 characters, 44 in all.
    EXPECT_EQ(key.get<std::string>().size(), 44u);

    // Saved at once: the next run (a fresh load) opens the same file.
    replace_config(loadConfig());
    EXPECT_EQ(load_token(), QStringLiteral("abc"));
    EXPECT_FALSE(read_file(CONFIG_FILE).contains(key.get<std::string>().c_str()));
}

TEST_F(TokenFile, MalformedInstallationKeyIsReplaced)
{
    // Too short to decode to 32 bytes, so saving must store a new key before it seals.
    use_key("short");
    save_token(QStringLiteral("abc"));
    EXPECT_NE(getConfig(keys::TOKEN_KEY.key, keys::TOKEN_KEY.category), "short");
    EXPECT_EQ(load_token(), QStringLiteral("abc"));
}

TEST_F(TokenFile, ConcurrentSavesAndLoadsNeverSeeAPartialFile)
{
    // Four threads make 25 rounds each on one file, 100 saves and 100 loads. A load may return
    // another thread's token, so the prefix alone is checked.
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 25; ++i) {
                // An exception leaving a std::thread function ends the program, so it is counted
                // as a failure instead.
                try {
                    save_token(QStringLiteral("token-%1").arg(t));
                    const std::optional<QString> loaded = load_token();
                    if (!loaded || !loaded->startsWith(QStringLiteral("token-")))
                        ++failures;
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace orv::test
