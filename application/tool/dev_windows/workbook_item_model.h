// The item model of the developers' table view: Qt's standard item model with
// one picture per cell and a whole table placed at a sheet position. Cells
// follow the sheet's geometry: model row 0 and column 0 are row 1 and column A.
#pragma once

#include "controller/excel_object/excel_table_model.h"

#include <QPixmap>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariant>

namespace orv::dev
{

// A cell of the view: empty text for a missing value (invalid, null, NaN),
// otherwise the value itself as display data, so that Qt formats it by type.
QStandardItem* make_cell(const QVariant& value);

class WorkbookItemModel : public QStandardItemModel
{
    Q_OBJECT
  public:
    using QStandardItemModel::QStandardItemModel;

    // The picture shown in (row, col); the model grows to hold the cell.
    void setImage(int row, int col, const QPixmap& pixmap);
    // Puts the frame at sheet row `row`, column `column` (1-based): its column
    // labels on that row, its cells on the rows below; grows the model to fit.
    void insertDataFrame(const DataFrame& frame, int row, int column);
};

} // namespace orv::dev
