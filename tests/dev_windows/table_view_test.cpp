// The developers' table view without the engine: selection summary, frames
// placed at sheet positions, pivot labels, pictures and spans, and the views'
// lifetime.
#include "support/gui_test_base.h"

#include "tool/dev_windows/excel_table_view.h"

#include <QStandardItemModel>

namespace orv::test
{
namespace
{

// Checks the table view and its models over a bare QTableView, reading results back as strings and
// items. The fixture gives each test its own table with one view on it. A test that needs items
// calls add_row_col first, which puts a QStandardItemModel in the view's model, and then fills
// that model by hand. Loading a frame puts a different kind of model there, one that writes edits
// back to the shared frame. Views also enter a list shared between them, so the order in which
// they are destroyed matters to get_instance.
class TableViewTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        table.setObjectName(QStringLiteral("workbookTable"));
        view = std::make_unique<dev::ExcelTableView>(&table);
    }
    // Declared before the view, so it is destroyed after it: the view is built on a pointer to
    // this table.
    QTableView table;
    std::unique_ptr<dev::ExcelTableView> view;
};

TEST_F(TableViewTest, SelectionSummaryCoversTheBoundingRectangle)
{
    view->add_row_col();
    auto* items = qobject_cast<QStandardItemModel*>(view->model.data());
    items->setRowCount(5);
    items->setColumnCount(4);
    items->setHorizontalHeaderLabels({QStringLiteral("Region"), QStringLiteral("Q1"), QStringLiteral("Q2")});
    // setModel gives the table a new selection model, so the cells can be selected only after this
    // step.
    table.setModel(items);

    // Three labels for four columns: the last column has no header text and appears as its
    // one-based number, 4, without quotes.
    EXPECT_EQ(view->get_select_range(),
              QStringLiteral("No selection. All columns: ['Region', 'Q1', 'Q2', 4], Total rows: 5"));

    table.selectionModel()->select(items->index(0, 0), QItemSelectionModel::Select);
    // Only two cells are selected, (0, 0) and (3, 2), yet the summary spans columns 0 to 2 and
    // rows 0 to 3, hence three names and four rows.
    table.selectionModel()->select(items->index(3, 2), QItemSelectionModel::Select);
    EXPECT_EQ(view->get_select_range(),
              QStringLiteral("Selected columns: ['Region', 'Q1', 'Q2'], Total rows:4"));
}

TEST_F(TableViewTest, PivotDataFrameGoesToThePivotTablesPlace)
{
    DataFrame frame;
    frame.columns = {QStringLiteral("Region"), QStringLiteral("Sum of Sales")};
    frame.cells = {{QStringLiteral("North"), 120.0}, {QStringLiteral("South"), 80.0}};
    dev::WorkbookItemModel model;
    // Row and column count from one here, while item() counts from zero: (3, 2) becomes item (2,
    // 1). The column names take the first row and the two records the next two, so the model ends
    // at five rows.
    model.insertDataFrame(frame, 3, 2); // B3
    EXPECT_EQ(model.item(2, 1)->text(), QStringLiteral("Region"));
    EXPECT_EQ(model.item(2, 2)->text(), QStringLiteral("Sum of Sales"));
    EXPECT_EQ(model.item(3, 1)->text(), QStringLiteral("North"));
    EXPECT_EQ(model.item(4, 2)->data(Qt::DisplayRole), QVariant(80.0));
    EXPECT_EQ(model.rowCount(), 5);
    // With one-based positions row 0 does not exist, and it is refused instead of being moved to
    // the first row.
    EXPECT_THROW(model.insertDataFrame(frame, 0, 1), std::invalid_argument);
}

TEST_F(TableViewTest, PivotLabelsFollowTheStartColumn)
{
    const std::vector<dev::PivotFieldLabels> rows = {{QStringLiteral("Region"), {QStringLiteral("North")}},
                                                     {QStringLiteral("City"), {QStringLiteral("Oslo")}}};
    const std::vector<dev::PivotFieldLabels> columns = {{QStringLiteral("Year"), {}}};
    const std::vector<QVariantList> data = {{12.5, QVariant()}};

    struct Case {
        int start_col;
        int expected_start;
    };
    // A start of 0 means behind the existing columns, here 5; a start of 3 is taken as given and
    // lands among them.
    for (const Case c : {Case{0, 5}, Case{3, 3}}) {
        QTableView other;
        dev::ExcelTableView pivot(&other);
        pivot.add_row_col();
        auto* items = qobject_cast<QStandardItemModel*>(pivot.model.data());
        items->setColumnCount(5);
        pivot.load_pivot_data_bak(rows, columns, data, c.start_col);
        const int s = c.expected_start;
        // The column field's name goes into the header, the row fields' names into row 0, one
        // column each. Values begin after the last row field, at s + 2, and a null value is shown
        // as None.
        EXPECT_EQ(items->horizontalHeaderItem(s)->text(), QStringLiteral("Year"));
        EXPECT_EQ(items->item(0, s)->text(), QStringLiteral("Region"));
        EXPECT_EQ(items->item(0, s + 1)->text(), QStringLiteral("City"));
        EXPECT_EQ(items->item(1, s)->text(), QStringLiteral("North"));
        EXPECT_EQ(items->item(2, s)->text(), QStringLiteral("North Sum"));
        EXPECT_EQ(items->item(1, s + 1)->text(), QStringLiteral("Oslo"));
        EXPECT_EQ(items->item(2, s + 1), nullptr) << "the last row field has no Sum labels";
        EXPECT_EQ(items->item(1, s + 2)->text(), QStringLiteral("12.5"));
        EXPECT_EQ(items->item(1, s + 3)->text(), QStringLiteral("None"));
    }
}

TEST_F(TableViewTest, EditsOfTheFrameReachTheFrameAndPrint)
{
    auto frame = std::make_shared<DataFrame>();
    frame->columns = {QStringLiteral("Region")};
    frame->index = {0};
    frame->cells = {{QStringLiteral("North")}};
    // The file does not exist; the frame passed with it supplies the data.
    view->load_excel(QStringLiteral("/nonexistent/out.xlsx"), frame);
    ::testing::internal::CaptureStdout();
    view->model->setData(view->model->index(0, 0), QStringLiteral("West"), Qt::EditRole);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "data changed\n");
    // The model shares the frame with the test, so the edit shows here without any saving step.
    EXPECT_EQ(frame->cells[0][0].toString(), QStringLiteral("West"));
    // The frame model has no items to load into.
    EXPECT_THROW(view->add_row_col(), std::logic_error);
}

TEST_F(TableViewTest, ViewsLeaveTheInstanceListWhenTheyGo)
{
    EXPECT_EQ(dev::ExcelTableView::get_instance(), view.get());
    {
        QTableView second_table;
        dev::ExcelTableView second(&second_table);
        // The first view stays the current one while a later view comes and goes.
        EXPECT_EQ(dev::ExcelTableView::get_instance(), view.get());
    }
    view.reset();
    // Null also proves that the second view removed itself; an entry left behind would be returned
    // here.
    EXPECT_EQ(dev::ExcelTableView::get_instance(), nullptr);
}

TEST_F(TableViewTest, HeadersSkipColumnsWithoutAHeaderItem)
{
    view->add_row_col();
    auto* items = qobject_cast<QStandardItemModel*>(view->model.data());
    items->setColumnCount(3);
    // The model takes ownership of header items, so they are not deleted here.
    items->setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("A")));
    items->setHorizontalHeaderItem(2, new QStandardItem(QStringLiteral("C")));
    // Column 1 is left out without a gap, so a position in this list is not a column index: C is
    // at 1 but belongs to column 2.
    EXPECT_EQ(view->get_existing_headers(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
}

} // namespace
} // namespace orv::test
