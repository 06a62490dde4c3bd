#include "platform/excel/format_ranges.h"

#include "platform/excel/address.h"
#include "platform/excel/ooxml/cell_scan.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <com/sun/star/xml/AttributeData.hpp>

namespace xl::detail
{

Reference<css::sheet::XSpreadsheet> sheetNamed(const BookState& book, const QString& name)
{
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    if (!sheets->hasByName(toOU(name)))
        return {};
    return Reference<css::sheet::XSpreadsheet>(sheets->getByName(toOU(name)), UNO_QUERY_THROW);
}

bool isProtected(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    return Reference<css::util::XProtectable>(sheet, UNO_QUERY_THROW)->isProtected();
}

void forEachFormat(const Reference<css::sheet::XSpreadsheet>& sheet,
                   const std::function<void(const Reference<css::sheet::XSheetCellRanges>& cells)>& visit)
{
    const Reference<css::container::XIndexAccess> formats(
        Reference<css::sheet::XUniqueCellFormatRangesSupplier>(sheet, UNO_QUERY_THROW)
            ->getUniqueCellFormatRanges(),
        UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < formats->getCount(); ++i)
        visit(Reference<css::sheet::XSheetCellRanges>(formats->getByIndex(i), UNO_QUERY_THROW));
}

std::vector<css::table::CellRangeAddress>
rangesOfFormats(const Reference<css::sheet::XSpreadsheet>& sheet,
                const std::function<bool(const Reference<css::beans::XPropertySet>&)>& marked)
{
    std::vector<css::table::CellRangeAddress> found;
    forEachFormat(sheet, [&](const Reference<css::sheet::XSheetCellRanges>& cells) {
        if (marked(Reference<css::beans::XPropertySet>(cells, UNO_QUERY_THROW))) {
            const auto ranges = cells->getRangeAddresses();
            found.insert(found.end(), ranges.begin(), ranges.end());
        }
    });
    return found;
}

void markCells(const Reference<css::sheet::XSpreadsheet>& sheet, int top, int bottom, int first, int last,
               const char* name, const QString& value)
{
    const Reference<css::beans::XPropertySet> cells(sheet->getCellRangeByPosition(first, top, last, bottom),
                                                    UNO_QUERY_THROW);
    const Reference<css::container::XNameContainer> attributes(
        cells->getPropertyValue(OUString("UserDefinedAttributes")), UNO_QUERY_THROW);
    css::xml::AttributeData data;
    data.Type = "CDATA";
    data.Value = toOU(value);
    const OUString attribute = OUString::createFromAscii(name);
    if (attributes->hasByName(attribute))
        attributes->replaceByName(attribute, Any(data));
    else
        attributes->insertByName(attribute, Any(data));
    cells->setPropertyValue(OUString("UserDefinedAttributes"), Any(attributes));
}

std::optional<QString> markOf(const Reference<css::beans::XPropertySet>& format, const char* name)
{
    const Reference<css::container::XNameContainer> attributes(
        format->getPropertyValue(OUString("UserDefinedAttributes")), UNO_QUERY);
    const OUString attribute = OUString::createFromAscii(name);
    if (!attributes.is() || !attributes->hasByName(attribute))
        return std::nullopt;
    css::xml::AttributeData data;
    attributes->getByName(attribute) >>= data;
    return toQ(data.Value);
}

QString placeOf(int row, int column)
{
    return columnLetters(column + 1) + QString::number(row + 1);
}

QList<std::pair<int, int>> placesOf(const QString& list)
{
    QList<std::pair<int, int>> places;
    for (const QString& place : list.split(u' ', Qt::SkipEmptyParts)) {
        int column = 0, row = 0;
        const QByteArray text = place.toLatin1();
        if (ooxml::parseCellReference(std::string_view(text.constData(), size_t(text.size())), column, row))
            places.append({row, column});
    }
    return places;
}

bool covers(const std::vector<css::table::CellRangeAddress>& ranges, int row, int column)
{
    for (const auto& r : ranges)
        if (row >= r.StartRow && row <= r.EndRow && column >= r.StartColumn && column <= r.EndColumn)
            return true;
    return false;
}

} // namespace xl::detail
