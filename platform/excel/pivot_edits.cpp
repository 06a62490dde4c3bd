#include "platform/excel/pivot_edits.h"

#include "platform/excel/pivot_parts.h"

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

namespace xl::detail
{

Reference<css::sheet::XDataPilotDescriptor> openPivotTable(const BookState& book, const QString& sheet,
                                                           const QString& table)
{
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    if (table.isEmpty() || !sheets->hasByName(toOU(sheet)))
        return {};
    Reference<css::sheet::XDataPilotTablesSupplier> supplier(sheets->getByName(toOU(sheet)), UNO_QUERY_THROW);
    const Reference<css::container::XNameAccess> tables(supplier->getDataPilotTables(), UNO_QUERY_THROW);
    if (!tables->hasByName(toOU(table)))
        return {};
    return Reference<css::sheet::XDataPilotDescriptor>(tables->getByName(toOU(table)), UNO_QUERY_THROW);
}

bool editPivotParts(const BookState& book, ooxml::Package& package, const PivotEdit& edit)
{
    const auto parts = pivotParts(package);
    if (parts.empty())
        return false; // nothing to ask the engine
    bool changed = false;
    for (const auto& part : parts) {
        const QString xml = QString::fromUtf8(package.part(part.part).value_or(QByteArray()));
        const auto table = openPivotTable(book, part.sheet, pivotTableName(xml));
        if (!table.is())
            continue;
        const QString written = edit(xml, part.sheet, table);
        if (written != xml) {
            package.replace(part.part, written.toUtf8());
            changed = true;
        }
    }
    return changed;
}

} // namespace xl::detail
