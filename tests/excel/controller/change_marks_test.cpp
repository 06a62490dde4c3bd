#include "controller/excel_ops/change_marks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

using orv::ChangeMarks;

struct Look {
    bool saved;
    std::optional<double> file_time;
    const char* hash;
    bool changed;
    bool hashed; // whether the content hash had to be computed
};

struct MarksCase {
    const char* name;
    std::vector<Look> looks;
};

class ChangeMarksLooks : public ::testing::TestWithParam<MarksCase>
{
};

TEST_P(ChangeMarksLooks, ReportEachChangeOnce)
{
    ChangeMarks marks;
    int step = 0;
    for (const Look& look : GetParam().looks) {
        bool hashed = false;
        const bool changed = marks.note_change(look.saved, look.file_time, [&] {
            hashed = true;
            return QString::fromLatin1(look.hash);
        });
        EXPECT_EQ(changed, look.changed) << "look " << step;
        EXPECT_EQ(hashed, look.hashed) << "look " << step;
        ++step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ChangeMarksLooks,
    ::testing::Values(
        MarksCase{"Unsaved",
                  {{false, std::nullopt, "a", true, true},
                   {false, std::nullopt, "a", false, true},
                   {false, std::nullopt, "b", true, true}}},
        // A saved workbook whose file time was noted is not read again.
        MarksCase{"SavedSameTime", {{true, 10.0, "a", true, true}, {true, 10.0, "b", false, false}}},
        // A new file time with the same content is no change, and the time
        // stays unnoted: the next look reads the content again.
        MarksCase{
            "SavedNewTimeSameContent",
            {{true, 10.0, "a", true, true}, {true, 11.0, "a", false, true}, {true, 11.0, "b", true, true}}},
        // Unsaved looks never note a file time.
        MarksCase{"UnsavedThenSaved", {{false, 10.0, "a", true, true}, {true, 10.0, "a", false, true}}}),
    [](const auto& info) { return info.param.name; });

TEST(ChangeMarks, AnotherWorkbookCountsAsChangedAndBackupsGoOn)
{
    ChangeMarks marks;
    EXPECT_EQ(marks.backup_seq(), 0);
    EXPECT_EQ(marks.next_backup_seq(), 1);
    const auto hash = [] { return QStringLiteral("same"); };
    EXPECT_TRUE(marks.note_change(true, 10.0, hash));
    EXPECT_EQ(marks.hash(), QStringLiteral("same"));
    marks.forget_workbook();
    EXPECT_FALSE(marks.hash().has_value());
    EXPECT_TRUE(marks.note_change(true, 10.0, hash));
    EXPECT_EQ(marks.next_backup_seq(), 2);
}

} // namespace
