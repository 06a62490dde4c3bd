// Excel's ListObjects: the tables (named database ranges) of a worksheet.
#pragma once

#include "platform/excel/range.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace xl
{

class ListObject
{
  public:
    QString name() const { return name_; }
    Range range() const { return range_; }
    // Nothing when the table has no header row.
    std::optional<Range> headerRowRange() const;
    // Nothing when the table has no data rows.
    std::optional<Range> dataBodyRange() const;
    bool showHeaders() const { return hasHeader_; }

  private:
    friend class ListObjects;
    friend class Worksheet;
    ListObject(const QString& name, const Range& range, bool hasHeader, bool hasTotals)
        : name_(name), range_(range), hasHeader_(hasHeader), hasTotals_(hasTotals)
    {
    }
    QString name_;
    Range range_;
    bool hasHeader_;
    bool hasTotals_;
};

class ListObjects
{
  public:
    int count() const { return static_cast<int>(items_.size()); }
    ListObject item(int index) const; // 1-based
    std::optional<ListObject> item(const QString& name) const;
    const std::vector<ListObject>& all() const { return items_; }

  private:
    friend class Worksheet;
    explicit ListObjects(std::vector<ListObject> items) : items_(std::move(items)) {}
    std::vector<ListObject> items_;
};

} // namespace xl
