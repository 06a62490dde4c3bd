#include "support/engine_environment.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/list_object.h"
#include "platform/excel/range.h"
#include "platform/excel/range_format.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace
{

using orv::test::engine;

class Ranges : public orv::test::EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        book = engine().workbooks().add();
        sheet = book->worksheets().item(1);
    }
    std::optional<xl::Workbook> book;
    std::optional<xl::Worksheet> sheet;
};

TEST_F(Ranges, UsedRangeOfEmptyAndFilledSheets)
{
    EXPECT_EQ(sheet->usedRange().address(), QStringLiteral("$A$1"));
    sheet->range(QStringLiteral("C3")).setValue(1.0);
    sheet->range(QStringLiteral("B2")).setValue(QStringLiteral("x"));
    EXPECT_EQ(sheet->usedRange().address(), QStringLiteral("$B$2:$C$3"));
}

TEST_F(Ranges, ValuesFollowExcelConventions)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 30));
    sheet->range(QStringLiteral("A1"))
        .setValues({{QStringLiteral("text"), 2.5, QVariant(), when, QDate(2024, 1, 2), true}});
    sheet->range(QStringLiteral("A2")).setValue(QStringLiteral("=1/0"));
    sheet->range(QStringLiteral("B2")).setValue(QStringLiteral("=B1*2"));

    const xl::Rows rows = sheet->range(QStringLiteral("A1:F2")).values();
    EXPECT_EQ(rows[0][0], QVariant(QStringLiteral("text")));
    EXPECT_EQ(rows[0][1].metaType().id(), QMetaType::Double);
    EXPECT_EQ(rows[0][1].toDouble(), 2.5);
    EXPECT_FALSE(rows[0][2].isValid());
    EXPECT_EQ(rows[0][3].toDateTime(), when);
    EXPECT_EQ(rows[0][4].toDateTime(), QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    // Shown as Excel shows a date written into a cell (the engine's standard: "01/02/24").
    EXPECT_EQ(xl::numberFormat(sheet->range(QStringLiteral("D1"))), QStringLiteral("m/d/yyyy h:mm"));
    EXPECT_EQ(xl::numberFormat(sheet->range(QStringLiteral("E1"))), QStringLiteral("m/d/yyyy"));
    EXPECT_EQ(rows[0][5].toDouble(), 1.0);
    ASSERT_TRUE(rows[1][0].canConvert<xl::CellError>());
    EXPECT_EQ(rows[1][0].value<xl::CellError>().code, xl::xlErrDiv0);
    EXPECT_EQ(rows[1][1].toDouble(), 5.0);
}

// A formula entered in a General cell shows a date or a date and time result
// as Excel formats it (the engine's own defaults, "mm/dd/yy"), not as text (its
// text written first gave the cell "@"); a cell of a format of its own and
// other results keep theirs.
TEST_F(Ranges, FormulaResultsFormattedAsExcelFormatsThem)
{
    sheet->range(QStringLiteral("A1")).setValue(QDate(2024, 1, 5));
    sheet->range(QStringLiteral("B5")).setValue(3.0);
    xl::setNumberFormat(sheet->range(QStringLiteral("B5")), QStringLiteral("mm/dd/yy"));
    sheet->range(QStringLiteral("B1"))
        .setValues({{QStringLiteral("=A1+30"), QStringLiteral("=NOW()"), QStringLiteral("=YEAR(A1)")}});
    sheet->range(QStringLiteral("B5")).setValue(QStringLiteral("=A1"));
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"B1", "m/d/yyyy"}, {"C1", "m/d/yyyy h:mm"}, {"D1", "General"}, {"B5", "mm/dd/yy"}};
    for (const auto& [cell, format] : expected)
        EXPECT_EQ(xl::numberFormat(sheet->range(QString::fromLatin1(cell))).value_or(QString()).toStdString(),
                  format)
            << cell;
}

// Amounts keep their cells' format as in Excel: a total, product or rounding
// of dollars shows in dollars (the engine wrote 74000 in General), a
// percentage of a percentage its own (the engine's 0.00%); a count of them is
// no amount, and a formula of cells in General stays General.
TEST_F(Ranges, FormulaResultsTakeTheirCellsAmountFormats)
{
    sheet->range(QStringLiteral("A1:A2")).setValues({{1200.5}, {300.0}});
    xl::setNumberFormat(sheet->range(QStringLiteral("A1:A2")), QStringLiteral("$#,##0.00"));
    sheet->range(QStringLiteral("B1")).setValue(0.25);
    xl::setNumberFormat(sheet->range(QStringLiteral("B1")), QStringLiteral("0.0%"));
    sheet->range(QStringLiteral("C1")).setValue(4.0);
    sheet->range(QStringLiteral("D1")).setValues({{QStringLiteral("=SUM(A1:A2)"), QStringLiteral("=A2*C1"),
                                                   QStringLiteral("=ROUND(A1,0)"), QStringLiteral("=B1*2"),
                                                   QStringLiteral("=COUNT(A1:A2)"), QStringLiteral("=C1*2"),
                                                   QStringLiteral("=IF(C1>2,\"big(\",A1)")}});
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"D1", "$#,##0.00"}, {"E1", "$#,##0.00"}, {"F1", "$#,##0.00"}, {"G1", "0.0%"},
        {"H1", "General"},   {"I1", "General"},   {"J1", "General"}};
    for (const auto& [cell, format] : expected)
        EXPECT_EQ(xl::numberFormat(sheet->range(QString::fromLatin1(cell))).value_or(QString()).toStdString(),
                  format)
            << cell;
}

// Formulas are written and read in Excel's grammar, as Excel's object model
// speaks it: "," between arguments (the engine's interface took ";", so
// "=ROUND(A1,1)" read an error), other sheets as Sheet2!A1, arrays, logical
// constants; Excel's functions that the engine calls by names of its own
// (EFFECT, RRI, …) are computed and read back by Excel's names.
// Array formulas entered over a block and read back with their blocks, one
// reading another sheet as Excel's grammar writes it.
TEST_F(Ranges, ArrayFormulasWrittenAndReadWithTheirBlocks)
{
    auto other = book->worksheets().add(std::nullopt, *sheet);
    other.setName(QStringLiteral("Data"));
    other.range(QStringLiteral("A1:A3")).setValues({{5.0}, {150.0}, {300.0}});
    sheet->range(QStringLiteral("B1")).setFormulaArray(QStringLiteral("=SUM(IF(Data!A1:A3>100,1,0))"));
    sheet->range(QStringLiteral("C1:C3")).setFormulaArray(QStringLiteral("=Data!A1:A3*2"));
    sheet->range(QStringLiteral("D1")).setValue(QStringLiteral("=1+1"));
    EXPECT_EQ(sheet->range(QStringLiteral("B1")).value(), QVariant(2.0));
    EXPECT_EQ(sheet->range(QStringLiteral("C3")).value(), QVariant(600.0));
    std::vector<xl::ArrayFormula> arrays;
    sheet->range(QStringLiteral("A1:D3")).formulas(&arrays);
    ASSERT_EQ(arrays.size(), 2u);
    EXPECT_EQ(arrays[0], (xl::ArrayFormula{{1, 2, 1, 2}, QStringLiteral("=SUM(IF(Data!A1:A3>100,1,0))")}));
    EXPECT_EQ(arrays[1], (xl::ArrayFormula{{1, 3, 3, 3}, QStringLiteral("=Data!A1:A3*2")}));
    arrays.clear();
    sheet->range(QStringLiteral("C2:D2")).formulas(&arrays);
    EXPECT_EQ(arrays.size(), 1u);
}

TEST_F(Ranges, FormulasWrittenAndReadInExcelsGrammar)
{
    book->worksheets().add().setName(QStringLiteral("My Data"));
    book->worksheets().item(QStringLiteral("My Data")).range(QStringLiteral("A1:A2")).setValues({{2.0}, {3.0}});
    const std::vector<std::tuple<QString, QVariant, QString>> cases = {
        {QStringLiteral("=ROUND(2.567,1)"), 2.6, QStringLiteral("=ROUND(2.567,1)")},
        {QStringLiteral("=IF(1>0,\"a,b\",\"c\")"), QStringLiteral("a,b"), QStringLiteral("=IF(1>0,\"a,b\",\"c\")")},
        {QStringLiteral("=SUM('My Data'!A1:A2,1)"), 6.0, QStringLiteral("=SUM('My Data'!A1:A2,1)")},
        {QStringLiteral("=SUMPRODUCT({1,2;3,4},{1,1;1,1})"), 10.0, QStringLiteral("=SUMPRODUCT({1,2;3,4},{1,1;1,1})")},
        {QStringLiteral("=IF(TRUE,0.5,FALSE)"), 0.5, QStringLiteral("=IF(TRUE,0.5,FALSE)")},
        {QStringLiteral("=EFFECT(0.1,4)"), 0.10381289062499954, QStringLiteral("=EFFECT(0.1,4)")},
        {QStringLiteral("=rri(2,100,121)"), 0.1, QStringLiteral("=RRI(2,100,121)")},
        {QStringLiteral("=SUM(Z:Z)+COUNT(5:5)"), 0.0, QStringLiteral("=SUM(Z:Z)+COUNT(5:5)")},
    };
    xl::Row row;
    for (const auto& c : cases)
        row.push_back(std::get<0>(c));
    auto written = sheet->range(QStringLiteral("A1")).resize(1, static_cast<int>(cases.size()));
    written.setValues({row});
    const auto values = written.values();
    const auto formulas = written.formulas();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::get<0>(cases[i]).toStdString());
        const QVariant& expected = std::get<1>(cases[i]);
        if (expected.metaType().id() == QMetaType::Double)
            EXPECT_NEAR(values[0][i].toDouble(), expected.toDouble(), 1e-12);
        else
            EXPECT_EQ(values[0][i].toString(), expected.toString());
        EXPECT_EQ(formulas[0][i].toStdString(), std::get<2>(cases[i]).toStdString());
    }
}

TEST_F(Ranges, ErrorCellsReadAsExcelsErrors)
{
    // The engine reports several of these with one code of its own (Err:502).
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("=1/0"), QStringLiteral("#DIV/0!")},
        {QStringLiteral("=VALUE(\"x\")"), QStringLiteral("#VALUE!")},
        {QStringLiteral("=DATEVALUE(\"x\")"), QStringLiteral("#VALUE!")},
        {QStringLiteral("=NA()"), QStringLiteral("#N/A")},
        {QStringLiteral("=SQRT(-1)"), QStringLiteral("#NUM!")},
        {QStringLiteral("=LN(0)"), QStringLiteral("#NUM!")},
        {QStringLiteral("=FOO()"), QStringLiteral("#NAME?")},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        sheet->range(QStringLiteral("A%1").arg(i + 1)).setValue(cases[i].first);
    const auto rows = sheet->range(QStringLiteral("A1:A%1").arg(cases.size())).values();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first.toStdString());
        ASSERT_TRUE(rows[i][0].canConvert<xl::CellError>()) << rows[i][0].toString().toStdString();
        EXPECT_EQ(rows[i][0].value<xl::CellError>().text(), cases[i].second);
    }
}

TEST_F(Ranges, AFormulaOfAFunctionTheEngineLacksWritesNothing)
{
    try {
        sheet->range(QStringLiteral("A1"))
            .setValues({{1.0, QStringLiteral("=B1*2")},
                        {QStringLiteral("x"), QStringLiteral("=XLOOKUP(1,A1:A2,B1:B2)")}});
        FAIL() << "the block must be refused";
    } catch (const xl::ExcelError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The worksheet function XLOOKUP"))) << e.what();
    }
    EXPECT_EQ(sheet->usedRange().address(), QStringLiteral("$A$1"));
    EXPECT_FALSE(sheet->range(QStringLiteral("A1")).value().isValid());
}

// Formulas never read other files: the service's writing one is refused.
TEST_F(Ranges, AFormulaReachingAnotherFileWritesNothing)
{
    try {
        sheet->range(QStringLiteral("A1"))
            .setValues({{QStringLiteral("='file:///etc/hostname'#$hostname.A1")}});
        FAIL() << "the formula must be refused";
    } catch (const xl::ExcelError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A formula reaching outside the workbook")))
            << e.what();
    }
    EXPECT_FALSE(sheet->range(QStringLiteral("A1")).value().isValid());
}

TEST_F(Ranges, ValueShapes)
{
    sheet->range(QStringLiteral("A1:B2"))
        .setValue(QVariantList{QVariantList{1.0, 2.0}, QVariantList{3.0, 4.0}});
    EXPECT_EQ(sheet->range(QStringLiteral("A1")).value(), QVariant(1.0));
    EXPECT_EQ(sheet->range(QStringLiteral("A1:B1")).value(), QVariant(QVariantList{1.0, 2.0}));
    EXPECT_EQ(sheet->range(QStringLiteral("B1:B2")).value(), QVariant(QVariantList{2.0, 4.0}));
    EXPECT_EQ(sheet->range(QStringLiteral("A1:B2")).value().toList().size(), 2);
    // One value fills every cell; short rows leave their cells empty.
    sheet->range(QStringLiteral("D1:E2")).setValue(7.0);
    EXPECT_EQ(sheet->range(QStringLiteral("E2")).value(), QVariant(7.0));
    sheet->range(QStringLiteral("D1")).setValues({{1.0, 2.0}, {3.0}});
    EXPECT_FALSE(sheet->range(QStringLiteral("E2")).value().isValid());
}

TEST_F(Ranges, WholeColumnsAndRowsReadOnlyWhatIsUsed)
{
    sheet->range(QStringLiteral("B3")).setValue(9.0);
    const auto column = sheet->range(QStringLiteral("B:B"));
    EXPECT_EQ(column.rowsCount(), sheet->maxRows());
    const auto rows = column.values();
    EXPECT_EQ(static_cast<int>(rows.size()), sheet->maxRows());
    EXPECT_EQ(rows[2][0], QVariant(9.0));
    EXPECT_TRUE(sheet->range(QStringLiteral("3:3")).address(false).startsWith(QStringLiteral("A3:")));
}

TEST_F(Ranges, ReadsARealWorkbookWithDates)
{
    auto invoices = engine().workbooks().open(copyOf(QStringLiteral("Invoices.xlsx")));
    const auto rows = invoices.worksheets().item(1).usedRange().values();
    int dates = 0;
    for (const auto& row : rows)
        for (const auto& v : row)
            dates += v.metaType().id() == QMetaType::QDateTime ? 1 : 0;
    EXPECT_GT(dates, 0);
}

TEST_F(Ranges, ClearContentsKeepsFormats)
{
    auto cells = sheet->range(QStringLiteral("A1:B2"));
    cells.setValue(QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    cells.clearContents();
    EXPECT_FALSE(sheet->range(QStringLiteral("A1")).value().isValid());
    sheet->range(QStringLiteral("A1")).setValue(45000.0);
    EXPECT_EQ(sheet->range(QStringLiteral("A1")).value().metaType().id(), QMetaType::QDateTime);
}

TEST_F(Ranges, MergedCellsReadLikeExcel)
{
    sheet->range(QStringLiteral("A1:C1"))
        .setValue(QVariantList{QStringLiteral("title"), QStringLiteral("b"), QStringLiteral("c")});
    sheet->range(QStringLiteral("A1:C1")).setMergeCells(true);
    EXPECT_TRUE(sheet->range(QStringLiteral("B1")).mergeCells());
    EXPECT_EQ(sheet->range(QStringLiteral("B1")).mergeArea().address(), QStringLiteral("$A$1:$C$1"));
    EXPECT_EQ(sheet->range(QStringLiteral("A1:C1")).value(),
              QVariant(QVariantList{QStringLiteral("title"), QVariant(), QVariant()}));
    EXPECT_FALSE(sheet->range(QStringLiteral("A2")).mergeCells());
    EXPECT_EQ(sheet->range(QStringLiteral("A2")).mergeArea().address(), QStringLiteral("$A$2"));
}

// The areas found by format blocks are those a cell-by-cell walk finds: areas
// of equal size side by side, a formatted one, and areas reaching in from
// above and from the left with their covered cells only.
TEST_F(Ranges, MergedAreasOfABlockAreThoseOfItsCells)
{
    for (const char* area : {"A1:C1", "A3:A5", "B3:C4", "D2:E2", "F2:G2", "E6:F7", "E8:F9", "G5:H6", "A7:C8",
                             "H1:I3", "B10:D10"})
        sheet->range(QString::fromLatin1(area)).setMergeCells(true);
    xl::Font(sheet->range(QStringLiteral("G5"))).setBold(true);

    const xl::Range block = sheet->range(QStringLiteral("B2:H9"));
    std::vector<xl::CellBlock> expected;
    for (int row = 2; row <= 9; ++row)
        for (int column = 2; column <= 8; ++column) {
            const xl::CellBlock area = sheet->cells(row, column).mergeArea().block();
            if ((area.rows() > 1 || area.columns() > 1) &&
                std::find(expected.begin(), expected.end(), area) == expected.end())
                expected.push_back(area);
        }
    std::vector<xl::CellBlock> found = block.mergedAreas();
    const auto order = [](const xl::CellBlock& a, const xl::CellBlock& b) {
        return std::tie(a.firstRow, a.firstColumn) < std::tie(b.firstRow, b.firstColumn);
    };
    std::sort(expected.begin(), expected.end(), order);
    std::sort(found.begin(), found.end(), order);
    EXPECT_EQ(expected.size(), 8u); // all but A1:C1, A3:A5 and B10:D10
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(sheet->range(QStringLiteral("J20:K30")).mergedAreas().empty());
}

TEST_F(Ranges, PositionsAndSizesInPoints)
{
    sheet->range(QStringLiteral("A:A")).setColumnWidth(10.0);
    EXPECT_NEAR(sheet->range(QStringLiteral("A1")).columnWidth(), 10.0, 0.2);
    EXPECT_NEAR(sheet->range(QStringLiteral("A1")).width(), (10.0 * 7 + 5) * 0.75, 0.5);
    sheet->range(QStringLiteral("2:2")).setRowHeight(30.0);
    EXPECT_NEAR(sheet->range(QStringLiteral("A2")).rowHeight(), 30.0, 0.3);
    const auto b3 = sheet->range(QStringLiteral("B3"));
    EXPECT_NEAR(b3.left(), sheet->range(QStringLiteral("A1")).width(), 0.5);
    EXPECT_NEAR(b3.top(), sheet->range(QStringLiteral("A1")).height() + 30.0, 0.5);
}

TEST_F(Ranges, SelectNeedsTheActiveSheet)
{
    sheet->range(QStringLiteral("B2:C3")).select();
    auto other = book->worksheets().add(std::nullopt, *sheet);
    sheet->activate();
    EXPECT_THROW(other.range(QStringLiteral("A1")).select(), xl::ExcelError);
}

TEST_F(Ranges, PictureOnTheClipboard)
{
    sheet->range(QStringLiteral("A1:C3")).setValue(QStringLiteral("cell"));
    QGuiApplication::clipboard()->clear();
    sheet->range(QStringLiteral("A1:C3")).copyPicture();
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), image.height());
}

TEST_F(Ranges, ListObjectsOfASheet)
{
    EXPECT_EQ(sheet->listObjects().count(), 0);
    auto tables = engine().workbooks().open(copyOf(QStringLiteral("Table.xlsx")));
    const auto list = tables.worksheets().item(1).listObjects();
    ASSERT_EQ(list.count(), 1);
    const auto table = list.item(1);
    EXPECT_EQ(table.range().address(), QStringLiteral("$A$1:$C$4"));
    ASSERT_TRUE(table.headerRowRange().has_value());
    EXPECT_EQ(table.headerRowRange()->address(), QStringLiteral("$A$1:$C$1"));
    ASSERT_TRUE(table.dataBodyRange().has_value());
    EXPECT_EQ(table.dataBodyRange()->address(), QStringLiteral("$A$2:$C$4"));
}

} // namespace
