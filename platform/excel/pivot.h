// Excel's pivot tables over the engine's data pilots: PivotTables of a
// worksheet, PivotTable (SourceData, TableRange1/2, the field collections,
// CacheIndex, RefreshDate), PivotFields with their Orientation, and
// Worksheet.PivotTableWizard for a database source.
#pragma once

#include "platform/excel/range.h"
#include "platform/excel/worksheet.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace xl
{

namespace detail
{
struct SheetState;
}

enum XlPivotFieldOrientation {
    xlHidden = 0,
    xlRowField = 1,
    xlColumnField = 2,
    xlPageField = 3,
    xlDataField = 4,
};

enum XlPivotTableSourceType {
    xlDatabase = 1,
};

class PivotTable;

class PivotField
{
  public:
    // A data field reads as Excel names it ("Sum of Sales"), by its caption;
    // other fields by their source column's name, whatever header they show.
    QString name() const;
    // xlDataField for a data field, which xlHidden takes out of the table.
    int orientation() const;
    void setOrientation(int orientation);

  private:
    friend class PivotTable;
    PivotField(std::shared_ptr<detail::SheetState> sheet, const QString& table, const QString& field,
               bool data)
        : sheet_(std::move(sheet)), table_(table), field_(field), data_(data)
    {
    }
    std::shared_ptr<detail::SheetState> sheet_;
    QString table_;
    QString field_; // a data field's caption, or the source column's name
    bool data_;
};

class PivotTable
{
  public:
    QString name() const { return name_; }
    // PivotTable.SourceData: the source as Excel gives it, "Sheet1!R1C1:R20C4".
    QString sourceData() const;
    Range tableRange1() const; // without the page fields
    Range tableRange2() const; // with them
    std::vector<PivotField> rowFields() const;
    std::vector<PivotField> columnFields() const;
    std::vector<PivotField> dataFields() const;
    std::vector<PivotField> pageFields() const;
    // PivotTable.PivotFields(name): a field of the source by its column's
    // caption, or a data field by its own; ExcelError when there is none.
    PivotField pivotFields(const QString& name) const;
    int cacheIndex() const;
    QDateTime refreshDate() const;

  private:
    friend class PivotTables;
    friend PivotTable pivotTableWizard(const Worksheet&, const Range&, const Range&, const QString&);
    PivotTable(std::shared_ptr<detail::SheetState> sheet, const QString& name)
        : sheet_(std::move(sheet)), name_(name)
    {
    }
    std::vector<PivotField> fieldsOf(int orientation) const;
    void inShownOrder(std::vector<PivotField>& fields) const;
    std::shared_ptr<detail::SheetState> sheet_;
    QString name_;
};

class PivotTables
{
  public:
    int count() const;
    PivotTable item(int index) const; // 1-based
    PivotTable item(const QString& name) const;
    std::vector<PivotTable> all() const;

  private:
    friend PivotTables pivotTables(const Worksheet& sheet);
    explicit PivotTables(std::shared_ptr<detail::SheetState> sheet) : sheet_(std::move(sheet)) {}
    std::shared_ptr<detail::SheetState> sheet_;
};

// Worksheet.PivotTables().
PivotTables pivotTables(const Worksheet& sheet);
// Worksheet.PivotTableWizard(SourceType:=xlDatabase, SourceData, TableDestination,
// TableName): an empty pivot table of the source's columns; ExcelError when the
// source has no header row, the name is taken or the destination is refused.
PivotTable pivotTableWizard(const Worksheet& sheet, const Range& source, const Range& destination,
                            const QString& name);

} // namespace xl
