// Saved formulas keep TRUE and FALSE, WEEKNUM without its default week type
// and tables' lone items, as Excel writes them, not as the engine's calls and
// brackets; text in quotes, other names and other week types keep their words.
#include "repair_expectation.h"

#include "platform/excel/formula_text.h"

#include <gtest/gtest.h>

namespace
{

struct FormulaTextCase {
    const char* name;
    const char* sheet;
    const char* saved; // nullptr: unchanged
};

const FormulaTextCase kCases[] = {
    {"CallsMadeBare", "<c r=\"A1\"><f aca=\"false\">IF(B1&gt;0,TRUE(),FALSE())</f><v>1</v></c>",
     "<c r=\"A1\"><f aca=\"false\">IF(B1&gt;0,TRUE,FALSE)</f><v>1</v></c>"},
    {"WholeFormula", "<c r=\"A1\"><f>TRUE()</f></c><c r=\"A2\"><f>VLOOKUP(1,B:C,2,FALSE())</f></c>",
     "<c r=\"A1\"><f>TRUE</f></c><c r=\"A2\"><f>VLOOKUP(1,B:C,2,FALSE)</f></c>"},
    {"QuotedTextKept", "<c r=\"A1\"><f>IF(B1,&quot;TRUE()&quot;,FALSE())&amp;\"FALSE()\"</f></c>",
     "<c r=\"A1\"><f>IF(B1,&quot;TRUE()&quot;,FALSE)&amp;\"FALSE()\"</f></c>"},
    {"LongerNamesKept", "<c r=\"A1\"><f>MY_TRUE()+X.FALSE()</f></c>", nullptr},
    // TRUE and FALSE cells, which the engine loads as formulas, saved as constants; a formula
    // of another cell, or shared, stays.
    {"BooleanCellsAsConstants",
     "<c r=\"A1\" s=\"2\" t=\"b\"><f aca=\"false\">TRUE()</f><v>1</v></c><c r=\"A2\" t=\"b\"><f>FALSE()</f><v>0</v></c>"
     "<c r=\"A3\" t=\"b\"><f>NOT(FALSE())</f><v>1</v></c><c r=\"A4\"><f>TRUE()</f><v>1</v></c>"
     "<c r=\"A5\" t=\"b\"><f t=\"shared\" ref=\"A5:A6\" si=\"0\">TRUE()</f><v>1</v></c>",
     "<c r=\"A1\" s=\"2\" t=\"b\"><v>1</v></c><c r=\"A2\" t=\"b\"><v>0</v></c>"
     "<c r=\"A3\" t=\"b\"><f>NOT(FALSE)</f><v>1</v></c><c r=\"A4\"><f>TRUE</f><v>1</v></c>"
     "<c r=\"A5\" t=\"b\"><f t=\"shared\" ref=\"A5:A6\" si=\"0\">TRUE</f><v>1</v></c>"},
    {"WeeknumWithoutItsDefaultType",
     "<c r=\"C2\"><f>WEEKNUM(A2,1)</f></c><c r=\"C3\"><f>WEEKNUM(DATE(2024,1,2),1)+WEEKNUM(A3,1)</f></c>",
     "<c r=\"C2\"><f>WEEKNUM(A2)</f></c><c r=\"C3\"><f>WEEKNUM(DATE(2024,1,2))+WEEKNUM(A3)</f></c>"},
    {"WeeknumOverLogicals", "<c r=\"C2\"><f>WEEKNUM(IF(TRUE(),A2,WEEKNUM(A3,1)),1)</f></c>",
     "<c r=\"C2\"><f>WEEKNUM(IF(TRUE,A2,WEEKNUM(A3)))</f></c>"},
    {"WeeknumOfAnotherTypeKept",
     "<c r=\"C2\"><f>WEEKNUM(A2,2)+WEEKNUM(A2,11)+MYWEEKNUM(A2,1)&amp;&quot;WEEKNUM(A2,1)&quot;</f></c>",
     nullptr},
    {"OutsideFormulasKept", "<c r=\"A1\" t=\"inlineStr\"><is><t>TRUE()</t></is></c><f/>", nullptr},
    {"TablesLoneItemsInSingleBrackets",
     "<c r=\"D1\"><f>ROWS(Sales[[#Data]])+ROWS(Sales[[#All]])+COUNTA(Sales[[#Headers]])</f></c>",
     "<c r=\"D1\"><f>ROWS(Sales)+ROWS(Sales[#All])+COUNTA(Sales[#Headers])</f></c>"},
    {"NewerFunctionsInUpperCase",
     "<c r=\"D1\"><f>_xlfn.xlookup(\"b\",A2:A4,B2:B4)+_xlfn._xlws.sort(A1:A2)&amp;&quot;_xlfn.x&quot;</f></c>"
     "<c r=\"D2\"><f>_xlfn.CONCAT(A1,A2)</f></c>",
     "<c r=\"D1\"><f>_xlfn.XLOOKUP(\"b\",A2:A4,B2:B4)+_xlfn._xlws.SORT(A1:A2)&amp;&quot;_xlfn.x&quot;</f></c>"
     "<c r=\"D2\"><f>_xlfn.CONCAT(A1,A2)</f></c>"},
    {"TablesItemsWithColumnsKept",
     "<c r=\"D1\"><f>SUM(Sales[[#All],[Amount]])+SUM(Sales[[#Data],[Key]:[Amount]])&amp;&quot;Sales[[#Data]]&quot;</f></c>",
     nullptr},
};

class FormulaText : public ::testing::TestWithParam<FormulaTextCase>
{
};

TEST_P(FormulaText, SavedAsExcelWritesThem)
{
    orv::test::expectRepair(xl::detail::withExcelFormulaText(QByteArray(GetParam().sheet)), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
