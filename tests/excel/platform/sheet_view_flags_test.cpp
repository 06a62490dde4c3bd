// A sheet's gridlines and headings as a macro or the loaded file left them are
// written into its first view, over what the engine saved; a part without a
// view stays as it is.
#include "platform/excel/sheet_view_flags.h"

#include <gtest/gtest.h>

namespace
{

struct ViewFlagCase {
    const char* name;
    const char* sheet;
    const char* attribute;
    bool shown;
    const char* saved;
};

const ViewFlagCase kCases[] = {
    {"HiddenOverTheEnginesShown",
     "<sheetViews><sheetView showFormulas=\"false\" showGridLines=\"true\" "
     "workbookViewId=\"0\"/></sheetViews>",
     "showGridLines", false,
     "<sheetViews><sheetView showGridLines=\"false\" showFormulas=\"false\" "
     "workbookViewId=\"0\"/></sheetViews>"},
    {"ShownWhereNoneWasStated",
     "<sheetViews><sheetView workbookViewId=\"0\"><pane/></sheetView></sheetViews>", "showGridLines", true,
     "<sheetViews><sheetView showGridLines=\"true\" workbookViewId=\"0\"><pane/></sheetView></sheetViews>"},
    {"HeadingsShownOverTheEnginesHidden",
     "<sheetViews><sheetView showGridLines=\"true\" showRowColHeaders=\"false\" workbookViewId=\"0\"/>"
     "<sheetView showRowColHeaders=\"false\" workbookViewId=\"1\"/></sheetViews><sheetData/>",
     "showRowColHeaders", true,
     "<sheetViews><sheetView showRowColHeaders=\"true\" showGridLines=\"true\" workbookViewId=\"0\"/>"
     "<sheetView showRowColHeaders=\"false\" workbookViewId=\"1\"/></sheetViews><sheetData/>"},
    // Only the views are read: a cell's text that looks like one stays.
    {"CellsLeftAlone",
     "<sheetData><row><c t=\"inlineStr\"><is><t>&lt;sheetView showRowColHeaders=\"1\"&gt;</t></is></c></row>"
     "</sheetData>",
     "showRowColHeaders", false,
     "<sheetData><row><c t=\"inlineStr\"><is><t>&lt;sheetView showRowColHeaders=\"1\"&gt;</t></is></c></row>"
     "</sheetData>"},
    {"NoView", "<sheetData/>", "showGridLines", false, "<sheetData/>"},
};

class ViewFlags : public ::testing::TestWithParam<ViewFlagCase>
{
};

TEST_P(ViewFlags, WrittenIntoTheSheetsView)
{
    const ViewFlagCase& c = GetParam();
    EXPECT_EQ(xl::detail::withViewFlag(QByteArray(c.sheet), c.attribute, c.shown).toStdString(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Sheets, ViewFlags, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewFlagCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
