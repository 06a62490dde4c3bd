// The workbook operations of the macOS back end: backups from the live
// workbook, CSV from a one-sheet copy, alignments that survive a reopen,
// header cells outside tables, evaluation without a scratch cell, the shape
// placement freeze, chart pictures without the user's clipboard, reports,
// borders and pivot tables through the shared code, and no VBA.
#include "excel_mac/mac_fixture.h"

#include "app_config/document_fonts.h"
#include "app_config/environment.h"
#include "controller/excel_mac/mac_backend.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/pivot.h"
#include "platform/excel/range_format.h"
#include "platform/excel/shapes.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace orv::test
{
namespace
{

using MacWorkbook = MacHandlerTest;

// Reads one cell of a file's first sheet by opening the file afresh, so the value comes from what
// was written to disk and not from a handler's live workbook. The book is closed unsaved, which
// leaves the file as it was.
QVariant cell_of(const QString& path, const QString& address)
{
    xl::Workbook book = engine().workbooks().open(path);
    const QVariant value = book.worksheets().item(1).range(address).value();
    book.close(false);
    return value;
}

TEST_F(MacWorkbook, BackupsAreNumberedWholeCopiesWithUnsavedEdits)
{
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    h->current_sheet().range(QStringLiteral("Z1")).setValue(QStringLiteral("not saved yet"));
    // The number goes up when a backup of that name is already in the folder, so the second call
    // must not overwrite the first file.
    const QString first = h->save_copy_as(dir.path());
    const QString second = h->save_copy_as(dir.path());
    EXPECT_EQ(first, path(QStringLiteral("SalesRep_backup_1.xlsx")));
    EXPECT_EQ(second, path(QStringLiteral("SalesRep_backup_2.xlsx")));
    // Taking a copy must leave the workbook marked as changed: the edit in Z1 is in the backups
    // but not yet in the workbook's own file.
    EXPECT_FALSE(h->workbook().saved());
    const QString sheetName = h->current_sheet().name();
    h->close();
    EXPECT_EQ(cell_of(first, QStringLiteral("Z1")), QVariant(QStringLiteral("not saved yet")));
    EXPECT_EQ(cell_of(second, QStringLiteral("Z1")), QVariant(QStringLiteral("not saved yet")));
}

// A new workbook has no file name to build on, so the caller passes one. It is split at the
// extension: Draft.xlsx gives Draft_backup_1.xlsx.
TEST_F(MacWorkbook, ANeverSavedWorkbookCanBeSnapshotted)
{
    auto h = handler();
    h->current_sheet().range(QStringLiteral("A1")).setValue(7.0);
    const QString copy = h->save_copy_as(dir.path(), QStringLiteral("Draft.xlsx"));
    EXPECT_EQ(copy, path(QStringLiteral("Draft_backup_1.xlsx")));
    EXPECT_EQ(cell_of(copy, QStringLiteral("A1")), QVariant(7.0));
}

TEST_F(MacWorkbook, CsvComesFromTheSheetAndTheWorkbookKeepsItsFileAndSheets)
{
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    // The path and the sheet count are noted before the export, to show afterwards that the
    // one-sheet copy neither replaced the workbook nor left a sheet behind.
    const QString own = h->workbook().fullName();
    const int sheets = h->workbook().worksheets().count();
    xl::Worksheet extra = h->add_sheet(QStringLiteral("Notes"));
    extra.range(QStringLiteral("A1:B2"))
        .setValues(
            {{QStringLiteral("name"), QStringLiteral("note, with comma")}, {QStringLiteral("x"), 2.5}});
    const QString csv = h->save_sheet_as_csv(QStringLiteral("Notes"), dir.path());
    EXPECT_TRUE(csv.endsWith(QStringLiteral("SalesRep_Notes.csv")));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The field with a comma is quoted, the others are not, and each row ends in CR LF, the last
    // one included.
    EXPECT_EQ(file.readAll(), QByteArray("name,\"note, with comma\"\r\nx,2.5\r\n"));
    // Saving after the export is the real check: had the workbook itself been saved as CSV, its
    // full name would now be the CSV's. The one extra sheet is Notes, added above.
    h->save();
    EXPECT_EQ(h->workbook().fullName(), own);
    EXPECT_EQ(h->workbook().worksheets().count(), sheets + 1);
}

struct AlignCase {
    const char* address;
    const char* value;
    int horizontal; // 0: as an untouched cell
    int vertical;
};

TEST_F(MacWorkbook, AlignmentsHoldAfterTheSavedFileIsReopened)
{
    // "center" sets both directions, while left, right, top and bottom set one and leave the other
    // at its default. "middle" is expected to set neither, so F1 must look like a cell that was
    // not formatted.
    const AlignCase cases[] = {
        {"A1", "center", xl::xlHAlignCenter, xl::xlVAlignCenter},
        {"B1", "left", xl::xlHAlignLeft, 0},
        {"C1", "right", xl::xlHAlignRight, 0},
        {"D1", "top", 0, xl::xlVAlignTop},
        {"E1", "bottom", 0, xl::xlVAlignBottom},
        {"F1", "middle", 0, 0},
    };
    auto h = handler();
    Json formats = Json::object();
    // Each address becomes a key whose value is a list of style objects, here with one entry each.
    for (const auto& c : cases)
        formats[c.address] = Json::array({Json{{"text-align", c.value}}});
    h->set_range_format(formats, false);
    const QString saved = path(QStringLiteral("aligned.xlsx"));
    h->save(saved);
    h->close();
    xl::Workbook book = engine().workbooks().open(saved);
    const xl::Worksheet ws = book.worksheets().item(1);
    // H1 lies outside the formatted cells A1 to F1, so it supplies the defaults that a 0 in the
    // table stands for. Comparing with it avoids writing the engine's default values into the
    // test.
    const xl::Range untouched = ws.range(QStringLiteral("H1"));
    for (const auto& c : cases) {
        const xl::Range cell = ws.range(QString::fromUtf8(c.address));
        // The comparison is made on the reopened file, so a format that the engine held in memory
        // but did not write would fail here.
        EXPECT_EQ(xl::horizontalAlignment(cell),
                  c.horizontal ? c.horizontal : xl::horizontalAlignment(untouched))
            << c.value;
        EXPECT_EQ(xl::verticalAlignment(cell), c.vertical ? c.vertical : xl::verticalAlignment(untouched))
            << c.value;
    }
    book.close(false);
}

TEST_F(MacWorkbook, HeaderCellsInsideTablesAndEmptyOnesAreDropped)
{
    auto h = handler(QStringLiteral("Table.xlsx"));
    const auto tables = osa::SheetObject(h->current_sheet()).tables();
    // Stops the test if the workbook has no table, because front() on an empty list is undefined.
    ASSERT_FALSE(tables.empty());
    const auto& t = tables.front();
    // The first two entries are opposite corners of the table, so both its edges count as inside.
    // The next four lie to its right, with one real title and three that count as empty: the
    // number 0, an empty string and an invalid QVariant. The last is one row below the table, just
    // outside it.
    const HeaderMap headers{
        {{t.first_row, t.first_column}, QStringLiteral("inside")},
        {{t.last_row, t.last_column}, QStringLiteral("inside too")},
        {{t.first_row, t.last_column + 1}, QStringLiteral("beside")},
        {{t.first_row, t.last_column + 2}, 0},
        {{t.first_row, t.last_column + 3}, QString()},
        {{t.first_row, t.last_column + 4}, QVariant()},
        {{t.last_row + 1, t.first_column}, QStringLiteral("below")},
    };
    const HeaderMap kept = h->remove_table_and_pivot_data(h->current_sheet(), headers);
    // Of the seven entries two remain, in their original order. The size is asserted first because
    // the lines below index into the result.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].title, QVariant(QStringLiteral("beside")));
    EXPECT_EQ(kept[1].title, QVariant(QStringLiteral("below")));
    EXPECT_TRUE(h->remove_table_and_pivot_data(h->current_sheet()).empty());
}

TEST_F(MacWorkbook, EvaluationWritesNoCellAndKeepsTheSavedFlag)
{
    auto h = handler();
    // With 2 in every cell of A1:C10 the expected results are easy to follow: SUM(A1:A3) is 6 and
    // C10*5 is 10.
    h->current_sheet().range(QStringLiteral("A1:C10")).setValue(2.0);
    // Saving first sets the saved flag, so a write to any cell during evaluation would show up as
    // a cleared flag.
    h->save(path(QStringLiteral("eval.xlsx")));
    ASSERT_TRUE(h->workbook().saved());
    EXPECT_EQ(h->evaluate_excel(QStringLiteral("=SUM(A1:A3)")), QVariant(6.0));
    EXPECT_EQ(h->evaluate_excel(QStringLiteral("=C10*5")), QVariant(10.0));
    EXPECT_TRUE(h->workbook().saved());
    // The flag alone could be put back after a write, so the used range is checked too, and D11,
    // the cell diagonally past its last corner, must hold nothing.
    EXPECT_EQ(h->current_sheet().usedRange().address(), QStringLiteral("$A$1:$C$10"));
    EXPECT_FALSE(h->current_sheet().range(QStringLiteral("D11")).value().isValid());
}

TEST_F(MacWorkbook, PlacementRestoreSkipsShapesAddedMeanwhile)
{
    auto h = handler();
    const xl::Shapes shapes = xl::shapes(h->current_sheet());
    xl::Shape moving = shapes.addShape(xl::msoShapeRectangle, 10, 10, 50, 50);
    xl::Shape sizing = shapes.addShape(xl::msoShapeRectangle, 100, 10, 50, 50);
    // The two shapes start with different placements, neither of them the frozen value 3, so both
    // the freeze and the restore are visible on each.
    moving.setPlacement(2);
    sizing.setPlacement(1);
    // Freezing returns the old placements keyed by shape name. The caller has to keep this object
    // and hand it back, as the restore takes its values from it.
    const Json frozen = h->freeze_shapes_placement(true);
    EXPECT_EQ(frozen, (Json{{moving.name().toStdString(), 2}, {sizing.name().toStdString(), 1}}));
    EXPECT_EQ(moving.placement(), 3);
    EXPECT_EQ(sizing.placement(), 3);
    // A shape added while frozen sits between the two in the collection's order.
    xl::Shape added = shapes.addShape(xl::msoShapeRectangle, 200, 10, 50, 50);
    added.setPlacement(1);
    // Values are matched to shapes by name, so a shape that is not in the object keeps the
    // placement it has: the added one stays at 1.
    EXPECT_EQ(h->freeze_shapes_placement(false, frozen), Json(true));
    EXPECT_EQ(moving.placement(), 2);
    EXPECT_EQ(sizing.placement(), 1);
    EXPECT_EQ(added.placement(), 1);
}

// Overwrites A1:B4 of the sheet with sample data and charts it, so a test must not keep its own
// values there. The name is what later lookups use; an empty title skips the title step.
void add_chart(const xl::Worksheet& ws, const QString& name, const QString& title)
{
    ws.range(QStringLiteral("A1:B4"))
        .setValues({{QStringLiteral("k"), QStringLiteral("v")},
                    {QStringLiteral("a"), 1.0},
                    {QStringLiteral("b"), 3.0},
                    {QStringLiteral("c"), 2.0}});
    xl::ChartObject chart = xl::addChartObject(ws, name, 200, 20, 300, 200);
    chart.chart().setChartType(xl::xlColumnClustered);
    chart.chart().setSourceData(ws.range(QStringLiteral("A1:B4")));
    if (!title.isEmpty()) {
        // The title has to be switched on first, since the next line needs a title object to write
        // to.
        xl::setHasTitle(chart.chart(), true);
        xl::chartTitle(chart.chart())->setText(title);
    }
}

TEST_F(MacWorkbook, ChartPictureComesFromTheEngineAndLeavesTheClipboardAlone)
{
    auto h = handler();
    // A known text is put on the clipboard before any export, so that a picture passing through it
    // would be noticed at the end.
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
    // Without a name, a sheet that has no chart gives an empty result; a name that is not found
    // throws instead, as checked further down.
    EXPECT_EQ(h->export_chart_png(), std::nullopt);
    add_chart(h->current_sheet(), QStringLiteral("Sales"), QStringLiteral("Sales by key"));
    const auto png = h->export_chart_png();
    ASSERT_TRUE(png);
    // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends after 89 because P
    // is not a hexadecimal digit.
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));
    EXPECT_TRUE(h->export_chart_png(QStringLiteral("Sales")));
    EXPECT_THROW(h->export_chart_png(QStringLiteral("Missing")), osa::LookupError);
    EXPECT_EQ(osa::SheetObject(h->current_sheet()).chart(QStringLiteral("Sales")).chart_title_text(),
              QStringLiteral("Sales by key"));
}

TEST_F(MacWorkbook, ReportIsWrittenThroughTheSharedExport)
{
    load_document_fonts();
    auto h = handler();
    add_chart(h->current_sheet(), QStringLiteral("Sales"), QStringLiteral("Sales by key"));
    const QString out = path(QStringLiteral("report.docx"));
    const Json result =
        h->export_report("Sales rose.", {}, QStringLiteral("Review"), out, Json{{"file_type", "word"}});
    // The result and the file are checked separately: a value other than false does not by itself
    // show that the document was written.
    EXPECT_NE(result, Json(false));
    EXPECT_TRUE(QFile::exists(out));
    // SYS_FONTS is shared by the whole process, so it is emptied for the tests that follow.
    SYS_FONTS = Json::object();
}

TEST_F(MacWorkbook, BordersAndPivotTablesAreCarriedOut)
{
    auto h = handler();
    // The outer border is checked at the top edge of the range only, which must be a continuous
    // line.
    h->set_range_format(Json{{"A1:B2", Json::array({Json{{"border", Json{{"type", "outer"}}}}})}}, false);
    EXPECT_EQ(xl::Borders(h->current_sheet().range(QStringLiteral("A1:B2"))).item(xl::xlEdgeTop).lineStyle(),
              xl::xlContinuous);

    h->current_sheet()
        .range(QStringLiteral("A1:B4"))
        .setValues({{QStringLiteral("region"), QStringLiteral("sales")},
                    {QStringLiteral("N"), 1.0},
                    {QStringLiteral("S"), 3.0},
                    {QStringLiteral("N"), 2.0}});
    // The pivot table is described as a list of actions: region is dragged to the rows and sales
    // to the values. The column names must match the header row written above.
    const Json steps = Json::array(
        {Json{{"action", "Drag"}, {"params", {{"target_area", "row"}, {"column_name", "region"}}}},
         Json{{"action", "Drag"}, {"params", {{"target_area", "value"}, {"column_name", "sales"}}}}});
    const Json pivot = h->insert_pivot_table(steps, h->current_sheet().range(QStringLiteral("A1:B4")));
    EXPECT_TRUE(pivot.contains("table_range"));
    // Counts the pivot tables on the sheet that is current after the insertion, so the new one
    // must be found there.
    EXPECT_EQ(xl::pivotTables(h->current_sheet()).count(), 1);
}

TEST_F(MacWorkbook, SelectionSheetObjectsAndMetadataAnswerAsFixed)
{
    auto h = handler();
    h->current_sheet().setName(QStringLiteral("Q1"));
    // In a new workbook the selection is A1, and with no object selected its parent is the sheet
    // itself, reported under the name just set.
    const auto selection = h->get_sheet_selection();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->select_name, QStringLiteral("A1"));
    EXPECT_EQ(selection->show_name, QString());
    EXPECT_EQ(selection->select_parent_type, QStringLiteral("sheet"));
    EXPECT_EQ(selection->select_parent_name, QStringLiteral("Q1"));
    // A sheet without charts or pivot tables gives empty objects, not null, so callers can iterate
    // over the answer directly.
    EXPECT_EQ(h->get_chart_metadata(), Json::object());
    EXPECT_EQ(h->get_pivot_table_metadata(), Json::object());
    add_chart(h->current_sheet(), QStringLiteral("Sales"), {});
    EXPECT_EQ(h->get_sheet_objects(QStringLiteral("chart")), Json::array({"Sales"}));
    // An unknown kind of object is an error, so it cannot be mistaken for a sheet that has none of
    // that kind.
    EXPECT_THROW(h->get_sheet_objects(QStringLiteral("slicer")), std::invalid_argument);
}

TEST_F(MacWorkbook, ChangesAreNoticedOnceAndHighlightsFill)
{
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    // The first call reports a change, and asking also records the current state, so a second call
    // with nothing altered in between answers false.
    EXPECT_TRUE(h->is_sheet_changed());
    EXPECT_FALSE(h->is_sheet_changed());
    const xl::Range cell = h->current_sheet().range(QStringLiteral("A2"));
    // Without a colour the cell is filled with yellow, 255, 255, 0; a later call with a colour
    // replaces the fill.
    h->highlight_misspell_cell(cell);
    EXPECT_EQ(osa::RangeObject(cell).color(), std::make_tuple(255, 255, 0));
    h->highlight_misspell_cell(cell, QColor(1, 2, 3));
    EXPECT_EQ(osa::RangeObject(cell).color(), std::make_tuple(1, 2, 3));
}

TEST_F(MacWorkbook, AMissingSheetIsALookupFailureAndVbaIsRefused)
{
    auto h = handler();
    EXPECT_THROW(h->active_sheet(QStringLiteral("No such sheet")), osa::LookupError);
    MacBackend backend;
    // The refusal comes back as a value, "failure" followed by the fixed message, and not as an
    // exception like the missing sheet above.
    EXPECT_EQ(
        backend.inject_and_run_vba(*h, QStringLiteral("Function F()\nEnd Function"), QStringLiteral("F")),
        Json::array({"failure", MacBackend::NO_VBA.toStdString()}));
    // A refused macro does not count as a run that was stopped.
    EXPECT_FALSE(backend.last_run_stopped(*h));
}

} // namespace
} // namespace orv::test
