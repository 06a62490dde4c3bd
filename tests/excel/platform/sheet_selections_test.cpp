// The selection of a sheet that is not the selected one is saved as its own
// cell, not with the active sheet's ranges beside it; the selected sheet's,
// also of several ranges, stays. A loaded file's selected range comes back
// while its active cell is still selected alone.
#include "platform/excel/sheet_selections.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

// A sheet part and what becomes of it ("" when nothing: the part stays as it
// is, or nothing is noted).
struct PartCase {
    const char* name;
    const char* part;
    const char* expected;
};

std::string caseName(const ::testing::TestParamInfo<PartCase>& info)
{
    return info.param.name;
}

// A rewritten part is `expected`; none is written when `expected` is "".
void expectRewritten(const std::optional<QByteArray>& rewritten, const char* expected)
{
    if (*expected == '\0')
        EXPECT_FALSE(rewritten) << rewritten->toStdString();
    else
        EXPECT_EQ(rewritten.value_or(QByteArray()).toStdString(), expected);
}

const PartCase kCases[] = {
    {"OtherSheetsKeepTheirCell",
     "<sheetViews><sheetView tabSelected=\"false\" workbookViewId=\"0\"><selection pane=\"topLeft\" "
     "activeCell=\"F19\" activeCellId=\"1\" sqref=\"A1:B17 F19\"/></sheetView></sheetViews><sheetData/>",
     "<sheetViews><sheetView tabSelected=\"false\" workbookViewId=\"0\"><selection pane=\"topLeft\" "
     "activeCell=\"F19\" activeCellId=\"0\" sqref=\"F19\"/></sheetView></sheetViews><sheetData/>"},
    {"EachPaneOfAFrozenSheet",
     "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" state=\"frozen\"/>"
     "<selection pane=\"topLeft\" activeCell=\"A1\" sqref=\"C3 A1\"/>"
     "<selection pane=\"bottomLeft\" activeCell=\"B4\" activeCellId=\"1\" sqref=\"C3 B4\"/></sheetView>"
     "</sheetViews>",
     "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" state=\"frozen\"/>"
     "<selection pane=\"topLeft\" activeCell=\"A1\" sqref=\"A1\" activeCellId=\"0\"/>"
     "<selection pane=\"bottomLeft\" activeCell=\"B4\" activeCellId=\"0\" sqref=\"B4\"/></sheetView>"
     "</sheetViews>"},
    {"TheSelectedSheetsRangesStay",
     "<sheetViews><sheetView tabSelected=\"true\" workbookViewId=\"0\"><selection activeCell=\"C3\" "
     "activeCellId=\"1\" sqref=\"A1:B2 C3\"/></sheetView></sheetViews>",
     ""},
    {"ARangeAloneStays",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"A1\" sqref=\"A1:C5\"/>"
     "</sheetView></sheetViews>",
     ""},
    // Only the views are read: a cell's text that looks like one stays.
    {"CellsLeftAlone",
     "<sheetData><row><c t=\"inlineStr\"><is><t>&lt;sheetView&gt;&lt;selection activeCell=\"A1\" "
     "sqref=\"A1 B2\"/&gt;&lt;/sheetView&gt;</t></is></c></row></sheetData>",
     ""},
};

class OwnSelections : public ::testing::TestWithParam<PartCase>
{
};

TEST_P(OwnSelections, SavedForEachSheet)
{
    expectRewritten(xl::detail::withOwnSelections(QByteArray(GetParam().part)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, OwnSelections, ::testing::ValuesIn(kCases), caseName);

// What a load notes of a file's selection: that of the active pane, where it
// is more than its cell.
const PartCase kNotedCases[] = {
    {"ARangeWithItsCell",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"A5\" sqref=\"A1:B122\"/>"
     "</sheetView></sheetViews>",
     "topLeft|A5|0|A1:B122"},
    // Without an active cell, Excel's is the first range's first cell.
    {"ARangeAlone",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection sqref=\"C2:D9 F1\"/></sheetView></sheetViews>",
     "topLeft|C2|0|C2:D9 F1"},
    {"TheActivePanesOfAFrozenSheet",
     "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" activePane=\"bottomLeft\" "
     "state=\"frozen\"/><selection pane=\"topLeft\" activeCell=\"A1\" sqref=\"A1:C1\"/><selection "
     "pane=\"bottomLeft\" activeCell=\"B4\" activeCellId=\"1\" sqref=\"A2:A3 B4:C5\"/></sheetView></sheetViews>",
     "bottomLeft|B4|1|A2:A3 B4:C5"},
    {"ACellAlone",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"B2\" sqref=\"B2\"/></sheetView>"
     "</sheetViews>",
     ""},
    {"NoView", "<sheetData/>", ""},
};

class NotedSelections : public ::testing::TestWithParam<PartCase>
{
};

TEST_P(NotedSelections, ReadFromTheFile)
{
    const PartCase& c = GetParam();
    EXPECT_EQ(xl::detail::rangeSelection(QByteArray(c.part)).value_or(QString()).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, NotedSelections, ::testing::ValuesIn(kNotedCases), caseName);

// At a save, the noted range where its cell is selected alone in its pane; a
// cell selected since, or a range, stays.
const PartCase kRestoredCases[] = {
    {"TheCellAloneGetsItsRange",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection pane=\"topLeft\" activeCell=\"A5\" "
     "activeCellId=\"0\" sqref=\"A5\"/></sheetView></sheetViews><sheetData/>",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection pane=\"topLeft\" activeCell=\"A5\" "
     "activeCellId=\"0\" sqref=\"A1:B122\"/></sheetView></sheetViews><sheetData/>"},
    {"AnotherCellSelected",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection pane=\"topLeft\" activeCell=\"C7\" "
     "sqref=\"C7\"/></sheetView></sheetViews>",
     ""},
    {"ARangeSelected",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection pane=\"topLeft\" activeCell=\"A5\" "
     "sqref=\"A5:D9\"/></sheetView></sheetViews>",
     ""},
    {"AnotherPane",
     "<sheetViews><sheetView workbookViewId=\"0\"><selection pane=\"bottomRight\" activeCell=\"A5\" "
     "sqref=\"A5\"/></sheetView></sheetViews>",
     ""},
};

class RestoredSelections : public ::testing::TestWithParam<PartCase>
{
};

TEST_P(RestoredSelections, SavedWithTheFilesRange)
{
    expectRewritten(xl::detail::withRangeSelection(QByteArray(GetParam().part), QStringLiteral("topLeft|A5|0|A1:B122")),
                    GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, RestoredSelections, ::testing::ValuesIn(kRestoredCases), caseName);

} // namespace
