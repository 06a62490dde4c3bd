// Rows the engine sized to their text are saved at the height Excel gives the
// same text; heights set by hand, or that no Calibri size explains, are kept.
#include "repair_expectation.h"
#include "support/engine_environment.h"

#include "platform/excel/application.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/row_heights.h"
#include "platform/excel/workbook.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{

struct HeightsCase {
    const char* name;
    const char* sheet;
    const char* saved; // nullptr: unchanged
};

const HeightsCase kCases[] = {
    {"DefaultFontRows",
     "<row r=\"1\" customFormat=\"false\" ht=\"13.8\" hidden=\"false\" customHeight=\"false\"><c "
     "r=\"A1\"/></row>"
     "<row r=\"2\" ht=\"13.8\"><c r=\"A2\"/></row>",
     "<row r=\"1\" customFormat=\"false\" ht=\"15\" hidden=\"false\" customHeight=\"false\"><c "
     "r=\"A1\"/></row>"
     "<row r=\"2\" ht=\"15\"><c r=\"A2\"/></row>"},
    {"TitleAndWrappedRows",
     "<row r=\"1\" ht=\"19.7\" customHeight=\"false\"/><row r=\"2\" ht=\"23.85\" customHeight=\"0\"/>"
     "<row r=\"3\" ht=\"12.8\"/>",
     "<row r=\"1\" ht=\"21\" customHeight=\"false\"/><row r=\"2\" ht=\"30\" customHeight=\"0\"/>"
     "<row r=\"3\" ht=\"12.75\"/>"},
    {"HeightSetByHandKept",
     "<row r=\"1\" ht=\"13.8\" customHeight=\"true\"/><row r=\"2\" customHeight=\"1\" ht=\"19.7\"/>",
     nullptr},
    // Excel's own heights (whole pixels), and one the table has not, stay.
    {"OtherHeightsKept", "<row r=\"1\" ht=\"15\"/><row r=\"2\" ht=\"15.75\"/><row r=\"3\" ht=\"13.85\"/>",
     nullptr},
    {"OnlyTheRowsHeightChanges", "<row r=\"1\" ht=\"15\" x=\"13.8\"/><rowBreaks ht=\"13.8\"/>", nullptr},
};

class RowHeights : public ::testing::TestWithParam<HeightsCase>
{
};

TEST_P(RowHeights, SavedAsExcelSizesThem)
{
    orv::test::expectRepair(xl::detail::withExcelRowHeights(QByteArray(GetParam().sheet)), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowHeights, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows of text in the default font only (bold too), which the engine sized by
// a font in its place, stand at the sheet's default height; rows of a larger
// font, of wrapped or rotated text, of a height set by hand or without cells
// keep theirs, as do the rows of a sheet in the engine's own geometry.
TEST(RowHeightsOfTheDefaultFont, AtTheSheetsDefaultHeight)
{
    const QByteArray styles =
        "<styleSheet><fonts count=\"3\"><font><sz val=\"11\"/><name val=\"DengXian\"/></font>"
        "<font><b/><sz val=\"11\"/><name val=\"DengXian\"/></font><font><sz val=\"14\"/><name "
        "val=\"DengXian\"/></font></fonts><cellStyleXfs count=\"1\"><xf fontId=\"2\"/></cellStyleXfs>"
        "<cellXfs count=\"5\"><xf fontId=\"0\"/><xf fontId=\"1\"><alignment horizontal=\"center\"/></xf>"
        "<xf fontId=\"2\"/><xf fontId=\"0\"><alignment wrapText=\"1\"/></xf><xf fontId=\"0\">"
        "<alignment textRotation=\"90\"/></xf></cellXfs></styleSheet>";
    const QSet<int> formats = xl::detail::defaultHeightFormats(styles);
    EXPECT_EQ(formats, (QSet<int>{0, 1}));

    const QByteArray sheet =
        "<worksheet><sheetFormatPr defaultRowHeight=\"13.5\"/><sheetData>"
        "<row r=\"1\" ht=\"14.9\"><c r=\"A1\" s=\"0\"/><c r=\"B1\"><v>1</v></c></row>"
        "<row r=\"2\" ht=\"14.9\"><c r=\"A2\" s=\"1\" t=\"s\"><v>0</v></c></row>"
        "<row r=\"3\" ht=\"14.9\"><c r=\"A3\" s=\"0\"/><c r=\"B3\" s=\"2\"/></row>"
        "<row r=\"4\" ht=\"14.9\"><c r=\"A4\" s=\"3\"/></row>"
        "<row r=\"5\" ht=\"14.9\" customHeight=\"1\"><c r=\"A5\" s=\"0\"/></row>"
        "<row r=\"6\" ht=\"14.9\"/>"
        "<row r=\"7\" ht=\"13.8\"><c r=\"A7\" s=\"2\"/></row>"
        "<row r=\"9\" ht=\"13.8\"><c r=\"A9\" s=\"1\"/></row>"
        "<row r=\"8\" ht=\"14.9\"><c r=\"A8\" s=\"4\"/></row>"
        "</sheetData></worksheet>";
    QByteArray saved = sheet;
    saved.replace("<row r=\"1\" ht=\"14.9\"", "<row r=\"1\" ht=\"13.5\"")
        .replace("<row r=\"2\" ht=\"14.9\"", "<row r=\"2\" ht=\"13.5\"")
        .replace("<row r=\"7\" ht=\"13.8\"", "<row r=\"7\" ht=\"15\"")
        .replace("<row r=\"9\" ht=\"13.8\"", "<row r=\"9\" ht=\"13.5\"");
    orv::test::expectRepair(xl::detail::withExcelRowHeights(sheet, formats), saved.constData());
    orv::test::expectRepair(xl::detail::withExcelRowHeights(QByteArray(sheet).replace(" defaultRowHeight=\"13.5\"", ""),
                                                            formats),
                            QByteArray(saved).replace(" defaultRowHeight=\"13.5\"", "")
                                .replace("<row r=\"1\" ht=\"13.5\"", "<row r=\"1\" ht=\"14.9\"")
                                .replace("<row r=\"2\" ht=\"13.5\"", "<row r=\"2\" ht=\"14.9\"")
                                .replace("<row r=\"9\" ht=\"13.5\"", "<row r=\"9\" ht=\"15\"")
                                .constData());
    // A sheet in the engine's own geometry has no default of Excel's to give.
    orv::test::expectRepair(xl::detail::withExcelRowHeights(QByteArray(sheet).replace("\"13.5\"", "\"12.8\""), formats),
                            QByteArray(sheet)
                                .replace("\"13.5\"", "\"12.8\"")
                                .replace("<row r=\"7\" ht=\"13.8\"", "<row r=\"7\" ht=\"15\"")
                                .replace("<row r=\"9\" ht=\"13.8\"", "<row r=\"9\" ht=\"15\"")
                                .constData());
    // The engine draws DengXian in Carlito: its rows are not Calibri's, and
    // keep the heights the engine gives them (13.8 at 11, as Excel's).
    EXPECT_FALSE(xl::detail::sizedAsCalibri(styles));
    EXPECT_TRUE(xl::detail::sizedAsCalibri(QByteArray(styles).replace("DengXian", "Calibri")));
    orv::test::expectRepair(xl::detail::withExcelRowHeights(sheet, formats, false),
                            QByteArray(saved).replace("<row r=\"7\" ht=\"15\"", "<row r=\"7\" ht=\"13.8\"").constData());
}

// In a workbook in DengXian, drawn in Carlito, the engine stacks wrapped lines
// of 11 points lower than Excel does: rows it fitted to two, three and four
// lines are saved at as many times the sheet's default height (they were cut
// off in Excel). Rows of their own height, and of other heights, stay.
TEST(RowHeightsOfWrappedLines, StackedAsExcelStacksThemInDengXian)
{
    const QByteArray sheet = "<worksheet><sheetFormatPr defaultRowHeight=\"13.8\"/><sheetData>"
                             "<row r=\"1\" ht=\"23.85\" customHeight=\"false\"/><row r=\"2\" ht=\"35.05\"/>"
                             "<row r=\"3\" ht=\"46.25\"/><row r=\"4\" ht=\"35.05\" customHeight=\"1\"/>"
                             "<row r=\"5\" ht=\"17.35\"/><row r=\"6\" ht=\"13.8\"/></sheetData></worksheet>";
    orv::test::expectRepair(xl::detail::withExcelRowHeights(sheet, {}, false),
                            QByteArray(sheet)
                                .replace("ht=\"23.85\" customHeight=\"false\"", "ht=\"27.6\" customHeight=\"false\"")
                                .replace("<row r=\"2\" ht=\"35.05\"/>", "<row r=\"2\" ht=\"41.4\"/>")
                                .replace("ht=\"46.25\"", "ht=\"55.2\"")
                                .constData());
    // At another standard (13.9 in some of Chinese Excel's files), lines of that height.
    orv::test::expectRepair(xl::detail::withExcelRowHeights(
                                "<worksheet><sheetFormatPr defaultRowHeight=\"13.9\"/><sheetData><row r=\"1\" "
                                "ht=\"23.85\"/></sheetData></worksheet>",
                                {}, false),
                            "<worksheet><sheetFormatPr defaultRowHeight=\"13.9\"/><sheetData><row r=\"1\" "
                            "ht=\"27.8\"/></sheetData></worksheet>");
}

// Wrapped lines of other sizes, which the engine stacks lower than Excel (three
// lines of Calibri 10 were 30.55 points high, Excel's 38.25, so the last line
// stood cut off), are saved at as many of Excel's lines of their size. One
// engine height is lines of several sizes, told apart by the row's cells;
// cells of other fonts, rotated ones and rows of a height set by hand stay.
TEST(RowHeightsOfWrappedLines, OfOtherSizesStackedAsExcelStacksThem)
{
    const auto styles = [](const char* family) {
        return QByteArray("<styleSheet><fonts count=\"5\"><font><sz val=\"11\"/><name val=\"F\"/></font>"
                          "<font><sz val=\"9\"/><name val=\"F\"/></font><font><sz val=\"12\"/><name val=\"F\"/></font>"
                          "<font><sz val=\"18\"/><name val=\"F\"/></font><font><sz val=\"12\"/><name "
                          "val=\"Times New Roman\"/></font></fonts><cellXfs count=\"6\"><xf fontId=\"0\"/>"
                          "<xf fontId=\"1\"><alignment wrapText=\"1\"/></xf><xf fontId=\"2\"><alignment "
                          "wrapText=\"1\"/></xf><xf fontId=\"3\"><alignment wrapText=\"1\"/></xf><xf fontId=\"4\">"
                          "<alignment wrapText=\"1\"/></xf><xf fontId=\"2\"><alignment textRotation=\"90\"/></xf>"
                          "</cellXfs></styleSheet>")
            .replace("\"F\"", QByteArray("\"") + family + "\"");
    };
    const auto row = [](int r, const char* height, std::initializer_list<int> formats, const char* own = "") {
        QByteArray tag = "<row r=\"" + QByteArray::number(r) + "\" ht=\"" + height + "\"" + own + ">";
        for (int format : formats)
            tag += "<c r=\"A" + QByteArray::number(r) + "\" s=\"" + QByteArray::number(format) + "\"/>";
        return tag + "</row>";
    };
    const auto sheet = [&row](std::initializer_list<const char*> heights) {
        const auto* h = heights.begin();
        return "<worksheet><sheetFormatPr defaultRowHeight=\"15\"/><sheetData>" + row(1, h[0], {1}) +
               row(2, h[1], {2}) + row(3, h[2], {3}) + row(4, h[3], {0, 1, 3}) + row(5, h[4], {0, 2}) +
               row(6, h[5], {4}) + row(7, h[6], {2}, " customHeight=\"1\"") + row(8, h[7], {5}) +
               row(9, h[8], {1}) + "</sheetData></worksheet>";
    };
    const QByteArray engine = sheet({"37.3", "37.3", "37.3", "37.3", "15", "37.3", "37.3", "37.3", "28.35"});
    // Four lines of 9, three of 12, two of 18, the tallest of a row's cells, one line of 12 (which
    // the engine makes as high as Excel's line of 11), three of 9.
    const QByteArray calibri = styles("Calibri");
    orv::test::expectRepair(
        xl::detail::withExcelRowHeights(engine, xl::detail::defaultHeightFormats(calibri), true,
                                        xl::detail::textLineFormats(calibri)),
        sheet({"48", "47.25", "46.5", "48", "15.75", "37.3", "37.3", "37.3", "36"}).constData());
    // DengXian's lines are known at 12 points (Chinese Excel's 15.6; a header of four lines is 62.4).
    const QByteArray dengXian = styles("\xE7\xAD\x89\xE7\xBA\xBF");
    EXPECT_EQ(xl::detail::textLineFormats(dengXian).keys(), QList<int>{2});
    orv::test::expectRepair(
        xl::detail::withExcelRowHeights(sheet({"37.3", "49.25", "37.3", "37.3", "15", "37.3", "37.3", "37.3", "28.35"}),
                                        {}, false, xl::detail::textLineFormats(dengXian)),
        sheet({"37.3", "62.4", "37.3", "37.3", "15.6", "37.3", "37.3", "37.3", "28.35"}).constData());
}

class RowsOfAFile : public orv::test::EngineTest
{
  protected:
    // The package of a copy of SalesRep.xlsx, a workbook of Chinese Excel in
    // DengXian, saved after the module's Sub `procedure` ran.
    std::optional<xl::ooxml::Package> salesRepSavedAfter(const QString& module, const QString& procedure)
    {
        const QString file = copyOf(QStringLiteral("SalesRep.xlsx"));
        auto book = orv::test::engine().workbooks().open(file);
        runMacro(book, module, procedure);
        book.save();
        book.close(false);
        return xl::ooxml::Package::open(file);
    }
};

// A part of the saved package, as text.
QString partText(const std::optional<xl::ooxml::Package>& package, const QString& part)
{
    return QString::fromUtf8(package->part(part).value_or(QByteArray()));
}

// The heights of a sheet part's rows, as written, in their order.
QStringList rowHeightsOf(const QString& sheet)
{
    QStringList heights;
    for (auto it = QRegularExpression(QStringLiteral("<row [^>]*\\sht=\"([^\"]+)\"")).globalMatch(sheet); it.hasNext();)
        heights << it.next().captured(1);
    return heights;
}

// The sheet part's default row height, as written.
QString standardHeightOf(const std::optional<xl::ooxml::Package>& package, const QString& part)
{
    const QByteArray sheet = package->part(part).value_or(QByteArray());
    const std::string_view height = xl::detail::defaultRowHeight(sheet);
    return QString::fromLatin1(height.data(), qsizetype(height.size()));
}

// A workbook of Chinese Excel, in DengXian, which the engine lacks: the rows a
// macro gave conditional formats or a bold header, which the engine sizes
// anew, are saved as high as the others (they were 14.9 and 15 points among
// rows of 13.5), and all at the file's standard height (13.8, which the
// engine's load cut to whole pixels, 13.5).
TEST_F(RowsOfAFile, GivenConditionalFormatsKeepTheirHeight)
{
    const auto package = salesRepSavedAfter(
        QStringLiteral("Sub Highlight()\n"
                       "    Range(\"B2:B11\").FormatConditions.AddTop10.Interior.Color = vbBlue\n"
                       "    Range(\"C2:C11\").FormatConditions.Add(xlCellValue, xlGreater, \"=500\").Font.Bold = True\n"
                       "    Range(\"A1:G1\").Font.Bold = True\n"
                       "End Sub\n"),
        QStringLiteral("Highlight"));
    ASSERT_TRUE(package.has_value());
    const QString sheet = partText(package, QStringLiteral("xl/worksheets/sheet1.xml"));
    // The file's standard height, which the engine's load cut to 13.5.
    const QString standard = standardHeightOf(package, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(standard, QStringLiteral("13.8"));
    const QStringList heights = rowHeightsOf(sheet);
    EXPECT_EQ(heights.size(), 11);
    EXPECT_EQ(heights.filter(standard).size(), heights.size()) << heights.join(u' ').toStdString();
}

// A sheet added to a workbook of Chinese Excel (DengXian, rows of 13.8 points) has rows of the workbook's
// standard height, as Excel's new sheet has, that grow with their text in Excel: they were 15 points
// high by hand, taller than the rows beside them and never growing. Added before the first sheet, as
// a plain Add puts it, it took the height of its own new rows (15 points again).
TEST_F(RowsOfAFile, OfASheetAddedToAChineseWorkbookStandAndGrowAsItsOwn)
{
    struct Placement {
        const char* add;
        const char* addedPart;
        const char* originalPart;
    };
    for (const Placement& placement :
         {Placement{"Worksheets.Add After:=Worksheets(Worksheets.Count)", "xl/worksheets/sheet2.xml",
                    "xl/worksheets/sheet1.xml"},
          Placement{"Worksheets.Add", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}}) {
        SCOPED_TRACE(placement.add);
        const auto package =
            salesRepSavedAfter(QStringLiteral("Sub Summary()\n    %1\n"
                                              "    Range(\"A1\").Value = \"Summary\": Range(\"A1\").Font.Size = 16\n"
                                              "    Range(\"A2:B3\").Value = 5\n"
                                              "End Sub\n")
                                   .arg(QLatin1String(placement.add)),
                               QStringLiteral("Summary"));
        ASSERT_TRUE(package.has_value());
        const QString standard = standardHeightOf(package, QLatin1String(placement.originalPart));
        ASSERT_EQ(standard, QStringLiteral("13.8"));
        EXPECT_EQ(standardHeightOf(package, QLatin1String(placement.addedPart)), standard);
        const QString added = partText(package, QLatin1String(placement.addedPart));
        QStringList rows;
        for (auto it = QRegularExpression(QStringLiteral("<row [^>]*>")).globalMatch(added); it.hasNext();) {
            const QString tag = it.next().captured();
            const auto attribute = [&tag](const char* name) {
                return QRegularExpression(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(name)))
                    .match(tag)
                    .captured(1);
            };
            rows << attribute("ht") + u'/' + attribute("customHeight");
        }
        ASSERT_EQ(rows.size(), 3) << rows.join(u' ').toStdString();
        EXPECT_GT(rows[0].section(u'/', 0, 0).toDouble(), standard.toDouble()) << rows[0].toStdString();
        EXPECT_EQ(rows[0].section(u'/', 1), QStringLiteral("false"));
        EXPECT_EQ(rows[1], standard + QStringLiteral("/false"));
        EXPECT_EQ(rows[2], standard + QStringLiteral("/false"));
    }
}

// In a workbook of Chinese Excel, text of 12 points wrapped in three lines, and a row of 12 points,
// are saved at Chinese Excel's lines of 15.6 (they were 37.3 and 15, the last line cut off).
TEST_F(RowsOfAFile, OfTwelvePointsStackAsChineseExcelsLines)
{
    const auto package = salesRepSavedAfter(QStringLiteral("Sub Larger()\n"
                                                           "    Range(\"A1\").Value = \"a\" & vbLf & \"b\" & vbLf & \"c\"\n"
                                                           "    Range(\"A1\").WrapText = True\n"
                                                           "    Range(\"A1:G2\").Font.Size = 12\n"
                                                           "End Sub\n"),
                                            QStringLiteral("Larger"));
    ASSERT_TRUE(package.has_value());
    const QString sheet = partText(package, QStringLiteral("xl/worksheets/sheet1.xml"));
    const auto heightOf = [&sheet](int row) {
        const QString tag = QRegularExpression(QStringLiteral("<row r=\"%1\"[^>]*>").arg(row)).match(sheet).captured();
        return QRegularExpression(QStringLiteral("\\sht=\"([^\"]*)\"")).match(tag).captured(1);
    };
    EXPECT_EQ(heightOf(1), QStringLiteral("46.8"));
    EXPECT_EQ(heightOf(2), QStringLiteral("15.6"));
    EXPECT_EQ(heightOf(3), QStringLiteral("13.8"));
}

// ExpenseReport.xlsx keeps its dates and amounts in wrapped cells of Arial 10. The program's first
// answer (a bold header, the used columns fitted) left the dates' column four characters wide,
// showing ### in Excel, and every row of the table at three lines: the engine fitted the wrapped
// cells to their narrowest wrap and broke the dates. The column fits the dates on one line and the
// rows stay at the sheet's 13.8 points.
TEST_F(RowsOfAFile, OfWrappedDatesStayOneLineWhenTheirColumnsAreFitted)
{
    const QString file = orv::test::copy_test_workbook(QStringLiteral("roundtrip/ExpenseReport.xlsx"), dir.path(),
                                                        QStringLiteral("ExpenseReport.xlsx"));
    auto book = orv::test::engine().workbooks().open(file);
    const QVariant read = runMacro(book,
                                   QStringLiteral("Function Fit()\n"
                                                  "    ActiveSheet.Range(\"A1:F1\").Font.Bold = True\n"
                                                  "    ActiveSheet.UsedRange.Columns.AutoFit\n"
                                                  "    Fit = (Columns(1).ColumnWidth > 8) & \"|\" & Range(\"A2\").WrapText\n"
                                                  "End Function\n"),
                                   QStringLiteral("Fit"));
    EXPECT_EQ(read.toString(), QStringLiteral("True|True"));
    book.save();
    book.close(false);
    const QString sheet = QString::fromUtf8(
        xl::ooxml::Package::open(file)->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()));
    QStringList heights;
    for (auto it = QRegularExpression(QStringLiteral("<row r=\"(?:[2-9]|1[0-9]|2[0-4])\"[^>]*\\sht=\"([^\"]*)\"")).globalMatch(sheet);
         it.hasNext();)
        heights << it.next().captured(1);
    EXPECT_EQ(heights.size(), 23);
    EXPECT_EQ(heights.filter(QRegularExpression(QStringLiteral("^13\\.8$"))).size(), heights.size())
        << heights.join(u' ').toStdString();
}

// The rows of a workbook of Chinese Excel stand at the file's 13.8 points
// during a run too, so that a macro places things where Excel does: the top
// of row 12 is 151.8 points down (it read 148.5). A row whose text the macro
// enlarges still grows to it.
// Rows deleted from the file's sheet, from a copy of it and from a sheet a macro added leave the
// sheets ending at their data, every row at the standard height: the engine brought in rows at its
// own height (12.8 points, as of a height set by hand) at the sheet's end, so the saved sheet
// reached row 1048576.
TEST_F(RowsOfAFile, DeletedLeaveTheSheetEndingAtItsData)
{
    const auto package = salesRepSavedAfter(QStringLiteral("Sub Prune()\n"
                                                           "    Rows(\"3:5\").Delete\n"
                                                           "    Worksheets(1).Copy After:=Worksheets(1)\n"
                                                           "    ActiveSheet.Rows(\"2:4\").Delete\n"
                                                           "    Worksheets.Add After:=Worksheets(Worksheets.Count)\n"
                                                           "    Range(\"A1:A30\").Value = 1\n"
                                                           "    Range(\"A12:A20\").EntireRow.Delete\n"
                                                           "End Sub\n"),
                                            QStringLiteral("Prune"));
    ASSERT_TRUE(package.has_value());
    for (const auto& [part, dimension] : {std::pair{"xl/worksheets/sheet1.xml", "A1:G8"},
                                          std::pair{"xl/worksheets/sheet2.xml", "A1:G5"},
                                          std::pair{"xl/worksheets/sheet3.xml", "A1:A21"}}) {
        SCOPED_TRACE(part);
        const QString sheet = partText(package, QString::fromLatin1(part));
        EXPECT_TRUE(sheet.contains(QStringLiteral("<dimension ref=\"%1\"/>").arg(QLatin1String(dimension))));
        EXPECT_FALSE(sheet.contains(QStringLiteral("customHeight=\"true\"")));
        EXPECT_FALSE(sheet.contains(QStringLiteral("r=\"1048576\"")));
    }
}

// Rows inserted take the height of the row above (of the row below at the top), as Excel's do, and a
// title of 16 points typed into one grows it: the engine gave them its own 12.8 points, as set by
// hand, so the title stood cut off.
TEST_F(RowsOfAFile, InsertedStandAtTheHeightBesideThem)
{
    const auto package = salesRepSavedAfter(QStringLiteral("Sub Title()\n"
                                                           "    Range(\"A1\").EntireRow.Insert\n"
                                                           "    Range(\"A1\").Value = \"Sales by rep\"\n"
                                                           "    Range(\"A1\").Font.Size = 16\n"
                                                           "    Rows(\"5:6\").Insert Shift:=xlDown\n"
                                                           "    Rows(9).Insert\n"
                                                           "End Sub\n"),
                                            QStringLiteral("Title"));
    ASSERT_TRUE(package.has_value());
    const QString sheet = partText(package, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QStringList heights = rowHeightsOf(sheet);
    // The empty rows inserted stand at the sheet's standard height, so they are not written.
    ASSERT_EQ(heights.size(), 12) << heights.join(u' ').toStdString();
    EXPECT_GT(heights[0].toDouble(), 18) << heights.join(u' ').toStdString();
    EXPECT_EQ(heights.mid(1).filter(QStringLiteral("13.8")).size(), 11) << heights.join(u' ').toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("customHeight=\"true\"")));
}

TEST_F(RowsOfAFile, StandAtTheFilesHeightDuringARun)
{
    const QString file = copyOf(QStringLiteral("SalesRep.xlsx"));
    auto book = orv::test::engine().workbooks().open(file);
    const QVariant read = runMacro(book,
                                   QStringLiteral("Function Where()\n"
                                                  "    Range(\"A1\").Font.Size = 16\n"
                                                  "    Where = Range(\"A12\").Top & \"|\" & Rows(3).RowHeight\n"
                                                  "End Function\n"),
                                   QStringLiteral("Where"));
    EXPECT_EQ(read.toString(), QStringLiteral("151.8|13.8"));
    book.save();
    book.close(false);
    const QString sheet = QString::fromUtf8(
        xl::ooxml::Package::open(file)->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()));
    const QString first = QRegularExpression(QStringLiteral("<row r=\"1\"[^>]*>")).match(sheet).captured();
    EXPECT_GT(QRegularExpression(QStringLiteral("\\sht=\"([^\"]*)\"")).match(first).captured(1).toDouble(), 13.8)
        << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("customHeight=\"false\""))) << first.toStdString();
}

// A note's box under a tall first row (the price table's header of 62.4
// points) stays where it was through an open and a save: the load's rows,
// made lower and higher again, left it 29 points lower.
TEST_F(RowsOfAFile, KeepANotesBoxInItsPlace)
{
    const QString file = copyOf(QStringLiteral("vba_pricing.xlsx"));
    const auto anchor = [&] {
        const auto package = xl::ooxml::Package::open(file);
        static const QRegularExpression anchored(QStringLiteral("<x:Anchor>([^<]*)</x:Anchor>"));
        for (const QString& part : package ? package->partNames() : QStringList())
            if (part.startsWith(QLatin1String("xl/drawings/vmlDrawing")))
                return anchored.match(partText(package, part)).captured(1).simplified();
        return QString();
    };
    auto book = orv::test::engine().workbooks().open(file);
    runMacro(
        book,
        QStringLiteral(
            "Function Note()\n    Worksheets(\"Pricing Table\").Range(\"C2\").AddComment \"Lowest band\"\n"
            "    Note = 1\nEnd Function\n"),
        QStringLiteral("Note"));
    book.save();
    book.close(false);
    const QString made = anchor();
    ASSERT_FALSE(made.isEmpty());
    for (int save = 1; save <= 2; ++save) {
        auto again = orv::test::engine().workbooks().open(file);
        again.save();
        again.close(false);
        EXPECT_EQ(anchor().toStdString(), made.toStdString()) << "save " << save;
    }
}

// Rows Chinese Excel sized to larger text (PricingTable.xlsx's price table:
// a header of 62.4 points, rows of 15.6) keep the file's heights through a
// save without change, as rows that size to their text; the engine's load
// cut them to whole pixels, 62.25 and 15. A row of its own height at the
// standard (IncomeStatement2.xlsx's header) keeps its own.
TEST_F(RowsOfAFile, SizedToTheirTextKeepTheFilesHeights)
{
    const auto rowsOf = [this](const char* workbook, const char* part) {
        const QString file = orv::test::copy_test_workbook(QStringLiteral("roundtrip/") + QLatin1String(workbook),
                                                            dir.path(), QLatin1String(workbook));
        auto book = orv::test::engine().workbooks().open(file);
        book.save();
        book.close(false);
        QStringList found;
        const QString sheet = QString::fromUtf8(
            xl::ooxml::Package::open(file)->part(QLatin1String(part)).value_or(QByteArray()));
        for (auto it = QRegularExpression(QStringLiteral("<row [^>]*>")).globalMatch(sheet); it.hasNext();) {
            const QString tag = it.next().captured();
            const auto attribute = [&tag](const char* name) {
                return QRegularExpression(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(name))).match(tag).captured(1);
            };
            found << attribute("ht") + u'/' + attribute("customHeight");
        }
        return found.mid(0, 3).join(u' ');
    };
    EXPECT_EQ(rowsOf("PricingTable.xlsx", "xl/worksheets/sheet2.xml"),
              QStringLiteral("62.4/false 15.6/false 15.6/false"));
    EXPECT_EQ(rowsOf("IncomeStatement2.xlsx", "xl/worksheets/sheet1.xml"),
              QStringLiteral("13.8/true 13.8/false 13.8/false"));
}

// After a run, only the rows it changed are fitted to their text: the wrapped
// notes of wrapped_rows.xlsx, which Excel left at the standard 13.8 points,
// stay so until a run changes a note, its format or its column's width (all
// three rows grew after any run, and fitting every such row cost round trips
// to the engine a row, each run).
TEST_F(RowsOfAFile, AreFittedOnlyWhereARunChangedThem)
{
    auto book = orv::test::engine().workbooks().open(copyOf(QStringLiteral("wrapped_rows.xlsx")));
    // Each run in a module of its own, its procedures of names of their own.
    int runs = 0;
    const auto run = [&](const QString& body) {
        const QString name = QStringLiteral("Change%1").arg(++runs);
        return runMacro(book,
                        QStringLiteral("Function %1()\n%2"
                                       "    %1 = Rows(2).RowHeight & \"|\" & Rows(3).RowHeight & \"|\" & "
                                       "Rows(4).RowHeight\n"
                                       "End Function\n")
                            .arg(name, body),
                        name)
            .toString()
            .split(u'|');
    };
    const QString standard = QStringLiteral("13.8");
    // Each run reads the rows as the one before it left them.
    run(QStringLiteral("    Range(\"A2\").Value = \"first\"\n"));
    EXPECT_EQ(run(QStringLiteral("    Range(\"B3\").Value = Range(\"B3\").Value & \" and more\"\n"
                                 "    Range(\"B4\").Font.Bold = True\n")),
              QStringList({standard, standard, standard}));
    const QStringList afterNotes = run(QStringLiteral("    Columns(\"B\").ColumnWidth = 12\n"));
    EXPECT_EQ(afterNotes[0], standard);
    EXPECT_GT(afterNotes[1].toDouble(), 20) << afterNotes.join(u' ').toStdString();
    EXPECT_GT(afterNotes[2].toDouble(), 20) << afterNotes.join(u' ').toStdString();
    EXPECT_GT(run(QString())[0].toDouble(), 20);
    // Saved as Excel stacks the lines: whole rows of 13.8 each.
    book.save();
    const QString saved = QString::fromUtf8(
        xl::ooxml::Package::open(book.fullName())->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(""));
    for (const char* row : {"2", "3", "4"}) {
        const QString tag =
            QRegularExpression(QStringLiteral("<row r=\"%1\"[^>]*>").arg(QLatin1String(row))).match(saved).captured();
        const double lines =
            QRegularExpression(QStringLiteral("\\sht=\"([^\"]*)\"")).match(tag).captured(1).toDouble() / 13.8;
        EXPECT_GE(lines, 2) << tag.toStdString();
        EXPECT_NEAR(lines, std::round(lines), 1e-6) << tag.toStdString();
    }
    book.close(false);
}

// The rows of a height of their own, as runs of equal heights; rows without
// one, without a number or a height, are none; a height past Excel's highest
// is its highest.
TEST(CustomRowHeights, RunsOfRowsOfTheirOwnHeight)
{
    const auto runs = xl::detail::customRowHeights(
        "<row r=\"1\" ht=\"20\" customHeight=\"1\"/><row r=\"2\" customHeight=\"true\" ht=\"20\"/>"
        "<row r=\"3\" ht=\"13.8\" customHeight=\"1\"/><row r=\"4\" ht=\"30\"/><row r=\"6\" ht=\"13.8\" "
        "customHeight=\"1\"/><row r=\"7\" ht=\"x\" customHeight=\"1\"/><row ht=\"9\" customHeight=\"1\"/>"
        "<row r=\"9\" ht=\"99999\" customHeight=\"1\"/>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].first, 0);
    EXPECT_EQ(runs[0].last, 1);
    EXPECT_EQ(runs[0].points, 20);
    EXPECT_EQ(runs[1].first, 2);
    EXPECT_EQ(runs[1].last, 2);
    EXPECT_EQ(runs[2].first, 5) << "row 4 sized to its text, row 5 absent";
    EXPECT_EQ(runs[2].points, 13.8);
    EXPECT_EQ(runs[3].first, 8);
    EXPECT_EQ(runs[3].points, 409.5);
}

} // namespace
