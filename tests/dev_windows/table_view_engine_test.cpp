// The developers' table view over the engine: a sheet's used range, frames at
// sheet positions, chart pictures and saving to a file of its own.
#include "support/engine_environment.h"
#include "support/gui_test_base.h"

#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_win/excel_win_handler.h"
#include "tool/dev_windows/excel_table_view.h"

#include <QFileInfo>
#include <QHeaderView>

#include <cmath>

namespace orv::test
{
namespace
{

class TableViewEngineTest : public EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        table.setObjectName(QStringLiteral("workbookTable"));
        table.resize(900, 500);
        // The view keeps working on the table it is given. It is declared after the table, so it
        // is destroyed first.
        view = std::make_unique<dev::ExcelTableView>(&table);
    }
    QString text(int row, int col) const
    {
        const QModelIndex index = view->model->index(row, col);
        return index.isValid() ? index.data().toString() : QStringLiteral("<none>");
    }

    QTableView table;
    std::unique_ptr<dev::ExcelTableView> view;
};

TEST_F(TableViewEngineTest, UsedRangeIsAppendedWithTheSheetsColumnWidths)
{
    xl::Workbook book = engine().workbooks().add();
    xl::Worksheet sheet = book.worksheets().item(1);
    sheet.range(QStringLiteral("B2:C3"))
        .setValues({{QStringLiteral("Region"), QStringLiteral("Sales")}, {QStringLiteral("North"), 120.0}});
    const double points = sheet.range(QStringLiteral("B1")).width();

    view->load_table_view(&table, sheet);
    // Loading the same sheet again appends instead of replacing: two rows twice make 4, with the
    // second header in row 2 and the second 120 in row 3.
    view->load_table_view(&table, sheet);
    EXPECT_EQ(view->model->rowCount(), 4);
    EXPECT_EQ(text(0, 0), QStringLiteral("Region")) << "the used range's first column is model column 0";
    EXPECT_EQ(text(2, 0), QStringLiteral("Region"));
    // Compared as a QVariant, so the number has to arrive as a number and not as its text.
    EXPECT_EQ(view->model->index(3, 1).data(), QVariant(120.0));
    // The sheet's width in points is used as pixels with the fraction cut off: 51.75 would become
    // 51.
    EXPECT_EQ(table.columnWidth(0), static_cast<int>(points));
}

TEST_F(TableViewEngineTest, FrameCellsLandAtTheRangesSheetPosition)
{
    xl::Workbook book = engine().workbooks().add();
    xl::Worksheet sheet = book.worksheets().item(1);
    DataFrame frame;
    frame.columns = {QStringLiteral("a"), QStringLiteral("b")};
    // Covers the values that are easily confused: a real zero, which must be kept, and a missing
    // value and a NaN, which must both show as empty.
    frame.cells = {{0.0, QVariant()}, {std::nan(""), QStringLiteral("x")}};
    view->load_data_range(frame, sheet.range(QStringLiteral("C5:D6")));
    // Model positions count from 0, so C5 is row 4, column 2. The frame's first data row lands
    // there, which means its column names are not written into the range.
    EXPECT_EQ(view->model->index(4, 2).data(), QVariant(0.0));
    EXPECT_EQ(text(4, 3), QString());
    EXPECT_EQ(text(5, 2), QString());
    EXPECT_EQ(text(5, 3), QStringLiteral("x"));
}

TEST_F(TableViewEngineTest, SavingNeverReplacesTheSourceWorkbook)
{
    const QString source = path(QStringLiteral("source.xlsx"));
    {
        xl::Workbook book = engine().workbooks().add();
        // The second sheet makes an overwrite visible: the view's own file has just one sheet, so
        // a replaced source would no longer count two.
        book.worksheets().add();
        book.worksheets().item(1).range(QStringLiteral("A1")).setValue(QStringLiteral("other sheet"));
        book.saveAs(source);
        book.close(false);
    }
    auto frame = std::make_shared<DataFrame>();
    frame->columns = {QStringLiteral("Region"), QStringLiteral("Sales")};
    frame->index = {0, 1};
    frame->cells = {{QStringLiteral("North"), 120.0}, {QStringLiteral("South"), QVariant()}};
    view->load_excel(source, frame);

    const QString written = view->save_excel();
    // Absolute paths are compared, so a relative path to the same file would not pass as a
    // different one.
    EXPECT_NE(QFileInfo(written).absoluteFilePath(), QFileInfo(source).absoluteFilePath());
    EXPECT_EQ(view->save_excel(), written) << "later saves write the view's own file again";

    xl::Workbook kept = engine().workbooks().open(source);
    EXPECT_EQ(kept.worksheets().count(), 2);
    EXPECT_EQ(kept.worksheets().item(1).range(QStringLiteral("A1")).value().toString(),
              QStringLiteral("other sheet"));
    kept.close(false);

    xl::Workbook saved = engine().workbooks().open(written);
    ASSERT_EQ(saved.worksheets().count(), 1);
    EXPECT_EQ(saved.worksheets().item(1).name(), QStringLiteral("Sheet1"));
    // One header row and two data rows. A1 holds the first column's name, so the frame's index is
    // not written as a column.
    const xl::Rows rows = saved.worksheets().item(1).range(QStringLiteral("A1:B3")).values();
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("Region"));
    EXPECT_EQ(rows[1][1].toDouble(), 120.0);
    // The missing value comes back as an empty cell, not as a zero or an empty text.
    EXPECT_FALSE(rows[2][1].isValid());
    saved.close(false);
}

TEST_F(TableViewEngineTest, ChartPictureSpansTheCellsItCovers)
{
    ExcelWinHandler handler({}, false);
    handler.current_sheet()
        .range(QStringLiteral("A1:B4"))
        .setValues({{QStringLiteral("Region"), QStringLiteral("Sales")},
                    {QStringLiteral("North"), 120.0},
                    {QStringLiteral("South"), 80.0},
                    {QStringLiteral("West"), 100.0}});
    const double top = handler.current_sheet().range(QStringLiteral("C10")).top();
    const double left = handler.current_sheet().range(QStringLiteral("C10")).left();
    // One point inside C10, so the chart's corner does not lie on the border between two cells.
    xl::ChartObject chart = handler.current_sheet().chartObjects().add(left + 1, top + 1, 240, 160);
    chart.chart().setSourceData(handler.current_sheet().range(QStringLiteral("A1:B4")));

    view->load_table_view(&table, handler.current_sheet());
    // Taken before the chart is added, because the check on the row count below depends on whether
    // the picture reaches past the loaded rows.
    const int rows_before = view->model->rowCount();
    view->load_chart(handler, chart);

    // The picture sits in the chart's top-left cell, around C10.
    QModelIndex corner;
    // Looks for the one cell that carries a pixmap as its decoration; the outer loop ends after
    // the row in which it was found.
    for (int r = 0; r < view->model->rowCount() && !corner.isValid(); ++r)
        for (int c = 0; c < view->model->columnCount(); ++c)
            if (!view->model->index(r, c).data(Qt::DecorationRole).value<QPixmap>().isNull())
                corner = view->model->index(r, c);
    ASSERT_TRUE(corner.isValid());
    // C10 is row 9, column 2 in the model. One cell of tolerance allows for the corner being
    // placed in a neighbouring cell.
    EXPECT_NEAR(corner.row(), 9, 1);
    EXPECT_NEAR(corner.column(), 2, 1);
    const QPixmap picture = corner.data(Qt::DecorationRole).value<QPixmap>();
    // Spans are whole default sections, rounded down but at least 1: a picture 320 pixels wide
    // over sections of 100 covers 3 columns.
    const int col_span = std::max(1, picture.width() / table.horizontalHeader()->defaultSectionSize());
    const int row_span = std::max(1, picture.height() / table.verticalHeader()->defaultSectionSize());
    EXPECT_GT(row_span, 1);
    EXPECT_EQ(table.columnSpan(corner.row(), corner.column()), col_span);
    EXPECT_EQ(table.rowSpan(corner.row(), corner.column()), row_span);
    // The model grows to hold the picture plus one more row. With the corner in row 9 and a span
    // of 5, that is 15 rows, well past the 4 loaded from the sheet.
    EXPECT_EQ(view->model->rowCount(), std::max(rows_before, corner.row() + 1 + row_span));
    EXPECT_GE(view->model->columnCount(), corner.column() + 1 + col_span);

    // The cells show the sheet's values beside the picture.
    EXPECT_EQ(table.model()->index(0, 0).data().toString(), QStringLiteral("Region"));
    // Row 3 is the sheet's row 4, as the used range starts at A1. Reading through the table's own
    // model shows that the widget displays the same data.
    EXPECT_EQ(table.model()->index(3, 0).data().toString(), QStringLiteral("West"));
    table.show();
    save_screenshot(&table, QStringLiteral("table_view_chart"), QStringLiteral("dev_windows"));
    handler.close(true);
}

} // namespace
} // namespace orv::test
