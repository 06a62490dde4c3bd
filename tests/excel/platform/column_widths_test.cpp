// Columns at Excel's widths: its characters, pixels and file widths, and a
// loaded file's columns read as Excel reads them.
#include "support/engine_environment.h"

#include "platform/excel/chart.h"
#include "platform/excel/column_width_units.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <gtest/gtest.h>

namespace
{

using namespace xl::detail;

struct WidthCase {
    double characters; // as set
    int pixels;
    double read; // the ColumnWidth read back
};

// Excel's snapping: 7 pixels a digit and 5 of margins, below one character 12 pixels a character.
const WidthCase kWidths[] = {
    {8.43, 64, 8.43}, {20, 145, 20},    {10.5, 78, 10.43}, {1, 12, 1},
    {0.5, 6, 0.5},    {0.08, 1, 0.08}, {255, 1790, 255},  {0, 0, 0},
};

TEST(ColumnWidthUnits, CharactersSnapToExcelsPixels)
{
    for (const auto& c : kWidths) {
        EXPECT_EQ(pixelsOfCharacters(c.characters), c.pixels) << c.characters;
        EXPECT_DOUBLE_EQ(charactersOfPixels(c.pixels), c.read) << c.pixels;
    }
}

TEST(ColumnWidthUnits, FileWidthsAsExcelWritesAndShowsThem)
{
    EXPECT_EQ(pixelsOfFileWidth(9.140625), 64);
    EXPECT_EQ(pixelsOfFileWidth(20.7109375), 145);
    EXPECT_EQ(pixelsOfFileWidth(13.33203125), 93); // written at another resolution
    // Whole pixels are written as Excel writes them; the engine's own standard is Excel's.
    EXPECT_EQ(fileWidthOfTwips(145 * kTwipsPerPixel), "20.7109375");
    EXPECT_EQ(fileWidthOfTwips(64 * kTwipsPerPixel), "9.140625");
    EXPECT_EQ(fileWidthOfTwips(kEngineStandardTwips), "9.140625");
    EXPECT_EQ(pixelsOfTwips(kEngineStandardTwips), kStandardPixels);
    // A loaded width comes back within a 1/256, at the same pixels.
    for (const double width : {9.140625, 13.33203125, 22.109375, 28.6640625, 12.0, 0.85546875}) {
        const double saved = fileWidthOfTwips(twipsOfFileWidth(width)).toDouble();
        EXPECT_NEAR(saved, width, 1.0 / 256) << width;
        EXPECT_EQ(pixelsOfFileWidth(saved), pixelsOfFileWidth(width)) << width;
    }
    // A width that would land on the engine's standard twips keeps its own 85 pixels.
    EXPECT_EQ(pixelsOfTwips(twipsOfFileWidth(12.19140625)), 85);
}

TEST(ColumnWidthUnits, StandardWidthOfTheSheet)
{
    EXPECT_EQ(defaultPixels(std::nullopt, 8), 64); // 61 up to a multiple of 8
    EXPECT_EQ(defaultPixels(std::nullopt, 10), 80);
    EXPECT_EQ(defaultPixels(12.7109375, 8), 89);
    for (const double broken : {0.0, -3.0, 1e9}) {
        EXPECT_EQ(defaultPixels(broken, 8), 64) << broken;
        EXPECT_EQ(defaultPixels(std::nullopt, broken), 64) << broken;
    }
    const SheetColumns columns = sheetColumnsOf(
        "<worksheet><sheetFormatPr baseColWidth=\"10\" defaultColWidth=\"12.7109375\"/><cols>"
        "<col min=\"2\" max=\"4\" width=\"20.7109375\" style=\"3\" hidden=\"1\"/><col min=\"6\" max=\"6\"/></cols>"
        "<sheetData><row><c><v>1</v></c></row></sheetData><cols><col min=\"9\" max=\"9\"/></cols></worksheet>");
    EXPECT_EQ(columns.defaultWidth, 12.7109375);
    EXPECT_EQ(columns.baseWidth, 10);
    ASSERT_EQ(columns.spans.size(), 2u) << "only the columns before the cells";
    EXPECT_EQ(columns.spans[0].first, 2);
    EXPECT_EQ(columns.spans[0].last, 4);
    EXPECT_EQ(columns.spans[0].width, 20.7109375);
    EXPECT_EQ(columns.spans[0].style, 3);
    EXPECT_TRUE(columns.spans[0].hidden);
    EXPECT_FALSE(columns.spans[1].width);
}

class LoadedColumnWidths : public orv::test::EngineTest
{
};

// The engine read the file's widths in its own font's digits: a column Excel
// shows at 20 characters read 21.9, the standard 8.43 read 7.86.
TEST_F(LoadedColumnWidths, ReadAsExcelShowsThem)
{
    auto book = orv::test::engine().workbooks().open(copyOf(QStringLiteral("column_widths.xlsx")));
    const auto width = [&](const char* sheet, const char* column) {
        return book.worksheets().item(QString::fromLatin1(sheet)).range(QString::fromLatin1(column)).entireColumn().columnWidth();
    };
    EXPECT_DOUBLE_EQ(width("Widths", "A1"), 8.43);
    EXPECT_DOUBLE_EQ(width("Widths", "B1"), 20);
    EXPECT_DOUBLE_EQ(width("Widths", "C1"), 12.57);
    EXPECT_DOUBLE_EQ(width("Widths", "D1"), 0) << "hidden";
    EXPECT_DOUBLE_EQ(width("Widths", "F1"), 0.5);
    EXPECT_DOUBLE_EQ(width("Standard wide", "A1"), 12);
    EXPECT_DOUBLE_EQ(width("Standard wide", "C1"), 8.43);
    EXPECT_DOUBLE_EQ(width("Base ten", "A1"), 10.71);
    EXPECT_DOUBLE_EQ(width("Locked", "B1"), 25);
    EXPECT_DOUBLE_EQ(width("Secret", "B1"), 25);
    book.close(false);
}

// Sizes and anchors no Excel writes: the workbook opens, a standard width of 0
// is Excel's standard, a column a billion digits wide is left as the engine
// read it, a row 99,999 points high is Excel's highest, and a chart anchored
// past the grid is left to the engine (which drops it).
TEST_F(LoadedColumnWidths, BrokenSizesAndAnchorsLeftAsTheEngineReadThem)
{
    const QString file = copyOf(QStringLiteral("chart_looks.xlsx"));
    {
        auto package = xl::ooxml::Package::open(file, true);
        ASSERT_TRUE(package);
        const QString sheetPart = QStringLiteral("xl/worksheets/sheet1.xml");
        QByteArray sheet = package->part(sheetPart).value_or(QByteArray());
        ASSERT_TRUE(sheet.contains("<sheetFormatPr baseColWidth=\"8\""));
        sheet.replace("<sheetFormatPr baseColWidth=\"8\"", "<sheetFormatPr baseColWidth=\"8\" defaultColWidth=\"0\"");
        sheet.replace("<sheetData>", "<cols><col min=\"2\" max=\"2\" width=\"1e9\" customWidth=\"1\"/></cols><sheetData>");
        sheet.replace("<row r=\"1\">", "<row r=\"1\" ht=\"99999\" customHeight=\"1\">");
        package->replace(sheetPart, sheet);
        const QString drawingPart = QStringLiteral("xl/drawings/drawing1.xml");
        QByteArray drawing = package->part(drawingPart).value_or(QByteArray());
        ASSERT_TRUE(drawing.contains("<from><col>4</col>"));
        drawing.replace("<from><col>4</col>", "<from><col>99999</col>");
        package->replace(drawingPart, drawing);
        ASSERT_TRUE(package->commit());
    }
    auto book = orv::test::engine().workbooks().open(file);
    auto sheet = book.worksheets().item(1);
    EXPECT_DOUBLE_EQ(sheet.range(QStringLiteral("A1")).entireColumn().columnWidth(), 8.43);
    EXPECT_GT(sheet.range(QStringLiteral("B1")).entireColumn().columnWidth(), 0);
    EXPECT_DOUBLE_EQ(sheet.range(QStringLiteral("A1")).entireRow().rowHeight(), 409.5) << "Excel's highest";
    book.close(false);
}

// A workbook of Chinese Excel in DengXian, a font this machine lacks: its
// columns of accounting amounts, fitted by a macro, come out as wide as
// Chinese Excel had fitted them (the file's own widths). The engine drew
// DengXian in DejaVu Sans and made them a third wider (16.7 and 15.3).
TEST_F(LoadedColumnWidths, FittedInDengXianAsChineseExcelFitsThem)
{
    const QString file = orv::test::copy_test_workbook(QStringLiteral("roundtrip/IncomeStatement.xlsx"), dir.path(),
                                                        QStringLiteral("IncomeStatement.xlsx"));
    const auto excels = sheetColumnsOf(xl::ooxml::Package::open(file)->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(""));
    auto book = orv::test::engine().workbooks().open(file);
    runMacro(book, QStringLiteral("Sub Fit()\n    Columns(\"B:C\").AutoFit\nEnd Sub\n"), QStringLiteral("Fit"));
    book.save();
    book.close(false);
    const auto fitted = sheetColumnsOf(xl::ooxml::Package::open(file)->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(""));
    const auto widthOf = [](const SheetColumns& columns, int column) {
        for (const auto& span : columns.spans)
            if (span.first <= column && column <= span.last)
                return span.width.value_or(0);
        return 0.0;
    };
    for (const int column : {2, 3}) {
        ASSERT_GT(widthOf(excels, column), 12) << column;
        EXPECT_NEAR(widthOf(fitted, column), widthOf(excels, column), 0.3) << column;
    }
}

} // namespace
