// Opening and saving a workbook with no change leaves what Excel reads of it
// as it was: the original package and the saved one compared by meaning.
#include "package_meaning.h"
#include "support/engine_environment.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/pivot_layouts.h"

#include "platform/excel/chart.h"
#include "platform/excel/pivot.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

const QString kData = QStringLiteral(ORV_TEST_DATA_DIR "/workbooks/");

// The shared real-world workbooks and the project's own .xlsx fixtures.
std::vector<std::string> roundTripWorkbooks()
{
    std::vector<std::string> names;
    for (const QString& name :
         QDir(kData + QStringLiteral("roundtrip")).entryList({QStringLiteral("*.xlsx")}))
        names.push_back(("roundtrip/" + name).toStdString());
    for (const QString& name : QDir(kData).entryList({QStringLiteral("*.xlsx")}))
        names.push_back(name.toStdString());
    return names;
}

class RoundTrip : public orv::test::EngineTest, public ::testing::WithParamInterface<std::string>
{
  protected:
    QString copyNamed(const QString& workbook) const
    {
        return orv::test::copy_test_workbook(workbook, dir.path(), QFileInfo(workbook).fileName());
    }
};

TEST_P(RoundTrip, SaveWithoutChangeKeepsWhatExcelReads)
{
    const QString workbook = QString::fromStdString(GetParam());
    const QString copy = copyNamed(workbook);
    auto book = engine().workbooks().open(copy);
    if (!book.sheetsNotKept().isEmpty())
        GTEST_SKIP() << "the engine refuses some of its sheet names (a refusal the stand-in reports)";
    if (!book.pivotTablesNotKept().isEmpty())
        GTEST_SKIP()
            << "the engine lays out no pivot table on a protected sheet (a loss the stand-in reports)";
    book.save();
    book.close(false);
    const auto original = orv::test::package_meaning(kData + workbook);
    ASSERT_FALSE(original.isEmpty());
    const QStringList differences =
        orv::test::meaning_differences(original, orv::test::package_meaning(copy));
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences, the first:\n"
                                       << differences.mid(0, 8).join(QLatin1Char('\n')).toStdString();
}

// The copy taken before every macro run is what a failed run restores.
TEST_P(RoundTrip, CopyKeepsWhatExcelReads)
{
    const QString workbook = QString::fromStdString(GetParam());
    auto book = engine().workbooks().open(copyNamed(workbook));
    if (!book.sheetsNotKept().isEmpty() || !book.pivotTablesNotKept().isEmpty())
        GTEST_SKIP() << "the engine does not keep all of the workbook (a loss the stand-in reports)";
    const QString copy = dir.filePath(QStringLiteral("copy_") + QFileInfo(workbook).fileName());
    const bool saved = book.saved();
    book.saveCopyAs(copy);
    EXPECT_EQ(book.saved(), saved);
    book.close(false);
    const QStringList differences = orv::test::meaning_differences(
        orv::test::package_meaning(kData + workbook), orv::test::package_meaning(copy));
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences, the first:\n"
                                       << differences.mid(0, 8).join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Workbooks, RoundTrip, ::testing::ValuesIn(roundTripWorkbooks()),
                         [](const auto& info) {
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

class RoundTripFeatures : public orv::test::EngineTest
{
};

// What the engine reads differently from Excel, read back through the stand-in.
TEST_F(RoundTripFeatures, LoadedCellsReadAsExcelReadsThem)
{
    auto book = engine().workbooks().open(copyOf(QStringLiteral("roundtrip_features.xlsx")));
    auto data = book.worksheets().item(QStringLiteral("Data"));
    // A stored number without a style index in a date-styled column stays a number.
    EXPECT_EQ(data.range(QStringLiteral("B2")).value(), QVariant(169864.0));
    EXPECT_EQ(data.range(QStringLiteral("B5")).value().typeId(), QMetaType::QDateTime);
    EXPECT_EQ(data.range(QStringLiteral("C2")).value().toDouble(), 26838.67679965224);
    book.close(false);
}

// Rewrites parts of the package at `file` in place, for a fixture's variant.
void editParts(const QString& file, const std::map<QString, std::function<void(QByteArray&)>>& edits)
{
    auto package = xl::ooxml::Package::open(file, true);
    ASSERT_TRUE(package);
    for (const auto& [part, edit] : edits) {
        QByteArray xml = package->part(part).value_or(QByteArray());
        ASSERT_FALSE(xml.isEmpty()) << part.toStdString();
        edit(xml);
        package->replace(part, xml);
    }
    ASSERT_TRUE(package->commit());
}

// The text of the parts of the package at `file` that `wanted` names, one after another.
QString partsText(const QString& file, const std::function<bool(const QString&)>& wanted)
{
    const auto package = xl::ooxml::Package::open(file);
    QString text;
    for (const QString& part : package ? package->partNames() : QStringList())
        if (wanted(part))
            text += QString::fromUtf8(package->part(part).value_or(QByteArray()));
    return text;
}

// Opens and saves `file` without change; what Excel reads differently after.
QStringList saveWithoutChange(const QString& file)
{
    const auto original = orv::test::package_meaning(file);
    auto book = engine().workbooks().open(file);
    book.save();
    book.close(false);
    return orv::test::meaning_differences(original, orv::test::package_meaning(file));
}

// A file's distances of header and footer from the page's edge stay through
// saves while the sheet prints neither (the engine saved its own 0.51").
TEST_F(RoundTripFeatures, HeaderAndFooterDistancesKeptWithoutAHeader)
{
    const QString file = copyOf(QStringLiteral("Invoices.xlsx"));
    editParts(file, {{QStringLiteral("xl/worksheets/sheet1.xml"), [](QByteArray& xml) {
                          xml.replace("header=\"0.3\" footer=\"0.3\"", "header=\"0.45\" footer=\"0.2\"");
                      }}});
    for (int save = 0; save < 2; ++save) {
        const QStringList differences = saveWithoutChange(file);
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    }
    EXPECT_TRUE(orv::test::package_meaning(file)
                    .value(QStringLiteral("Sheet1 page"))
                    .endsWith(QLatin1String("0.45 0.2")));
}

// Saved, opened and saved again, the features keep what Excel reads: a sheet's
// hidden headings, zeros and gridlines stay its own (the engine's headings and
// zeros are one setting each, which hid every sheet's), and link tips stay (read from a file
// that declares the links' namespace on its root, as saved files do, the
// tips were lost).
TEST_F(RoundTripFeatures, SavedTwiceKeepsTipsAndTheSheetsOwnViews)
{
    const QString file = copyOf(QStringLiteral("roundtrip_features.xlsx"));
    editParts(file,
              {{QStringLiteral("xl/worksheets/sheet2.xml"), [](QByteArray& xml) {
                    xml.replace("<sheetView workbookViewId=\"0\">",
                                "<sheetView showGridLines=\"0\" showRowColHeaders=\"0\" showZeros=\"0\" "
                                "workbookViewId=\"0\">");
                }}});
    for (int save = 0; save < 2; ++save) {
        const QStringList differences = saveWithoutChange(file);
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    }
    EXPECT_EQ(orv::test::package_meaning(file).value(QStringLiteral("Table view")),
              QStringLiteral("gridlines=0 headings=0 zeros=0"));
}

// A loaded note keeps its author through saves, but a note written in its
// place afterwards is the account's: the author goes with the note, not the cell.
// So does a link's tip.
TEST_F(RoundTripFeatures, NoteAuthorStaysWithItsNote)
{
    const QString kept = copyOf(QStringLiteral("roundtrip_features.xlsx"));
    EXPECT_TRUE(saveWithoutChange(kept).isEmpty());
    EXPECT_EQ(orv::test::package_meaning(kept).value(QStringLiteral("Data note B1")),
              QStringLiteral("Ann Lee: Stored as typed"));

    // A macro's change of the note's text keeps its author, as do a rename of
    // its sheet and a row inserted above it; a note written anew in its place
    // is the account's.
    const struct {
        const char* name;
        const char* macro;
        const char* note;   // the meaning's name of the note after the run
        const char* author; // "" for the account's
        const char* text;
    } cases[] = {
        {"text", "Worksheets(\"Data\").Range(\"B1\").Comment.Text \"Updated\"", "Data note B1", "Ann Lee",
         "Updated"},
        {"renamed", "Worksheets(\"Data\").Name = \"Figures\"", "Figures note B1", "Ann Lee",
         "Stored as typed"},
        {"moved", "Worksheets(\"Data\").Rows(1).Insert", "Data note B2", "Ann Lee", "Stored as typed"},
        {"anew",
         "With Worksheets(\"Data\").Range(\"B1\")\n        .ClearComments\n        .AddComment \"Checked\"\n"
         "    End With",
         "Data note B1", "", "Checked"},
    };
    for (const auto& c : cases) {
        const QString rewritten = path(QStringLiteral("%1.xlsx").arg(QLatin1String(c.name)));
        QFile::copy(kept, rewritten);
        auto app = engine();
        auto book = app.workbooks().open(rewritten);
        book.vbProject().vbComponents().add().codeModule().addFromString(
            QStringLiteral("Function Change()\n    %1\n    Change = 1\nEnd Function\n")
                .arg(QLatin1String(c.macro)));
        app.run(QStringLiteral("'%1'!Change").arg(book.name()));
        book.save();
        book.close(false);
        const auto meaning = orv::test::package_meaning(rewritten);
        const QString note = meaning.value(QLatin1String(c.note));
        if (QLatin1String(c.name) == QLatin1String("moved")) { // the link below moved with it, and its tip
            EXPECT_EQ(meaning.value(QStringLiteral("Data link A7")),
                      QStringLiteral("https://example.com/page tip=Open the page"));
        }
        if (*c.author) {
            EXPECT_EQ(note, QStringLiteral("%1: %2").arg(QLatin1String(c.author), QLatin1String(c.text)))
                << c.name;
        } else {
            EXPECT_TRUE(note.endsWith(QStringLiteral(": %1").arg(QLatin1String(c.text))) &&
                        !note.startsWith(QLatin1String("Ann Lee")))
                << c.name << ": " << note.toStdString();
        }
    }
}

// A note as Excel writes one: its author's name in bold, the text in Tahoma
// 9 (the engine read the text without its fonts and saved it in the
// workbook's font at 11 pt).
TEST_F(RoundTripFeatures, NotesKeepTheirFonts)
{
    const QString file = copyOf(QStringLiteral("roundtrip_features.xlsx"));
    editParts(file,
              {{QStringLiteral("xl/comments/comment1.xml"), [](QByteArray& xml) {
                    xml.replace("<text><t>Stored as typed</t></text>",
                                "<text><r><rPr><b/><sz val=\"9\"/><color indexed=\"81\"/><rFont "
                                "val=\"Tahoma\"/><family val=\"2\"/></rPr><t>Ann Lee:</t></r><r><rPr><sz "
                                "val=\"9\"/><color indexed=\"81\"/><rFont val=\"Tahoma\"/><family "
                                "val=\"2\"/></rPr><t xml:space=\"preserve\"> Stored as typed</t></r></text>");
                }}});
    saveWithoutChange(file);
    const QString saved =
        partsText(file, [](const QString& part) { return part.startsWith(QLatin1String("xl/comments")); });
    static const QRegularExpression run(QStringLiteral("<r><rPr>(.*?)</rPr><t[^>]*>([^<]*)</t></r>"));
    QStringList runs; // each run's text, boldness, size and font
    for (auto it = run.globalMatch(saved); it.hasNext();) {
        const auto m = it.next();
        const QString font = m.captured(1);
        const auto value = [&](const char* element) {
            return QRegularExpression(QStringLiteral("<%1 val=\"([^\"]*)\"").arg(QLatin1String(element)))
                .match(font)
                .captured(1);
        };
        runs << QStringList{m.captured(2), font.contains(QLatin1String("<b")) ? QStringLiteral("bold") : QString(),
                            value("sz"), value("rFont")}
                    .join(u'|');
    }
    EXPECT_EQ(runs.join(QStringLiteral(" / ")).toStdString(),
              "Ann Lee:|bold|9|Tahoma /  Stored as typed||9|Tahoma")
        << saved.toStdString();
}

// A note's box as Excel writes it, its place by the cells of its anchor and
// in points: its size stays through saves (the engine sized it by the anchor's
// cells in column widths of its own: 108 points wide came back 96.25, and a
// box it saved grew by a twentieth at each save; its writer still rounds the
// box down by a twentieth of a point).
TEST_F(RoundTripFeatures, NotesKeepTheirBoxesSize)
{
    const QString file = copyOf(QStringLiteral("roundtrip_features.xlsx"));
    editParts(file, {{QStringLiteral("xl/drawings/commentsDrawing1.vml"), [](QByteArray& xml) {
                          xml.replace("width:144px;height:79px", "width:108pt;height:59.25pt");
                          xml.replace("<ns2:AutoFill>",
                                      "<ns2:Anchor>2, 15, 0, 2, 4, 15, 4, 4</ns2:Anchor><ns2:AutoFill>");
                      }}});
    for (int save = 0; save < 3; ++save) {
        saveWithoutChange(file);
        const QString drawing =
            partsText(file, [](const QString& part) { return part.endsWith(QLatin1String(".vml")); });
        const auto box =
            QRegularExpression(QStringLiteral("width:([0-9.]+)pt;height:([0-9.]+)pt")).match(drawing);
        ASSERT_TRUE(box.hasMatch()) << drawing.toStdString();
        EXPECT_NEAR(box.captured(1).toDouble(), 108, 0.2) << "save " << save;
        EXPECT_NEAR(box.captured(2).toDouble(), 59.25, 0.2) << "save " << save;
    }
}

// A chart is anchored as the file has it through saves (the engine saved
// every chart as moving but not sizing with its cells).
TEST_F(RoundTripFeatures, ChartAnchoringKeptAcrossSaves)
{
    const struct {
        const char* anchor;
        const char* meaning;
    } cases[] = {{"<twoCellAnchor>", "twoCell"},
                 {"<twoCellAnchor editAs=\"oneCell\">", "oneCell"},
                 {"<twoCellAnchor editAs=\"absolute\">", "absolute"}};
    for (const auto& c : cases) {
        const QString file = copyOf(QStringLiteral("rows_line_chart.xlsx"));
        editParts(file,
                  {{QStringLiteral("xl/drawings/drawing1.xml"), [&](QByteArray& xml) {
                        xml.replace("<oneCellAnchor>", c.anchor);
                        xml.replace("</oneCellAnchor>", "</twoCellAnchor>");
                        xml.replace("<ext cx=\"5400000\" cy=\"2700000\"/>",
                                    "<to><col>7</col><colOff>0</colOff><row>20</row><rowOff>0</rowOff></to>");
                    }}});
        ASSERT_EQ(orv::test::package_meaning(file).value(QStringLiteral("Sales chart anchors")), c.meaning);
        for (int save = 0; save < 2; ++save) {
            const QStringList differences = saveWithoutChange(file);
            EXPECT_TRUE(differences.isEmpty()) << c.meaning << ": " << differences.join(u'\n').toStdString();
        }
    }
}

// A chart's name is the file's through open and save, read and found by it
// (the engine names a loaded chart "Object 1" and saved it so).
TEST_F(RoundTripFeatures, ChartNameKeptAcrossSaves)
{
    const QString file = copyOf(QStringLiteral("rows_line_chart.xlsx"));
    editParts(file, {{QStringLiteral("xl/drawings/drawing1.xml"), [](QByteArray& xml) {
                          xml.replace("name=\"Chart 1\"", "name=\"Sales &amp; Costs\"");
                      }}});
    const QStringList differences = saveWithoutChange(file);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    auto book = engine().workbooks().open(file);
    const auto charts = book.worksheets().item(1).chartObjects();
    EXPECT_EQ(charts.item(1).name(), QStringLiteral("Sales & Costs"));
    EXPECT_EQ(charts.item(QStringLiteral("sales & costs")).name(), QStringLiteral("Sales & Costs"));
    book.close(false);
    EXPECT_EQ(orv::test::package_meaning(file).value(QStringLiteral("Sales charts")),
              QStringLiteral("Sales & Costs"));
}

// A workbook's own conditional fonts come back as the file held them: one
// that sets only bold, one with a name and size of its own.
TEST_F(RoundTripFeatures, OwnConditionalFontsKept)
{
    const QString copy = copyOf(QStringLiteral("roundtrip_features.xlsx"));
    editParts(copy, {{QStringLiteral("xl/styles.xml"),
                      [](QByteArray& styles) {
                          styles.replace("<dxfs count=\"1\">", "<dxfs count=\"3\">");
                          styles.replace("</dxfs>",
                                         "<dxf><font><b/></font></dxf>"
                                         "<dxf><font><i/><sz val=\"14\"/><name val=\"Arial\"/></font></dxf>"
                                         "</dxfs>");
                      }},
                     {QStringLiteral("xl/worksheets/sheet1.xml"), [](QByteArray& sheet) {
                          sheet.replace(
                              "<dataValidations",
                              "<conditionalFormatting sqref=\"F2:F5\">"
                              "<cfRule type=\"cellIs\" priority=\"2\" operator=\"lessThan\" dxfId=\"1\">"
                              "<formula>2</formula></cfRule>"
                              "<cfRule type=\"cellIs\" priority=\"3\" operator=\"greaterThan\" dxfId=\"2\">"
                              "<formula>3</formula></cfRule></conditionalFormatting><dataValidations");
                      }}});
    ASSERT_EQ(orv::test::package_meaning(copy).value(QStringLiteral("Data cf F2:F5 #2")),
              QStringLiteral("cellIs greaterThan  dxf[color=auto,i,name=Arial,sz=14] formula=3"));
    const QStringList differences = saveWithoutChange(copy);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
}

// The file's theme stays, and so do the styles' colours of it: a fill in
// Accent 1 lighter 60 % (which the engine's load shades a level off) and the
// texts in Text 1 and Background 1 are saved as the theme's colours again.
TEST_F(RoundTripFeatures, ThemeAndItsColoursKept)
{
    const QString file = orv::test::copy_test_workbook(QStringLiteral("roundtrip/ExpenseReport.xlsx"), dir.path(),
                                                       QStringLiteral("ExpenseReport.xlsx"));
    const QByteArray theme =
        xl::ooxml::Package::open(file)->part(QStringLiteral("xl/theme/theme1.xml")).value_or(QByteArray());
    const QStringList differences = saveWithoutChange(file);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    const auto package = xl::ooxml::Package::open(file);
    ASSERT_TRUE(package);
    ASSERT_FALSE(theme.isEmpty());
    EXPECT_EQ(package->part(QStringLiteral("xl/theme/theme1.xml")), theme);
    const QByteArray styles = package->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    for (const char* color : {"<fgColor theme=\"4\" tint=\"0.59999389629810485\"/>", "<fgColor theme=\"4\"/>",
                              "<color theme=\"0\"/>", "<color theme=\"1\"/>"})
        EXPECT_TRUE(styles.contains(color)) << color;
    EXPECT_FALSE(styles.contains("<fgColor rgb=\"FFB4C7E7\"/>"));
}

// A macro's number style in a workbook that had none is saved as Excel's
// style of that name, the one the engine writes of its own, not as a second one.
TEST_F(RoundTripFeatures, MacrosNumberStyleSavedAsExcels)
{
    const QString file = orv::test::copy_test_workbook(QStringLiteral("roundtrip/WeeklySales.xlsx"), dir.path(),
                                                       QStringLiteral("WeeklySales.xlsx"));
    auto book = engine().workbooks().open(file);
    runMacro(book, QStringLiteral("Function Styled()\n    ActiveSheet.Range(\"B2:B3\").Style = \"Comma [0]\"\n"
                                  "    Styled = ActiveSheet.Range(\"B2\").Style\nEnd Function\n"),
             QStringLiteral("Styled"));
    book.save();
    book.close(false);
    const QByteArray styles =
        xl::ooxml::Package::open(file)->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    EXPECT_FALSE(styles.contains("Excel Built-in")) << styles.toStdString();
    EXPECT_EQ(styles.count("<cellStyle name=\"Comma [0]\""), 1);
}

// Numbers in hidden rows and columns, and in the cells beside them, keep
// every digit.
TEST_F(RoundTripFeatures, EveryDigitKeptAroundHiddenRowsAndColumns)
{
    const QString copy = copyOf(QStringLiteral("roundtrip_features.xlsx"));
    editParts(copy, {{QStringLiteral("xl/worksheets/sheet1.xml"), [](QByteArray& sheet) {
                          sheet.replace("<row r=\"3\">", "<row r=\"3\" hidden=\"1\">");
                          sheet.replace("</cols>", "<col min=\"3\" max=\"3\" width=\"9\" hidden=\"1\" "
                                                   "customWidth=\"1\"/></cols>");
                      }}});
    const QStringList differences = saveWithoutChange(copy);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
}

// Table styles reach the file on every save, not only on the first.
TEST_F(RoundTripFeatures, TableStyleKeptAcrossLaterSaves)
{
    const QString copy = copyOf(QStringLiteral("roundtrip_features.xlsx"));
    auto book = engine().workbooks().open(copy);
    if (!book.sheetsNotKept().isEmpty())
        GTEST_SKIP() << "the engine refuses some of its sheet names (a refusal the stand-in reports)";
    book.save();
    book.close(false);
    auto again = engine().workbooks().open(copy);
    again.worksheets().item(QStringLiteral("Table")).range(QStringLiteral("B2")).setValue(5.0);
    const QString other = path(QStringLiteral("other.xlsx"));
    again.saveAs(other);
    again.saveCopyAs(path(QStringLiteral("copy.xlsx")));
    again.close(false);
    for (const QString& file : {copy, other, path(QStringLiteral("copy.xlsx"))})
        EXPECT_EQ(
            orv::test::package_meaning(file).value(QStringLiteral("table Sales")),
            QStringLiteral("A1:C4 header=1 totals=0 filter buttons [Item] [Qty] [Price] style=TableStyleLight9 first=0 last=0 "
                           "rows=1 columns=0"))
            << file.toStdString();
    EXPECT_FALSE(orv::test::package_meaning(copy).contains(QStringLiteral("custom")));
}

} // namespace

namespace
{

// The features workbook with a pivot table "Pivot1" of its data, saved as `file`.
void saveWithAPivot(const QString& features, const QString& file)
{
    auto book = engine().workbooks().open(features);
    auto data = book.worksheets().item(QStringLiteral("Data"));
    auto pivot = xl::pivotTableWizard(data, data.range(QStringLiteral("A1:F5")),
                                      data.range(QStringLiteral("H1")), QStringLiteral("Pivot1"));
    pivot.pivotFields(QStringLiteral("Region")).setOrientation(xl::xlRowField);
    pivot.pivotFields(QStringLiteral("Sixth")).setOrientation(xl::xlDataField);
    book.saveAs(file);
    book.close(false);
}

// The engine names a pivot's grand total "Total Result"; Excel reads "Grand Total".
TEST_F(RoundTripFeatures, PivotGrandTotalReadsAsExcelsAfterReopening)
{
    const QString file = path(QStringLiteral("pivot.xlsx"));
    saveWithAPivot(copyOf(QStringLiteral("roundtrip_features.xlsx")), file);
    auto book = engine().workbooks().open(file);
    const xl::Rows cells =
        book.worksheets().item(QStringLiteral("Data")).range(QStringLiteral("H1:I8")).values();
    QStringList texts;
    for (const auto& row : cells)
        for (const auto& cell : row)
            texts << cell.toString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Grand Total"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Total Result")));
    book.close(false);
}

// A pivot table's style and its banded rows, which the engine neither keeps
// nor shows, stay the file's through an open and a save (the engine saved
// Excel's default style, unbanded).
TEST_F(RoundTripFeatures, PivotStyleKeptAcrossSaves)
{
    const QString styled = path(QStringLiteral("styled.xlsx"));
    saveWithAPivot(copyOf(QStringLiteral("roundtrip_features.xlsx")), styled);
    {
        auto package = xl::ooxml::Package::open(styled, true);
        ASSERT_TRUE(package);
        const QString part = QStringLiteral("xl/pivotTables/pivotTable1.xml");
        QByteArray xml = package->part(part).value_or(QByteArray());
        ASSERT_TRUE(xml.contains("name=\"PivotStyleLight16\""));
        xml.replace("name=\"PivotStyleLight16\"", "name=\"PivotStyleDark3\"");
        xml.replace("showRowStripes=\"0\"", "showRowStripes=\"1\"");
        xml.replace("showRowStripes=\"false\"", "showRowStripes=\"1\"");
        package->replace(part, xml);
        ASSERT_TRUE(package->commit());
    }
    const QString saved = path(QStringLiteral("saved.xlsx"));
    auto book = engine().workbooks().open(styled);
    book.saveAs(saved);
    book.close(false);
    EXPECT_TRUE(orv::test::package_meaning(saved)
                    .value(QStringLiteral("pivot Pivot1"))
                    .contains(QStringLiteral("style=PivotStyleDark3 stripes=10")))
        << orv::test::package_meaning(saved).value(QStringLiteral("pivot Pivot1")).toStdString();
}

// A loaded table of the tabular layout is saved tabular (the save made every
// table compact, headed "Row Labels" over the fields' own names).
TEST_F(RoundTripFeatures, PivotLayoutKeptAcrossSaves)
{
    const QString file = path(QStringLiteral("tabular.xlsx"));
    saveWithAPivot(copyOf(QStringLiteral("roundtrip_features.xlsx")), file);
    // The table as Excel saves a tabular one, headed by the field's name.
    editParts(
        file,
        {{QStringLiteral("xl/sharedStrings.xml"),
          [](QByteArray& xml) { xml.replace(">Row Labels<", ">Region<"); }},
         {QStringLiteral("xl/pivotTables/pivotTable1.xml"), [](QByteArray& xml) {
              xml = xl::detail::withPivotLayout(QString::fromUtf8(xml), QStringLiteral("tabular")).toUtf8();
          }}});
    ASSERT_TRUE(orv::test::package_meaning(file)
                    .value(QStringLiteral("pivot Pivot1"))
                    .contains(QLatin1String("layout=tabular")));
    const QStringList differences = saveWithoutChange(file);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    const auto package = xl::ooxml::Package::open(file, false);
    ASSERT_TRUE(package);
    EXPECT_FALSE(package->part(QStringLiteral("xl/pivotTables/pivotTable1.xml"))
                     .value_or(QByteArray())
                     .contains("Row Labels"));
    EXPECT_FALSE(package->part(QStringLiteral("docProps/custom.xml"))
                     .value_or(QByteArray())
                     .contains("OrvPivotLayout"));
}

// A table whose file keeps its column widths on refresh stays so, and a new
// one is saved fitting them as Excel's new tables do (the save wrote every
// table keeping them).
TEST_F(RoundTripFeatures, PivotWidthsKeptAcrossSaves)
{
    const QString file = path(QStringLiteral("widths.xlsx"));
    saveWithAPivot(copyOf(QStringLiteral("roundtrip_features.xlsx")), file);
    ASSERT_TRUE(orv::test::package_meaning(file)
                    .value(QStringLiteral("pivot Pivot1"))
                    .contains(QLatin1String("widths=fitted")));
    editParts(file, {{QStringLiteral("xl/pivotTables/pivotTable1.xml"), [](QByteArray& xml) {
                          xml.replace("useAutoFormatting=\"1\"", "useAutoFormatting=\"0\"");
                      }}});
    ASSERT_TRUE(orv::test::package_meaning(file)
                    .value(QStringLiteral("pivot Pivot1"))
                    .contains(QLatin1String("widths=kept")));
    const QStringList differences = saveWithoutChange(file);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
}

// A compact table's own header over its row field stays the file's (the save
// wrote "Row Labels" over the cells that read the file's caption).
TEST_F(RoundTripFeatures, PivotHeaderKeptAcrossSaves)
{
    const QString file = path(QStringLiteral("headed.xlsx"));
    saveWithAPivot(copyOf(QStringLiteral("roundtrip_features.xlsx")), file);
    editParts(file, {{QStringLiteral("xl/sharedStrings.xml"),
                      [](QByteArray& xml) { xml.replace(">Row Labels<", ">Area<"); }},
                     {QStringLiteral("xl/pivotTables/pivotTable1.xml"), [](QByteArray& xml) {
                          xml.replace("rowHeaderCaption=\"Row Labels\"", "rowHeaderCaption=\"Area\"");
                      }}});
    ASSERT_TRUE(orv::test::package_meaning(file)
                    .value(QStringLiteral("pivot Pivot1"))
                    .contains(QLatin1String("headers=Area/")));
    const QStringList differences = saveWithoutChange(file);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
}

} // namespace

// A sheet protected without a password is mended on load as the others are
// (the engine refused every change there silently: the stored 169864 came
// back as a date), and stays protected with what it allows; one protected
// with a password keeps it.
TEST_F(RoundTripFeatures, ProtectedSheetsMendedAndStillProtected)
{
    const struct {
        const char* name;
        const char* protection;
        bool mended;
    } cases[] = {
        {"plain", "<sheetProtection sheet=\"1\" formatColumns=\"0\" objects=\"1\" scenarios=\"1\"/>", true},
        {"password", "<sheetProtection password=\"CC3D\" sheet=\"1\" objects=\"1\" scenarios=\"1\"/>", false},
    };
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("%1.xlsx").arg(QLatin1String(c.name)));
        QFile::copy(copyOf(QStringLiteral("roundtrip_features.xlsx")), file);
        editParts(file, {{QStringLiteral("xl/worksheets/sheet1.xml"), [&](QByteArray& xml) {
                              xml.insert(xml.indexOf("</sheetData>") + 12, c.protection);
                          }}});
        const QStringList differences = saveWithoutChange(file);
        if (c.mended)
            EXPECT_TRUE(differences.isEmpty()) << c.name << ":\n" << differences.join(u'\n').toStdString();
        else
            EXPECT_TRUE(differences.join(u'\n').contains(QStringLiteral("Data!B2: format=general")))
                << c.name << ":\n" << differences.join(u'\n').toStdString();
        EXPECT_TRUE(orv::test::package_meaning(file).value(QStringLiteral("Data protection")).startsWith(
            QStringLiteral("1")))
            << c.name;

        auto app = engine();
        auto book = app.workbooks().open(file);
        book.vbProject().vbComponents().add().codeModule().addFromString(QStringLiteral(
            "Function Change()\n    Change = Worksheets(\"Data\").ProtectContents\n"
            "    On Error Resume Next\n    Worksheets(\"Data\").Range(\"A2\").Value = \"z\"\n"
            "    Change = Change & \" \" & Err.Number & \" \" & Worksheets(\"Data\").Range(\"A2\").Value\n"
            "End Function\n"));
        EXPECT_EQ(app.run(QStringLiteral("'%1'!Change").arg(book.name())).toString(),
                  QStringLiteral("True 1004 a"))
            << c.name;
        book.close(false);
    }
}
