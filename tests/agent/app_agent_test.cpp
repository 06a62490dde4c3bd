// The command matcher: scores, order, limits, copies and broken tables.
#include "data/agent_object/app_agent.h"

#include "data/agent_object/keyword_automaton.h"

#include "support/suite_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv
{
namespace
{

// Checks how free text is turned into a ranked list of command copies, and separately how the
// keyword automaton reports its hits. A small table with nested, shared, repeated and malformed
// keywords feeds the parameterised cases, each of which gives the expected names and scores.
// Further tests cover the result limit, duplicate names and tables that cannot be loaded. Loading
// problems are observed through the log, so a test notes test::log_size() before it builds the
// agent and reads from that offset afterwards.
Json command(const std::string& name, const Json& keywords)
{
    return Json{{"name", name}, {"text", "do " + name}, {"keywords", keywords}};
}

// Chart and table commands whose keywords nest, share and repeat.
Json sample_table()
{
    // 表 is part of both 图表 and 表格, so one text can hit several keywords at once. In the second
    // category an empty keyword, entries that are not text, a plain string in place of a list and
    // a missing keywords field must all load without spoiling the rest of the table.
    return Json{{"Chart", Json::array({command("chart", {"图表", "表"}), command("table", {"表格"}),
                                       command("excel", {"Excel"}), command("twice", {"sum", "sum"})})},
                {"Data", Json::array({command("shared1", {"data"}), command("shared2", {"data", ""}),
                                      command("nokeys", Json::array()),
                                      command("oddkeys", {1, "odd", nullptr}), command("stringkeys", "odd"),
                                      Json{{"name", "bare"}, {"text", "no keywords field"}}})}};
}

std::vector<std::string> names(const Json& records)
{
    std::vector<std::string> out;
    for (const Json& record : records)
        out.push_back(record["name"].get<std::string>());
    return out;
}

// names[i] goes with scores[i]; both lists are empty when nothing should match.
struct MatchCase {
    const char* text;
    std::vector<std::string> names;
    std::vector<int> scores;
};

class MatchTable : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(MatchTable, ScoresOccurrencesAndKeepsFirstHitOrderForTies)
{
    const AppAgent agent(sample_table());
    const MatchCase& c = GetParam();
    // Uses the default limit, which no case here reaches.
    const Json result = agent.match(QString::fromUtf8(c.text));
    EXPECT_EQ(names(result), c.names);
    std::vector<int> scores;
    for (const Json& record : result)
        scores.push_back(record["score"].get<int>());
    EXPECT_EQ(scores, c.scores);
}

// Every occurrence adds 100 to its command. In "datasum图表" the command "chart" is hit last but
// leads with 200, from 图表 and 表; the three with 100 follow in the order they were first hit.
INSTANTIATE_TEST_SUITE_P(
    Texts, MatchTable,
    ::testing::Values(MatchCase{"", {}, {}}, MatchCase{"nothing here", {}, {}},
                      // 图表 and 表 both end at the second character; 表格 follows.
                      MatchCase{"图表格", {"chart", "table"}, {200, 100}},
                      MatchCase{"表表", {"chart"}, {200}},
                      // Case is not folded.
                      MatchCase{"excel", {}, {}}, MatchCase{"Excel", {"excel"}, {100}},
                      // A keyword listed twice counts once per occurrence.
                      MatchCase{"sumsum", {"twice"}, {200}},
                      // A shared keyword scores for each owner, in list order.
                      MatchCase{"data", {"shared1", "shared2"}, {100, 100}},
                      // Keyword entries that are not text are passed over.
                      MatchCase{"odd", {"oddkeys"}, {100}},
                      // Equal scores: first hit in the text first, not list order.
                      MatchCase{"Excel表", {"excel", "chart"}, {100, 100}},
                      MatchCase{"Excel表格", {"excel", "chart", "table"}, {100, 100, 100}},
                      MatchCase{
                          "datasum图表", {"chart", "shared1", "shared2", "twice"}, {200, 100, 100, 100}}));

TEST(KeywordAutomaton, ReportsNestedAndOverlappingHitsByEndLongestFirst)
{
    KeywordAutomaton automaton;
    for (const char* keyword : {"he", "she", "his", "hers", "aba", "bab", ""})
        automaton.add(QString::fromUtf8(keyword));
    // All keywords are added before build, and scan runs after it. The empty keyword is accepted
    // but must never show up as a hit.
    automaton.build();
    const struct {
        const char* text;
        // The number is the position just after the hit: in "ushers", "she" covers indexes 1 to 3
        // and so ends at 4. Hits with the same end come longest first, "she" before "he", and
        // overlapping hits are all reported, as in "ababab".
        std::vector<std::pair<qsizetype, const char*>> hits;
    } cases[] = {
        {"ushers", {{4, "she"}, {4, "he"}, {6, "hers"}}},
        {"ababab", {{3, "aba"}, {4, "bab"}, {5, "aba"}, {6, "bab"}}},
        {"hishe", {{3, "his"}, {5, "she"}, {5, "he"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // Held as std::string so that the comparison looks at the characters and not at pointers.
        std::vector<std::pair<qsizetype, std::string>> expected;
        for (const auto& [end, keyword] : c.hits)
            expected.emplace_back(end, keyword);
        std::vector<std::pair<qsizetype, std::string>> seen;
        for (const KeywordAutomaton::Hit& hit : automaton.scan(QString::fromUtf8(c.text)))
            seen.emplace_back(hit.end, hit.keyword.toStdString());
        EXPECT_EQ(seen, expected) << c.text;
    }
}

TEST(AppAgent, MatchListsEachFoundKeywordOnceAndCopiesTheRecord)
{
    const AppAgent agent(sample_table());
    // 图表 and 表 occur twice each, so the score is 4 * 100, while "match" names each of them once.
    Json first = agent.match(QStringLiteral("图表图表"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["score"], 400);
    EXPECT_EQ(first[0]["match"], Json::array({"图表", "表"}));
    // command() sets no category; the agent adds it from the table's key.
    EXPECT_EQ(first[0]["category"], "Chart");
    EXPECT_EQ(first[0]["text"], "do chart");

    // Changing the result must not reach the agent's own record, which is checked both directly
    // and by matching again.
    first[0]["score"] = 0;
    first[0]["text"] = "changed";
    const Json* stored = agent.get_command(QStringLiteral("chart"));
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->contains("score"));
    EXPECT_EQ((*stored)["text"], "do chart");
    EXPECT_EQ(agent.match(QStringLiteral("图表图表"))[0]["score"], 400);
}

TEST(AppAgent, KeepsAtMostLengthRecords)
{
    Json list = Json::array();
    // Twelve commands tie at 100, which exceeds the default limit of 10 and lets the cut-off list
    // show the table order.
    for (int i = 0; i < 12; ++i)
        list.push_back(command("c" + std::to_string(i), {"go"}));
    const AppAgent agent(Json{{"All", list}});
    EXPECT_EQ(agent.match(QStringLiteral("go")).size(), 10u);
    EXPECT_EQ(names(agent.match(QStringLiteral("go"), 3)), (std::vector<std::string>{"c0", "c1", "c2"}));
    // A limit of 0 means no records, not an unlimited number.
    EXPECT_TRUE(agent.match(QStringLiteral("go"), 0).empty());
}

TEST(AppAgent, GetCommandGivesTheFirstOfTwoWithOneName)
{
    const AppAgent agent(Json{{"A", Json::array({command("same", {"x"})})},
                              {"B", Json::array({Json{{"name", "same"}, {"text", "second"}}})}});
    ASSERT_NE(agent.get_command(QStringLiteral("same")), nullptr);
    EXPECT_EQ((*agent.get_command(QStringLiteral("same")))["category"], "A");
    EXPECT_EQ(agent.get_command(QStringLiteral("missing")), nullptr);
    // Both records are kept; only the lookup by name prefers the first.
    EXPECT_EQ(agent.get_all_commands().size(), 2u);
}

TEST(AppAgent, ABrokenTableGivesAnEmptyMatcherAndOneLogLine)
{
    // In turn: null, a list at the top level, a category that is not a list, a record that is not
    // an object, and a record without text. One bad entry discards the whole table, including the
    // valid command "a" beside it.
    const std::vector<Json> broken = {
        Json(),
        Json::array({command("a", {"a"})}),
        Json{{"A", Json::array({command("a", {"a"})})}, {"B", "not a list"}},
        Json{{"A", Json::array({command("a", {"a"}), 5})}},
        Json{{"A", Json::array({Json{{"name", "no text"}, {"keywords", {"a"}}}})}},
    };
    for (const Json& table : broken) {
        // Taken anew for each table, so that the count of one below belongs to this table alone.
        const qint64 offset = test::log_size();
        const AppAgent agent(table);
        EXPECT_TRUE(agent.get_all_commands().empty()) << table.dump();
        EXPECT_TRUE(agent.match(QStringLiteral("a")).empty());
        EXPECT_EQ(agent.get_command(QStringLiteral("a")), nullptr);
        EXPECT_EQ(test::log_since(offset).count(QStringLiteral("加载命令配置失败: ")), 1) << table.dump();
    }
}

TEST(AppAgent, EmptyCategoriesGiveNoCommandsWithoutALogLine)
{
    const qint64 offset = test::log_size();
    // A category without commands is valid, so unlike the broken tables it must leave the log
    // untouched.
    const AppAgent agent(Json{{"A", Json::array()}});
    EXPECT_TRUE(agent.get_all_commands().empty());
    EXPECT_TRUE(test::log_since(offset).isEmpty());
}

} // namespace
} // namespace orv
