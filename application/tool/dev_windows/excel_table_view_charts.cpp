// ExcelTableView: chart pictures and pivot table data.
#include "tool/dev_windows/excel_table_view.h"

#include "app_config/environment.h"
#include "controller/excel_ops/excel_handler.h"
#include "tool/utility/python_json.h"

#include <QDir>
#include <QHeaderView>
#include <QUuid>

#include <algorithm>

namespace orv::dev
{

namespace
{

// The chart picture goes to whichever model the view shows: both keep one
// picture per cell and grow by whole rows and columns.
template <typename Model>
void place_picture(Model& model, int row, int col, const QPixmap& pixmap, int row_span, int col_span)
{
    // The caller's row and column count from 1, the model's from 0. A picture at row 3 spanning 4
    // rows covers model rows 2 to 5, and the loop grows the model to at least 7 rows, one past the
    // picture.
    model.setImage(row - 1, col - 1, pixmap);
    while (model.rowCount() < row + row_span)
        model.insertRow(model.rowCount());
    while (model.columnCount() < col + col_span)
        model.insertColumn(model.columnCount());
}

} // namespace

void ExcelTableView::load_chart(ExcelHandler& excel_handler, const std::optional<xl::ChartObject>& chart)
{
    // A new UUID per call gives each chart its own picture file. The pixmap is read back from this
    // path, so copy_chart has to run first.
    const QString file_path =
        QDir(TMP_FOLDER)
            .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
    const CellSpan corners = excel_handler.copy_chart(chart, file_path);
    const int top = corners.first.first;
    const int left = corners.first.second;
    const QPixmap picture(file_path);

    // Spans are worked out from the headers' default section sizes: a picture 250 pixels wide over
    // 100-pixel columns spans 250 / 100 = 2 columns. The lower bounds of 1 prevent a division by
    // zero and keep a span of one cell for a null or very small picture.
    const int column_width = std::max(1, table_view->horizontalHeader()->defaultSectionSize());
    const int row_height = std::max(1, table_view->verticalHeader()->defaultSectionSize());
    const int col_span = std::max(1, picture.width() / column_width);
    const int row_span = std::max(1, picture.height() / row_height);

    if (auto* frame_model = qobject_cast<ExcelTableModel*>(model.data()))
        place_picture(*frame_model, top, left, picture, row_span, col_span);
    else
        place_picture(item_model(), top, left, picture, row_span, col_span);
    // Follows the placing, because item_model() may have made the model only there.
    table_view->setModel(model);
    table_view->setSpan(top - 1, left - 1, row_span, col_span);
}

void ExcelTableView::load_pivot_data(const DataFrame& frame, const xl::Range& pivot_table_range)
{
    item_model().insertDataFrame(frame, pivot_table_range.row(), pivot_table_range.column());
}

void ExcelTableView::load_pivot_data_bak(const std::vector<PivotFieldLabels>& row_fields,
                                         const std::vector<PivotFieldLabels>& column_fields,
                                         const std::vector<QVariantList>& data_range_data, int start_col)
{
    WorkbookItemModel& items = item_model();
    // A start_col of 0 appends after the present columns. The count is read once, since the items
    // set below can widen the model.
    const int start = start_col == 0 ? items.columnCount() : start_col;
    const auto text = [](const QString& value) { return new QStandardItem(value); };

    for (size_t j = 0; j < column_fields.size(); ++j)
        items.setHorizontalHeaderItem(start + static_cast<int>(j), text(column_fields[j].name));
    for (size_t r = 0; r < row_fields.size(); ++r)
        items.setItem(0, start + static_cast<int>(r), text(row_fields[r].name));

    const int n = static_cast<int>(row_fields.size());
    // With items A and B, a field that is not the last fills rows 1 to 4 with A, A Sum, B, B Sum;
    // the last field's items take consecutive rows.
    for (int i = 0; i < n; ++i) {
        const bool with_sums = i + 1 < n;
        int row = 1;
        for (const QString& item : row_fields[static_cast<size_t>(i)].items) {
            items.setItem(row++, start + i, text(item));
            if (with_sums)
                items.setItem(row++, start + i, text(item + QStringLiteral(" Sum")));
        }
    }
    for (size_t d = 0; d < data_range_data.size(); ++d)
        for (int k = 0; k < data_range_data[d].size(); ++k)
            items.setItem(1 + static_cast<int>(d), start + n + k,
                          text(QString::fromStdString(py_str(data_range_data[d][k]))));
}

} // namespace orv::dev
