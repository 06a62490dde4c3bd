// A chart over a pivot table's cells is saved as Excel's pivot chart: bound to
// its table by name, its series without the grand total, and it stays so when
// the saved file is opened and saved again.
#include "package_meaning.h"
#include "support/engine_environment.h"

#include "platform/excel/chart.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/pivot.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

// The package's chart parts and pivot table parts, whatever their numbers.
QStringList partsOf(const QString& file, const QString& folder)
{
    QStringList texts;
    auto package = xl::ooxml::Package::open(file);
    if (!package)
        return texts;
    for (const QString& name : package->partNames())
        if (name.startsWith(folder) && name.endsWith(QLatin1String(".xml")))
            texts << QString::fromUtf8(package->part(name).value_or(QByteArray()));
    return texts;
}

// The cell references of a chart part, in order.
QStringList referencesIn(const QString& chart)
{
    static const QRegularExpression reference(QStringLiteral("<c:f>([^<]*)</c:f>"));
    QStringList found;
    for (auto it = reference.globalMatch(chart); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// Totals of revenue and orders by region at D3, laid out as the VBA layer lays
// out a table of two data fields: the engine heads it with its "Data" row.
void buildTwoDataFieldTable(xl::Workbook& book)
{
    auto sheet = book.worksheets().item(1);
    sheet.range(QStringLiteral("A1:B5"))
        .setValues({{QStringLiteral("Region"), QStringLiteral("Revenue")},
                    {QStringLiteral("East"), 10.0},
                    {QStringLiteral("West"), 20.0},
                    {QStringLiteral("East"), 30.0},
                    {QStringLiteral("North"), 40.0}});
    book.vbProject()
        .vbComponents()
        .add(xl::vbext_ct_StdModule)
        .codeModule()
        .addFromString(
            QStringLiteral("Sub Build()\n"
                           "    Dim sheet, tables, d, f, origin As New com.sun.star.table.CellAddress\n"
                           "    sheet = ThisComponent.Sheets.getByIndex(0)\n"
                           "    tables = sheet.getDataPilotTables()\n"
                           "    d = tables.createDataPilotDescriptor()\n"
                           "    d.setSourceRange(sheet.getCellRangeByName(\"A1:B5\").getRangeAddress())\n"
                           "    d.ShowFilterButton = False\n"
                           "    d.GrandTotalName = \"Grand Total\"\n"
                           "    f = d.getDataPilotFields().getByIndex(0)\n"
                           "    f.Orientation = com.sun.star.sheet.DataPilotFieldOrientation.ROW\n"
                           "    f.setName(\"Row Labels\")\n"
                           "    f = d.getDataPilotFields().getByIndex(1)\n"
                           "    f.Orientation = com.sun.star.sheet.DataPilotFieldOrientation.DATA\n"
                           "    f.Function = com.sun.star.sheet.GeneralFunction.SUM\n"
                           "    f.setName(\"Total Revenue\")\n"
                           "    f = d.getDataPilotFields().getByIndex(1)\n"
                           "    f.Orientation = com.sun.star.sheet.DataPilotFieldOrientation.DATA\n"
                           "    f.Function = com.sun.star.sheet.GeneralFunction.COUNT\n"
                           "    f.setName(\"Orders\")\n"
                           "    d.getDataPilotFields().getByIndex(2).Orientation = "
                           "com.sun.star.sheet.DataPilotFieldOrientation.COLUMN\n"
                           "    origin.Column = 3\n"
                           "    origin.Row = 2\n"
                           "    tables.insertNewByName(\"Totals\", origin, d)\n"
                           "End Sub\n"));
    engine().run(QStringLiteral("Build"));
}

// The saved table of revenue and orders by region at D3 as Excel lays it out:
// the captions its one header row, East to West, the grand total in row 7.
void expectTwoDataFieldTableInExcelsLayout(const QString& file)
{
    const auto meaning = orv::test::package_meaning(file);
    const auto value = [&](const char* cell) {
        return meaning.value(QStringLiteral("Sheet1!") + QLatin1String(cell)).section(QLatin1Char(';'), 0, 0);
    };
    EXPECT_EQ(value("D3"), QStringLiteral("value=Row Labels"));
    EXPECT_EQ(value("E3"), QStringLiteral("value=Total Revenue"));
    EXPECT_EQ(value("F3"), QStringLiteral("value=Orders"));
    EXPECT_EQ(value("D4"), QStringLiteral("value=East"));
    EXPECT_EQ(value("D7"), QStringLiteral("value=Grand Total"));
    EXPECT_EQ(value("E7"), QStringLiteral("value=100"));
    EXPECT_EQ(value("F7"), QStringLiteral("value=4"));
    EXPECT_FALSE(meaning.contains(QStringLiteral("Sheet1!E8"))) << value("E8").toStdString();
    const QStringList pivots = partsOf(file, QStringLiteral("xl/pivotTables/pivotTable"));
    ASSERT_EQ(pivots.size(), 1);
    EXPECT_TRUE(pivots[0].contains(QLatin1String(
        "<location ref=\"D3:F7\" firstHeaderRow=\"0\" firstDataRow=\"1\" firstDataCol=\"1\"/>")))
        << pivots[0].toStdString();
}

class PivotChart : public orv::test::EngineTest
{
  protected:
    // `file` opened and saved as `name` in the test's folder; the saved path.
    QString reopenedAndSaved(const QString& file, const QString& name)
    {
        const QString saved = path(name);
        auto book = engine().workbooks().open(file);
        book.saveAs(saved);
        book.close(false);
        return saved;
    }
};

TEST_F(PivotChart, BoundToItsTableWithoutTheGrandTotalAcrossSaves)
{
    const QString first = path(QStringLiteral("first.xlsx"));
    // A copy is written under another name first: the pivot is bound by the copy's name.
    const QString copy = path(QStringLiteral("copy.xlsx"));
    int totalRow = 0;
    {
        auto book = engine().workbooks().add();
        auto sheet = book.worksheets().item(1);
        sheet.range(QStringLiteral("A1:B7"))
            .setValues({{QStringLiteral("Region"), QStringLiteral("Revenue")},
                        {QStringLiteral("East"), 10.0},
                        {QStringLiteral("West"), 20.0},
                        {QStringLiteral("East"), 30.0},
                        {QStringLiteral("North"), 40.0},
                        {QStringLiteral("East"), 50.0},
                        {QStringLiteral("West"), 60.0}});
        auto pivot = xl::pivotTableWizard(sheet, sheet.range(QStringLiteral("A1:B7")),
                                          sheet.range(QStringLiteral("D3")), QStringLiteral("Sales"));
        pivot.pivotFields(QStringLiteral("Region")).setOrientation(xl::xlRowField);
        pivot.pivotFields(QStringLiteral("Revenue")).setOrientation(xl::xlDataField);
        // A plain chart over the source data stays plain.
        sheet.chartObjects()
            .add(300, 10, 300, 200)
            .chart()
            .setSourceData(sheet.range(QStringLiteral("A1:B7")));
        sheet.chartObjects().add(300, 220, 300, 200).chart().setSourceData(pivot.tableRange1());
        // The table's rows: its header, East, North, West, the grand total.
        const auto rows = QRegularExpression(QStringLiteral("^\\$D\\$(\\d+):\\$E\\$(\\d+)$"))
                              .match(pivot.tableRange1().address());
        ASSERT_TRUE(rows.hasMatch()) << pivot.tableRange1().address().toStdString();
        ASSERT_EQ(rows.captured(2).toInt() - rows.captured(1).toInt(), 4);
        totalRow = rows.captured(2).toInt();
        book.saveAs(first);
        book.saveCopyAs(copy);
        book.close(false);
    }
    const QString second = reopenedAndSaved(first, QStringLiteral("second.xlsx"));
    for (const QString& file : {first, second, copy}) {
        SCOPED_TRACE(file.toStdString());
        const QStringList charts = partsOf(file, QStringLiteral("xl/charts/"));
        ASSERT_EQ(charts.size(), 2);
        const QString name = QFileInfo(file).fileName();
        const auto bound = std::find_if(charts.begin(), charts.end(), [](const QString& c) {
            return c.contains(QLatin1String("<c:pivotSource>"));
        });
        ASSERT_NE(bound, charts.end());
        EXPECT_EQ(
            std::count_if(charts.begin(), charts.end(),
                          [](const QString& c) { return c.contains(QLatin1String("<c:pivotSource>")); }),
            1);
        EXPECT_TRUE(bound->contains(
            QStringLiteral(
                "<c:pivotSource><c:name>[%1]Sheet1!Sales</c:name><c:fmtId val=\"0\"/></c:pivotSource>")
                .arg(name)))
            << bound->toStdString();
        // Every reference of the chart lies above the grand total row.
        static const QRegularExpression row(QStringLiteral("\\$[A-Z]+\\$(\\d+)"));
        auto it = row.globalMatch(*bound);
        int references = 0;
        for (; it.hasNext(); ++references)
            EXPECT_LT(it.next().captured(1).toInt(), totalRow);
        EXPECT_GT(references, 0);
        EXPECT_FALSE(bound->contains(QLatin1String("Grand Total")));
        EXPECT_FALSE(bound->contains(QLatin1String(">210<")));
        const QStringList pivots = partsOf(file, QStringLiteral("xl/pivotTables/pivotTable"));
        ASSERT_EQ(pivots.size(), 1);
        EXPECT_TRUE(pivots[0].contains(QLatin1String(" chartFormat=\"1\"")));
        EXPECT_FALSE(pivots[0].contains(QLatin1String("compact=\"0\"")));
        EXPECT_TRUE(pivots[0].contains(QLatin1String(" rowHeaderCaption=\"Row Labels\"")));
    }
}

// Reopened, the engine lays a pivot table out anew: headed as Excel heads the
// saved compact table, in the same cells; saved again and reopened, it means
// to Excel what it did.
TEST_F(PivotChart, ReopenedTableKeepsExcelsHeadersAcrossSaves)
{
    const QString first = path(QStringLiteral("first.xlsx"));
    QString place;
    {
        auto book = engine().workbooks().add();
        auto sheet = book.worksheets().item(1);
        sheet.range(QStringLiteral("A1:C5"))
            .setValues({{QStringLiteral("Region"), QStringLiteral("Product"), QStringLiteral("Revenue")},
                        {QStringLiteral("East"), QStringLiteral("Pen"), 10.0},
                        {QStringLiteral("West"), QStringLiteral("Ink"), 20.0},
                        {QStringLiteral("East"), QStringLiteral("Ink"), 30.0},
                        {QStringLiteral("North"), QStringLiteral("Pen"), 40.0}});
        auto pivot = xl::pivotTableWizard(sheet, sheet.range(QStringLiteral("A1:C5")),
                                          sheet.range(QStringLiteral("E3")), QStringLiteral("Grid"));
        pivot.pivotFields(QStringLiteral("Region")).setOrientation(xl::xlRowField);
        pivot.pivotFields(QStringLiteral("Product")).setOrientation(xl::xlColumnField);
        pivot.pivotFields(QStringLiteral("Revenue")).setOrientation(xl::xlDataField);
        place = pivot.tableRange1().address();
        book.saveAs(first);
        book.close(false);
    }
    // Each file opened, its table read, and saved as the next.
    const QStringList files{first, path(QStringLiteral("second.xlsx")), path(QStringLiteral("third.xlsx"))};
    for (int i = 0; i + 1 < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        auto book = engine().workbooks().open(files[i]);
        const auto pivot = xl::pivotTables(book.worksheets().item(1)).item(1);
        EXPECT_EQ(pivot.tableRange1().address(), place);
        QStringList texts;
        for (const auto& row : pivot.tableRange1().values())
            for (const auto& cell : row)
                texts << cell.toString();
        const std::string cells = texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Row Labels"))) << cells;
        EXPECT_TRUE(texts.contains(QStringLiteral("Column Labels"))) << cells;
        EXPECT_TRUE(texts.contains(QStringLiteral("Grand Total"))) << cells;
        EXPECT_FALSE(texts.contains(QStringLiteral("Region"))) << cells;
        EXPECT_FALSE(texts.contains(QStringLiteral("Product"))) << cells;
        // The fields keep their source names under the headers, as Excel's do.
        ASSERT_EQ(pivot.rowFields().size(), 1u);
        EXPECT_EQ(pivot.rowFields().front().name(), QStringLiteral("Region"));
        ASSERT_EQ(pivot.columnFields().size(), 1u);
        EXPECT_EQ(pivot.columnFields().front().name(), QStringLiteral("Product"));
        EXPECT_EQ(pivot.pivotFields(QStringLiteral("Region")).orientation(), xl::xlRowField);
        book.saveAs(files[i + 1]);
        book.close(false);
    }
    const QStringList differences = orv::test::meaning_differences(orv::test::package_meaning(files[1]),
                                                                   orv::test::package_meaning(files[2]));
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
}

// Several data fields across without a column field: the engine heads its
// table with a "Data" row of its own; the saved table is Excel's, the data
// fields' captions its one header row, on every save.
TEST_F(PivotChart, SeveralDataFieldsSavedInExcelsLayoutAcrossSaves)
{
    const QString first = path(QStringLiteral("first.xlsx"));
    {
        auto book = engine().workbooks().add();
        auto sheet = book.worksheets().item(1);
        buildTwoDataFieldTable(book);
        // The table as Excel has it: the cells under the engine's first row.
        EXPECT_EQ(xl::pivotTables(sheet).item(1).tableRange1().address(), QStringLiteral("$D$4:$F$8"));
        book.saveAs(first);
        book.close(false);
    }
    const QString second = reopenedAndSaved(first, QStringLiteral("second.xlsx"));
    for (const QString& file : {first, second}) {
        SCOPED_TRACE(file.toStdString());
        expectTwoDataFieldTableInExcelsLayout(file);
    }
    EXPECT_TRUE(
        orv::test::meaning_differences(orv::test::package_meaning(first), orv::test::package_meaning(second))
            .isEmpty());
}

// A file holds Excel's table and references; reopened, the engine lays such a
// table out with its row at the file's first row. Where the row above is free
// the table goes up into it and is Excel's in the open workbook; where it is
// taken the table stays one row lower and its chart follows onto the engine's
// cells. Saved again, the file is the first one.
TEST_F(PivotChart, ReopenedTableOfSeveralDataFieldsWithItsChart)
{
    struct Case {
        const char* name;
        bool rowAboveTaken;
        const char* tableRange1;
        const char* sequences; // label=values per series, then the categories
    };
    const Case cases[] = {
        {"row above free", false, "$D$3:$F$7",
         "$Sheet1.$E$3=$Sheet1.$E$4:$E$6 $Sheet1.$F$3=$Sheet1.$F$4:$F$6 $Sheet1.$D$4:$D$6"},
        // The engine's row at D3, the captions at D4, East to West, the total at D8.
        {"row above taken", true, "$D$4:$F$8",
         "$Sheet1.$E$4=$Sheet1.$E$5:$E$7 $Sheet1.$F$4=$Sheet1.$F$5:$F$7 $Sheet1.$D$5:$D$7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString first = path(QStringLiteral("first %1.xlsx").arg(QLatin1String(c.name)));
        {
            auto book = engine().workbooks().add();
            buildTwoDataFieldTable(book);
            auto sheet = book.worksheets().item(1);
            if (c.rowAboveTaken)
                sheet.range(QStringLiteral("F2")).setValue(QStringLiteral("by region"));
            sheet.chartObjects()
                .add(300, 10, 300, 200)
                .chart()
                .setSourceData(xl::pivotTables(sheet).item(1).tableRange1());
            book.saveAs(first);
            book.close(false);
        }
        const QStringList charts = partsOf(first, QStringLiteral("xl/charts/"));
        ASSERT_EQ(charts.size(), 1);
        EXPECT_TRUE(charts[0].contains(QLatin1String("<c:f>Sheet1!$E$4:$E$6</c:f>")))
            << charts[0].toStdString();
        expectTwoDataFieldTableInExcelsLayout(first);

        auto book = engine().workbooks().open(first);
        EXPECT_TRUE(book.saved());
        EXPECT_TRUE(book.pivotTablesNotKept().isEmpty());
        EXPECT_EQ(xl::pivotTables(book.worksheets().item(1)).item(1).tableRange1().address(),
                  QLatin1String(c.tableRange1));
        book.vbProject()
            .vbComponents()
            .add(xl::vbext_ct_StdModule)
            .codeModule()
            .addFromString(QStringLiteral(
                "Function Sequences() As String\n"
                "    Dim system, series, s, text As String\n"
                "    system = "
                "ThisComponent.Sheets.getByIndex(0).getCharts().getByIndex(0).getEmbeddedObject()"
                ".getFirstDiagram().getCoordinateSystems()(0)\n"
                "    For Each series In system.getChartTypes()(0).getDataSeries()\n"
                "        For Each s In series.getDataSequences()\n"
                "            text = text & s.getLabel().getSourceRangeRepresentation() & \"=\" & "
                "s.getValues().getSourceRangeRepresentation() & \" \"\n"
                "        Next s\n"
                "    Next series\n"
                "    Sequences = text & system.getAxisByDimension(0, 0).getScaleData().Categories.getValues()"
                ".getSourceRangeRepresentation()\n"
                "End Function\n"));
        EXPECT_EQ(engine().run(QStringLiteral("Sequences")).toString().toStdString(), c.sequences);
        const QString second = path(QStringLiteral("second %1.xlsx").arg(QLatin1String(c.name)));
        book.saveAs(second);
        book.close(false);
        const QStringList again = partsOf(second, QStringLiteral("xl/charts/"));
        ASSERT_EQ(again.size(), 1);
        EXPECT_EQ(referencesIn(again[0]), referencesIn(charts[0]));
        const QStringList differences = orv::test::meaning_differences(orv::test::package_meaning(first),
                                                                       orv::test::package_meaning(second));
        EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
    }
}

// The engine lays out no pivot table on a protected sheet: a reopened file
// says which tables it lacks, which a save would leave out.
TEST_F(PivotChart, TableOnAProtectedSheetIsToldNotKept)
{
    const QString file = path(QStringLiteral("protected.xlsx"));
    {
        auto book = engine().workbooks().add();
        buildTwoDataFieldTable(book);
        book.vbProject()
            .vbComponents()
            .add(xl::vbext_ct_StdModule)
            .codeModule()
            .addFromString(QStringLiteral(
                "Sub ProtectFirstSheet()\n    ThisComponent.Sheets.getByIndex(0).protect(\"\")\nEnd Sub\n"));
        engine().run(QStringLiteral("ProtectFirstSheet"));
        book.saveAs(file);
        book.close(false);
    }
    ASSERT_EQ(partsOf(file, QStringLiteral("xl/pivotTables/pivotTable")).size(), 1);
    auto book = engine().workbooks().open(file);
    EXPECT_EQ(book.pivotTablesNotKept(), QStringList{QStringLiteral("Sheet1!Totals")});
    book.close(false);
}

} // namespace

// Laid out by the VBA layer with the row above free, the engine's "Data" row
// stands above the destination and the open table is Excel's; the saved file
// is Excel's on a second save and after reopening (where the engine lays the
// table out with that row inside again), with what a macro wrote above the
// table and the chart over it.
TEST_F(PivotChart, SeveralDataFieldsWithTheirRowAboveSavedInExcelsLayoutAcrossSaves)
{
    const QString first = path(QStringLiteral("first.xlsx"));
    const QString second = path(QStringLiteral("second.xlsx"));
    {
        auto book = engine().workbooks().add();
        book.vbProject()
            .vbComponents()
            .add(xl::vbext_ct_StdModule)
            .codeModule()
            .addFromString(QStringLiteral(
                "Function Build()\n"
                "    Dim pc As PivotCache, pt As PivotTable\n"
                "    Range(\"A1:B5\").Value = Array(\"Region\", \"Revenue\")\n"
                "    Range(\"A2:B2\").Value = Array(\"East\", 10): Range(\"A3:B3\").Value = Array(\"West\", "
                "20)\n"
                "    Range(\"A4:B4\").Value = Array(\"East\", 30): Range(\"A5:B5\").Value = Array(\"North\", "
                "40)\n"
                "    Set pc = ActiveWorkbook.PivotCaches.Create(xlDatabase, Range(\"A1:B5\"))\n"
                "    Set pt = pc.CreatePivotTable(Range(\"D3\"), \"Totals\")\n"
                "    pt.PivotFields(\"Region\").Orientation = xlRowField\n"
                "    pt.AddDataField pt.PivotFields(\"Revenue\"), \"Total Revenue\", xlSum\n"
                "    pt.AddDataField pt.PivotFields(\"Revenue\"), \"Orders\", xlCount\n"
                "    ActiveSheet.ChartObjects.Add(300, 150, 360, 220).Chart.SetSourceData pt.TableRange1\n"
                "    Range(\"D2\").Value = \"By region\"\n"
                "    Build = pt.TableRange1.Address & \" \" & Range(\"D3\").Value & \" \" & "
                "Range(\"E7\").Value\n"
                "End Function\n"));
        EXPECT_EQ(engine().run(QStringLiteral("Build")).toString(),
                  QStringLiteral("$D$3:$F$7 Row Labels 100"));
        book.saveAs(first);
        book.saveAs(second);
        book.close(false);
    }
    const QString third = reopenedAndSaved(first, QStringLiteral("third.xlsx"));
    for (const QString& file : {first, second, third}) {
        SCOPED_TRACE(file.toStdString());
        const auto meaning = orv::test::package_meaning(file);
        EXPECT_EQ(meaning.value(QStringLiteral("Sheet1!D2")).section(QLatin1Char(';'), 0, 0),
                  QStringLiteral("value=By region"));
        EXPECT_FALSE(meaning.contains(QStringLiteral("Sheet1!E2")));
        expectTwoDataFieldTableInExcelsLayout(file);
        const QStringList charts = partsOf(file, QStringLiteral("xl/charts/chart"));
        ASSERT_EQ(charts.size(), 1);
        for (const char* reference :
             {"Sheet1!$D$4:$D$6", "Sheet1!$E$4:$E$6", "Sheet1!$F$4:$F$6", "Sheet1!$F$3"})
            EXPECT_TRUE(charts[0].contains(QStringLiteral("<c:f>%1</c:f>").arg(QLatin1String(reference))))
                << reference;
        EXPECT_TRUE(charts[0].contains(QLatin1String("Sheet1!Totals</c:name>")));
        EXPECT_FALSE(partsOf(file, QStringLiteral("docProps/custom"))
                         .join(QString())
                         .contains(QLatin1String("OrvPivotDataRow")));
    }
    for (const QString& later : {second, third})
        EXPECT_TRUE(orv::test::meaning_differences(orv::test::package_meaning(first),
                                                   orv::test::package_meaning(later))
                        .isEmpty())
            << later.toStdString();
}
