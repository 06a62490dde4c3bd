// The matcher's other ways to find commands and its language tokenizers:
// known segmentations, Indel scores at their thresholds, order and limits.
#include "data/agent_object/app_agent.h"

#include "data/agent_object/fuzzy_ratio.h"
#include "data/agent_object/language_tokenizers.h"

#include "support/suite_environment.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace orv
{
namespace
{

// Exercises the matcher's lookups that split text into tokens or compare whole texts, along with
// the similarity score and the three language tokenizers. The lookup tests fill an AppAgent from
// one small table, put a blank-splitting function into its tokenizer slot where one is needed, and
// compare the names, scores and matched keywords that come back. The tokenizer tests either call a
// tokenizer directly, to see surfaces with their tags, or go through the agent's _tokenize
// methods, which show what is left after filtering. A slot starts empty and has to be assigned
// before a call that needs it. Each test builds its own agents, so no agent state passes between
// tests.
Json command(const std::string& name, const std::string& text, const Json& keywords)
{
    return Json{{"name", name}, {"text", text}, {"keywords", keywords}};
}

Json sample_table()
{
    // The overlaps are deliberate: "bold" and "again" share both their text and the keyword
    // "header", which makes ties and the earliest-first rule visible. "total row" holds a blank
    // and "Total" differs only in case from its first word, so whole-keyword and per-token
    // matching give different results.
    return Json{{"Format", Json::array({command("bold", "Make the header bold", {"bold", "header"}),
                                        command("sum", "Add a total row", {"sum", "total row", "Total"}),
                                        command("chart", "Insert a column chart", {"chart", "column"}),
                                        command("again", "Make the header bold", {"header"})})}};
}

std::vector<std::string> names(const Json& records)
{
    std::vector<std::string> out;
    for (const Json& record : records)
        out.push_back(record["name"].get<std::string>());
    return out;
}

QStringList blanks_split(const QString& text)
{
    // Gives predictable tokens, so the expected scores below do not depend on any dictionary or
    // language model.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::vector<std::pair<QString, QString>> pairs(const std::vector<TaggedToken>& tokens)
{
    // Plain pairs compare with ==, so one EXPECT_EQ checks surfaces, tags and their order
    // together.
    std::vector<std::pair<QString, QString>> out;
    for (const TaggedToken& token : tokens)
        out.emplace_back(token.surface, token.pos);
    return out;
}

TEST(FuzzRatio, IndelSimilarityOfKnownPairs)
{
    // The score is 200 times the longest common subsequence divided by the sum of both lengths.
    // "kitten" and "sitting" share "ittn", so 2*4/13 gives about 61.5. Two empty strings have no
    // length to divide by and count as equal, 100.
    const std::vector<std::tuple<QString, QString, double>> cases{
        {"abcd", "abcdef", 80.0}, // 2*4 / 10
        {"chart", "charts", 2.0 * 5 / 11 * 100},
        {"kitten", "sitting", 2.0 * 4 / 13 * 100},
        {"", "", 100.0},
        {"abc", "", 0.0},
        {"Chart", "chart", 80.0}, // case counts
        {"图表", "图标", 50.0},
    };
    // EXPECT_DOUBLE_EQ tolerates only a few units in the last place, which is why the uneven cases
    // are written as formulas and not as rounded decimals.
    for (const auto& [a, b, expected] : cases)
        EXPECT_DOUBLE_EQ(fuzz_ratio(a, b), expected) << a.toStdString() << " / " << b.toStdString();
}

TEST(ChineseTokenizer, KnownSegmentationsWithTheirTags)
{
    const TaggedTokenizer cut = chinese_tokenizer();
    using Pairs = std::vector<std::pair<QString, QString>>;
    // A run of ASCII letters stays one token tagged "eng" and a run of digits becomes one tagged
    // "m", even with no blank between them and the Chinese text.
    const std::vector<std::pair<QString, Pairs>> cases{
        {"我爱北京天安门", {{"我", "r"}, {"爱", "v"}, {"北京", "ns"}, {"天安门", "ns"}}},
        {"统计每个月的销售额", {{"统计", "v"}, {"每个", "r"}, {"月", "m"}, {"的", "uj"}, {"销售额", "n"}}},
        {"用ExcelWord做报告", {{"用", "p"}, {"ExcelWord", "eng"}, {"做", "v"}, {"报告", "n"}}},
        {"汇总2024年", {{"汇总", "n"}, {"2024", "m"}, {"年", "m"}}},
        // Names the word list lacks come whole from the tagging model.
        {"王小二和李大嘴", {{"王小二", "nr"}, {"和", "c"}, {"李大嘴", "nr"}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(pairs(cut(text)), expected) << text.toStdString();
}

TEST(ChineseTokenizer, KeepsNounsVerbsAdjectivesThenFreeStandingAsciiWords)
{
    // Tokenizing does not need any commands, so an empty table will do.
    AppAgent agent(Json::object());
    agent.zh_tokenizer = chinese_tokenizer();
    // Kept Chinese words come first in text order, repeats included, and ASCII words are appended
    // after them: "Excel" stands second in its text but last in the result. A lone "a" is dropped.
    // Digits and underscores count as part of a word, so "x1" and "ab_c" yield nothing and only
    // "AB" remains.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"我爱北京天安门", {"爱", "北京", "天安门"}},
        {"帮我把表格加粗并生成图表", {"帮", "表格", "加粗", "生成", "图表"}},
        {"王小二和李大嘴在乌鲁木齐吃烤包子", {"王小二", "李大嘴", "乌鲁木齐", "吃", "烤", "包子"}},
        // Punctuation leaves no gap, and a word against Chinese has no boundary.
        {"用Excel,Word做报告。", {"做", "报告"}},
        {"数据 Excel 汇总 a 表格表格", {"数据", "汇总", "表格", "表格", "Excel"}},
        {"x1 ab_c AB", {"AB"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(agent._tokenize_zh(text), expected) << text.toStdString();
}

TEST(JapaneseTokenizer, KeepsNounsVerbsAdjectivesThenAsciiWords)
{
    AppAgent agent(Json::object());
    agent.ja_tokenizer = japanese_tokenizer();
    // "Excel,Word" loses its comma and fuses into one token, which stands at its place in the text
    // and appears just once. Numbers are kept here, as "2024" and "3" show.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"新しいグラフを作る", {"新しい", "グラフ", "作る"}},
        {"Excel,Wordで表を作る", {"ExcelWord", "表", "作る"}},
        // Verb stems and adjective forms as the analyser cuts them; particles,
        // auxiliaries and punctuation go.
        {"データを分析してください", {"データ", "分析", "し", "ください"}},
        {"この表は美しくない。", {"表", "美しく"}},
        {"売上の合計を出します", {"売上", "合計", "出し"}},
        {"コンピューターでエクセルを使う", {"コンピューター", "エクセル", "使う"}},
        {"2024年に3個買った", {"2024", "年", "3", "個", "買っ"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(agent._tokenize_ja(text), expected) << text.toStdString();
}

// Without the dictionary package: one clear log line, and each call fails
// with the same text instead of crashing or returning nothing.
TEST(JapaneseTokenizer, AMissingDictionaryIsSaidOnceAndFailsEachCall)
{
    const QString folder = QStringLiteral("/nonexistent/mecab/dic/ipadic-utf8");
    // Taken before the first tokenizer is made, so that a line logged during construction is
    // counted too.
    const qint64 offset = test::log_size();
    AppAgent agent(Json::object());
    agent.ja_tokenizer = japanese_tokenizer(folder);
    // A second analyser for the same folder: two calls through the agent and one through this
    // analyser must still add up to a single log line.
    const MorphAnalyser again = japanese_tokenizer(folder);
    for (int call = 0; call < 2; ++call) {
        // A try block instead of EXPECT_THROW, because the message itself is inspected.
        try {
            agent._tokenize_ja(QStringLiteral("表を作る"));
            ADD_FAILURE() << "no error without the dictionary";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(folder.toStdString()), std::string::npos)
                << error.what();
            // The folder path does not contain this package name, so the message has to give both.
            EXPECT_NE(std::string(error.what()).find("mecab-ipadic-utf8"), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(again(QStringLiteral("表")), std::runtime_error);
    const QString log = test::log_since(offset);
    EXPECT_EQ(log.count(QStringLiteral("Japanese analysis is unavailable")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(folder)) << log.toStdString();
}

TEST(EnglishTokenizer, WordsAndPunctuation)
{
    AppAgent agent(Json::object());
    agent.en_tokenizer = english_tokenizer();
    // An apostrophe or hyphen inside a word does not split it, while the comma and the exclamation
    // mark become tokens of their own.
    EXPECT_EQ(agent._tokenize_en(QStringLiteral("Don't sum the year-end totals, please!")),
              QStringList({"Don't", "sum", "the", "year-end", "totals", ",", "please", "!"}));
}

TEST(Tokenizers, AnEmptySlotFailsTheOperationThatNeedsIt)
{
    // No slot is assigned, yet the table has commands, so the lookups really reach the point where
    // they need a tokenizer.
    const AppAgent agent(sample_table());
    EXPECT_THROW(agent._tokenize(QStringLiteral("x")), std::logic_error);
    EXPECT_THROW(agent._tokenize_zh(QStringLiteral("x")), std::logic_error);
    EXPECT_THROW(agent._tokenize_ja(QStringLiteral("x")), std::logic_error);
    EXPECT_THROW(agent._tokenize_en(QStringLiteral("x")), std::logic_error);
    EXPECT_THROW(agent.match_by_tokenize(QStringLiteral("bold")), std::logic_error);
    EXPECT_THROW(agent.match_by_keyword(QStringLiteral("bold")), std::logic_error);
    // Empty input stops before the tokenizer is needed.
    EXPECT_TRUE(agent.match_by_tokenize(QString()).empty());
    // With no commands to compare, the query is not tokenized either, and the empty slot goes
    // unnoticed.
    EXPECT_TRUE(AppAgent(Json::object()).match_by_keyword(QStringLiteral("bold")).empty());
}

TEST(MatchByTokenize, WholeTokensCountOnceBestFirst)
{
    AppAgent agent(sample_table());
    agent.tokenizer = blanks_split;
    // Each distinct token found among the keywords adds 100. "bold" gets 200 from "bold" and
    // "header", the repeated "header" adding nothing; "sum" gets 200 from "sum" and "Total";
    // "again" gets 100. The tie at 200 keeps table order.
    const Json found = agent.match_by_tokenize(QStringLiteral("bold header header Total sum"));
    EXPECT_EQ(names(found), (std::vector<std::string>{"bold", "sum", "again"}));
    EXPECT_EQ(found[0]["score"], 200);
    EXPECT_EQ(found[1]["score"], 200);
    EXPECT_EQ(found[2]["score"], 100);
    EXPECT_EQ(found[2]["match"], Json::array({"header"}));
    // Part of a token, or another case, is no match; the stored records are untouched.
    EXPECT_TRUE(agent.match_by_tokenize(QStringLiteral("headers BOLD total")).empty());
    EXPECT_FALSE(agent.get_command(QStringLiteral("bold"))->contains("score"));
    EXPECT_EQ(agent.match_by_tokenize(QStringLiteral("bold header"), 1).size(), 1u);
}

TEST(MatchByKeyword, SimilaritiesAboveEightyAddUp)
{
    AppAgent agent(sample_table());
    agent.tokenizer = blanks_split;
    // "charts" resembles "chart" (90.9); "colum" resembles "column" (90.9).
    Json found = agent.match_by_keyword(QStringLiteral("charts colum"));
    ASSERT_EQ(names(found), std::vector<std::string>{"chart"});
    EXPECT_DOUBLE_EQ(found[0]["match_score"].get<double>(), 2 * 2.0 * 5 / 11 * 100);

    // One keyword token resembling two input tokens counts twice, listed once.
    found = agent.match_by_keyword(QStringLiteral("chart charts"));
    ASSERT_EQ(names(found), std::vector<std::string>{"chart"});
    // "chart" against "chart" gives 100 and "charts" against it 90.9, together 190.9.
    EXPECT_DOUBLE_EQ(found[0]["match_score"].get<double>(), 100 + 2.0 * 5 / 11 * 100);
    EXPECT_EQ(found[0]["matched_keywords"], Json::array({"chart"}));

    // A similarity of exactly 80 does not count ("Total" against "total").
    EXPECT_TRUE(agent.match_by_keyword(QStringLiteral("total")).size() == 1);
    // The keywords are split as well: "total" comes from "total row". In match_by_tokenize the
    // same query word finds nothing, since keywords stay whole there.
    EXPECT_EQ(agent.match_by_keyword(QStringLiteral("total"))[0]["matched_keywords"], Json::array({"total"}));
    EXPECT_TRUE(agent.match_by_keyword(QStringLiteral("abcdef")).empty());
}

TEST(MatchByKeywordOrg, ContainmentInCommandOrderUpToLength)
{
    const AppAgent agent(sample_table());
    // This lookup works without a tokenizer. The order is that of the table, not that of the words
    // in the query.
    EXPECT_EQ(names(agent.match_by_keyword_org(QStringLiteral("header bold"))),
              (std::vector<std::string>{"bold", "again"}));
    EXPECT_EQ(names(agent.match_by_keyword_org(QStringLiteral("header bold"), 1)),
              std::vector<std::string>{"bold"});
    // An empty query gives the first commands up to the limit, whereas match_by_tokenize gives
    // none.
    EXPECT_EQ(names(agent.match_by_keyword_org(QString(), 3)),
              (std::vector<std::string>{"bold", "sum", "chart"}));
    EXPECT_TRUE(agent.match_by_keyword_org(QStringLiteral("Header")).empty());
}

TEST(MatchBy, BestTextAtOrAboveTheThresholdEarliestFirst)
{
    const AppAgent agent(sample_table());
    // "bold" and "again" carry this same text and both score 100, so the earlier one wins.
    const Json* found = agent.match_by(QStringLiteral("Make the header bold"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ((*found)["name"], "bold");
    // "abcd" / "abcdef" style: an equal threshold qualifies.
    const AppAgent small(Json{{"X", Json::array({command("six", "abcdef", Json::array())})}});
    // 2*4/10 gives exactly 80, which passes at 80 and fails at 80.5. The keyword list is empty, so
    // the text alone decides. match_by_keyword differs: there a similarity of 80 is not enough.
    EXPECT_NE(small.match_by(QStringLiteral("abcd"), 80), nullptr);
    EXPECT_EQ(small.match_by(QStringLiteral("abcd"), 80.5), nullptr);
    EXPECT_EQ(agent.match_by(QStringLiteral("something else entirely")), nullptr);
    EXPECT_EQ(AppAgent(Json::object()).match_by(QStringLiteral("x")), nullptr);
}

TEST(CompareCommands, NamesInOrderOnly)
{
    const Json a = Json::array({command("one", "x", Json::array()), command("two", "y", Json::array())});
    // Texts and keywords differ from the first list while the names agree, and that must still
    // compare as equal.
    const Json same_names = Json::array({command("one", "other", {"k"}), command("two", "", Json::array())});
    const Json swapped = Json::array({a[1], a[0]});
    EXPECT_TRUE(AppAgent::compare_commands(Json::array(), Json::array()));
    EXPECT_TRUE(AppAgent::compare_commands(a, same_names));
    EXPECT_FALSE(AppAgent::compare_commands(a, swapped));
    // A list that is merely the beginning of the other is not equal to it.
    EXPECT_FALSE(AppAgent::compare_commands(a, Json::array({a[0]})));
}

} // namespace
} // namespace orv
