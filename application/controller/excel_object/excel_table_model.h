// A Qt table model over a plain table (the developer table view's data frame):
// column labels, row labels and cells addressed by position, with one picture
// per cell. The model edits the table it was given.
#pragma once

#include <QAbstractTableModel>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QVariant>

#include <memory>
#include <vector>

namespace orv
{

// A table addressed by position; an invalid QVariant (or a NaN double) is a missing value.
struct DataFrame {
    QVariantList columns;                     // column labels
    QVariantList index;                       // row labels
    std::vector<std::vector<QVariant>> cells; // rows of cells
};

class ExcelTableModel : public QAbstractTableModel
{
    Q_OBJECT
  public:
    explicit ExcelTableModel(std::shared_ptr<DataFrame> data, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setImage(int row, int col, const QPixmap& pixmap);
    bool insertRow(int row, const QModelIndex& parent = QModelIndex());
    bool insertColumn(int col, const QModelIndex& parent = QModelIndex());

    const DataFrame& frame() const { return *_data; }

  private:
    std::shared_ptr<DataFrame> _data;
    QMap<QPair<int, int>, QPixmap> _images;
};

} // namespace orv
