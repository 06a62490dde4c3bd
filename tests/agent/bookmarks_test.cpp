// The bookmarks store: adding, removing, looking up and searching, the file's
// written form, and what a broken or unwritable file does.
#include "data/agent_object/bookmarks.h"

#include "data/agent_object/fuzzy_ratio.h"
#include "support/suite_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace orv
{
namespace
{

using AddResult = Bookmarks::AddResult;

// Runs the bookmarks store on real files in a scratch folder. SetUp gives each test an empty
// folder named after it and the path of a bookmarks.json that does not exist yet. Tests change the
// store with add and remove, then compare what it holds with the bytes on disk or with a second
// store loaded from the same path. Failures show in the returned result and in log lines counted
// from an offset taken beforehand. The ratio cases at the end pin down the similarity numbers that
// the search test also expects.
class BookmarksTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = test::scratch_folder() + QStringLiteral("/bookmarks/") + QString::fromUtf8(info->name());
        // Clears what an earlier run left behind. Since it starts from nothing each time, SetUp
        // can also be called again in the middle of a test.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Only the path is set; a test that needs the file to exist writes it itself or lets the
        // store do so.
        file = folder + QStringLiteral("/bookmarks.json");
    }

    QString folder;
    QString file;
};

TEST_F(BookmarksTest, AddRefusesEmptyFieldsAndDuplicateNamesAndKeepsTheFirstText)
{
    Bookmarks store(file);
    EXPECT_EQ(store.add(QStringLiteral("Work"), QStringLiteral("weekly"), QStringLiteral("first")),
              AddResult::added);
    // The name is taken within "Work", so the new text is refused and "first" stays.
    EXPECT_EQ(store.add(QStringLiteral("Work"), QStringLiteral("weekly"), QStringLiteral("second")),
              AddResult::name_exists);
    // Each of the three fields is left empty in turn, and any one of them is enough for a refusal.
    EXPECT_EQ(store.add({}, QStringLiteral("n"), QStringLiteral("t")), AddResult::empty_field);
    EXPECT_EQ(store.add(QStringLiteral("c"), {}, QStringLiteral("t")), AddResult::empty_field);
    EXPECT_EQ(store.add(QStringLiteral("c"), QStringLiteral("n"), {}), AddResult::empty_field);
    // Blanks are a name.
    EXPECT_EQ(store.add(QStringLiteral("Home"), QStringLiteral("  "), QStringLiteral("t")), AddResult::added);
    // Names are unique per category only, so "weekly" may exist in both "Work" and "Home".
    EXPECT_EQ(store.add(QStringLiteral("Home"), QStringLiteral("weekly"), QStringLiteral("other")),
              AddResult::added);

    EXPECT_EQ((*store.get(QStringLiteral("Work"), QStringLiteral("weekly")))["text"], "first");
    EXPECT_EQ((*store.get(QStringLiteral("Home"), QStringLiteral("weekly")))["text"], "other");
    EXPECT_EQ(store.bookmarks().size(), 2u); // "c" was never made

    // A fresh store on the same path must hold the same content, which shows that the additions
    // were written without any separate save call.
    const Bookmarks reloaded(file);
    EXPECT_EQ(reloaded.bookmarks(), store.bookmarks());
}

TEST_F(BookmarksTest, GetGivesARecordTheCategoryListOrNothing)
{
    Bookmarks store(file);
    store.add(QStringLiteral("Work"), QStringLiteral("a"), QStringLiteral("ta"));
    store.add(QStringLiteral("Work"), QStringLiteral("b"), QStringLiteral("tb"));
    EXPECT_FALSE(store.get(QStringLiteral("Missing")));
    EXPECT_FALSE(store.get(QStringLiteral("Missing"), QStringLiteral("a")));
    EXPECT_FALSE(store.get(QStringLiteral("Work"), QStringLiteral("c")));
    // Without a name, the category's records come back as an array in the order they were added,
    // although the file keeps them as an object keyed by name.
    const Json list = *store.get(QStringLiteral("Work"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], Json({{"category", "Work"}, {"name", "b"}, {"text", "tb"}}));
}

TEST_F(BookmarksTest, RemovingTheLastBookmarkDropsItsCategoryAndLeavesAnEmptyFile)
{
    Bookmarks store(file);
    store.add(QStringLiteral("A"), QStringLiteral("one"), QStringLiteral("1"));
    store.add(QStringLiteral("B"), QStringLiteral("two"), QStringLiteral("2"));
    // An unknown name and an unknown category both return false, even though "one" does exist in
    // another category.
    EXPECT_FALSE(store.remove(QStringLiteral("A"), QStringLiteral("missing")));
    EXPECT_FALSE(store.remove(QStringLiteral("C"), QStringLiteral("one")));
    EXPECT_TRUE(store.remove(QStringLiteral("A"), QStringLiteral("one")));
    EXPECT_FALSE(store.bookmarks().contains("A"));
    // The file is parsed as well, since a removal that only changed memory would come back on the
    // next load.
    EXPECT_FALSE(Json::parse(test::read_file(file).toStdString()).contains("A"));
    EXPECT_TRUE(store.remove(QStringLiteral("B"), QStringLiteral("two")));
    // The file stays in place as an empty object and is not deleted.
    EXPECT_EQ(test::read_file(file), QByteArray("{}"));
}

TEST_F(BookmarksTest, WritesIndentedUtf8WithEscapedLineBreaksAndReadsItBack)
{
    Bookmarks store(file);
    // A line break, double quotes and Chinese text together test the escaping: the first two are
    // escaped, the last is written as plain UTF-8.
    const QString text = QStringLiteral("汇总\n\"季度\"");
    store.add(QStringLiteral("报表"), QStringLiteral("季度"), text);
    // Category and name serve as keys and are repeated inside the record. The indent is two spaces
    // and no line break follows the last brace; the comparison is byte for byte.
    const QByteArray expected = "{\n"
                                "  \"报表\": {\n"
                                "    \"季度\": {\n"
                                "      \"category\": \"报表\",\n"
                                "      \"name\": \"季度\",\n"
                                "      \"text\": \"汇总\\n\\\"季度\\\"\"\n"
                                "    }\n"
                                "  }\n"
                                "}";
    EXPECT_EQ(test::read_file(file), expected);
    EXPECT_EQ((*Bookmarks(file).get(QStringLiteral("报表"), QStringLiteral("季度")))["text"],
              text.toStdString());
}

TEST_F(BookmarksTest, AMissingFileGivesAnEmptyStoreWithoutALogLineUntilTheFirstAdd)
{
    const qint64 offset = test::log_size();
    Bookmarks store(file);
    EXPECT_TRUE(store.bookmarks().empty());
    // Opening a store must not create its file.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(test::log_since(offset).isEmpty());
    store.add(QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("t"));
    EXPECT_TRUE(QFile::exists(file));
}

// Each broken file loads as an empty store and stays on disk beside the new one.
TEST_F(BookmarksTest, ABrokenFileIsKeptAsideAndNeverOverwritten)
{
    // In turn: text that is not JSON, a list where an object is needed, a record without its text,
    // and bytes that are not valid UTF-8.
    const QByteArray broken_files[] = {
        "{ not json",
        "[1, 2]",
        R"({"A": {"n": {"category": "A", "name": "n"}}})",
        "{\"A\": {\"n\": {\"text\": \"\xff\xfe\"}}}",
    };
    for (const QByteArray& broken : broken_files) {
        // Empties the folder again for each case. Otherwise the files set aside in earlier rounds
        // would still be there and the count of exactly one below would fail.
        SetUp();
        test::write_file(file, broken);
        // Taken before the store is constructed, because loading is what logs the failure.
        const qint64 offset = test::log_size();
        Bookmarks store(file);
        EXPECT_TRUE(store.bookmarks().empty()) << broken.toStdString();
        EXPECT_EQ(test::log_since(offset).count(QStringLiteral("加载书签失败: ")), 1) << broken.toStdString();

        // This add writes a new bookmarks.json, the moment at which the broken content would be
        // lost if it had not been set aside.
        store.add(QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("t"));
        const QStringList kept = QDir(folder).entryList({QStringLiteral("bookmarks.json.broken-*")});
        ASSERT_EQ(kept.size(), 1) << broken.toStdString();
        // The kept copy must match the broken input byte for byte, so that its content can still
        // be recovered by hand.
        EXPECT_EQ(test::read_file(folder + QLatin1Char('/') + kept[0]), broken);
        EXPECT_TRUE(Bookmarks(file).get(QStringLiteral("A"), QStringLiteral("n")));
    }
}

TEST_F(BookmarksTest, AFailedWriteIsReportedAndStoresNothing)
{
    // A file in a folder that does not exist: nothing can be written there.
    Bookmarks store(folder + QStringLiteral("/missing/bookmarks.json"));
    const qint64 offset = test::log_size();
    EXPECT_EQ(store.add(QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("t")),
              AddResult::write_failed);
    EXPECT_EQ(test::log_since(offset).count(QStringLiteral("保存书签失败: ")), 1);
    // The bookmark must not stay in memory after the failed write, or the store would show an
    // entry that is gone on the next load.
    EXPECT_TRUE(store.bookmarks().empty());
}

TEST_F(BookmarksTest, SearchScoresTheBestFieldAndSortsStably)
{
    Bookmarks store(file);
    // For the query "weekly" the best fields score 83.3 (name "Weekly"), 100 (text of "exact") and
    // 100 (name in "Other"); "far" stays below the default threshold.
    store.add(QStringLiteral("Reports"), QStringLiteral("Weekly"), QStringLiteral("sum the sales"));
    store.add(QStringLiteral("Reports"), QStringLiteral("exact"), QStringLiteral("weekly"));
    store.add(QStringLiteral("Other"), QStringLiteral("weekly"), QStringLiteral("x"));
    store.add(QStringLiteral("Other"), QStringLiteral("far"), QStringLiteral("nothing alike"));

    // An empty query finds nothing, not everything.
    EXPECT_TRUE(store.search({}).empty());
    const Json found = store.search(QStringLiteral("weekly"));
    ASSERT_EQ(found.size(), 3u);
    // Text equal to the query scores 100 whatever the name; ties keep table order.
    EXPECT_EQ(found[0]["name"], "exact");
    // "Reports" was added before "Other", so its record leads the tie. Sorting categories by name
    // would turn the two around.
    EXPECT_EQ(found[1]["name"], "weekly");
    EXPECT_DOUBLE_EQ(found[0]["score"].get<double>(), 100.0);
    EXPECT_DOUBLE_EQ(found[1]["score"].get<double>(), 100.0);
    // "Weekly": case counts, 5 of 6 letters shared.
    EXPECT_NEAR(found[2]["score"].get<double>(), 100.0 * 10 / 12, 1e-9);
    // The score belongs to the returned copy and must not leak into the stored record.
    EXPECT_FALSE((*store.get(QStringLiteral("Reports"), QStringLiteral("exact"))).contains("score"));
    // Exactly at the threshold counts.
    EXPECT_EQ(store.search(QStringLiteral("weekly"), 84).size(), 2u);
    EXPECT_EQ(store.search(QStringLiteral("weekly"), 83).size(), 3u);
}

// The ratio is a percentage from 0 to 100.
struct RatioCase {
    const char* a;
    const char* b;
    double ratio;
};

class FuzzRatio : public ::testing::TestWithParam<RatioCase>
{
};

TEST_P(FuzzRatio, IsTheNormalisedIndelSimilarity)
{
    const RatioCase c = GetParam();
    // The expected values are computed fractions such as 100.0 * 28 / 29, so a tiny rounding
    // difference is allowed.
    EXPECT_NEAR(fuzz_ratio(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.ratio, 1e-9);
}

// A replaced character costs a removal and an insertion: "abcd" and "abce" share 3 characters,
// 2*3/8 = 75. In the last pair the lengths are 2 and 1, giving 2*1/3 = 66.7; counting the emoji as
// two UTF-16 units would give 50.
INSTANTIATE_TEST_SUITE_P(Pairs, FuzzRatio,
                         ::testing::Values(RatioCase{"", "", 100}, RatioCase{"abc", "", 0},
                                           RatioCase{"abcd", "abcd", 100}, RatioCase{"abcd", "abce", 75},
                                           RatioCase{"this is a test", "this is a test!", 100.0 * 28 / 29},
                                           RatioCase{"Weekly", "weekly", 100.0 * 10 / 12},
                                           RatioCase{"图表汇总", "图表", 100.0 * 4 / 6},
                                           // One character outside the basic plane counts once.
                                           RatioCase{"a😀", "a", 100.0 * 2 / 3}));

} // namespace
} // namespace orv
