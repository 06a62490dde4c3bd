#include "platform/excel/pivot_table_load.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/pivot_parts.h"
#include "platform/excel/pivot_data_row.h"
#include "platform/excel/pivot_repair.h"

#include <QXmlStreamReader>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/DataPilotOutputRangeType.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>

#include <vector>

namespace xl::detail
{

namespace
{

// Whether the row holds nothing over the columns, not even a format, which the
// table's cells would take the place of.
bool rowFree(const Reference<css::sheet::XSpreadsheet>& sheet, sal_Int32 row, sal_Int32 first, sal_Int32 last)
{
    using namespace css::sheet::CellFlags;
    Reference<css::sheet::XCellRangesQuery> query(sheet->getCellRangeByPosition(first, row, last, row),
                                                  UNO_QUERY_THROW);
    return query->queryContentCells(VALUE | DATETIME | STRING | ANNOTATION | FORMULA | HARDATTR | STYLES)
               ->getCount() == 0;
}

} // namespace

void dataRowsIntoFreeRowsAbove(const BookState& book)
{
    Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 s = 0; s < sheets->getCount(); ++s) {
        Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(s), UNO_QUERY_THROW);
        Reference<css::sheet::XDataPilotTablesSupplier> supplier(sheet, UNO_QUERY_THROW);
        Reference<css::container::XIndexAccess> tables(supplier->getDataPilotTables(), UNO_QUERY_THROW);
        // Moving a table may reorder the sheet's list: the tables are taken first.
        std::vector<Reference<css::sheet::XDataPilotTable2>> found;
        for (sal_Int32 t = 0; t < tables->getCount(); ++t)
            found.emplace_back(tables->getByIndex(t), UNO_QUERY_THROW);
        for (const auto& table : found) {
            if (!hasDataRow(table) || Reference<css::sheet::XDataPilotDescriptor>(table, UNO_QUERY_THROW)
                                              ->getPageFields()
                                              ->getCount() > 0)
                continue;
            auto area = table->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::WHOLE);
            if (area.StartRow == 0 || !rowFree(sheet, area.StartRow - 1, area.StartColumn, area.EndColumn))
                continue;
            Reference<css::sheet::XCellRangeMovement>(sheet, UNO_QUERY_THROW)
                ->moveRange(css::table::CellAddress(area.Sheet, area.StartColumn, area.StartRow - 1), area);
            const QString name = toQ(Reference<css::container::XNamed>(sheet, UNO_QUERY_THROW)->getName()) +
                                 QLatin1Char(':') +
                                 toQ(Reference<css::container::XNamed>(table, UNO_QUERY_THROW)->getName());
            setOwnProperty(book.model, QString::fromLatin1(dataRowPropertyPrefix) + name,
                           QStringLiteral("%1,%2").arg(area.StartRow - 1).arg(area.StartColumn));
        }
    }
}

QStringList pivotTablesLeftOut(const BookState& book, const QString& path)
{
    QStringList missing;
    const auto package = ooxml::Package::open(path);
    if (!package)
        return missing;
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (const auto& part : pivotParts(*package)) {
        QXmlStreamReader xml(package->part(part.part).value_or(QByteArray()));
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        }
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        if (name.isEmpty())
            continue;
        bool kept = false;
        if (sheets->hasByName(toOU(part.sheet))) {
            Reference<css::sheet::XDataPilotTablesSupplier> supplier(sheets->getByName(toOU(part.sheet)),
                                                                     UNO_QUERY_THROW);
            kept = Reference<css::container::XNameAccess>(supplier->getDataPilotTables(), UNO_QUERY_THROW)
                       ->hasByName(toOU(name));
        }
        if (!kept)
            missing << part.sheet + QLatin1Char('!') + name;
    }
    return missing;
}

} // namespace xl::detail
