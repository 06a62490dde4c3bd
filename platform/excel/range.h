// Excel's Range: a block of one worksheet. Values follow Excel's conventions
// (numbers as doubles, date/time-formatted cells as QDateTime, empty cells as
// an invalid QVariant, error cells as CellError) and move in whole blocks.
#pragma once

#include "platform/excel/address.h"
#include "platform/excel/types.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace xl
{

namespace detail
{
struct SheetState;
struct Access;
} // namespace detail

class Worksheet;

// An array formula (Excel's FormulaArray, entered with Ctrl+Shift+Enter) and
// the block it is entered over.
struct ArrayFormula {
    CellBlock block;
    QString formula; // in Excel's grammar
    bool operator==(const ArrayFormula&) const = default;
};

class Range
{
  public:
    Worksheet worksheet() const;
    CellBlock block() const { return block_; }
    QString address(bool absolute = true) const;
    int row() const { return block_.firstRow; }
    int column() const { return block_.firstColumn; }
    int rowsCount() const { return block_.rows(); }
    int columnsCount() const { return block_.columns(); }

    // Excel's Range.Value: one cell reads as a value, a single row or column
    // as a list, a block as a list of row lists.
    QVariant value() const;
    // The block as rows, always two-dimensional.
    Rows values() const;
    // Excel's Range.Formula over the block: each formula cell's formula text,
    // an empty text for every other cell; rows and columns as in values().
    // With `arrays`, also the array formulas among its cells, each with its
    // whole block.
    std::vector<std::vector<QString>> formulas(std::vector<ArrayFormula>* arrays = nullptr) const;
    // Excel's Range.FormulaArray = formula: one array formula over the block.
    void setFormulaArray(const QString& formula) const;
    // Writes one value into every cell, or a block from rows (a QVariantList of
    // QVariantLists, or one list for a single row). Shorter rows leave the
    // remaining cells empty.
    void setValue(const QVariant& value);
    void setValues(const Rows& rows);
    void clearContents();
    void select();

    Range cells(int row, int column) const; // relative to this range, 1-based
    Range resize(int rows, int columns) const;
    Range entireColumn() const;
    Range entireRow() const;

    // Positions and sizes in points.
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    // ColumnWidth in characters of the standard font, RowHeight in points.
    double columnWidth() const;
    void setColumnWidth(double characters);
    double rowHeight() const;
    void setRowHeight(double points);

    bool mergeCells() const; // true when the whole range is one merged area
    void setMergeCells(bool merge);
    Range mergeArea() const; // the merged area holding the first cell
    // Every merged area with a cell in the range, whole, each once; found by
    // blocks of equal cell format rather than by asking cell by cell.
    std::vector<CellBlock> mergedAreas() const;

    // Range.CopyPicture / Range.Copy: the block's picture on the system clipboard.
    void copyPicture() const;
    // The block's picture as the engine renders it.
    QImage picture() const;

    bool operator==(const Range& other) const;

  private:
    friend class Worksheet;
    friend struct detail::Access;
    Range(std::shared_ptr<detail::SheetState> sheet, const CellBlock& block)
        : sheet_(std::move(sheet)), block_(block)
    {
    }
    std::shared_ptr<detail::SheetState> sheet_;
    CellBlock block_;
};

} // namespace xl
