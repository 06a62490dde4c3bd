// Pivot tables laid out through PivotTableWizard and PivotField.Orientation
// read in the open workbook as Excel's do: at the requested cell, without a
// filter button row, with Excel's captions, and their fields by Excel's names.
#include "support/engine_environment.h"

#include "platform/excel/pivot.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

struct Placing {
    const char* field;
    int orientation;
};

struct LayoutCase {
    const char* name;
    std::vector<Placing> placings;
    const char* destination;
    // The open sheet's cells from the destination's row on, column by column
    // from the destination, "|"-joined per row; the grand total row last.
    std::vector<const char*> cells;
    const char* tableRange1;
    const char* tableRange2;
    std::vector<const char*> rowFields;
    std::vector<const char*> columnFields;
    std::vector<const char*> dataFields;
    std::vector<const char*> pageFields;
};

class PivotWizard : public orv::test::EngineTest, public ::testing::WithParamInterface<LayoutCase>
{
};

QStringList namesOf(const std::vector<xl::PivotField>& fields)
{
    QStringList names;
    for (const auto& field : fields)
        names << field.name();
    return names;
}

QStringList listOf(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

TEST_P(PivotWizard, ReadsAsExcelsInTheOpenWorkbook)
{
    const LayoutCase& c = GetParam();
    auto book = engine().workbooks().add();
    auto sheet = book.worksheets().item(1);
    sheet.range(QStringLiteral("A1:C5"))
        .setValues({{QStringLiteral("Region"), QStringLiteral("Product"), QStringLiteral("Sales")},
                    {QStringLiteral("East"), QStringLiteral("Pen"), 10.0},
                    {QStringLiteral("West"), QStringLiteral("Ink"), 20.0},
                    {QStringLiteral("East"), QStringLiteral("Ink"), 30.0},
                    {QStringLiteral("North"), QStringLiteral("Pen"), 40.0}});
    auto pivot = xl::pivotTableWizard(sheet, sheet.range(QStringLiteral("A1:C5")),
                                      sheet.range(QString::fromUtf8(c.destination)), QStringLiteral("Sales"));
    for (const auto& placing : c.placings)
        pivot.pivotFields(QString::fromUtf8(placing.field)).setOrientation(placing.orientation);

    const xl::Range first = sheet.range(QString::fromUtf8(c.destination));
    const xl::Rows cells =
        sheet
            .range(QStringLiteral("%1:%2").arg(first.address(),
                                               sheet.cells(first.row() + 6, first.column() + 3).address()))
            .values();
    QStringList seen;
    for (size_t r = 0; r < c.cells.size(); ++r) {
        QStringList row;
        for (const auto& cell : cells[r])
            row << cell.toString();
        while (!row.isEmpty() && row.back().isEmpty())
            row.removeLast();
        seen << row.join(QLatin1Char('|'));
    }
    EXPECT_EQ(seen, listOf(c.cells));
    // Nothing of the engine's own texts anywhere on the sheet.
    QStringList all;
    for (const auto& row : sheet.range(QStringLiteral("A1:L20")).values())
        for (const auto& cell : row)
            all << cell.toString();
    for (const char* engineText : {"Filter", "Total Result", "Sum - Sales", "Count - Region", "- all -"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(engineText))) << engineText;

    EXPECT_EQ(pivot.tableRange1().address(), QString::fromUtf8(c.tableRange1));
    EXPECT_EQ(pivot.tableRange2().address(), QString::fromUtf8(c.tableRange2));
    EXPECT_EQ(namesOf(pivot.rowFields()), listOf(c.rowFields));
    EXPECT_EQ(namesOf(pivot.columnFields()), listOf(c.columnFields));
    EXPECT_EQ(namesOf(pivot.dataFields()), listOf(c.dataFields));
    EXPECT_EQ(namesOf(pivot.pageFields()), listOf(c.pageFields));
    // Every field is found again by the name it reads with, in its place.
    for (const auto& field : pivot.rowFields())
        EXPECT_EQ(pivot.pivotFields(field.name()).orientation(), xl::xlRowField);
    for (const auto& field : pivot.columnFields())
        EXPECT_EQ(pivot.pivotFields(field.name()).orientation(), xl::xlColumnField);
    for (const auto& field : pivot.pageFields())
        EXPECT_EQ(pivot.pivotFields(field.name()).orientation(), xl::xlPageField);
    for (const auto& field : pivot.dataFields()) {
        EXPECT_EQ(field.orientation(), xl::xlDataField);
        EXPECT_EQ(pivot.pivotFields(field.name()).name(), field.name());
    }
    book.close(false);
}

class PivotBlanks : public orv::test::EngineTest
{
};

// A source with blank rows under the data: their item reads "(blank)" as in
// Excel, through later layouts too.
TEST_F(PivotBlanks, BlankItemsReadBlank)
{
    auto book = engine().workbooks().add();
    auto sheet = book.worksheets().item(1);
    sheet.range(QStringLiteral("A1:B3"))
        .setValues({{QStringLiteral("Region"), QStringLiteral("Sales")},
                    {QStringLiteral("East"), 10.0},
                    {QStringLiteral("West"), 20.0}});
    auto pivot = xl::pivotTableWizard(sheet, sheet.range(QStringLiteral("A1:B6")),
                                      sheet.range(QStringLiteral("D1")), QStringLiteral("Sales"));
    pivot.pivotFields(QStringLiteral("Region")).setOrientation(xl::xlRowField);
    pivot.pivotFields(QStringLiteral("Sales")).setOrientation(xl::xlDataField);
    QStringList labels;
    for (const auto& row : sheet.range(QStringLiteral("D1:D6")).values())
        labels << row.front().toString();
    EXPECT_EQ(labels,
              QStringList({QStringLiteral("Row Labels"), QStringLiteral("East"), QStringLiteral("West"),
                           QStringLiteral("(blank)"), QStringLiteral("Grand Total"), QString()}));
    book.close(false);
}

// Each layout fits the table's columns to its cells, as Excel's new tables
// are fitted (the captions stood cut off in columns of the default width).
TEST_F(PivotBlanks, ColumnsFittedToTheTable)
{
    auto book = engine().workbooks().add();
    auto sheet = book.worksheets().item(1);
    sheet.range(QStringLiteral("A1:B3"))
        .setValues({{QStringLiteral("Region"), QStringLiteral("Yearly revenue in dollars")},
                    {QStringLiteral("East"), 10.0},
                    {QStringLiteral("West"), 20.0}});
    auto pivot = xl::pivotTableWizard(sheet, sheet.range(QStringLiteral("A1:B3")),
                                      sheet.range(QStringLiteral("D1")), QStringLiteral("Sales"));
    const double standard = sheet.range(QStringLiteral("D1")).columnWidth();
    pivot.pivotFields(QStringLiteral("Region")).setOrientation(xl::xlRowField);
    EXPECT_GT(sheet.range(QStringLiteral("D1")).columnWidth(), standard);
    pivot.pivotFields(QStringLiteral("Yearly revenue in dollars")).setOrientation(xl::xlDataField);
    EXPECT_GT(sheet.range(QStringLiteral("E1")).columnWidth(), 2 * standard);
    book.close(false);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PivotWizard,
    ::testing::Values(
        LayoutCase{"OneRowField",
                   {{"Region", xl::xlRowField}, {"Sales", xl::xlDataField}},
                   "E3",
                   {"Row Labels|Sum of Sales", "East|40", "North|40", "West|20", "Grand Total|100"},
                   "$E$3:$F$7",
                   "$E$3:$F$7",
                   {"Region"},
                   {},
                   {"Sum of Sales"},
                   {}},
        LayoutCase{"RowAndColumnField",
                   {{"Region", xl::xlRowField}, {"Product", xl::xlColumnField}, {"Sales", xl::xlDataField}},
                   "E3",
                   {"Sum of Sales|Column Labels", "Row Labels|Ink|Pen|Grand Total", "East|30|10|40",
                    "North||40|40", "West|20||20", "Grand Total|50|50|100"},
                   "$E$3:$H$8",
                   "$E$3:$H$8",
                   {"Region"},
                   {"Product"},
                   {"Sum of Sales"},
                   {}},
        // A text field is counted; a row field counted as data keeps its row.
        LayoutCase{"TwoDataFieldsSideBySide",
                   {{"Region", xl::xlRowField}, {"Sales", xl::xlDataField}, {"Region", xl::xlDataField}},
                   "E3",
                   {"|Data", "Row Labels|Sum of Sales|Count of Region", "East|40|2", "North|40|1",
                    "West|20|1", "Grand Total|100|4"},
                   "$E$4:$G$8",
                   "$E$4:$G$8",
                   {"Region"},
                   {},
                   {"Sum of Sales", "Count of Region"},
                   {}},
        // Data fields read in the table's order, not their source columns'.
        LayoutCase{"DataFieldsInTheTablesOrder",
                   {{"Region", xl::xlRowField}, {"Sales", xl::xlDataField}, {"Product", xl::xlDataField}},
                   "E3",
                   {"|Data", "Row Labels|Sum of Sales|Count of Product", "East|40|2", "North|40|1",
                    "West|20|1", "Grand Total|100|4"},
                   "$E$4:$G$8",
                   "$E$4:$G$8",
                   {"Region"},
                   {},
                   {"Sum of Sales", "Count of Product"},
                   {}},
        // The page field stands in the free rows above the requested cell.
        LayoutCase{"PageFieldAboveTheTable",
                   {{"Product", xl::xlPageField}, {"Region", xl::xlRowField}, {"Sales", xl::xlDataField}},
                   "E4",
                   {"Row Labels|Sum of Sales", "East|40", "North|40", "West|20", "Grand Total|100"},
                   "$E$4:$F$8",
                   "$E$2:$F$8",
                   {"Region"},
                   {},
                   {"Sum of Sales"},
                   {"Product"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace
