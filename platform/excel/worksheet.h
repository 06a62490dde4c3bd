// Excel's Worksheet: name (Excel's naming rules enforced), visibility,
// activation, deletion, copies across workbooks and its ranges and objects.
#pragma once

#include "platform/excel/types.h"

#include <QString>

#include <memory>
#include <optional>

namespace xl
{

namespace detail
{
struct SheetState;
struct Access;
}

class Range;
class Workbook;
class ChartObjects;
class ListObjects;

class Worksheet
{
  public:
    QString name() const;
    void setName(const QString& name); // ExcelError for a name Excel refuses
    int index() const;                 // 1-based position among all sheets
    Workbook parent() const;

    int visible() const; // XlSheetVisibility
    void setVisible(int visibility);
    void activate();
    // Worksheet.Delete; ExcelError when it is the last visible sheet.
    void remove();
    // Worksheet.Copy Before:= / After:=, also into another workbook; the copy
    // gets the sheet's name, or "<name> (2)" when the target has that name.
    Worksheet copy(const std::optional<Worksheet>& before,
                   const std::optional<Worksheet>& after = std::nullopt) const;

    // Worksheet.Move After:= within the workbook; ExcelError for another workbook's sheet.
    void moveAfter(const Worksheet& other);

    // The block from A1 to the last used cell's row and column; A1 on an empty sheet.
    Range usedRange() const;
    Range range(const QString& address) const;
    Range range(const Range& first, const Range& last) const;
    Range cells(int row, int column) const;
    Range columns(int column) const; // the whole column
    Range rows(int row) const;       // the whole row
    int maxRows() const;
    int maxColumns() const;

    ChartObjects chartObjects() const;
    ListObjects listObjects() const;

    // Gives the validations and conditional formats of this sheet the
    // formulas of the same cells' on `copy` (of another workbook), read by the
    // sheets' names.
    void takeRuleFormulasFrom(const Worksheet& copy) const;

    // Whether the two sheets' cells look alike, of one workbook or two (an
    // undo copy): each block of one format the same, the same cells hidden,
    // the same widths of the columns in use and as many conditional formats.
    bool looksAs(const Worksheet& other) const;

    bool operator==(const Worksheet& other) const;

  private:
    friend class Workbook;
    friend class Worksheets;
    friend class ChartObject;
    friend class Range;
    friend class ChartObjects;
    friend class ListObjects;
    friend struct detail::Access;
    explicit Worksheet(std::shared_ptr<detail::SheetState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::SheetState> state_;
};

} // namespace xl
