#include "platform/excel/pivot_captions.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/DataPilotOutputRangeType.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XDataPilotTable2.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>

#include <algorithm>
#include <vector>

namespace xl::detail
{

namespace
{

// The fields of `fields` (one axis) that stand for the source's columns: the
// engine's "Data" field, which places the data fields, is none.
std::vector<Reference<css::container::XNamed>>
sourceFieldsOf(const Reference<css::sheet::XDataPilotDescriptor>& pivot,
               const Reference<css::container::XIndexAccess>& fields)
{
    const OUString layout = dataLayoutName(pivot);
    std::vector<Reference<css::container::XNamed>> found;
    for (sal_Int32 i = 0; i < fields->getCount(); ++i) {
        Reference<css::container::XNamed> field(fields->getByIndex(i), UNO_QUERY_THROW);
        if (field->getName() != layout)
            found.push_back(field);
    }
    return found;
}

// One field on the axis shows the caption; of several, one that showed it
// takes its column's name back.
void nameAxis(const BookState& book, const Reference<css::sheet::XDataPilotDescriptor>& pivot,
              const Reference<css::container::XIndexAccess>& fields, const QString& caption)
{
    const auto own = sourceFieldsOf(pivot, fields);
    const OUString header = toOU(caption);
    if (own.size() == 1 && own.front()->getName() != header)
        own.front()->setName(header);
    if (own.size() < 2)
        return;
    const auto source = pivot->getSourceRange();
    const Reference<css::container::XIndexAccess> all(pivot->getDataPilotFields(), UNO_QUERY_THROW);
    for (const auto& field : own)
        if (field->getName() == header)
            for (sal_Int32 i = 0; i <= source.EndColumn - source.StartColumn && i < all->getCount(); ++i)
                if (Reference<css::container::XNamed>(all->getByIndex(i), UNO_QUERY_THROW)->getName() ==
                    header)
                    field->setName(toOU(sourceColumnName(book, source, i)));
}

} // namespace

QString sourceColumnName(const BookState& book, const css::table::CellRangeAddress& source, sal_Int32 column)
{
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    const Reference<css::table::XCellRange> cells(sheets->getByIndex(source.Sheet), UNO_QUERY_THROW);
    const Reference<css::text::XText> text(
        cells->getCellByPosition(source.StartColumn + column, source.StartRow), UNO_QUERY_THROW);
    return toQ(text->getString());
}

QStringList sourceColumnNames(const BookState& book, const Reference<css::sheet::XDataPilotDescriptor>& pivot)
{
    const auto source = pivot->getSourceRange();
    QStringList names;
    for (sal_Int32 c = 0; c <= source.EndColumn - source.StartColumn; ++c)
        names << sourceColumnName(book, source, c);
    return names;
}

OUString dataLayoutName(const Reference<css::sheet::XDataPilotDescriptor>& pivot)
{
    const auto source = pivot->getSourceRange();
    const sal_Int32 columns = source.EndColumn - source.StartColumn + 1;
    const Reference<css::container::XIndexAccess> all(pivot->getDataPilotFields(), UNO_QUERY_THROW);
    if (all->getCount() <= columns)
        return {};
    return Reference<css::container::XNamed>(all->getByIndex(columns), UNO_QUERY_THROW)->getName();
}

void nameItemsAsExcel(const Reference<css::sheet::XSpreadsheet>& sheet,
                      const Reference<css::sheet::XDataPilotDescriptor>& pivot)
{
    const Reference<css::sheet::XDataPilotTable2> laidOut(pivot, UNO_QUERY);
    if (!laidOut.is())
        return;
    const auto whole = laidOut->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::WHOLE);
    const auto table = laidOut->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::TABLE);
    const auto result = laidOut->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::RESULT);
    const Reference<css::sheet::XCellRangeData> cells(
        sheet->getCellRangeByPosition(whole.StartColumn, whole.StartRow, whole.EndColumn, whole.EndRow),
        UNO_QUERY_THROW);
    const auto rows = cells->getDataArray();
    for (sal_Int32 r = 0; r < rows.getLength(); ++r)
        for (sal_Int32 c = 0; c < rows[r].getLength(); ++c) {
            const sal_Int32 row = whole.StartRow + r;
            const sal_Int32 column = whole.StartColumn + c;
            const bool page = row < table.StartRow;
            const bool label = !page && (row < result.StartRow || column < result.StartColumn);
            OUString text;
            if (!(rows[r][c] >>= text))
                continue;
            OUString excels;
            if (label && text == "(empty)")
                excels = "(blank)";
            else if (page && text == "- all -")
                excels = "(All)";
            else if (page && text == "- multiple -")
                excels = "(Multiple Items)";
            if (!excels.isEmpty())
                Reference<css::text::XText>(sheet->getCellByPosition(column, row), UNO_QUERY_THROW)
                    ->setString(excels);
        }
}

void nameGrandTotal(const Reference<css::sheet::XDataPilotDescriptor>& pivot, const QString& caption)
{
    const Reference<css::beans::XPropertySet> props(pivot, UNO_QUERY_THROW);
    OUString current;
    props->getPropertyValue("GrandTotalName") >>= current;
    if (current.isEmpty())
        props->setPropertyValue("GrandTotalName", Any(toOU(caption)));
}

void nameHeaders(const BookState& book, const Reference<css::sheet::XDataPilotDescriptor>& pivot,
                 const QString& rowHeader, const QString& columnHeader)
{
    nameAxis(book, pivot, pivot->getRowFields(), rowHeader);
    nameAxis(book, pivot, pivot->getColumnFields(), columnHeader);
}

} // namespace xl::detail
