#include "platform/excel/pivot_edits.h"

#include "platform/excel/pivot_parts.h"

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

namespace xl::detail
{

bool editPivotParts(const BookState& book, ooxml::Package& package, const PivotEdit& edit)
{
    const auto parts = pivotParts(package);
    if (parts.empty())
        return false; // nothing to ask the engine
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    bool changed = false;
    for (const auto& part : parts) {
        const QString xml = QString::fromUtf8(package.part(part.part).value_or(QByteArray()));
        const OUString name = toOU(pivotTableName(xml));
        if (name.isEmpty() || !sheets->hasByName(toOU(part.sheet)))
            continue;
        Reference<css::sheet::XDataPilotTablesSupplier> supplier(sheets->getByName(toOU(part.sheet)),
                                                                 UNO_QUERY_THROW);
        const Reference<css::container::XNameAccess> tables(supplier->getDataPilotTables(), UNO_QUERY_THROW);
        if (!tables->hasByName(name))
            continue;
        const QString written =
            edit(xml, part.sheet,
                 Reference<css::sheet::XDataPilotDescriptor>(tables->getByName(name), UNO_QUERY_THROW));
        if (written != xml) {
            package.replace(part.part, written.toUtf8());
            changed = true;
        }
    }
    return changed;
}

} // namespace xl::detail
