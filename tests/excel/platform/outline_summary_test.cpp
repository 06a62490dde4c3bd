// Where a sheet's outline puts its summaries is written into its properties:
// in place of what the engine stated, after the tab colour, into properties
// without children, or as new properties that open the sheet.
#include "platform/excel/outline_summary.h"

#include <gtest/gtest.h>

namespace
{

struct SummaryCase {
    const char* name;
    const char* sheet;
    const char* saved;
};

#define ABOVE_LEFT "<outlinePr summaryBelow=\"0\" summaryRight=\"0\"/>"

const SummaryCase kCases[] = {
    {"ReplacesTheStatedPlacement",
     "<worksheet><sheetPr><outlinePr summaryBelow=\"1\" summaryRight=\"1\"/></sheetPr><sheetData/></worksheet>",
     "<worksheet><sheetPr>" ABOVE_LEFT "</sheetPr><sheetData/></worksheet>"},
    {"AfterTheTabColour",
     "<worksheet><sheetPr filterMode=\"false\"><tabColor rgb=\"FFFF0000\"/><pageSetUpPr fitToPage=\"false\"/>"
     "</sheetPr><sheetData/></worksheet>",
     "<worksheet><sheetPr filterMode=\"false\"><tabColor rgb=\"FFFF0000\"/>" ABOVE_LEFT
     "<pageSetUpPr fitToPage=\"false\"/></sheetPr><sheetData/></worksheet>"},
    {"IntoPropertiesWithoutChildren",
     "<worksheet a=\"1\"><sheetPr filterMode=\"false\"/><sheetData/></worksheet>",
     "<worksheet a=\"1\"><sheetPr filterMode=\"false\">" ABOVE_LEFT "</sheetPr><sheetData/></worksheet>"},
    // A cell's text that looks like the element is the sheet's data, not its properties.
    {"NewPropertiesOpenTheSheet",
     "<worksheet xmlns=\"x\"><dimension ref=\"A1\"/><sheetData><row><c t=\"inlineStr\"><is><t>&lt;sheetPr/&gt; "
     "<outlinePr/></t></is></c></row></sheetData></worksheet>",
     "<worksheet xmlns=\"x\"><sheetPr>" ABOVE_LEFT "</sheetPr><dimension ref=\"A1\"/><sheetData><row><c "
     "t=\"inlineStr\"><is><t>&lt;sheetPr/&gt; <outlinePr/></t></is></c></row></sheetData></worksheet>"},
};

class OutlineSummary : public ::testing::TestWithParam<SummaryCase>
{
};

TEST_P(OutlineSummary, WrittenIntoTheSheetsProperties)
{
    EXPECT_EQ(xl::detail::withOutlineSummary(QByteArray(GetParam().sheet), false, false).toStdString(),
              GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Sheets, OutlineSummary, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
