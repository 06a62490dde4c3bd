// Private: the pivot table parts of a package, by the sheet that shows them.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <vector>

namespace xl::detail
{

struct PivotPart {
    QString sheet;
    QString sheetPart;
    QString part;
};

inline std::vector<PivotPart> pivotParts(const ooxml::Package& package)
{
    std::vector<PivotPart> parts;
    for (const auto& [sheet, sheetPart] : package.sheets())
        for (const QString& target : package.relationships(sheetPart))
            if (target.startsWith(QLatin1String("xl/pivotTables/")))
                parts.push_back({sheet, sheetPart, target});
    return parts;
}

} // namespace xl::detail
