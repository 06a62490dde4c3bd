// The selection of a sheet that is not the selected one is saved as its own
// cell, not with the active sheet's ranges beside it; the selected sheet's,
// also of several ranges, stays.
#include "platform/excel/sheet_selections.h"

#include <gtest/gtest.h>

namespace
{

struct SelectionCase {
    const char* name;
    const char* sheet;
    const char* saved; // "" when the part stays as it is
};

const SelectionCase kCases[] = {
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

class OwnSelections : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P(OwnSelections, SavedForEachSheet)
{
    const SelectionCase& c = GetParam();
    const auto saved = xl::detail::withOwnSelections(QByteArray(c.sheet));
    if (*c.saved == '\0')
        EXPECT_FALSE(saved) << saved->toStdString();
    else
        EXPECT_EQ(saved.value_or(QByteArray()).toStdString(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Sheets, OwnSelections, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
