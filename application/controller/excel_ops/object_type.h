// The kinds of Excel objects a selection can be, and the mapping from
// Excel's type names to them.
#pragma once

#include <QSet>
#include <QString>

#include <map>
#include <optional>

namespace orv
{

class ObjectType
{
  public:
    ObjectType();

    const QString chart = QStringLiteral("chart");
    const QString pivot_table = QStringLiteral("pivot_table");
    const QString pivot_chart = QStringLiteral("pivot_chart");
    const QString shape = QStringLiteral("shape");
    // Kind -> the Excel type names of that kind, chart parts first.
    std::vector<std::pair<QString, QSet<QString>>> components;

    // "range", a lower-case name for the plain kinds, "chart" or "shape" for
    // members of those sets, nothing (with a warning) otherwise; exact case.
    std::optional<QString> get_obj_type(const QString& obj_type) const;
};

} // namespace orv
