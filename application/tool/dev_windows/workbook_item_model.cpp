/*
 * Fills a standard item model with pictures and data frames. Frame values pass through make_cell,
 * which decides how a missing value looks, while pictures are added to whatever item a cell
 * already has.
 */
#include "tool/dev_windows/workbook_item_model.h"

#include <cmath>
#include <stdexcept>

namespace orv::dev
{

QStandardItem* make_cell(const QVariant& value)
{
    auto* item = new QStandardItem;
    const bool missing = !value.isValid() || value.isNull() ||
                         (value.metaType().id() == QMetaType::Double && std::isnan(value.toDouble()));
    if (missing)
        item->setText(QString());
    else
        item->setData(value, Qt::DisplayRole);
    return item;
}

void WorkbookItemModel::setImage(int row, int col, const QPixmap& pixmap)
{
    QStandardItem* cell = item(row, col);
    if (!cell) {
        cell = new QStandardItem;
        setItem(row, col, cell);
    }
    // Stored under its own role, so the cell's text stays beside the picture.
    cell->setData(pixmap, Qt::DecorationRole);
}

void WorkbookItemModel::insertDataFrame(const DataFrame& frame, int row, int column)
{
    if (row < 1 || column < 1)
        throw std::invalid_argument("A sheet position starts at row 1, column 1");
    // For row 3, column 2 the labels start at model cell (2, 1) and the data at (3, 1). setItem
    // replaces the old item, including a picture it carried.
    const int top = row - 1;
    const int left = column - 1;
    for (int c = 0; c < frame.columns.size(); ++c)
        setItem(top, left + c, make_cell(frame.columns[c]));
    for (size_t r = 0; r < frame.cells.size(); ++r)
        for (size_t c = 0; c < frame.cells[r].size(); ++c)
            setItem(top + 1 + static_cast<int>(r), left + static_cast<int>(c), make_cell(frame.cells[r][c]));
}

} // namespace orv::dev
