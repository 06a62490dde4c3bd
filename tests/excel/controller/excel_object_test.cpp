/*
 * Checks four helpers and one item model that need no workbook. Colour conversion, the chart type
 * table, sheet name normalizing, the token limit and object type names are plain calls compared
 * with fixed results. The ExcelTableModel tests each build a new DataFrame through frame(), then
 * read it back through Qt roles, edit it or insert into it. Signal spies and model.frame() show
 * that the view side and the stored data change together.
 */
#include "controller/excel_object/excel_constants.h"
#include "controller/excel_object/excel_table_model.h"
#include "controller/excel_object/excel_tool.h"
#include "controller/excel_ops/object_type.h"

#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

namespace
{

using namespace orv;

TEST(ExcelTool, RgbColor)
{
    const ExcelTool tool;
    // The result puts red in the lowest byte and blue in the highest, so #0070C0 gives 112 * 256 +
    // 192 * 65536 = 12611584.
    EXPECT_EQ(tool.rgb_color(QStringLiteral("#FF0000")), 255);
    EXPECT_EQ(tool.rgb_color(QStringLiteral("#0000FF")), 16711680);
    EXPECT_EQ(tool.rgb_color(QStringLiteral("#0070C0")), 12611584);
    // The leading # is optional, and digits after the first six do not change the result.
    EXPECT_EQ(tool.rgb_color(QStringLiteral("0070C0")), 12611584);
    EXPECT_EQ(tool.rgb_color(QStringLiteral("#0070C0FF")), 12611584);
    // Too few digits and non-hexadecimal digits both throw; neither falls back to a default
    // colour.
    EXPECT_THROW(tool.rgb_color(QStringLiteral("#12")), std::invalid_argument);
    EXPECT_THROW(tool.rgb_color(QStringLiteral("#GG0000")), std::invalid_argument);
}

TEST(ExcelConstants, ChartTypes)
{
    EXPECT_EQ(ExcelConstants::CHART_TYPE().size(), 103u);
    EXPECT_EQ(ExcelConstants::get_chart_type_name(51), QStringLiteral("xlColumnClustered"));
    EXPECT_EQ(ExcelConstants::get_chart_type_name(999), QStringLiteral("Unknown"));
    // An unlisted code gives a placeholder pair and does not throw. Its text is compared
    // literally, so rewording it breaks this test.
    EXPECT_EQ(ExcelConstants::get_chart_type_dict(-4152),
              std::make_pair(QStringLiteral("xlCombo"), QStringLiteral("Custom Combination.")));
    EXPECT_EQ(ExcelConstants::get_chart_type_dict(0),
              std::make_pair(QStringLiteral("Unknown"), QStringLiteral("Unknow Chart Type")));
    EXPECT_EQ(ExcelConstants::chart_type_value(QStringLiteral("xlBarClustered")), 57);
}

TEST(NormalizeSheetName, LocalizedChartNames)
{
    // A localized word, a space and a number become "Chart" plus that number, and a trailing "
    // (2)" is dropped. Without the space, or with other text after the number, the name comes back
    // unchanged. The number may use non-ASCII digits, which are kept as written.
    const std::pair<const char*, const char*> cases[] = {
        {"图表 3", "Chart 3"}, {"グラフ 12", "Chart 12"},  {"图表 3 (2)", "Chart 3"}, {"图表3", "图表3"},
        {"Sheet1", "Sheet1"},  {"Chart 7 x", "Chart 7 x"}, {"图表 ٣", "Chart ٣"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(normalize_sheet_name(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(CheckTokenLimit, StrictlyBelow)
{
    // The figures fit a product compared strictly with the limit: 10 * 100 = 1000 is refused, 10 *
    // 99 = 990 passes. A zero first argument is refused, although a product of 0 would be below
    // the limit.
    EXPECT_FALSE(check_token_limit(10, 100, 1000));
    EXPECT_TRUE(check_token_limit(10, 99, 1000));
    EXPECT_FALSE(check_token_limit(0, 0, 1000)); // a failed estimate
    EXPECT_FALSE(check_token_limit(0, 100, 1000));
}

TEST(ObjectType, TypeNames)
{
    const ObjectType kinds;
    // Several names share one kind: chart parts such as Legend map to chart, and drawn figures
    // such as Oval map to shape.
    const std::pair<const char*, const char*> known[] = {
        {"Range", "range"},         {"PivotChart", "pivotchart"}, {"TextBox", "textbox"},
        {"Legend", "chart"},        {"PlotArea", "chart"},        {"Oval", "shape"},
        {"Star: 5 Point", "shape"}, {"WorkSheet", "worksheet"}};
    for (const auto& [in, out] : known)
        EXPECT_EQ(kinds.get_obj_type(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    // The lookup is case-sensitive: "Range" is known, while "range", itself a result above, gives
    // an empty optional.
    for (const char* unknown : {"ChartObject", "Nothing", "range"})
        EXPECT_FALSE(kinds.get_obj_type(QString::fromLatin1(unknown)).has_value()) << unknown;
}

// Returns a new frame on each call, so edits in one test never reach another. The index labels 5
// to 7 differ from the row positions, which lets header checks tell a label from a position. The
// cells mix NaN, zero, text, an invalid QVariant, a fraction and an empty string.
std::shared_ptr<DataFrame> frame()
{
    auto data = std::make_shared<DataFrame>();
    data->columns = {QStringLiteral("A"), QStringLiteral("B")};
    data->index = {5, 6, 7};
    data->cells = {{std::nan(""), 0}, {QStringLiteral("x"), QVariant()}, {1.5, QString()}};
    return data;
}

TEST(ExcelTableModel, ShowsAndEditsTheFrame)
{
    ExcelTableModel model(frame());
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 2);
    // NaN and the invalid QVariant both show as empty text, but a real zero must stay visible as
    // "0".
    EXPECT_EQ(model.data(model.index(0, 0)), QVariant(QString()));
    EXPECT_EQ(model.data(model.index(0, 1)), QVariant(QStringLiteral("0")));
    EXPECT_EQ(model.data(model.index(1, 1)), QVariant(QString()));
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole), QVariant(QStringLiteral("5")));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("B")));
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // The spy exists before the refused DisplayRole edit, so a count of one proves that only the
    // EditRole edit sent the signal.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(model.setData(model.index(0, 0), 3, Qt::DisplayRole));
    EXPECT_TRUE(model.setData(model.index(0, 0), 3, Qt::EditRole));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.frame().cells[0][0], QVariant(3));
    EXPECT_TRUE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // Values show their str text, as everywhere else in the program.
    EXPECT_EQ(model.data(model.index(2, 0)), QVariant(QStringLiteral("1.5")));
    // Whole doubles keep their ".0", and 1e15 is written out in digits without an exponent.
    model.setData(model.index(2, 0), 1e15, Qt::EditRole);
    EXPECT_EQ(model.data(model.index(2, 0)), QVariant(QStringLiteral("1000000000000000.0")));
    model.setData(model.index(2, 0), 2023.0, Qt::EditRole);
    EXPECT_EQ(model.data(model.index(2, 0)), QVariant(QStringLiteral("2023.0")));
}

TEST(ExcelTableModel, SectionsWithoutALabelCountFromOne)
{
    // One row label and no column labels remain. Row 0 still shows its label 5, while unlabelled
    // sections give position plus one as a number: row 2 gives 3 and column 1 gives 2.
    auto data = frame();
    data->index = {5};
    data->columns = {};
    ExcelTableModel model(data);
    EXPECT_EQ(model.headerData(0, Qt::Vertical), QVariant(QStringLiteral("5")));
    EXPECT_EQ(model.headerData(2, Qt::Vertical), QVariant(3));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant(2));
}

TEST(ExcelTableModel, InsertsRowsAndColumns)
{
    ExcelTableModel model(frame());
    // QPixmap needs a QGuiApplication, so the test program must have created one before this runs.
    QPixmap picture(2, 2);
    model.setImage(2, 1, picture);
    // Inserting a row renumbers the whole index from zero, so the labels 5, 6, 7 become 0 to 3.
    EXPECT_TRUE(model.insertRow(0));
    EXPECT_EQ(model.frame().index, (QVariantList{0, 1, 2, 3}));
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole), QVariant(QStringLiteral("0")));
    // A position equal to rowCount() is valid and appends, leaving blank cells in the new row.
    EXPECT_TRUE(model.insertRow(model.rowCount()));
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(4, 0)), QVariant(QString()));
    // The new column's name is built from its position, here "Column 1".
    EXPECT_TRUE(model.insertColumn(1));
    EXPECT_EQ(model.frame().columns,
              (QVariantList{QStringLiteral("A"), QStringLiteral("Column 1"), QStringLiteral("B")}));
    // Pictures stay at their (row, column) pair.
    EXPECT_FALSE(model.data(model.index(2, 1), Qt::DecorationRole).isNull());
    QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
    // Position 1 would again produce the name "Column 1", which is now taken, so the insert is
    // refused and three columns remain.
    EXPECT_FALSE(model.insertColumn(1));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.columnCount(), 3);
}

} // namespace
