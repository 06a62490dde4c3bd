// The developer's console utilities: VBA re-wrapping, the import-time report,
// Argon2 hashes, configuration decryption under a typed key, SVG data URIs.
#include "app_config/crypto.h"
#include "tool/devtools/config_decryption.h"
#include "tool/devtools/import_time_report.h"
#include "tool/devtools/password_hash.h"
#include "tool/devtools/svg_data_uri.h"
#include "tool/devtools/vba_code_tools.h"
#include "tool/utility/python_json.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace orv::devtools
{
namespace
{

// Runs the console utilities on small inputs and compares what they return with what they print.
// The utilities that print take a stream, so a test hands in a string stream and can also show
// that a failure printed nothing, or only its message. Those that read files get them from a
// temporary directory through write_temp, or from the fixture log. Failures differ by tool: some
// throw, decryption prints a message and returns an empty map, and key parsing returns no value.
QString write_temp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    // The file is closed when this object goes out of scope, so the bytes are on disk before the
    // caller uses the path.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(VbaCode, RewrapsTheExampleIntoSevenLines)
{
    std::ostringstream out;
    format_vba_code(QStringLiteral("Sub Demo()\n\tx = Array(1, 2): y = 3\nEnd Sub"), out);
    // Blanks, tabs and line feeds are dropped, and a new line starts after each bracket, comma and
    // colon. The old line ends do not survive, which is why y=3 and EndSub share the last line.
    EXPECT_EQ(out.str(), "SubDemo(\n)\nx=Array(\n1,\n2)\n:\ny=3EndSub\n");
}

TEST(VbaCode, AWindowsLineEndKeepsItsCarriageReturn)
{
    // Only the line feed is removed. The result has no line end of its own; the one at the end of
    // the printed form comes from format_vba_code.
    EXPECT_EQ(rewrap_vba_code(QStringLiteral("a\r\nb")), QStringLiteral("a\rb"));
}

struct AnswerCase {
    // Becomes the suffix of the test's name, so it may hold only letters and digits, as GoogleTest
    // requires.
    const char* name;
    Json answer;
    const char* printed; // nullptr: an error and nothing printed
};

class VbaAnswer : public testing::TestWithParam<AnswerCase>
{
};

TEST_P(VbaAnswer, PrintsTheCodeOrNothing)
{
    std::ostringstream out;
    if (GetParam().printed) {
        get_vba_code(GetParam().answer, out);
        EXPECT_EQ(out.str(), GetParam().printed);
    } else {
        EXPECT_THROW(get_vba_code(GetParam().answer, out), std::invalid_argument);
        // The answer is checked before anything is written, so a refused one leaves the stream
        // empty.
        EXPECT_EQ(out.str(), "");
    }
}

// The code is looked for inside "result" when there is one, otherwise at the top level. With
// "outer" at the top and "inner" in the result, "inner" is printed. A line end is added to the
// code.
INSTANTIATE_TEST_SUITE_P(
    Answers, VbaAnswer,
    testing::Values(AnswerCase{"WholeAnswer", Json{{"result", {{"codes", "Sub A()\nEnd Sub"}}}},
                               "Sub A()\nEnd Sub\n"},
                    AnswerCase{"InnerResult", Json{{"codes", "Sub B()"}}, "Sub B()\n"},
                    AnswerCase{"ResultWinsOverCodes",
                               Json{{"codes", "outer"}, {"result", {{"codes", "inner"}}}}, "inner\n"},
                    AnswerCase{"NoCodes", Json{{"result", {{"type", "vba"}}}}, nullptr},
                    AnswerCase{"NotAMap", Json::array({1}), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImportTime, ParsesSortsAndReportsTheFixtureLog)
{
    const ImportLog log = parse_import_log(QStringLiteral(ORV_TEST_DATA_DIR "/devtools/import_log.txt"));
    // The sum of the self times below: 120 + 80 + 80 + 80 + 30 + 20 = 410 microseconds, reported
    // as 0.41 ms.
    EXPECT_EQ(log.total_self_time, 410);
    // Equal self times: the larger cumulative first; equal pairs: the later name first.
    const std::vector<ModuleTime> expected{{120, 500, "app_config"},    {80, 1200, "json"},
                                           {80, 900, "zlib"},           {80, 900, "requests.adapters"},
                                           {30, 30, "encodings.utf_8"}, {20, 20, "indented_whole_line"}};
    EXPECT_EQ(log.module_times, expected);

    std::ostringstream out;
    analyze_import_time(out, QStringLiteral(ORV_TEST_DATA_DIR "/devtools/import_log.txt"));
    // Numbers are right-aligned to the width of their headings, 10 characters for the self time
    // and 15 for the cumulative time.
    EXPECT_EQ(out.str(), "\nTotal import self-time: 0.41 ms\n\n"
                         " Self [us] | Cumulative [us] | Module\n" +
                             std::string(50, '-') +
                             "\n"
                             "       120 |             500 | app_config\n"
                             "        80 |            1200 | json\n"
                             "        80 |             900 | zlib\n"
                             "        80 |             900 | requests.adapters\n"
                             "        30 |              30 | encodings.utf_8\n"
                             "        20 |              20 | indented_whole_line\n");
}

TEST(ImportTime, ALogWithoutRecordsReportsZeroAndNoRows)
{
    QTemporaryDir dir;
    // The second line has the right prefix but no numbers; it is passed over like any other text
    // and does not raise an error.
    const QString path = write_temp(dir, QStringLiteral("log.txt"), "nothing here\nimport time: x | y | z\n");
    const ImportLog log = parse_import_log(path);
    EXPECT_EQ(log.total_self_time, 0);
    EXPECT_TRUE(log.module_times.empty());
    std::ostringstream out;
    analyze_import_time(out, path);
    EXPECT_EQ(out.str(), "\nTotal import self-time: 0.00 ms\n\n Self [us] | Cumulative [us] | Module\n" +
                             std::string(50, '-') + "\n");
}

TEST(ImportTime, ShowsOnlyTheTwentyLargestAndMicrosecondsAsMilliseconds)
{
    QTemporaryDir dir;
    QByteArray text;
    for (int i = 1; i <= 25; ++i)
        text += "import time: " + QByteArray::number(i * 10) + " | 1 | m" + QByteArray::number(i) + "\n";
    const QString path = write_temp(dir, QStringLiteral("log.txt"), text);
    std::ostringstream out;
    analyze_import_time(out, path);
    const std::string report = out.str();
    // The total covers all 25 modules, not just those shown: 10 + 20 + ... + 250 = 3250
    // microseconds.
    EXPECT_NE(report.find("Total import self-time: 3.25 ms"), std::string::npos);
    EXPECT_NE(report.find("| m25\n"), std::string::npos);
    EXPECT_NE(report.find("| m6\n"), std::string::npos);
    // m25 down to m6 make up the twenty rows. The bar and blank in the searched text keep m15 and
    // m25 from matching.
    EXPECT_EQ(report.find("| m5\n"), std::string::npos);
    // Five line ends come before the rows: the blank first line, the total, another blank line,
    // the headings and the rule.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 5 + 20);
}

TEST(ImportTime, AMissingLogIsAnErrorThatSaysWhereItLooked)
{
    EXPECT_THROW(parse_import_log(QStringLiteral("/nonexistent/import_log.txt")), std::runtime_error);
    const QString usual = default_import_log_path();
    EXPECT_TRUE(QDir::isAbsolutePath(usual)) << usual.toStdString();
    EXPECT_FALSE(usual.contains(QStringLiteral(".."))) << usual.toStdString();
    EXPECT_TRUE(usual.endsWith(QStringLiteral("/tmp/import_log.txt")));
}

TEST(PasswordHash, TwoSaltsTwoTextsBothVerify)
{
    std::ostringstream out;
    // The password is hashed twice with different salts; one hash is printed and the other
    // returned. They differ as texts, yet either one verifies the same password.
    const QString returned = reset_password(QStringLiteral("s3cret pass"), out);
    const QString printed = QString::fromStdString(out.str()).trimmed();
    EXPECT_TRUE(printed.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_NE(printed, returned);
    for (const QString& hash : {printed, returned}) {
        EXPECT_TRUE(verify_password(hash, QStringLiteral("s3cret pass")));
        EXPECT_FALSE(verify_password(hash, QStringLiteral("s3cret pasS")));
    }
    // A text that is no hash counts as a failed check and does not throw.
    EXPECT_FALSE(verify_password(QStringLiteral("not a hash"), QStringLiteral("s3cret pass")));
}

class ConfigDecryption : public testing::Test
{
  protected:
    // SHA-256 turns the phrase into 32 bytes, the length of an AES-256 key, and gives the same key
    // on each run.
    const QByteArray key = crypto::sha256("developer's machine");
    // Builds the text that decrypt_config expects: the document as JSON, encrypted with AES-CBC,
    // then Base64. The first 16 bytes of the key serve as the initialization vector, so the text
    // carries none and both sides must derive it the same way.
    QString encrypted(const Json& document) const
    {
        return QString::fromLatin1(
            crypto::aes_cbc_encrypt(key, key.left(16), QByteArray::fromStdString(json_dumps(document)))
                .toBase64());
    }
};

TEST_F(ConfigDecryption, TheRightKeyGivesTheWholeDocument)
{
    const Json document{{"config", {{"app", {{"profile", {{"username", "alice"}}}}}}}};
    std::ostringstream out;
    EXPECT_EQ(decrypt_config(encrypted(document), key, out), document);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ConfigDecryption, EveryFailureIsTheMessageAndAnEmptyMap)
{
    const QByteArray other = crypto::sha256("another machine");
    // In order: a wrong key, an empty text, a text that is not Base64, and a key of 16 bytes where
    // 32 are needed.
    const struct {
        QString text;
        QByteArray key;
    } cases[] = {{encrypted(Json{{"config", Json::object()}}), other},
                 {QString(), key},
                 {QStringLiteral("!!!not base64 at all"), key},
                 {encrypted(Json{{"a", 1}}), key.left(16)}};
    for (const auto& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(decrypt_config(c.text, c.key, out), Json::object()) << c.text.toStdString();
        // rfind with position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(out.str().rfind("解密配置文件失败: ", 0), 0u) << out.str();
        // The key is never part of what is printed.
        EXPECT_EQ(out.str().find(c.key.toHex().toStdString()), std::string::npos);
    }
}

TEST(TypedKey, HexOrBase64OfThirtyTwoBytes)
{
    const QByteArray key = crypto::sha256("k");
    EXPECT_EQ(parse_typed_key(QString::fromLatin1(key.toHex())), key);
    // Upper-case digits and trailing blanks are accepted.
    EXPECT_EQ(parse_typed_key(QString::fromLatin1(key.toHex().toUpper()) + QStringLiteral("  ")), key);
    EXPECT_EQ(parse_typed_key(QString::fromLatin1(key.toBase64())), key);
    // 16 bytes give 32 hex digits. Those are also valid Base64 characters, but would decode to 24
    // bytes, so neither reading reaches 32.
    EXPECT_EQ(parse_typed_key(QString::fromLatin1(key.left(16).toHex())), std::nullopt);
    EXPECT_EQ(parse_typed_key(QString::fromLatin1(key.left(16).toBase64())), std::nullopt);
    EXPECT_EQ(parse_typed_key(QStringLiteral("machine-name")), std::nullopt);
    EXPECT_EQ(parse_typed_key(QString()), std::nullopt);
}

TEST(SvgDataUri, EncodesTheWholeFile)
{
    QTemporaryDir dir;
    // An empty file is no error: the URI is then the bare prefix.
    EXPECT_EQ(svg_to_base64(write_temp(dir, QStringLiteral("empty.svg"), {})),
              QStringLiteral("data:image/svg+xml;base64,"));
    // The line end at the end belongs to the file and must be encoded too; trimming the text would
    // change the result.
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
    EXPECT_EQ(svg_to_base64(write_temp(dir, QStringLiteral("a.svg"), svg)),
              QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64()));
    EXPECT_THROW(svg_to_base64(dir.filePath(QStringLiteral("missing.svg"))), std::runtime_error);
}

} // namespace
} // namespace orv::devtools
