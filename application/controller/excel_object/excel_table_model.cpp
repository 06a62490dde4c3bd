/*
 * Serves a shared DataFrame to Qt views and writes edits straight back into it, so whoever else
 * holds the same frame sees them. Reads turn cells into text, while pictures live beside the frame
 * in _images, keyed by row and column. Each change is announced with the signals or begin/end
 * calls that attached views rely on to stay in step.
 */
#include "controller/excel_object/excel_table_model.h"

#include "tool/utility/python_json.h"

#include <cmath>

namespace orv
{

namespace
{

bool isMissing(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    return value.metaType().id() == QMetaType::Double && std::isnan(value.toDouble());
}

} // namespace

ExcelTableModel::ExcelTableModel(std::shared_ptr<DataFrame> data, QObject* parent)
    : QAbstractTableModel(parent), _data(std::move(data))
{
}

int ExcelTableModel::rowCount(const QModelIndex&) const
{
    return static_cast<int>(_data->cells.size());
}

int ExcelTableModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(_data->columns.size());
}

QVariant ExcelTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // at() throws std::out_of_range for an invalid index: row -1 becomes a huge size_t instead
        // of reading outside the table.
        const QVariant& value =
            _data->cells.at(static_cast<size_t>(index.row())).at(static_cast<size_t>(index.column()));
        return isMissing(value) ? QString() : QString::fromStdString(py_str(value));
    }
    if (role == Qt::DecorationRole) {
        const auto found = _images.find({index.row(), index.column()});
        return found == _images.end() ? QVariant() : QVariant(*found);
    }
    return {};
}

bool ExcelTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    // The value keeps the type it arrives in, so text typed over a number is stored as text.
    _data->cells.at(static_cast<size_t>(index.row())).at(static_cast<size_t>(index.column())) = value;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ExcelTableModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant ExcelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // With two row labels and three rows, section 2 has no label and the base class answers with
    // 3.
    const QVariantList& labels = orientation == Qt::Horizontal ? _data->columns : _data->index;
    // A frame may carry fewer labels than rows or columns: those count from 1.
    if (section < 0 || section >= labels.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(py_str(labels.at(section)));
}

void ExcelTableModel::setImage(int row, int col, const QPixmap& pixmap)
{
    // A second picture for the same cell replaces the first.
    _images.insert({row, col}, pixmap);
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at);
}

bool ExcelTableModel::insertRow(int row, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row);
    std::vector<QVariant> empty(static_cast<size_t>(_data->columns.size()), QString());
    _data->cells.insert(_data->cells.begin() + row, std::move(empty));
    // Existing row labels are dropped and the rows renumbered from 0, so after an insert into two
    // rows the labels are 0, 1, 2.
    _data->index.clear();
    for (int i = 0; i < static_cast<int>(_data->cells.size()); ++i)
        _data->index.append(i);
    endInsertRows();
    return true;
}

bool ExcelTableModel::insertColumn(int col, const QModelIndex& parent)
{
    // The label comes from the position alone, so inserting twice at 2 asks for "Column 2" both
    // times and the second call returns false.
    const QString label = QStringLiteral("Column %1").arg(col);
    beginInsertColumns(parent, col, col);
    // A second column of the same label is refused by the frame; keep the
    // notifications paired and leave the table unchanged then.
    const bool taken = _data->columns.contains(label);
    if (!taken) {
        _data->columns.insert(col, label);
        for (auto& row : _data->cells)
            row.insert(row.begin() + col, QString());
    }
    endInsertColumns();
    return !taken;
}

} // namespace orv
