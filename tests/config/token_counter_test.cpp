// Token counting in cl100k_base: counts against the reference tokenizer, special-token
// texts, loading once, the merge order on a small encoding of our own, and broken files.
#include "app_config/environment.h"
#include "tool/utility/token_counter.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace std::literals;

namespace {

class TokenCounterTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        saved_resources_ = orv::SYS_RESOURCES_PATH;
        orv::SYS_RESOURCES_PATH = QStringLiteral(ORV_PACKAGE_DIR "/resources");
    }
    void TearDown() override { orv::SYS_RESOURCES_PATH = saved_resources_; }

    static qsizetype count(std::string_view utf8)
    {
        return orv::get_token_count(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    }

  private:
    QString saved_resources_;
};

struct CountCase {
    const char* name;
    std::string_view text;
    qsizetype expected;
};

// Expected counts from the tiktoken package's encode_ordinary (cl100k_base), written by
// bench/token_count/expected_counts.mjs.
const CountCase kCountCases[] = {
    {"empty", ""sv, 0},
    {"english", "Hello world, this is a simple sentence."sv, 9},
    {"contractions", "I'm sure you're right: they've said he'll go, it's fine, we'd DON'T CAN'T I'LL."sv, 28},
    {"apostrophe_folds", "'s 'S 'ſ 'ſome 'Sir 'tis 're 'Re 'llama 'd'd' ' '"sv, 28},
    {"chinese", "今年第一季度的销售数据已经更新，请检查工作表中的公式是否正确。"sv, 27},
    {"chinese_long_run",
     "在这个季度中，我们公司的销售额比去年同期增长了百分之十二点五，其中华东地区的增长最为明显客户满意度调查结果显示大多数用户对新版本的数据分析功能表示满意并希望增加更多的图表类型"sv,
     84},
    {"japanese", "東京の売上データを分析してください。カタカナとひらがなも含みます。"sv, 31},
    {"korean", "안녕하세요, 데이터 분석 결과입니다."sv, 14},
    {"emoji",
     "Great job 👍🏽🎉 family 👨\342\200\215👩\342\200\215👧\342\200\215👦 flags 🇨🇳🇺🇸 heart ❤\357\270\217 rocket🚀"sv,
     48},
    {"whitespace_runs", "a  b   c    d\t\te \t f   "sv, 12},
    {"line_breaks", "first\n\nsecond\r\nthird\n   \n  fourth  \n\n\n"sv, 9},
    {"trailing_space_before_word", "word   \n   next"sv, 4},
    {"only_spaces", "      "sv, 1},
    {"only_newlines", "\n\n\n\r\n"sv, 2},
    {"unicode_spaces", "a\302\240b\343\200\200中文\342\200\250c\302\205d\342\200\257e  \343\200\200 f"sv, 18},
    {"numbers", "1234567 3.14159 1,000,000 -42 +7 2023-12-31 12:30:45 0.000001"sv, 36},
    {"number_kinds", "１２３４ ²³ ½ Ⅻ ٣٤٥ ໒໓ 𝟙𝟚𝟛"sv, 36},
    {"code",
     "def total(rows):\n    return sum(r['amount'] for r in rows if r)  # sum\n\nint main() {\n\treturn x->y != 0;\n}\n"sv,
     35},
    {"vba", "Sub Report()\r\n    Range(\"A1:D10\").Value = \"销售\"\r\n    MsgBox \"Done!\"\r\nEnd Sub\r\n"sv,
     27},
    {"mixed_scripts",
     "Excel表格中的数据2023年growth率为12.5%，Ελληνικά русский עברית العربية ह\340\244\277न\340\245\215द\340\245\200 ไทย"sv,
     50},
    {"spreadsheet_row", "North 2023-01-05 12.5 True None 客户A 1234.56 nan"sv, 24},
    {"special_token_texts",
     "<|endoftext|>Hello<|endofprompt|> world <|fim_prefix|><|fim_middle|><|fim_suffix|>"sv, 34},
    {"endoftext_alone", "<|endoftext|>"sv, 7},
    {"long_word", "Pneumonoultramicroscopicsilicovolcanoconiosis antidisestablishmentarianism"sv, 23},
    {"repeated_letter", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"sv, 9},
    {"repeated_punctuation",
     "================================================================================\n-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*"sv,
     32},
    {"base64_blob",
     "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="sv,
     58},
    {"url_and_email", "See https://example.com/path?q=1&lang=zh_CN#top or mail me@example.org."sv, 22},
    {"combining_marks", "e\314\201te\314\201 Zalgo: Z\315\221\315\253\315\203a\314\220l\315\222g\314\200o"sv,
     23},
    {"controls_and_nul", "a\000b\001c\177\302\237d"sv, 9},
    {"unassigned_and_private", "\315\270 \356\200\200\357\243\277 \364\217\277\277 \363\240\200\201"sv, 18},
};

class TokenCountTable : public TokenCounterTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(TokenCountTable, CountsLikeTheReferenceTokenizer)
{
    EXPECT_EQ(count(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(TokenCounter, TokenCountTable, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unpaired surrogates (possible in a QString) count as U+FFFD, as the reference
// tokenizer receives them.
TEST_F(TokenCounterTest, CountsUnpairedSurrogatesAsReplacementCharacters)
{
    const struct {
        const char* name;
        const char16_t* text;
        qsizetype expected;
    } cases[] = {
        {"lone_high", u"a\xD800z", 3},
        {"lone_low_then_high", u"\xDC00\xD800 x", 2},
        {"pair_then_cut_pair", u"x😀\xD83D", 4},
        {"lone_before_question_mark", u"\xD800?", 2},
        {"lone_after_question_mark", u"?\xD800", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orv::get_token_count(QString::fromUtf16(c.text)), c.expected);
    }
}

// A workbook cell may hold a special token's text; counting it must not fail (the row
// estimate would drop to zero) nor count it as the one special token.
TEST_F(TokenCounterTest, SpecialTokenTextsCountAsOrdinaryText)
{
    for (const char* special :
         {"<|endoftext|>", "<|fim_prefix|>", "<|fim_middle|>", "<|fim_suffix|>", "<|endofprompt|>"}) {
        SCOPED_TRACE(special);
        qsizetype tokens = 0;
        EXPECT_NO_THROW(tokens = count(special));
        EXPECT_GT(tokens, 1);
        EXPECT_NO_THROW(count("North "s + special + " 12.5"));
    }
}

TEST_F(TokenCounterTest, LoadsTheEncodingOnce)
{
    const auto first = orv::token_encoding();
    QTemporaryDir empty_resources;
    ASSERT_TRUE(empty_resources.isValid());
    orv::SYS_RESOURCES_PATH = empty_resources.path();

    EXPECT_EQ(orv::token_encoding(), first);
    EXPECT_EQ(count("hello world"), 2);
}

using TokenCounterDeathTest = TokenCounterTest;

// Needs a process where nothing has loaded the encoding yet: the death test runs this
// test alone in a fresh run of the test program. A failed load raises and stores
// nothing, so the next count loads the encoding.
TEST_F(TokenCounterDeathTest, FailedLoadRaisesAndTheNextCountLoads)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTemporaryDir empty_resources;
            orv::SYS_RESOURCES_PATH = empty_resources.path();
            bool raised = false;
            try {
                orv::get_token_count(QStringLiteral("hello world"));
            } catch (const orv::TokenEncodingError&) {
                raised = true;
            }
            orv::SYS_RESOURCES_PATH = QStringLiteral(ORV_PACKAGE_DIR "/resources");
            std::exit(raised && orv::get_token_count(QStringLiteral("hello world")) == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TokenCounterTest, CountsOnSeveralThreadsAtOnce)
{
    const auto encoding = orv::token_encoding();
    std::string text;
    for (const CountCase& c : kCountCases)
        text.append(c.text).append("\n");
    const std::size_t expected = encoding->count_ordinary(text);

    std::vector<std::size_t> counted(4);
    std::vector<std::thread> threads;
    for (std::size_t& result : counted)
        threads.emplace_back([&] { result = encoding->count_ordinary(text); });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t result : counted)
        EXPECT_EQ(result, expected);
}

// Long texts remember the counts of repeated pieces; the count stays the sum of the
// counts of the pieces one by one.
TEST_F(TokenCounterTest, LongTextCountsAsTheSumOfItsPieces)
{
    const auto encoding = orv::token_encoding();
    std::string text;
    for (int round = 0; round < 20; ++round) {
        for (const CountCase& c : kCountCases)
            text.append(c.text).append(" ");
    }
    // Many distinct words of a few sizes, so that pieces of equal size meet in the cache.
    for (int i = 0; i < 20000; ++i) {
        std::string word = " qz";
        for (int rest = i * 7919 % 456976; word.size() < 7; rest /= 26)
            word += char('a' + rest % 26);
        text += word;
    }
    std::size_t by_pieces = 0;
    const auto* begin = reinterpret_cast<const std::uint8_t*>(text.data());
    orv::TokenSplitter().split(begin, begin + text.size(), [&](const std::uint8_t* piece, std::size_t size) {
        by_pieces += encoding->count_ordinary(std::string_view(reinterpret_cast<const char*>(piece), size));
    });
    EXPECT_EQ(encoding->count_ordinary(text), by_pieces);
}

// Bytes that are not UTF-8 (only reachable through count_ordinary) are cut as single
// characters: no byte is read past the end and none is counted twice.
TEST_F(TokenCounterTest, CountsBytesThatAreNotUtf8)
{
    const auto encoding = orv::token_encoding();
    for (std::string_view bytes :
         {"ab\x80\xff"sv, "x\xe4\xb8"sv, "\xf0\x9f\x98"sv, "'\xc5"sv, "\xed\xa0\x80z"sv}) {
        const std::size_t tokens = encoding->count_ordinary(bytes);
        EXPECT_GE(tokens, 1u);
        EXPECT_LE(tokens, bytes.size());
    }
}

// A small encoding of our own in the published format: every single byte, then merges
// whose ranks decide the outcome.
class TokenEncodingFileTest : public ::testing::Test
{
  protected:
    static QByteArray base64(std::string_view bytes)
    {
        return QByteArray(bytes.data(), qsizetype(bytes.size())).toBase64();
    }

    static QByteArray byte_tokens()
    {
        QByteArray line = "! 0";
        for (int b = 0; b < 256; ++b)
            line += ' ' + QByteArray(1, char(b)).toBase64();
        return line;
    }

    static QByteArray
    document(const QByteArray& ranks,
             const QByteArray& pattern = QByteArray(orv::TokenSplitter::kPattern.data(),
                                                    qsizetype(orv::TokenSplitter::kPattern.size())))
    {
        orv::Json json = orv::Json::object();
        json["pat_str"] = pattern.toStdString();
        json["special_tokens"] = {{"<|endoftext|>", 100257}};
        json["bpe_ranks"] = ranks.toStdString();
        return QByteArray::fromStdString(json.dump());
    }

    QString write(const QByteArray& content)
    {
        const QString path = dir_.filePath(QStringLiteral("encoding-%1.json").arg(++files_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir dir_;
    int files_ = 0;
};

TEST_F(TokenEncodingFileTest, MergesTheLowestRankFirstAndTheLeftmostOfEquals)
{
    // "bc" before "ab": "abcd" becomes a|bcd (2), not ab|c|d (3). "xx" leftmost first:
    // "xxxy" becomes xx|x|y (3), not x|xxy (2). Repeated, the pieces take the long path.
    const QByteArray merges = "merges 300 " + base64("bc") + ' ' + base64("ab") + ' ' + base64("bcd") + ' ' +
                              base64("xx") + ' ' + base64("xxy");
    const auto encoding = orv::TokenEncoding::from_file(write(document(byte_tokens() + '\n' + merges)));

    EXPECT_EQ(encoding->count_ordinary("abcd"), 2u);
    EXPECT_EQ(encoding->count_ordinary("xxxy"), 3u);
    EXPECT_EQ(encoding->count_ordinary("abcdabcdabcdabcdabcdabcdabcdabcdabcdabcd"), 20u);
    EXPECT_EQ(encoding->count_ordinary("xxxyxxxyxxxyxxxyxxxyxxxyxxxyxxxy"), 24u);
    EXPECT_EQ(encoding->count_ordinary("ab cd"), 4u); // "ab", " ", "c", "d": " cd" is one piece, no merge
    EXPECT_EQ(encoding->count_ordinary(""), 0u);
}

TEST_F(TokenEncodingFileTest, BrokenFilesRaise)
{
    const QByteArray bytes = byte_tokens();
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty file", ""},
        {"not json", "pat_str: nothing"},
        {"not an object", "[1, 2, 3]"},
        {"other split pattern", document(bytes, "\\w+|\\s+")},
        {"no merge table", QByteArray(R"({"pat_str": "x", "special_tokens": {}})")},
        {"bad base64", document(bytes + "\nx 300 @@@")},
        {"bad first rank", document(bytes + "\nx three " + base64("ab"))},
        {"repeated sequence", document(bytes + "\nx 300 " + base64("ab") + ' ' + base64("ab"))},
        {"missing byte tokens", document("! 0 " + base64("a") + ' ' + base64("b"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(orv::TokenEncoding::from_file(write(c.content)), orv::TokenEncodingError);
    }
    EXPECT_THROW(orv::TokenEncoding::from_file(dir_.filePath(QStringLiteral("missing.json"))),
                 orv::TokenEncodingError);
}

} // namespace
