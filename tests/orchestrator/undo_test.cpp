// Undo and redo over whole-workbook copies: every sheet an answer changed,
// added or deleted comes back and goes again, sheets made by hand are left
// alone; the position, the button states, a restore that fails, another
// workbook's copies, and workbooks of every format the program opens,
// a workbook never saved among them.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/environment.h"
#include "controller/excel_ops/handler_backend.h"
#include "controller/window_ops/undo_effect.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/range.h"
#include "platform/excel/window.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orv::test
{

class UndoTest : public OrchestratorTest
{
  protected:
    void SetUp() override
    {
        OrchestratorTest::SetUp();
        load(QStringLiteral("orch_WeeklySales.xlsx"));
    }

    // The cell is looked up again on each call, so a check made after an undo reads the sheet that
    // is in the workbook then and not a range held from before. Worksheets count from 1 here.
    xl::Range a1() const
    {
        return handler->get_excel_handler()->workbook().worksheets().item(1).range(QStringLiteral("A1"));
    }

    // An operation as the dispatcher records it: the copy before the change,
    // then the change (`change`, named `text`).
    template <typename Change> void record(const std::string& text, const Change& change)
    {
        const QString copy = handler->get_excel_handler()->save_copy_as(TMP_FOLDER);
        OperationHandlerTestAccess::ops_history(*handler).add_history(
            Json{{"name", "ai_action"}, {"text", text}},
            Json{{"status", "running"}, {"code", 1}, {"snapshot", copy.toStdString()}});
        change();
        ASSERT_TRUE(OperationHandlerTestAccess::ops_history(*handler).update_history(
            Json{{"status", "success"}, {"code", 0}, {"snapshot", copy.toStdString()}},
            handler->get_undo_seq()));
        OperationHandlerTestAccess::set_undo_seq(*handler, 0);
    }

    void change_to(const QString& value)
    {
        record(value.toStdString(), [&] { a1().setValue(value); });
    }

    // An answer's macro: `body`, a function's statements, run on the workbook.
    void answer_with(const QString& body)
    {
        record("an answer", [&] {
            ASSERT_EQ(OperationHandler::backend()
                          ->inject_and_run_vba(
                              *handler->get_excel_handler(),
                              QStringLiteral("Function OrvProbe()\n%1\nOrvProbe = Array(\"success\", \"\")\n"
                                             "End Function\n")
                                  .arg(body),
                              "OrvProbe")
                          .at(0),
                      "success");
        });
    }

    // What a macro's statements give `r` on the workbook, as text.
    std::string read_with(const QString& statements) const
    {
        return OperationHandler::backend()
            ->inject_and_run_vba(*handler->get_excel_handler(),
                                 QStringLiteral("Function OrvProbe()\nDim r\n%1\n"
                                                "OrvProbe = Array(\"success\", CStr(r))\nEnd Function\n")
                                     .arg(statements),
                                 "OrvProbe")
            .at(1)
            .get<std::string>();
    }

    // Undo reads `before` back, and redo `after`.
    template <typename Read>
    void expect_undo_and_redo(const Read& read, const std::string& before, const std::string& after)
    {
        handler->undo_operation();
        EXPECT_EQ(read(), before);
        handler->redo_operation();
        EXPECT_EQ(read(), after);
    }

    // A change, then its undo and its redo: what `read` reads of the workbook
    // stays as it was before the change.
    template <typename Read>
    void expect_kept_through_undo_and_redo(const Read& read, const std::string& before)
    {
        change_to(QStringLiteral("one"));
        expect_undo_and_redo(read, before, before);
    }

    // The parts of the workbook as it would be saved now whose names start so.
    QList<QByteArray> saved_parts(const char* prefix) const
    {
        const QString path = QDir(TMP_FOLDER).filePath(QStringLiteral("saved.xlsx"));
        handler->get_excel_handler()->workbook().saveCopyAs(path);
        const auto package = xl::ooxml::Package::open(path);
        QList<QByteArray> parts;
        for (const QString& part : package ? package->partNames() : QStringList())
            if (part.startsWith(QLatin1String(prefix)))
                parts << package->part(part).value_or(QByteArray());
        return parts;
    }

    QList<QByteArray> saved_charts() const { return saved_parts("xl/charts/chart"); }
    std::string saved_pivot_tables() const
    {
        return saved_parts("xl/pivotTables/pivotTable").join().toStdString();
    }

    // Button states are compared as a pair, for example "redo_close,undo_open". With fewer than
    // two states sent the result is empty and matches no expected pair.
    QString last_two_statuses() const
    {
        const auto& s = window->statuses;
        return s.size() < 2 ? QString() : s[s.size() - 2] + QLatin1Char(',') + s.back();
    }
};

TEST_F(UndoTest, StepsBackThroughTheCopiesAndForwardToThePresent)
{
    const QString original = a1().value().toString();
    change_to(QStringLiteral("one"));
    change_to(QStringLiteral("two"));
    change_to(QStringLiteral("three"));

    // Undo shows the state before each change, newest first: at -1 the cell reads "two", at -2
    // "one" and at -3 the original value.
    const QStringList back{QStringLiteral("two"), QStringLiteral("one"), original};
    for (int step = 0; step < 3; ++step) {
        ASSERT_NO_THROW(handler->undo_operation());
        EXPECT_EQ(handler->get_undo_seq(), -(step + 1));
        EXPECT_EQ(a1().value().toString(), back[step]);
    }
    EXPECT_EQ(last_two_statuses(), QStringLiteral("undo_close,redo_open"));
    // The three history copies hold the original, "one" and "two"; none of them holds "three". The
    // present therefore needs a copy of its own for the last redo to return to, and that is the
    // file checked here.
    EXPECT_TRUE(QFile::exists(handler->get_snapshot_file()));
    EXPECT_TRUE(handler->get_snapshot_file().endsWith(QStringLiteral("orch_WeeklySales_backup_0.xlsx")));

    // The count is taken first, so that an undo past the oldest copy can be shown to send no
    // button state at all, not even a repeated one.
    const auto sent = window->statuses.size();
    handler->undo_operation(); // at the bound: nothing happens
    EXPECT_EQ(handler->get_undo_seq(), -3);
    EXPECT_EQ(window->statuses.size(), sent);

    // Redo runs the other way from -3: the cell reads "one" at -2, "two" at -1 and "three" at 0.
    const QStringList forward{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    for (int step = 0; step < 3; ++step) {
        ASSERT_NO_THROW(handler->redo_operation());
        EXPECT_EQ(a1().value().toString(), forward[step]);
    }
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(last_two_statuses(), QStringLiteral("redo_close,undo_open"));
    const auto after = window->statuses.size();
    handler->redo_operation(); // at the present: nothing happens, nothing is sent
    EXPECT_EQ(window->statuses.size(), after);
}

// The sheet put back looks and prints as before: its column widths, row
// heights, margins, paper, header and footer are saved as they were.
TEST_F(UndoTest, TheRestoredSheetKeepsItsGeometryAndPageSetup)
{
    const auto saved = [this](const QString& name) {
        const QString path = QDir(TMP_FOLDER).filePath(name);
        auto book = handler->get_excel_handler()->workbook();
        book.saveCopyAs(path);
        const auto package = xl::ooxml::Package::open(path);
        return package ? package->part(package->sheets().first().second).value_or(QByteArray())
                       : QByteArray();
    };
    // The cells' formats may come back under other numbers of the same meaning.
    const auto between = [](const QByteArray& sheet, const char* from, const char* to) {
        const qsizetype start = sheet.indexOf(from);
        static const QRegularExpression style(QStringLiteral(" style=\"\\d+\""));
        return start < 0 ? QString()
                         : QString::fromUtf8(sheet.mid(start, sheet.indexOf(to) - start)).remove(style);
    };
    const auto rows = [](const QByteArray& sheet) {
        QByteArrayList heads;
        for (qsizetype at = sheet.indexOf("<row "); at >= 0; at = sheet.indexOf("<row ", at + 1))
            heads << sheet.mid(at, sheet.indexOf('>', at) - at);
        return heads.join('\n').toStdString();
    };
    handler->get_excel_handler()
        ->workbook()
        .worksheets()
        .item(1)
        .range(QStringLiteral("A3"))
        .setRowHeight(30);
    const QByteArray before = saved(QStringLiteral("before.xlsx"));
    ASSERT_FALSE(between(before, "<pageMargins", "</worksheet>").isEmpty());
    ASSERT_TRUE(before.contains("<cols>"));
    change_to(QStringLiteral("one"));
    handler->undo_operation();
    const QByteArray after = saved(QStringLiteral("after.xlsx"));
    EXPECT_EQ(between(after, "<sheetFormatPr", "<sheetData").toStdString(),
              between(before, "<sheetFormatPr", "<sheetData").toStdString());
    EXPECT_EQ(rows(after), rows(before));
    EXPECT_EQ(between(after, "<pageMargins", "</worksheet>").toStdString(),
              between(before, "<pageMargins", "</worksheet>").toStdString());
}

// The sheet put back keeps its frozen panes and zoom (the engine's copy of a
// sheet came in at the default view, so undo and redo lost the header row
// frozen over a sheet), through undo and redo.
TEST_F(UndoTest, TheRestoredSheetKeepsItsView)
{
    const auto view = [this] {
        const QString path = QDir(TMP_FOLDER).filePath(QStringLiteral("view.xlsx"));
        handler->get_excel_handler()->workbook().saveCopyAs(path);
        const auto package = xl::ooxml::Package::open(path);
        const QByteArray sheet =
            package ? package->part(package->sheets().first().second).value_or(QByteArray()) : QByteArray();
        static const QRegularExpression pane(QStringLiteral("<pane [^>]*>"));
        static const QRegularExpression zoom(QStringLiteral("zoomScale=\"\\d+\""));
        const QString text = QString::fromUtf8(sheet);
        return (zoom.match(text).captured() + QLatin1Char(' ') + pane.match(text).captured()).toStdString();
    };
    auto book = handler->get_excel_handler()->workbook();
    book.worksheets().item(1).activate();
    const xl::Window window = xl::workbookWindow(book);
    window.freezePanes(1, 2);
    window.setZoom(70);
    const std::string before = view();
    ASSERT_NE(before.find("zoomScale=\"70\""), std::string::npos) << before;
    ASSERT_NE(before.find("xSplit=\"2\" ySplit=\"1\""), std::string::npos) << before;
    expect_kept_through_undo_and_redo(view, before);
}

// Each sheet keeps its own zoom through undo and redo (the window's zoom was
// set over every sheet, so all of them took the active sheet's).
TEST_F(UndoTest, EachSheetKeepsItsZoom)
{
    load(QStringLiteral("vba_pricing.xlsx"));
    const auto zooms = [this] {
        static const QRegularExpression zoom(QStringLiteral("zoomScale=\"\\d+\""));
        QStringList found;
        for (const QByteArray& sheet : saved_parts("xl/worksheets/sheet"))
            found << zoom.match(QString::fromUtf8(sheet)).captured();
        return found.join(u' ').toStdString();
    };
    const auto book = handler->get_excel_handler()->workbook();
    const xl::Window window = xl::workbookWindow(book);
    book.worksheets().item(2).activate();
    window.setZoom(150);
    book.worksheets().item(1).activate();
    window.setZoom(80);
    const std::string before = zooms();
    ASSERT_EQ(before, "zoomScale=\"80\" zoomScale=\"150\"");
    answer_with("Worksheets(2).Range(\"A1\").Value = \"Band\"\nWorksheets(1).Range(\"A1\").Value = \"Order\"");
    expect_undo_and_redo(zooms, before, before);
}

// A text box an answer added is a text box again after its redo (the sheet put
// back comes from the copy's file, where the engine reads a shape of the same
// look, and was saved as a rectangle holding text).
TEST_F(UndoTest, TheRedoneTextBoxStaysOne)
{
    load(QStringLiteral("vba_pricing.xlsx"));
    const auto marked = [this] {
        return saved_parts("xl/drawings/drawing").join().contains("<xdr:cNvSpPr txBox=\"1\"");
    };
    answer_with("With Worksheets(1).Shapes.AddTextbox(1, 300, 20, 150, 40)\n"
                ".Name = \"Remark\"\n.TextFrame.Characters.Text = \"Sales peaked in Week 7\"\nEnd With");
    ASSERT_TRUE(marked());
    handler->undo_operation();
    EXPECT_TRUE(saved_parts("xl/drawings/drawing").isEmpty());
    handler->redo_operation();
    EXPECT_TRUE(marked());
}

// A chart put back keeps its trend line's label where the file placed it, in
// the file's format (the engine reads neither, and the place, noted for the
// save, stayed with the copy the sheet was taken from).
// The sheet's active cell, a range selected around it or from it, and the
// cell in its top-left corner as the copy had them: the restored sheet came
// back at A1.
TEST_F(UndoTest, TheRestoredSheetKeepsItsSelection)
{
    const auto selection = [this] {
        const QByteArray sheet = saved_parts("xl/worksheets/sheet1.xml").value(0);
        static const QRegularExpression view(QStringLiteral("topLeftCell=\"[^\"]*\"|<selection [^>]*>"));
        QStringList found;
        for (auto it = view.globalMatch(QString::fromUtf8(sheet)); it.hasNext();)
            found << it.next().captured();
        return found.join(u' ').toStdString();
    };
    const struct {
        const char* workbook;
        const char* selected; // by a macro before the change; none for the file's own
    } cases[] = {
        {"vba_invoices.xlsx", nullptr}, {"vba_shipping.xlsx", nullptr}, {"vba_weekly.xlsx", "B2:B6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workbook);
        load(QLatin1String(c.workbook));
        if (c.selected) {
            ASSERT_EQ(
                OperationHandler::backend()
                    ->inject_and_run_vba(*handler->get_excel_handler(),
                                         QStringLiteral("Function OrvProbe()\nRange(\"%1\").Select\n"
                                                        "OrvProbe = Array(\"success\", \"\")\nEnd Function\n")
                                             .arg(QLatin1String(c.selected)),
                                         "OrvProbe")
                    .at(0),
                "success");
        }
        const std::string before = selection();
        ASSERT_EQ(before.find("activeCell=\"A1\""), std::string::npos) << before;
        expect_kept_through_undo_and_redo(selection, before);
    }
}

TEST_F(UndoTest, TheRestoredChartKeepsItsTrendlineLabel)
{
    load(QStringLiteral("trendline_label.xlsx"));
    const auto label = [this] {
        const QList<QByteArray> charts = saved_charts();
        const QByteArray chart = charts.isEmpty() ? QByteArray() : charts.last();
        const qsizetype at = chart.indexOf("<c:trendlineLbl>");
        QString text =
            at < 0 ? QString() : QString::fromUtf8(chart.mid(at, chart.indexOf("</c:trendlineLbl>") - at));
        // The place to a thousandth of the chart: the engine keeps it relative
        // to a size it rounds.
        static const QRegularExpression place(QStringLiteral("<c:([xy]) val=\"([^\"]*)\"/>"));
        QList<QRegularExpressionMatch> found;
        for (auto it = place.globalMatch(text); it.hasNext();)
            found.prepend(it.next());
        for (const auto& m : found)
            text.replace(m.capturedStart(2), m.capturedLength(2),
                         QString::number(m.captured(2).toDouble(), 'f', 3));
        return text.toStdString();
    };
    const std::string before = label();
    ASSERT_NE(before.find("<c:xMode val=\"edge\"/><c:yMode val=\"edge\"/><c:x val=\"0.200\"/>"),
              std::string::npos)
        << before;
    ASSERT_NE(before.find("formatCode=\"0.0\""), std::string::npos) << before;
    expect_kept_through_undo_and_redo(label, before);
}

// A chart an answer made of the sales: its series named by their header's
// cell and its references as the answer saved them (redo wrote the name
// "Sheet1!$B$1:$B$1").
TEST_F(UndoTest, TheRestoredChartKeepsItsReferences)
{
    ASSERT_NO_FATAL_FAILURE(answer_with(QStringLiteral(
        "ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart.SetSourceData Range(\"A1:B11\")")));
    const auto references = [this] {
        static const QRegularExpression reference(QStringLiteral("<c:f>[^<]*</c:f>"));
        QStringList found;
        for (const QByteArray& chart : saved_charts())
            for (auto it = reference.globalMatch(QString::fromUtf8(chart)); it.hasNext();)
                found << it.next().captured();
        return found.join(u' ').toStdString();
    };
    const std::string made = references();
    ASSERT_NE(made.find("<c:f>Sheet1!$B$1</c:f>"), std::string::npos) << made;
    handler->undo_operation();
    handler->redo_operation();
    EXPECT_EQ(references(), made);
}

// What the program notes of a chart (here its axis' label and tick skips and its
// trend line label's place off the automatic one) is kept by the engine's name
// of the chart, which the restored sheet's copy of it does not have; the
// engine's copy from the program's copy of the workbook lost a series' name
// given as text and the smoothing of a line.
TEST_F(UndoTest, TheRestoredChartsKeepWhatTheProgramNotedOfThem)
{
    load(QStringLiteral("chart_axes.xlsx"));
    const auto noted = [this] {
        QStringList found;
        static const QRegularExpression kept(
            QStringLiteral("<c:tick(?:Lbl|Mark)Skip val=\"\\d+\"/>|<c:[xy]Mode val=\"factor\"/>|"
                           "<c:smooth val=\"1\"/>|<c:tx><c:v>[^<]*</c:v>"));
        for (const QByteArray& chart : saved_charts())
            for (auto it = kept.globalMatch(QString::fromUtf8(chart)); it.hasNext();)
                found << it.next().captured();
        found.sort();
        return found.join(QString()).toStdString();
    };
    const std::string before = noted();
    ASSERT_EQ(
        before,
        "<c:smooth val=\"1\"/><c:smooth val=\"1\"/><c:tickLblSkip val=\"2\"/><c:tickMarkSkip "
        "val=\"3\"/><c:tx><c:v>Units by margin</c:v><c:xMode val=\"factor\"/><c:yMode val=\"factor\"/>");
    expect_kept_through_undo_and_redo(noted, before);
}

// One line smoothed among straight ones: the engine smooths a chart's lines
// together, so the smoothing of each is noted, and kept through the copy.
TEST_F(UndoTest, TheRestoredChartKeepsEachLinesSmoothing)
{
    load(QStringLiteral("chart_looks.xlsx"));
    // Each chart's series in order; the charts in any order (the parts are numbered anew).
    const auto smoothing = [this] {
        QStringList found;
        static const QRegularExpression smooth(QStringLiteral("<c:smooth val=\"(\\d)\"/>"));
        for (const QByteArray& chart : saved_charts()) {
            QString series;
            for (auto it = smooth.globalMatch(QString::fromUtf8(chart)); it.hasNext();)
                series += it.next().captured(1);
            if (!series.isEmpty())
                found << series;
        }
        found.sort();
        return found.join(QLatin1Char(' ')).toStdString();
    };
    const std::string before = smoothing();
    ASSERT_EQ(before, "01 1");
    expect_kept_through_undo_and_redo(smoothing, before);
}

// A pivot table on a sheet put back stays a pivot table, laid out as it was
// with its labels repeated.
TEST_F(UndoTest, TheRestoredPivotTableStaysATable)
{
    load(QStringLiteral("pivot_repeated_labels.xlsx"));
    const std::string before = saved_pivot_tables();
    ASSERT_NE(before.find("<location ref=\"E3:G9\""), std::string::npos) << before;
    ASSERT_NE(before.find("fillDownLabels=\"1\""), std::string::npos) << before;
    expect_kept_through_undo_and_redo([this] { return saved_pivot_tables(); }, before);
}

// A macro's number format on the table's values stays through the copy (the
// engine's new table formatted them its own way: "$1,110.00" shown as "###").
TEST_F(UndoTest, TheRestoredPivotTableKeepsItsValuesFormat)
{
    load(QStringLiteral("pivot_repeated_labels.xlsx"));
    const auto run = [this](const char* body) {
        return OperationHandler::backend()->inject_and_run_vba(
            *handler->get_excel_handler(),
            QStringLiteral("Function OrvProbe()\n%1\nEnd Function\n").arg(QString::fromUtf8(body)),
            "OrvProbe");
    };
    ASSERT_EQ(run("ActiveSheet.PivotTables(1).DataBodyRange.NumberFormat = \"$#,##0.0\"\n"
                  "OrvProbe = Array(\"success\", \"\")")
                  .at(0),
              "success");
    const auto shown = [&] {
        return run("OrvProbe = Array(\"success\", ActiveSheet.Range(\"G4\").Text & \" \" & "
                   "ActiveSheet.Range(\"G9\").Text & \" \" & ActiveSheet.PivotTables.Count)")
            .dump();
    };
    const std::string before = shown();
    ASSERT_NE(before.find(".0 "), std::string::npos) << before;
    expect_kept_through_undo_and_redo(shown, before);
}

// A table split by a column field: the engine's new table gave two of its
// values the currency format of their data, and the copy of the table's
// formats read the block of plain cells around them as plain.
TEST_F(UndoTest, TheRestoredPivotTableKeepsItsPlainValues)
{
    load(QStringLiteral("Invoices.xlsx"));
    ASSERT_NO_FATAL_FAILURE(
        answer_with(QStringLiteral("Dim pt As PivotTable\n"
                                   "Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, "
                                   "Range(\"A1:G19\")).CreatePivotTable(Range(\"I3\"), "
                                   "\"RepSales\")\n"
                                   "pt.PivotFields(\"Sales Rep\").Orientation = xlRowField\n"
                                   "pt.AddDataField pt.PivotFields(\"Sales\"), \"Sum of Sales\", xlSum\n"
                                   "pt.PivotFields(\"Product\").Orientation = xlColumnField")));
    const auto shown = [this] {
        const auto r = OperationHandler::backend()->inject_and_run_vba(
            *handler->get_excel_handler(),
            QStringLiteral(
                "Function OrvProbe()\nDim c As Range, t As String\n"
                "For Each c In ActiveSheet.PivotTables(1).DataBodyRange\nt = t & c.Text & \" \"\nNext c\n"
                "OrvProbe = Array(\"success\", t)\nEnd Function\n"),
            "OrvProbe");
        return r.dump();
    };
    const std::string made = shown();
    ASSERT_EQ(made.find('$'), std::string::npos) << made;
    handler->undo_operation();
    handler->redo_operation();
    EXPECT_EQ(shown(), made);
}

// Three frequency tables under a title on a sheet the answer added, as
// answers make them of DemographicProfile: each of its rows' field counted
// (`counted` the field counted), and where `share` also shown as a share of
// the count. The sheet goes on undo and comes back on redo; `read` reads its
// tables as the workbook would be saved.
class UndoFrequencyTablesTest : public UndoTest
{
  protected:
    template <typename Read>
    void add_tables_then_undo_and_redo(const char* counted, bool share, const Read& read)
    {
        load(QStringLiteral("DemographicProfile.xlsx"));
        const QString shares =
            share ? QStringLiteral("pt.AddDataField pt.PivotFields(%1), \"Percentage\", xlCount\n"
                                   "pt.DataFields(\"Percentage\").Calculation = xlPercentOfColumn\n"
                                   "pt.DataFields(\"Percentage\").NumberFormat = \"0.00%\"\n")
                        .arg(QLatin1String(counted))
                  : QString();
        ASSERT_NO_FATAL_FAILURE(answer_with(
            QStringLiteral(
                "Dim src As Worksheet, ws As Worksheet, pc As PivotCache, pt As PivotTable, i As Long\n"
                "Set src = Worksheets(\"Sheet1\")\nSet ws = Worksheets.Add(After:=src)\n"
                "With ws.Range(\"A1:C1\")\n.Merge\n.Value = \"Demographic Profile\"\n"
                ".Interior.Color = RGB(0, 112, 192)\n.Font.Bold = True\nEnd With\n"
                "Set pc = ActiveWorkbook.PivotCaches.Create(xlDatabase, src.Range(\"A1:D41\"))\n"
                "For i = 0 To 2\n"
                "Set pt = pc.CreatePivotTable(ws.Range(Choose(i + 1, \"A2\", \"A7\", \"A13\")), \"pt\" & i)\n"
                "pt.PivotFields(i + 2).Orientation = xlRowField\n"
                "pt.AddDataField pt.PivotFields(%1), \"Frequency\", xlCount\n%2"
                "Next i\nws.Columns(\"A:C\").AutoFit")
                .arg(QLatin1String(counted), shares)));
        ASSERT_NE(saved_pivot_tables().find("<dataField name=\"Frequency\""), std::string::npos)
            << saved_pivot_tables();
        const std::string made = read();
        // Copying the tables' items crashed the engine at one redo in three or
        // so: a few rounds.
        for (int round = 0; round < 3; ++round) {
            ASSERT_NO_THROW(handler->undo_operation());
            EXPECT_EQ(saved_pivot_tables(), "");
            ASSERT_NO_THROW(handler->redo_operation());
            EXPECT_EQ(read(), made);
        }
    }
};

// A column counted and shown as a share of the count: the three tables, their
// captions and shares come back.
TEST_F(UndoFrequencyTablesTest, AColumnServingTwice)
{
    add_tables_then_undo_and_redo("\"Respondents\"", true, [this] { return saved_pivot_tables(); });
    EXPECT_NE(saved_pivot_tables().find("showDataAs=\"percentOfCol\""), std::string::npos);
}

// Each table's row field counted (as the counts of BoomerangSales' web sites).
TEST_F(UndoFrequencyTablesTest, ARowFieldCounted)
{
    add_tables_then_undo_and_redo("i + 2", false, [this] { return saved_pivot_tables(); });
}

// A row field counted and shown as a share as well: the copy mixed its data
// fields up, so the tables come back as their cells, as they showed.
TEST_F(UndoFrequencyTablesTest, ARowFieldServingTwiceComesBackAsItsCells)
{
    const auto shown = [this] {
        return OperationHandler::backend()
            ->inject_and_run_vba(
                *handler->get_excel_handler(),
                QStringLiteral("Function OrvProbe()\nDim c, s\nFor Each c In "
                               "Worksheets(\"Sheet2\").Range(\"A1:C18\")\ns = s & c.Text & \"|\"\n"
                               "Next\nOrvProbe = Array(\"success\", s)\nEnd Function\n"),
                "OrvProbe")
            .dump();
    };
    add_tables_then_undo_and_redo("i + 2", true, shown);
    EXPECT_NE(shown().find("Female|17|42.50%|"), std::string::npos) << shown();
}

// Two data fields, the first of a later column than the second (the engine
// lists a table's data fields in their columns' order), or the first a count
// of the row field's column (the engine heads it "Product*"): they come back
// in the table's order.
TEST_F(UndoTest, TheRestoredPivotTableKeepsItsDataFieldsOrder)
{
    const struct {
        const char* first;
        const char* second;
        const char* captions[2];
    } cases[] = {
        {"pt.AddDataField pt.PivotFields(\"Sales\"), \"Sales Total\", xlSum",
         "pt.AddDataField pt.PivotFields(\"Units\"), \"Units Total\", xlSum",
         {"name=\"Sales Total\"", "name=\"Units Total\""}},
        {"pt.AddDataField pt.PivotFields(\"Product\"), \"Invoices\", xlCount",
         "pt.AddDataField pt.PivotFields(\"Sales\"), \"Sales Total\", xlSum",
         {"name=\"Invoices\"", "name=\"Sales Total\""}},
    };
    for (const auto& fields : cases) {
        SCOPED_TRACE(fields.first);
        load(QStringLiteral("Invoices.xlsx"));
        ASSERT_NO_FATAL_FAILURE(answer_with(
            QStringLiteral(
                "Dim ws As Worksheet, pt As PivotTable\n"
                "Set ws = Worksheets.Add\nws.Name = \"Products\"\n"
                "Set pt = ThisWorkbook.PivotCaches.Create(xlDatabase, Worksheets(\"Sheet1\").Range(\"A1\")"
                ".CurrentRegion).CreatePivotTable(ws.Range(\"A1\"), \"ProductOrders\")\n"
                "pt.PivotFields(\"Product\").Orientation = xlRowField\n%1\n%2")
                .arg(QLatin1String(fields.first), QLatin1String(fields.second))));
        const std::string made = saved_pivot_tables();
        ASSERT_LT(made.find(fields.captions[0]), made.find(fields.captions[1])) << made;
        expect_undo_and_redo([this] { return saved_pivot_tables(); }, "", made);
    }
}

// Two data fields, the table beside its data on the data's own sheet: the
// engine kept the first table's cache of the cells after undo took the table
// away, and the saved file of the table undo and redo brought back had two
// caches and no table.
TEST_F(UndoTest, TheRestoredPivotTableBesideItsDataIsSaved)
{
    load(QStringLiteral("Invoices.xlsx"));
    ASSERT_NO_FATAL_FAILURE(answer_with(QStringLiteral(
        "Dim pt As PivotTable\n"
        "Set pt = ThisWorkbook.PivotCaches.Create(xlDatabase, Worksheets(\"Sheet1\").Range(\"A1\")"
        ".CurrentRegion).CreatePivotTable(Worksheets(\"Sheet1\").Range(\"I3\"), \"ProductOrders\")\n"
        "pt.PivotFields(\"Product\").Orientation = xlRowField\n"
        "pt.AddDataField pt.PivotFields(\"Sales\"), \"Sales Total\", xlSum\n"
        "pt.AddDataField pt.PivotFields(\"Units\"), \"Units Total\", xlSum")));
    const std::string made = saved_pivot_tables();
    ASSERT_NE(made.find("<location ref=\"I3:K9\""), std::string::npos) << made;
    for (int round = 1; round <= 2; ++round) {
        handler->undo_operation();
        EXPECT_EQ(saved_pivot_tables(), "") << "round " << round;
        handler->redo_operation();
        EXPECT_EQ(saved_pivot_tables(), made) << "round " << round;
        EXPECT_EQ(saved_parts("xl/pivotCache/pivotCacheDefinition").size(), 1) << "round " << round;
    }
}

// A page field showing all its items reads "(All)", as Excel has it, after the
// redo too (the table made again showed the engine's "- all -").
TEST_F(UndoTest, TheRestoredPivotTablesPageFieldReadsAll)
{
    load(QStringLiteral("Invoices.xlsx"));
    ASSERT_NO_FATAL_FAILURE(answer_with(QStringLiteral(
        "Dim ws As Worksheet, pt As PivotTable\n"
        "Set ws = Worksheets.Add\nws.Name = \"ByProduct\"\n"
        "Set pt = ThisWorkbook.PivotCaches.Create(xlDatabase, Worksheets(\"Sheet1\").Range(\"A1\")"
        ".CurrentRegion).CreatePivotTable(ws.Range(\"A3\"), \"ByProduct\")\n"
        "pt.PivotFields(\"Sales Rep\").Orientation = xlPageField\n"
        "pt.PivotFields(\"Product\").Orientation = xlRowField\n"
        "pt.AddDataField pt.PivotFields(\"Units\"), \"Orders\", xlCount")));
    const auto page = [this] {
        return handler->get_excel_handler()
            ->workbook()
            .worksheets()
            .item(QStringLiteral("ByProduct"))
            .range(QStringLiteral("B1"))
            .value()
            .toString()
            .toStdString();
    };
    ASSERT_EQ(page(), "(All)");
    handler->undo_operation();
    handler->redo_operation();
    EXPECT_EQ(page(), "(All)");
}

// Dates grouped by months and years (the years a field the grouping adds),
// and by months alone: the table comes back grouped so, a pivot table.
TEST_F(UndoTest, TheRestoredPivotTableKeepsItsDateGroups)
{
    for (const char* periods : {"False, False, False, False, True, False, True",
                                "False, False, False, False, True, False, False"}) {
        SCOPED_TRACE(periods);
        load(QStringLiteral("orch_WeeklySales.xlsx"));
        ASSERT_EQ(
            OperationHandler::backend()
                ->inject_and_run_vba(
                    *handler->get_excel_handler(),
                    QStringLiteral(
                        "Function OrvProbe()\n"
                        "Dim src As Worksheet, ws As Worksheet, pt As PivotTable, i As Long\n"
                        "Set src = Worksheets.Add\nsrc.Range(\"A1:B1\").Value = Array(\"Date\", \"Amount\")\n"
                        "For i = 0 To 9\nsrc.Cells(i + 2, 1).Value = DateSerial(2023, 11 + i * 2, 5)\n"
                        "src.Cells(i + 2, 2).Value = 10 * (i + 1)\nNext i\n"
                        "Set ws = Worksheets.Add\n"
                        "Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, "
                        "src.Range(\"A1:B11\")).CreatePivotTable(ws.Range(\"A3\"))\n"
                        "pt.PivotFields(\"Date\").Orientation = xlRowField\n"
                        "pt.AddDataField pt.PivotFields(\"Amount\"), \"Total\", xlSum\n"
                        "pt.PivotFields(\"Date\").DataRange.Cells(1).Group Start:=True, End:=True, "
                        "Periods:=Array(%1)\n"
                        "OrvProbe = Array(\"success\", \"\")\nEnd Function\n")
                        .arg(QLatin1String(periods)),
                    "OrvProbe")
                .at(0),
            "success");
        // The table's place but not its end: the copy lays the table out as
        // the workbook opened again does (an outer field's items on rows of
        // their own), not as the macro's table was.
        const auto pivots = [this] {
            static const QRegularExpression end(QStringLiteral("(<location ref=\"[A-Z]+\\d+):[A-Z]+\\d+"));
            return (QString::fromUtf8(saved_parts("xl/pivotTables/pivotTable").join()).replace(end, "\\1") +
                    QString::fromUtf8(saved_parts("xl/pivotCache/pivotCacheDefinition").join()))
                .toStdString();
        };
        const std::string before = pivots();
        ASSERT_NE(before.find("groupBy=\"months\""), std::string::npos) << before;
        expect_kept_through_undo_and_redo(pivots, before);
    }
}

// A chart on a sheet the answer added before the sheet of its data, added
// too: redo brings it back over the data's cells (it came back over numbers
// of its own, saved as the references "0" and "categories").
TEST_F(UndoTest, TheRestoredChartKeepsItsDataOnASheetAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(answer_with(QStringLiteral(
        "Dim d As Worksheet, ws As Worksheet\n"
        "Set d = Worksheets.Add(After:=Worksheets(Worksheets.Count))\nd.Name = \"Data\"\n"
        "d.Range(\"A1:B1\").Value = Array(\"Week\", \"Sales\")\n"
        "d.Range(\"A2:B2\").Value = Array(\"W1\", 5)\nd.Range(\"A3:B3\").Value = Array(\"W2\", 7)\n"
        "Set ws = Worksheets.Add(Before:=d)\nws.Name = \"Summary\"\n"
        "With ws.ChartObjects.Add(10, 10, 400, 250).Chart\n.ChartType = xlColumnClustered\n"
        ".SetSourceData d.Range(\"A1:B3\")\nEnd With")));
    const auto references = [this] {
        QStringList found;
        static const QRegularExpression reference(QStringLiteral("<c:f>[^<]*</c:f>"));
        for (const QByteArray& chart : saved_charts())
            for (auto it = reference.globalMatch(QString::fromUtf8(chart)); it.hasNext();)
                found << it.next().captured();
        return found.join(QString()).toStdString();
    };
    const std::string made = references();
    ASSERT_NE(made.find("<c:f>Data!$B$2:$B$3</c:f>"), std::string::npos) << made;
    expect_undo_and_redo(references, "", made);
    EXPECT_EQ(handler->get_excel_handler()->workbook().worksheets().names().join(QLatin1Char(' ')),
              QStringLiteral("Sheet1 Summary Data"));
}

// Tables (ListObjects) of a sheet put back: one the file has, through the
// undo and redo of a change beside it, and one an answer made ("make this a
// table"), gone on undo and back on redo with its style. (The sheets came
// back without their tables.)
TEST_F(UndoTest, TheRestoredSheetKeepsItsTables)
{
    const auto tables = [this] { return saved_parts("xl/tables/").join().toStdString(); };

    load(QStringLiteral("Table.xlsx"));
    const std::string loaded = tables();
    ASSERT_NE(loaded.find("name=\"SalesTable\""), std::string::npos) << loaded;
    ASSERT_NO_FATAL_FAILURE(answer_with(QStringLiteral("ActiveSheet.Range(\"E1\").Value = \"checked\"")));
    expect_undo_and_redo(tables, loaded, loaded);

    load(QStringLiteral("orch_WeeklySales.xlsx"));
    ASSERT_NO_FATAL_FAILURE(answer_with(QStringLiteral(
        "With ActiveSheet.ListObjects.Add(xlSrcRange, ActiveSheet.Range(\"A1:C11\"), , xlYes)\n"
        ".Name = \"Weekly\"\n.TableStyle = \"TableStyleMedium9\"\n"
        ".ListColumns.Add.Name = \"Profit\"\n"
        ".ListColumns(\"Profit\").DataBodyRange.Formula = \"=[@Sales]-[@COGS]\"\n"
        ".ShowTotals = True\nEnd With")));
    const std::string made = tables();
    ASSERT_NE(made.find("TableStyleMedium9"), std::string::npos) << made;
    ASSERT_EQ(saved_parts("xl/tables/").size(), 1) << made;
    expect_undo_and_redo(tables, "", made);
    EXPECT_EQ(saved_parts("xl/tables/").size(), 1);
}

// A table's filter (a number compared, a text chosen) comes back with its
// criteria: the rows it hid came back hidden and the table was saved without them.
TEST_F(UndoTest, TheRestoredTableKeepsItsFilter)
{
    for (const char* filter : {"Field:=2, Criteria1:=\">90000\"", "Field:=1, Criteria1:=\"Week 3\""}) {
        SCOPED_TRACE(filter);
        load(QStringLiteral("orch_WeeklySales.xlsx"));
        ASSERT_NO_FATAL_FAILURE(answer_with(QStringLiteral("Dim lo As ListObject\n"
                                                           "Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, "
                                                           "Range(\"A1:C11\"), , xlYes)\n"
                                                           "lo.Range.AutoFilter %1")
                                                .arg(QLatin1String(filter))));
        const auto table = [this] { return saved_parts("xl/tables/table").join().toStdString(); };
        const std::string made = table();
        ASSERT_NE(made.find("<filterColumn colId="), std::string::npos) << made;
        handler->undo_operation();
        handler->redo_operation();
        EXPECT_EQ(table(), made);
    }
}

// Names an answer gave: undo takes them away (they stayed, their cells lost
// as "#REF!"), redo brings them back with their cells (the formulas using one
// read "#REF!").
TEST_F(UndoTest, TheRestoredWorkbookKeepsItsNames)
{
    const auto names = [this] {
        const QByteArray workbook = saved_parts("xl/workbook.xml").value(0);
        const auto m = QRegularExpression(QStringLiteral("<definedNames>.*</definedNames>"))
                           .match(QString::fromUtf8(workbook));
        return m.captured().toStdString();
    };
    const auto total = [this] {
        return handler->get_excel_handler()
            ->workbook()
            .worksheets()
            .item(1)
            .range(QStringLiteral("E1"))
            .value();
    };
    ASSERT_EQ(names(), "");
    ASSERT_NO_FATAL_FAILURE(answer_with(
        QStringLiteral("ThisWorkbook.Names.Add Name:=\"SalesData\", RefersTo:=\"=Sheet1!$B$2:$B$11\"\n"
                       "ThisWorkbook.Names.Add Name:=\"TaxRate\", RefersTo:=\"=0.08\"\n"
                       "Range(\"E1\").Formula = \"=SUM(SalesData)*(1+TaxRate)\"")));
    const std::string made = names();
    ASSERT_NE(made.find(">Sheet1!$B$2:$B$11<"), std::string::npos) << made;
    const QVariant sum = total();
    ASSERT_EQ(sum.metaType().id(), QMetaType::Double) << sum.toString().toStdString();
    handler->undo_operation();
    EXPECT_EQ(names(), "");
    EXPECT_FALSE(total().isValid());
    handler->redo_operation();
    EXPECT_EQ(names(), made);
    EXPECT_EQ(total(), sum);
}

// Whole rows and columns formatted beyond the data: redo brought the cells
// beyond the data back plain (and locked, after all the cells were unlocked).
TEST_F(UndoTest, TheRestoredSheetKeepsItsRowsAndColumnsFormats)
{
    const auto formats = [this] {
        const auto r = OperationHandler::backend()->inject_and_run_vba(
            *handler->get_excel_handler(),
            QStringLiteral(
                "Function OrvProbe()\nOrvProbe = Array(\"success\", Range(\"H12\").Font.Bold & \" \" & "
                "Range(\"F500\").Interior.Color & \" \" & Range(\"Z100\").Locked & \" \" & "
                "ActiveSheet.ProtectContents)\nEnd Function\n"),
            "OrvProbe");
        return r.at(1).get<std::string>();
    };
    // On a sheet then protected too: the engine refused the formats there.
    for (const char* then : {"", "ActiveSheet.Protect"}) {
        SCOPED_TRACE(then);
        load(QStringLiteral("orch_WeeklySales.xlsx"));
        ASSERT_NO_FATAL_FAILURE(
            answer_with(QStringLiteral("Rows(12).Font.Bold = True\n"
                                       "Columns(\"F\").Interior.Color = RGB(255, 255, 0)\n"
                                       "Cells.Locked = False\n%1")
                            .arg(QLatin1String(then))));
        const std::string made = formats();
        ASSERT_EQ(made, *then ? "True 65535 False True" : "True 65535 False False");
        expect_undo_and_redo(formats, "False 16777215 True False", made);
    }
}

// A note an answer added, in Excel's Tahoma 9: redo brought it back in the
// workbook's font at 11 pt.
TEST_F(UndoTest, TheRestoredNoteKeepsItsFont)
{
    ASSERT_NO_FATAL_FAILURE(answer_with(QStringLiteral("Range(\"B8\").AddComment \"Best week\"")));
    const std::string made = saved_parts("xl/comments").join().toStdString();
    ASSERT_NE(made.find("<rFont val=\"Tahoma\"/>"), std::string::npos) << made;
    handler->undo_operation();
    EXPECT_EQ(saved_parts("xl/comments").join().toStdString(), "");
    handler->redo_operation();
    EXPECT_EQ(saved_parts("xl/comments").join().toStdString(), made);
}

// What the program notes of a sheet beside the engine (its gridlines, a filter
// the engine cannot save) follows the sheet through undo and redo: gridlines an
// answer hid stayed hidden after its undo, and its filter of the sales above
// the average came back from redo without its criteria. The copies keep the
// notes too: a later change's undo keeps them.
TEST_F(UndoTest, TheRestoredSheetKeepsWhatTheProgramNotedOfIt)
{
    const auto noted = [this] {
        const QString sheet = QString::fromUtf8(saved_parts("xl/worksheets/sheet1.xml").value(0));
        static const QRegularExpression hidden(QStringLiteral("<sheetView [^>]*showGridLines=\"(0|false)\""));
        static const QRegularExpression filter(QStringLiteral("<dynamicFilter [^>]*>"));
        // As the window shows it too.
        const auto shown = OperationHandler::backend()->inject_and_run_vba(
            *handler->get_excel_handler(),
            QStringLiteral(
                "Function OrvProbe()\nOrvProbe = Array(\"success\", ActiveWindow.DisplayGridlines)\n"
                "End Function\n"),
            "OrvProbe");
        return QStringLiteral("%1/%2 %3")
            .arg(hidden.match(sheet).hasMatch() ? QLatin1String("hidden") : QLatin1String("shown"),
                 QString::fromStdString(shown.at(1).dump()), filter.match(sheet).captured())
            .toStdString();
    };
    const std::string before = noted();
    ASSERT_EQ(before, "shown/true ");
    ASSERT_NO_FATAL_FAILURE(
        answer_with(QStringLiteral("ActiveWindow.DisplayGridlines = False\n"
                                   "Range(\"A1:C11\").AutoFilter Field:=2, Criteria1:=xlFilterAboveAverage, "
                                   "Operator:=xlFilterDynamic")));
    const std::string made = noted();
    ASSERT_EQ(made.rfind("hidden/false <dynamicFilter ", 0), 0u) << made;
    expect_undo_and_redo(noted, before, made);
    expect_kept_through_undo_and_redo(noted, made);
}

// A sheet an answer formatted on its way, neither starting nor ending on it,
// comes back as it was and goes again, its tab, protection, print setup,
// notes, names and visibility too (its contents alike, undo left it as the answer
// had made it; a sheet hidden came back from redo shown).
TEST_F(UndoTest, TheFormatsOfASheetPassedThroughComeBack)
{
    const struct {
        const char* change; // of the second sheet, the first active before and after
        const char* read;   // statements giving r
    } cases[] = {
        {"Worksheets(2).Range(\"A2:C2\").Font.Bold = True", "r = Worksheets(2).Range(\"A2\").Font.Bold"},
        {"Worksheets(2).Range(\"C2:C5\").NumberFormat = \"0.0\"", "r = Worksheets(2).Range(\"C2\").Text"},
        {"Worksheets(2).Range(\"A1:C5\").Interior.Color = RGB(255, 242, 204)",
         "r = Worksheets(2).Range(\"B3\").Interior.Color"},
        {"Worksheets(2).Columns(\"B\").Hidden = True", "r = Worksheets(2).Columns(\"B\").Hidden"},
        {"Worksheets(2).Columns(\"A\").ColumnWidth = 25", "r = Worksheets(2).Columns(\"A\").ColumnWidth"},
        {"Worksheets(2).Range(\"C2:C5\").FormatConditions.Add(xlCellValue, xlGreater, \"180\")"
         ".Interior.Color = RGB(255, 0, 0)",
         "r = Worksheets(2).Range(\"C2:C5\").FormatConditions.Count"},
        {"Worksheets(2).Tab.Color = RGB(255, 0, 0)", "r = Worksheets(2).Tab.Color"},
        {"Worksheets(2).Protect", "r = Worksheets(2).ProtectContents"},
        {"Worksheets(2).PageSetup.Orientation = xlLandscape", "r = Worksheets(2).PageSetup.Orientation"},
        {"Worksheets(2).PageSetup.PrintArea = \"$A$1:$C$5\"", "r = Worksheets(2).PageSetup.PrintArea"},
        {"Worksheets(2).Range(\"C2\").AddComment \"Lowest band\"", "r = Worksheets(2).Comments.Count"},
        {"Worksheets(2).Visible = xlSheetHidden", "r = Worksheets(2).Visible"},
        {"Worksheets(2).Names.Add Name:=\"Bands\", RefersTo:=\"='Pricing Table'!$A$2:$A$5\"",
         "r = Worksheets(2).Names.Count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        load(QStringLiteral("vba_pricing.xlsx"));
        const auto read = [&] { return read_with(QLatin1String(c.read)); };
        const std::string before = read();
        answer_with(QStringLiteral("%1\nWorksheets(1).Activate").arg(QLatin1String(c.change)));
        const std::string changed = read();
        ASSERT_NE(changed, before);
        expect_undo_and_redo(read, before, changed);
    }
}

// A sheet whose gridlines an answer hid on its way is saved with them shown
// after the undo, and hidden after the redo (the engine's grid is the
// window's: the sheet's own is what the program notes of it, which the undo
// left as the answer had made it).
TEST_F(UndoTest, TheGridOfASheetPassedThroughComesBack)
{
    load(QStringLiteral("vba_pricing.xlsx"));
    const auto hidden = [this] {
        return saved_parts("xl/worksheets/sheet2.xml").value(0).contains("showGridLines=\"false\"");
    };
    answer_with("Worksheets(2).Activate\nActiveWindow.DisplayGridlines = False\nWorksheets(1).Activate\n"
                "ActiveWindow.DisplayGridlines = True");
    ASSERT_TRUE(hidden());
    handler->undo_operation();
    EXPECT_FALSE(hidden());
    handler->redo_operation();
    EXPECT_TRUE(hidden());
}

// Only the sheets a change touched are counted as changed: the others of the
// copy, read back from its file, look as the workbook's do (every format, the
// widths of the columns and the hidden cells).
TEST_F(UndoTest, SheetsAChangeLeftAreNotTaken)
{
    for (const char* name :
         {"chart_sheet.xlsx", "column_widths.xlsx", "headers_and_breaks.xlsx", "names_and_tables.xlsx",
          "pattern_fills.xlsx", "print_and_view.xlsx", "roundtrip_features.xlsx", "row_heights.xlsx",
          "sheet_details.xlsx", "snapshot_tables.xlsx"}) {
        SCOPED_TRACE(name);
        load(QLatin1String(name));
        const xl::Workbook book = handler->get_excel_handler()->workbook();
        xl::Worksheet first = book.worksheets().item(1);
        first.activate();
        const QString copy = handler->get_excel_handler()->save_copy_as(TMP_FOLDER);
        first.range(QStringLiteral("A1")).setValue(QStringLiteral("one"));
        EXPECT_EQ(measure_undo_effect(book, copy).changed, QStringList{first.name()});
    }
}

// A dropdown of a list on a sheet the answer added comes back with its list
// through redo (the sheet read came in after the sheet reading it, and the
// list became #REF!).
TEST_F(UndoTest, TheRestoredValidationKeepsItsListOnAnAddedSheet)
{
    load(QStringLiteral("vba_pricing.xlsx"));
    const auto list = [this] {
        return read_with("Dim s\nFor Each s In Worksheets: r = r & s.Name & \",\": Next\nOn Error Resume Next\n"
                         "r = r & Worksheets(\"Sheet1\").Range(\"C2\").Validation.Formula1");
    };
    const std::string before = list();
    answer_with("Worksheets.Add(After:=Worksheets(Worksheets.Count)).Name = \"Lists\"\n"
                "Worksheets(\"Lists\").Range(\"A1:A3\").Value = Application.Transpose(Array(198, 187, 168))\n"
                "Worksheets(\"Sheet1\").Range(\"C2:C26\").Validation.Add Type:=xlValidateList, "
                "Formula1:=\"=Lists!$A$1:$A$3\"\nWorksheets(\"Sheet1\").Activate");
    const std::string answered = list();
    ASSERT_EQ(answered, "Sheet1,Pricing Table,Lists,=Lists!$A$1:$A$3");
    expect_undo_and_redo(list, before, answered);
}

// A conditional format reading a sheet that undo and redo put back keeps its
// formula: removing the sheet turned the rule on the sheet beside it to
// `B2>#REF!`.
TEST_F(UndoTest, TheRulesReadingASheetPutBackKeepTheirFormulas)
{
    load(QStringLiteral("vba_pricing.xlsx"));
    const auto rules = [this] {
        static const QRegularExpression formula(QStringLiteral("<formula>([^<]*)</formula>"));
        QStringList found;
        for (auto it =
                 formula.globalMatch(QString::fromUtf8(saved_parts("xl/worksheets/sheet1.xml").value(0)));
             it.hasNext();)
            found << it.next().captured(1);
        return found.join(u' ').toStdString();
    };
    answer_with("Worksheets(\"Sheet1\").Range(\"B2:B26\").FormatConditions.Add(Type:=xlExpression, "
                "Formula1:=\"=B2>'Pricing Table'!$B$2\").Interior.Color = RGB(255, 235, 156)\n"
                "Worksheets(\"Pricing Table\").Activate");
    const std::string before = rules();
    ASSERT_NE(before.find("Pricing Table"), std::string::npos) << before;
    answer_with("Worksheets(\"Pricing Table\").Range(\"C2\").Value = 205");
    expect_undo_and_redo(rules, before, before);
}

// A formula reading a table on a sheet that undo and redo put back keeps its
// reference: the program read it back as "=SUM(Sales)", and wrote that
// (#NAME?) over the formula the removed sheet had broken.
TEST_F(UndoTest, TheFormulasReadingATableOnASheetPutBackKeepIt)
{
    load(QStringLiteral("vba_invoices.xlsx"));
    const auto total = [this] {
        return read_with("r = Worksheets(\"Summary\").Range(\"B1\").Formula & \" \" & "
                         "Worksheets(\"Summary\").Range(\"B1\").Value");
    };
    answer_with(
        "Worksheets(\"Sheet1\").ListObjects.Add(xlSrcRange, Worksheets(\"Sheet1\").Range(\"A1:G19\"), , "
        "xlYes).Name = \"Invoices\"\n"
        "Worksheets.Add(After:=Worksheets(\"Sheet1\")).Name = \"Summary\"\n"
        "Worksheets(\"Summary\").Range(\"B1\").Formula = \"=SUM(Invoices[Sales])\"\n"
        "Worksheets(\"Sheet1\").Activate");
    const std::string before = total();
    ASSERT_EQ(before, "=SUM(Invoices[Sales]) 7071");
    answer_with("Worksheets(\"Sheet1\").Range(\"G3\").Value = 360");
    const std::string changed = total();
    ASSERT_EQ(changed, "=SUM(Invoices[Sales]) 7161");
    expect_undo_and_redo(total, before, changed);
}

// A table's calculated column comes back computing after undo and redo: the
// copy's formulas were read back without their table (",Sales*0.1") and
// written over the sheet put back, at #VALUE!.
TEST_F(UndoTest, ATablesCalculatedColumnComesBackComputing)
{
    load(QStringLiteral("vba_invoices.xlsx"));
    const auto tax = [this] {
        return read_with("r = Range(\"H2\").Formula & \" \" & Range(\"H3\").Value & \" \" & "
                         "Range(\"H19\").Value");
    };
    answer_with("Dim lo As ListObject\n"
                "Set lo = Worksheets(\"Sheet1\").ListObjects.Add(xlSrcRange, "
                "Worksheets(\"Sheet1\").Range(\"A1:G19\"), , "
                "xlYes)\nlo.Name = \"Invoices\"\nlo.ListColumns.Add.Name = \"Tax\"\n"
                "lo.ListColumns(\"Tax\").DataBodyRange.Formula = \"=[@Sales]*0.1\"");
    const std::string before = tax();
    answer_with("Range(\"G3\").Value = 360");
    const std::string changed = tax();
    ASSERT_EQ(changed.substr(0, 16), "=[@Sales]*0.1 36") << changed;
    expect_undo_and_redo(tax, before, changed);
}

// An array formula on a sheet beside one undo and redo put back stays an array
// formula: written back cell by cell, `=SUM(IF(Sheet1!B2:B11>100000,1,0))`
// computed #VALUE!.
TEST_F(UndoTest, TheArrayFormulasBesideASheetPutBackStayArrays)
{
    load(QStringLiteral("vba_weekly.xlsx"));
    const auto counted = [this] {
        return read_with(
            "With Worksheets(\"Summary\")\nr = .Range(\"B1\").HasArray & \" \" & .Range(\"B1\").Value & "
            "\" \" & .Range(\"C3\").HasArray & \" \" & .Range(\"C2\").Value & \" \" & "
            ".Range(\"B1\").FormulaArray\nEnd With");
    };
    answer_with(
        "Worksheets.Add(After:=Worksheets(\"Sheet1\")).Name = \"Summary\"\n"
        "Worksheets(\"Summary\").Range(\"B1\").FormulaArray = \"=SUM(IF(Sheet1!B2:B11>100000,1,0))\"\n"
        "Worksheets(\"Summary\").Range(\"C1:C3\").FormulaArray = \"=Sheet1!B2:B4*2\"\n"
        "Worksheets(\"Sheet1\").Activate");
    const std::string before = counted();
    ASSERT_EQ(before.substr(0, 12), "True 3 True ") << before;
    answer_with("Worksheets(\"Sheet1\").Range(\"B3\").Value = 50000");
    const std::string changed = counted();
    ASSERT_NE(changed, before);
    expect_undo_and_redo(counted, before, changed);
}

// Sheets an answer moved come back in their order and go again (undo left
// the sheet where the answer had moved it).
TEST_F(UndoTest, TheRestoredSheetsKeepTheirOrder)
{
    load(QStringLiteral("vba_pricing.xlsx"));
    const auto order = [this] {
        return handler->get_excel_handler()->workbook().worksheets().names().join(u',').toStdString();
    };
    answer_with("Worksheets(\"Sheet1\").Move After:=Worksheets(\"Pricing Table\")\n"
                "Worksheets(\"Pricing Table\").Activate");
    ASSERT_EQ(order(), "Pricing Table,Sheet1");
    expect_undo_and_redo(order, "Sheet1,Pricing Table", "Pricing Table,Sheet1");
}

TEST_F(UndoTest, NewChangeAfterUndoDropsTheUndoneSteps)
{
    change_to(QStringLiteral("one"));
    change_to(QStringLiteral("two"));
    handler->undo_operation();
    handler->undo_operation();
    change_to(QStringLiteral("other"));
    // Both undone steps are gone. The one entry left belongs to "other", and its copy holds the
    // original value, because the two undos had gone back that far before the change.
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 1);
    // change_to writes to the history directly, so the button states are asked for here by hand
    // before the last pair is checked.
    handler->update_undo_redo_status();
    EXPECT_EQ(last_two_statuses(), QStringLiteral("redo_close,undo_open"));
}

TEST_F(UndoTest, FailedRestoreKeepsThePositionAndSaysWhy)
{
    change_to(QStringLiteral("one"));
    // Position -1 names the newest entry. Deleting the file its snapshot points to leaves the
    // entry in the history but gives the restore nothing to read.
    QFile::remove(QString::fromStdString(
        (*OperationHandlerTestAccess::ops_history(*handler).get_undo_ops(-1))["snapshot"]
            .get<std::string>()));
    EXPECT_ANY_THROW(handler->undo_operation());
    // The position may move only once a restore has worked. If it had gone to -1 here, the buttons
    // and the next redo would start from a state the workbook never reached.
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(a1().value().toString(), QStringLiteral("one"));

    // Through the dispatcher the failure is shown and recorded, not reported as done.
    handler->perform_operation(Json{{"name", "undo"}});
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "failure");
    // Exactly one message is expected, so the direct call above, which threw, has shown none
    // itself. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
}

TEST_F(UndoTest, CopiesOfAnotherWorkbookAreNotOffered)
{
    change_to(QStringLiteral("one"));
    // Loading a second workbook must leave nothing to undo, or a step back would put the first
    // workbook's sheets into this one.
    load(QStringLiteral("orch_SummerSales.xlsx"));
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 0);
    EXPECT_EQ(handler->get_undo_seq(), 0);
    const QVariant before = a1().value();
    handler->undo_operation(); // an empty list: the present is kept, nothing is restored
    EXPECT_EQ(a1().value(), before);
    EXPECT_EQ(last_two_statuses(), QStringLiteral("undo_close,redo_open"));
    // The position is checked after both calls: neither the undo on an empty list nor this redo
    // may move it away from 0.
    handler->redo_operation();
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(a1().value(), before);
}

namespace
{

// The workbook before each answer: Sheet1 of the test workbook, a sheet
// "Scratch" of plain values, a sheet "Notes" (Sheet1 and Notes each with a
// formula that reads the other) and a sheet "Rates" of numbers with more
// digits than an .xlsx copy keeps, which no answer touches.
const char* const SETUP = R"vba(Function OrvSetup() As Variant
    Dim notes As Worksheet
    Set notes = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    notes.Name = "Notes"
    notes.Range("A1").Value = "Memo"
    notes.Range("A2").Value = 7
    notes.Range("B2").Formula = "=Sheet1!B2*2"
    Worksheets("Sheet1").Range("E1").Formula = "=Notes!A2+1"
    Worksheets.Add(After:=Worksheets("Sheet1")).Name = "Scratch"
    Worksheets("Scratch").Range("A1:B1").Value = Array("kept", 3)
    Worksheets.Add(After:=Worksheets(Worksheets.Count)).Name = "Rates"
    Worksheets("Rates").Range("A1:B1").Value = Array(1 / 3, 32966.530244523761)
    Worksheets("Sheet1").Activate
    OrvSetup = Array("success", "ready")
End Function
)vba";

// The new sheet's total reads Sheet1, so a redo has to bring back a formula that still reaches the
// other sheet. The macro also makes Summary active, so an undo must remove the active sheet and
// return to the one that was active before.
const char* const ADD_SHEET = R"vba(Function OrvAddSummary() As Variant
    Dim summary As Worksheet
    Set summary = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    summary.Name = "Summary"
    summary.Range("A1").Value = "Total"
    summary.Range("B1").Formula = "=SUM(Sheet1!B2:B11)"
    summary.Activate
    OrvAddSummary = Array("success", "Summary added")
End Function
)vba";

// Both sheets change and each feeds the other. Notes!A2 goes from 7 to 50, so Sheet1!E1 goes from
// 8 to 51, and Sheet1!B2 becomes 1, so Notes!B2 becomes 2. Restoring just one of the sheets would
// leave values that do not fit together.
const char* const CHANGE_TWO_SHEETS = R"vba(Function OrvChangeTwo() As Variant
    Worksheets("Sheet1").Range("B2").Value = 1
    Worksheets("Sheet1").Range("A1").Font.Bold = True
    Worksheets("Notes").Range("A2").Value = 50
    Worksheets("Notes").Range("C2").Formula = "=Sheet1!C2+A2"
    Worksheets("Notes").Activate
    OrvChangeTwo = Array("success", "Two sheets changed")
End Function
)vba";

// Alerts are switched off because Delete would otherwise ask for confirmation. Scratch stands
// directly after Sheet1, so an undo has to put it back at that place and not merely at the end of
// the tabs.
const char* const DELETE_SHEET = R"vba(Function OrvDeleteScratch() As Variant
    Application.DisplayAlerts = False
    Worksheets("Scratch").Delete
    Application.DisplayAlerts = True
    OrvDeleteScratch = Array("success", "Scratch deleted")
End Function
)vba";

// Wraps a case's result in the envelope of a successful reply, so that the cases differ in the
// result alone.
Json answer(const Json& result)
{
    return Json{
        {"status", "success"}, {"code", 0}, {"message", ""}, {"request_id", "rid-1"}, {"result", result}};
}

// The function name is passed beside the source and has to be the one the source defines, since it
// names the function to run.
Json codes(const char* source, const char* function_name)
{
    return Json{{"type", "codes"}, {"codes", source}, {"function_name", function_name}};
}

// Typed vectors turn an empty list into an empty JSON array, so a case with nothing added expects
// "added": [] and not a null or a missing key. Arrays compare in order, so the order of the sheet
// names counts too.
Json effect(const std::vector<std::string>& added, const std::vector<std::string>& changed,
            const std::vector<std::string>& deleted)
{
    return Json{{"added", added}, {"changed", changed}, {"deleted", deleted}};
}

// One kind of answer: the operation is what the test triggers, the method is the key under which
// the scripted reply is stored, and the name becomes part of the test's name.
struct AnswerCase {
    const char* name;
    const char* operation;
    const char* method;
    Json result;
    Json effect; // the sheets the answer added, changed and deleted
};

// GoogleTest prints a parameter through this operator; without it a failing case would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const AnswerCase& c)
{
    return out << c.name;
}

// Numbers to 15 significant digits: the engine writes no more into an .xlsx
// file, so a sheet restored from a copy keeps no more.
QString shown(const QVariant& value)
{
    // Errors are turned into their own text first, so that a formula that broke on the way back
    // shows up in the compared state.
    if (value.metaType() == QMetaType::fromType<xl::CellError>())
        return value.value<xl::CellError>().text();
    // Only doubles are rounded. 32966.530244523761 becomes 32966.5302445238 both before and after
    // a restore, so the digits a copy drops do not count as a difference.
    if (value.metaType() == QMetaType::fromType<double>())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

} // namespace

class AnswerUndoTest : public OrchestratorTest, public ::testing::WithParamInterface<AnswerCase>
{
  protected:
    // Gives every case the same starting workbook, with sheets that depend on each other, one that
    // nothing refers to and one that no answer touches.
    void SetUp() override
    {
        OrchestratorTest::SetUp();
        load(QStringLiteral("orch_WeeklySales.xlsx"));
        // The macro runs straight in the back end, without a trigger or a scripted reply, so the
        // set-up is not itself the answer under test. Like the other macros it returns a status
        // followed by a text, and element 0 is checked below.
        const Json ran = OperationHandler::backend()->inject_and_run_vba(
            *handler->get_excel_handler(), QString::fromUtf8(SETUP), "OrvSetup");
        ASSERT_EQ(ran.at(0), "success") << ran.dump();
        handler->get_excel_handler()->active_sheet();
    }

    // Every sheet in tab order with its used range, each cell's formula or
    // constant (with the value a formula shows), and the active sheet.
    std::string workbook_state() const
    {
        // Builds one text to compare whole workbooks by. Sheet order, used range, formulas, values
        // and the active sheet all count; fonts and other cell formats are not part of it.
        const xl::Workbook book = handler->get_excel_handler()->workbook();
        QString text;
        for (const xl::Worksheet& sheet : book.worksheets().all()) {
            const xl::Range used = sheet.usedRange();
            text += sheet.name() + QLatin1Char(' ') + used.address() + QLatin1Char('\n');
            const auto formulas = used.formulas();
            const auto values = used.values();
            for (std::size_t r = 0; r < formulas.size(); ++r) {
                for (std::size_t c = 0; c < formulas[r].size(); ++c) {
                    // A formula is written with its value, as in "=Notes!A2+1 -> 8", and a
                    // constant as its value alone. A formula that returns with the right text but
                    // a wrong result therefore still differs.
                    if (!formulas[r][c].isEmpty())
                        text += formulas[r][c] + QStringLiteral(" -> ");
                    text += shown(values[r][c]) + QLatin1Char('\t');
                }
                text += QLatin1Char('\n');
            }
        }
        // The active sheet comes last and on its own, which lets a test cut it off when it cannot
        // be expected to match.
        return (text + QStringLiteral("active ") + book.activeSheet()->name()).toStdString();
    }

    void answer_request()
    {
        const AnswerCase& c = GetParam();
        // The reply has to be in place before the trigger, because the operation asks for it while
        // it runs. The outcome is read only after wait_finished.
        script_operations({{c.method, Json::array({answer(c.result)})}});
        trigger(QString::fromUtf8(c.operation), QStringLiteral("Change the workbook"));
        ASSERT_TRUE(wait_finished());
        ASSERT_EQ(handler->get_ops_history().history().back()["status"], "success");
    }
};

TEST_P(AnswerUndoTest, UndoBringsBackEverySheetAndRedoTheAnswersWork)
{
    const std::string original = workbook_state();
    answer_request();
    const std::string answered = workbook_state();
    // An answer that changed nothing would make all the comparisons below succeed without testing
    // undo.
    ASSERT_NE(answered, original);
    // Only what the answer touched is recorded, whatever the copy's precision.
    EXPECT_EQ(handler->get_ops_history().undo_ops().back().value("effect", Json()), GetParam().effect);

    // Going back, forward and back again shows that the first undo and the redo leave the copies
    // usable. The position runs -1, 0, -1.
    step("undo");
    EXPECT_EQ(workbook_state(), original);
    step("redo");
    EXPECT_EQ(workbook_state(), answered);
    step("undo");
    EXPECT_EQ(workbook_state(), original);
    EXPECT_EQ(handler->get_undo_seq(), -1);
}

TEST_P(AnswerUndoTest, SheetMadeByHandAfterTheAnswerStays)
{
    const std::string original = workbook_state();
    answer_request();

    // The user adds a sheet of their own, makes it active and writes on it.
    xl::Worksheet mine = handler->get_excel_handler()->add_sheet(QStringLiteral("Mine"));
    mine.range(QStringLiteral("A1")).setValue(QStringLiteral("by hand"));
    mine.activate();
    // The sheet is found by name on every call. If a step had removed it, the empty rows returned
    // here would differ from what was written.
    const auto mine_state = [this] {
        const auto sheet = handler->get_excel_handler()->workbook().worksheets().find(QStringLiteral("Mine"));
        return sheet ? sheet->usedRange().values() : xl::Rows();
    };
    const xl::Rows written = mine_state();

    step("undo");
    EXPECT_EQ(mine_state(), written);
    step("redo");
    EXPECT_EQ(mine_state(), written);
    step("undo");
    EXPECT_EQ(mine_state(), written);
    // Apart from the user's sheet the workbook is as it was before the answer.
    handler->get_excel_handler()->remove_sheet(QStringLiteral("Mine"));
    // Mine was the active sheet and has just been removed, so which sheet is active now says
    // nothing about the undo. The tail that names it is cut off, and the rest is compared with the
    // same length of the original.
    std::string without_mine = workbook_state();
    // The search runs from the end, so a cell that happens to contain the same word further up is
    // not taken for the tail.
    without_mine.resize(without_mine.rfind("active "));
    EXPECT_EQ(original.substr(0, without_mine.size()), without_mine);
}

// The rows of Prices are built with Json::array because a braced list of pairs that start with a
// string, such as {"Pen", 1.5}, would be read as an object. The last argument turns the case name
// into the test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AnswerKinds, AnswerUndoTest,
    ::testing::Values(
        AnswerCase{"GeneratedData", "ai_generate", "generate-data-sheet",
                   Json{{"Prices",
                         {{"header", {"Item", "Price"}},
                          {"data", Json::array({Json::array({"Pen", 1.5}), Json::array({"Ink", 4})})}}},
                        {"Sheet1", {{"header", {"Week"}}, {"data", {{"W1"}}}}}},
                   effect({"Prices"}, {"Sheet1"}, {})},
        AnswerCase{"MacroAddsSheet", "ai_action", "action-with-sheet", codes(ADD_SHEET, "OrvAddSummary"),
                   effect({"Summary"}, {"Sheet1"}, {})},
        AnswerCase{"MacroChangesTwoSheets", "ai_action", "action-with-sheet",
                   codes(CHANGE_TWO_SHEETS, "OrvChangeTwo"), effect({}, {"Sheet1", "Notes"}, {})},
        AnswerCase{"MacroDeletesSheet", "ai_action", "action-with-sheet",
                   codes(DELETE_SHEET, "OrvDeleteScratch"), effect({}, {"Sheet1"}, {"Scratch"})}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

namespace
{

// Writes to the active sheet and names none, since the sheet need not have the same name in a new
// workbook and in each file format.
const char* const CHANGE_A1 = R"vba(Function OrvChangeA1() As Variant
    ActiveSheet.Range("A1").Value = "changed"
    OrvChangeA1 = Array("success", "A1 changed")
End Function
)vba";

struct FormatCase {
    const char* name;
    const char* extension; // empty: a new workbook, never saved
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c)
{
    return out << c.name;
}

} // namespace

// Runs one small answer and its undo on a workbook of each format, to show that the steps do not
// depend on the file the workbook came from.
class FormatUndoTest : public OrchestratorTest, public ::testing::WithParamInterface<FormatCase>
{
  protected:
    void SetUp() override
    {
        OrchestratorTest::SetUp();
        const QString extension = QString::fromLatin1(GetParam().extension);
        if (extension.isEmpty()) {
            handler->load_excel();
        } else {
            // The test workbook written in the format by the engine, then opened as the user would.
            load(QStringLiteral("orch_WeeklySales.xlsx"));
            // Set before the copy is written, so that the file opened below already has the
            // starting value in it.
            a1().setValue(QStringLiteral("before"));
            const QString file = path(QStringLiteral("Weekly.") + extension);
            // Saving a copy leaves the .xlsx workbook open under its own name, so the new file has
            // to be loaded afterwards for the test to work on the other format. The suffix is all
            // that tells the engine which format to write.
            handler->get_excel_handler()->workbook().saveCopyAs(file);
            handler->load_excel(file);
        }
        // The new workbook gets its starting value here; the opened files receive the one they
        // already hold.
        a1().setValue(QStringLiteral("before"));
    }

    // Uses the active sheet, as the macro does, so that the test reads the very cell the macro
    // writes.
    xl::Range a1() const
    {
        return handler->get_excel_handler()->workbook().activeSheet()->range(QStringLiteral("A1"));
    }
};

TEST_P(FormatUndoTest, UndoAndRedoOfAnAnswerWork)
{
    script_operations({{"action-with-sheet", Json::array({answer(codes(CHANGE_A1, "OrvChangeA1"))})}});
    trigger(QStringLiteral("ai_action"), QStringLiteral("Write changed into A1"));
    ASSERT_TRUE(wait_finished());
    ASSERT_EQ(handler->get_ops_history().history().back()["status"], "success");
    // Confirms that the macro reached the cell; otherwise "before" after the undo would prove
    // nothing.
    ASSERT_EQ(a1().value().toString(), QStringLiteral("changed"));

    step("undo");
    EXPECT_EQ(a1().value().toString(), QStringLiteral("before"));
    step("redo");
    EXPECT_EQ(a1().value().toString(), QStringLiteral("changed"));
    step("undo");
    EXPECT_EQ(a1().value().toString(), QStringLiteral("before"));
    EXPECT_EQ(handler->get_undo_seq(), -1);
    // The copies are whole workbooks the engine reads back, whatever the workbook's own format.
    for (const QString& copy :
         {QString::fromStdString(handler->get_ops_history().undo_ops().back()["snapshot"].get<std::string>()),
          handler->get_snapshot_file()})
        EXPECT_TRUE(QFileInfo(copy).suffix() != QStringLiteral("csv") && !QFileInfo(copy).suffix().isEmpty())
            << copy.toStdString();
}

// NeverSaved and Csv are the cases the suffix check is aimed at: one workbook has no file name to
// take a suffix from, and a CSV file holds the plain values of a single sheet.
INSTANTIATE_TEST_SUITE_P(Formats, FormatUndoTest,
                         ::testing::Values(FormatCase{"NeverSaved", ""}, FormatCase{"Xlsx", "xlsx"},
                                           FormatCase{"Xlsm", "xlsm"}, FormatCase{"Xls", "xls"},
                                           FormatCase{"Ods", "ods"}, FormatCase{"Csv", "csv"}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace orv::test
