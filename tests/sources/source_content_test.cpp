// The built-in sources documents: the six paths in their order, each
// deciphered under the shipped settings into the document it was made from,
// and every way a document can fail to decipher.
#include "data/source_manager/source_content.h"

#include "app_config/config_store.h"
#include "app_config/crypto.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv::test
{
namespace
{

// The open is checked with EXPECT because the fatal ASSERT form works only in functions returning
// void. If the file can't be opened, the text is empty and the parse throws, which ends the test.
Json read_json(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return Json::parse(file.readAll().toStdString());
}

// Installs the shipped general settings before each test and clears the configuration after it.
// The configuration is shared by the process, so a test that changes the settings would otherwise
// affect later ones.
class SourceContentTest : public ::testing::Test
{
  protected:
    void SetUp() override { use_general(shipped()["config"]["app"]["general"]); }
    void TearDown() override { replace_config(Json::object()); }

    // The shipped file keeps its settings under an outer "config" key, which callers step through.
    // The live configuration starts directly at "app".
    static Json shipped() { return read_json(QStringLiteral(ORV_PACKAGE_DIR "/conf/config.json")); }

    // Replaces the whole configuration, not just this section. A key missing from general is
    // therefore really absent afterwards.
    static void use_general(const Json& general)
    {
        Json tree = Json::object();
        tree["app"]["general"] = general;
        replace_config(tree);
    }

    // A document enciphered as the build does it, from raw bytes.
    static QByteArray encoded(const QByteArray& plain)
    {
        // Takes the settings from the shipped file and not from the live configuration, so the
        // result doesn't depend on what a test has installed. The key is the SHA-256 digest of the
        // passphrase, while the IV is used as it stands.
        const Json general = shipped()["config"]["app"]["general"];
        return crypto::aes_cbc_encrypt(
                   crypto::sha256(
                       QByteArray::fromStdString(general["source_content_passphrase"].get<std::string>())),
                   QByteArray::fromStdString(general["source_content_iv"].get<std::string>()), plain)
            .toBase64();
    }
};

TEST_F(SourceContentTest, SixDocumentsDecipherIntoTheirPlainSources)
{
    const QString content = QStringLiteral(ORV_PACKAGE_DIR "/data/source_manager/content/");
    const QString themes = QStringLiteral(ORV_PACKAGE_DIR "/resources/format/themes/");
    // The order matters, since the documents are compared by index. The English and Chinese
    // versions of a beautify document are both made from the same theme file.
    const std::vector<std::pair<QString, QString>> expected{
        {"agent/commands.en.json", content + "agent/commands.en.json"},
        {"agent/commands.zh_CN.json", content + "agent/commands.zh_CN.json"},
        {"format/beautify.en.json", themes + "beautify_sheet_format.json"},
        {"format/beautify.zh_CN.json", themes + "beautify_sheet_format.json"},
        {"format/beautify.chart.zh_CN.json", themes + "beautify_chart_format.json"},
        {"format/beautify.chart.en.json", themes + "beautify_chart_format.json"},
    };
    const auto& sources = source_content::sources();
    // A fatal check, because the loop below indexes sources by the length of expected and would
    // read past the end of a shorter list.
    ASSERT_EQ(sources.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sources[i].first, expected[i].first);
        EXPECT_EQ(source_content::_decrypt_json(sources[i].second), read_json(expected[i].second))
            << expected[i].first.toStdString();
    }
    // The command lists are tables of categories that the matcher loads.
    for (const Json& list : source_content::_decrypt_json(sources[1].second))
        for (const Json& command : list) {
            EXPECT_TRUE(command["name"].is_string() && command["text"].is_string());
            EXPECT_TRUE(command["keywords"].is_array());
        }
}

TEST_F(SourceContentTest, EveryBrokenStepFailsTheCall)
{
    // The intact document goes first. It proves that encoded produces what _decrypt_json accepts,
    // so the failures below come from the damage and not from the helper.
    const QByteArray good = encoded(R"({"a": 1})");
    EXPECT_EQ(source_content::_decrypt_json(good), (Json{{"a", 1}}));
    // Each entry is meant to pass the steps before the one it names. Ten bytes are valid Base64
    // but no multiple of the 16-byte block, and the bytes ff fe decipher well but can't occur in
    // UTF-8. For the padding case the Base64 is undone and redone so that the cut at 32 falls
    // between cipher blocks.
    const std::vector<std::pair<const char*, QByteArray>> broken{
        {"not Base64", "not*base64!"},
        {"length not a block multiple", QByteArray("0123456789").toBase64()},
        {"not UTF-8", encoded("\"\xff\xfe\"")},
        {"not JSON", encoded("{\"a\": ")},
        // Two whole blocks of a three-block text: the second ends in text, not padding.
        {"wrong padding", QByteArray::fromBase64(encoded(R"({"text": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})"))
                              .left(32)
                              .toBase64()},
    };
    for (const auto& [what, text] : broken)
        EXPECT_ANY_THROW(source_content::_decrypt_json(text)) << what;
}

TEST_F(SourceContentTest, DocumentsDecipherOnlyUnderThePairTheyWereMadeWith)
{
    Json general = shipped()["config"]["app"]["general"];
    general["source_content_passphrase"] = "Another+passphrase+of+32+chars!!";
    use_general(general);
    // Any exception will do here: a wrong key yields garbage, and which step notices it first,
    // padding, UTF-8 or JSON, depends on the bytes.
    EXPECT_ANY_THROW(source_content::_decrypt_json(source_content::sources()[0].second));
    // Erasing the IV tests a missing setting instead of a wrong one, and this has to be reported
    // as a runtime_error.
    general.erase("source_content_iv");
    use_general(general);
    EXPECT_THROW(source_content::_decrypt_json(source_content::sources()[0].second), std::runtime_error);
}

} // namespace
} // namespace orv::test
