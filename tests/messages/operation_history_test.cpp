// Operation history: bounded records, the undo list and its redo-branch cut.
#include "data/window_object/operation_history.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv
{
namespace
{

Json op(const std::string& name, const std::string& text = "do it")
{
    return Json{{"name", name}, {"text", text}};
}

// The default nullptr becomes a JSON null, so a record without a workbook copy still carries the
// snapshot key.
Json running(const Json& snapshot = nullptr)
{
    return Json{{"status", "running"}, {"code", 1}, {"snapshot", snapshot}};
}

Json success(const Json& snapshot)
{
    return Json{{"status", "success"}, {"message", "finished"}, {"code", 0}, {"snapshot", snapshot}};
}

// One successful operation with a workbook copy, as the orchestrator runs it.
bool run(OperationHistory& h, const std::string& snapshot, int undo_seq = 0)
{
    // Each operation needs its record first, because update_history() works on the newest one. The
    // result is true when an undo entry was added.
    h.add_history(op("ai", "text of " + snapshot), running(snapshot));
    // undo_seq is 0 or a negative number that says how many steps back the user stood when the
    // operation ran.
    return h.update_history(success(snapshot), undo_seq);
}

// Gives the undo entries from oldest to newest, named by their workbook copies.
std::vector<std::string> snapshots(const OperationHistory& h)
{
    std::vector<std::string> names;
    for (const Json& e : h.undo_ops())
        names.push_back(e["snapshot"].get<std::string>());
    return names;
}

TEST(OperationHistoryTest, RecordHasItsKeysInOrder)
{
    OperationHistory h;
    // Leaves out all optional keys on purpose: method then takes the name, text becomes an empty
    // string, and snapshot, args and data are written as null.
    h.add_history(Json{{"name", "beautify_sheet"}}, Json{{"status", "running"}, {"code", 1}});
    const Json& r = h.history().back();
    std::vector<std::string> keys;
    for (const auto& item : r.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"timestamp", "name", "method", "text", "status", "code",
                                              "snapshot", "args", "data"}));
    EXPECT_EQ(r["method"], "beautify_sheet");
    EXPECT_EQ(r["text"], "");
    EXPECT_TRUE(r["snapshot"].is_null());
    EXPECT_TRUE(r["args"].is_null());
    EXPECT_TRUE(r["data"].is_null());
    EXPECT_TRUE(r["timestamp"].get<std::string>().ends_with("Z"));
}

TEST(OperationHistoryTest, TimestampLeavesOutAZeroFraction)
{
    using namespace std::chrono;
    // A system time without a fraction, in UTC, which is what the closing Z stands for.
    const sys_seconds at = sys_days{2025y / 7 / 19} + 8h + 30min + 15s;
    EXPECT_EQ(history_timestamp(at), "2025-07-19T08:30:15Z");
    EXPECT_EQ(history_timestamp(at + 508913us), "2025-07-19T08:30:15.508913Z");
    // The fraction is padded to six digits; without the zeros, 7 microseconds would read as .7
    // seconds.
    EXPECT_EQ(history_timestamp(at + 7us), "2025-07-19T08:30:15.000007Z");
}

TEST(OperationHistoryTest, EleventhRecordDropsTheFirst)
{
    OperationHistory h(10, 3);
    for (int i = 0; i < 11; ++i)
        h.add_history(op("op" + std::to_string(i)), running());
    ASSERT_EQ(h.history().size(), 10u);
    EXPECT_EQ(h.history().front()["name"], "op1");
    EXPECT_EQ(h.history().back()["name"], "op10");
}

TEST(OperationHistoryTest, MissingRequiredKeysChangeNothing)
{
    OperationHistory h;
    // The three calls lack name, code and status in turn. The history stays empty after them, so
    // the keys are checked before anything is stored.
    EXPECT_THROW(h.add_history(Json{{"text", "x"}}, running()), std::invalid_argument);
    EXPECT_THROW(h.add_history(op("ai"), Json{{"status", "running"}}), std::invalid_argument);
    EXPECT_THROW(h.add_history(op("ai"), Json{{"code", 1}}), std::invalid_argument);
    EXPECT_TRUE(h.history().empty());
    // With no record there is nothing to update, which is an error of call order and not of the
    // argument.
    EXPECT_THROW(h.update_history(success("a.xlsx")), std::logic_error);
    h.add_history(op("ai"), running());
    EXPECT_THROW(h.update_history(Json{{"code", 0}}), std::invalid_argument);
    // Still "running": the result without a status was refused before any of it, such as its code,
    // was written into the record.
    EXPECT_EQ(h.history().back()["status"], "running");
}

TEST(OperationHistoryTest, FailedOrSnapshotlessResultsAddNoUndoEntry)
{
    OperationHistory h;
    h.add_history(op("ai"), running("a.xlsx"));
    // The record has a snapshot from its start, but the result is a failure, so no undo entry is
    // made from it.
    EXPECT_FALSE(h.update_history(Json{{"status", "failure"}, {"code", 3}, {"message", "bad"}}));
    const Json& r = h.history().back();
    EXPECT_EQ(r["status"], "failure");
    EXPECT_EQ(r["code"], 3);
    EXPECT_EQ(r["message"], "bad");
    EXPECT_EQ(std::prev(r.end()).key(), "message"); // new keys come after "data"

    // Three ways of having no copy, null, an empty string and no key at all, and none of them adds
    // an entry even though the status is "success".
    EXPECT_FALSE(h.update_history(success(nullptr)));
    EXPECT_FALSE(h.update_history(success("")));
    EXPECT_FALSE(h.update_history(Json{{"status", "success"}, {"code", 0}}));
    EXPECT_EQ(h.get_undo_count(), 0);
}

struct CutCase {
    int undo_seq;
    std::vector<std::string> expected;
};

class UndoCutTest : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(UndoCutTest, NewOperationAfterUndoStepsDropsTheRedoBranch)
{
    OperationHistory h(10, 3);
    for (const char* s : {"A", "B", "C"})
        ASSERT_TRUE(run(h, s));
    // The undo list holds A, B, C with a bound of 3. With 0 nothing is cut, D makes four and A is
    // dropped; with -1, C goes first and D follows B; -5 reaches past the start and leaves D
    // alone.
    EXPECT_TRUE(run(h, "D", GetParam().undo_seq));
    EXPECT_EQ(snapshots(h), GetParam().expected);
    // The cut touches only the undo list; the history keeps all four operations.
    EXPECT_EQ(h.history().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoCutTest,
                         ::testing::Values(CutCase{0, {"B", "C", "D"}}, CutCase{-1, {"A", "B", "D"}},
                                           CutCase{-2, {"A", "D"}}, CutCase{-5, {"D"}}));

TEST(OperationHistoryTest, UndoEntryTakesMethodAndTextOfTheNewestRecord)
{
    OperationHistory h;
    h.add_history(op("beautify_sheet", "make it pretty"), running("s.xlsx"));
    ASSERT_TRUE(h.update_history(success("s.xlsx")));
    const Json* e = h.get_undo_ops();
    // An ASSERT, since the next check dereferences the pointer.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->dump(),
              R"({"type":"file","method":"beautify_sheet","text":"make it pretty","snapshot":"s.xlsx"})");
}

TEST(OperationHistoryTest, UndoEntriesByRound)
{
    OperationHistory h(10, 3);
    EXPECT_EQ(h.get_undo_ops(), nullptr);
    // An empty list gives a null pointer for round 0 too, although 0 otherwise names an entry.
    EXPECT_EQ(h.get_undo_ops(0), nullptr);
    for (const char* s : {"A", "B", "C"})
        run(h, s);
    // Rounds count back from the newest entry and the sign does not matter: 1 and -1 give C, -3
    // gives A. Round 0 is the exception and gives the oldest entry, and a round past the list
    // gives a null pointer.
    EXPECT_EQ((*h.get_undo_ops(1))["snapshot"], "C");
    EXPECT_EQ(h.get_undo_ops(1), h.get_undo_ops(-1)); // the entry itself
    EXPECT_EQ((*h.get_undo_ops(-3))["snapshot"], "A");
    EXPECT_EQ((*h.get_undo_ops(0))["snapshot"], "A");
    EXPECT_EQ(h.get_undo_ops(-4), nullptr);
    for (const char* s : {"D", "E", "F", "G"})
        run(h, s);
    // Seven operations have run by now, but the bound keeps the newest three.
    EXPECT_EQ(h.get_undo_count(), 3);
}

TEST(OperationHistoryTest, RemoveUndoOps)
{
    // 2 takes off C and B, and -1 only C. 4 is more than the list holds and removes nothing,
    // unlike a cut by undo_seq, which clears the list when it reaches too far. 0 clears it, as
    // does 3, the exact length.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {"A"}}, {-1, {"A", "B"}}, {4, {"A", "B", "C"}}, {0, {}}, {3, {}}};
    for (const auto& [round, expected] : cases) {
        // A new history for each case, since removing entries changes the list.
        OperationHistory h;
        for (const char* s : {"A", "B", "C"})
            run(h, s);
        h.remove_undo_ops(round);
        EXPECT_EQ(snapshots(h), expected) << round;
    }
}

TEST(OperationHistoryTest, HistorySelections)
{
    OperationHistory h;
    EXPECT_FALSE(h.get_last_history_property().has_value());
    run(h, "A");                          // success
    // The "failure" selection takes in whatever is not a success, so a record that is still
    // running counts too.
    h.add_history(op("undo"), running()); // still running: a failure
    run(h, "B");                          // success
    h.add_history(op("check"), running());
    h.update_history(Json{{"status", "failure"}, {"code", 2}});
    run(h, "C"); // success

    // Labels a record by its snapshot, or by its name if that is null. The optional is
    // dereferenced unchecked, so only known selections may be passed.
    auto names = [](const std::optional<std::vector<Json>>& records) {
        std::vector<std::string> n;
        for (const Json& r : *records)
            n.push_back(r["snapshot"].is_null() ? r["name"].get<std::string>()
                                                : r["snapshot"].get<std::string>());
        return n;
    };
    // A count of 0 means no limit, and the records come oldest first.
    EXPECT_EQ(names(h.get_history(0, "all")), (std::vector<std::string>{"A", "undo", "B", "check", "C"}));
    // The newest two are taken after filtering, so the failed "check" between B and C does not use
    // up a place.
    EXPECT_EQ(names(h.get_history(2, "success")), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(names(h.get_history()), (std::vector<std::string>{"C"}));
    EXPECT_EQ(names(h.get_history(10, "failure")), (std::vector<std::string>{"undo", "check"}));
    // A negative count leaves out that many from the old end: of A, B, C it drops A. When it
    // exceeds the number of records, the list is empty but still has a value, whereas an unknown
    // selection has none.
    EXPECT_EQ(names(h.get_history(-1, "success")), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(h.get_history(-9, "all")->empty());
    EXPECT_FALSE(h.get_history(1, "pending").has_value());

    // Without an argument the property is the name, taken from the newest record. A key that the
    // record lacks gives no value instead of an error.
    EXPECT_EQ(*h.get_last_history_property(), "ai");
    EXPECT_EQ(*h.get_last_history_property("message"), "finished");
    EXPECT_FALSE(h.get_last_history_property("nothing").has_value());
}

// A configured bound of 0 or less would leave nothing to drop and grow without
// limit (or drop the record just added); it is raised to 1.
TEST(OperationHistoryTest, BoundsBelowOneAreRaisedToOne)
{
    for (int bound : {0, -1, -10}) {
        OperationHistory h(bound, bound);
        EXPECT_EQ(h.max_history(), 1);
        EXPECT_EQ(h.max_undo(), 1);
        EXPECT_TRUE(run(h, "A"));
        EXPECT_TRUE(run(h, "B"));
        // With a bound of 1 the second operation pushes out the first, in the history and in the
        // undo list alike, and the record just added is the one that stays.
        ASSERT_EQ(h.history().size(), 1u);
        EXPECT_EQ(h.history().back()["snapshot"], "B");
        EXPECT_EQ(snapshots(h), (std::vector<std::string>{"B"}));
    }
}

} // namespace
} // namespace orv
