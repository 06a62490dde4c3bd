#include "platform/excel/column_widths.h"

#include "platform/excel/column_width_units.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/package.h"

#include <QRegularExpression>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>

#include <algorithm>

namespace xl::detail
{

namespace
{

Reference<css::table::XTableColumns> columnsOf(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    return Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getColumns();
}

void setWidth(const Reference<css::uno::XInterface>& columns, int twips)
{
    Reference<css::beans::XPropertySet>(columns, UNO_QUERY_THROW)
        ->setPropertyValue("Width", Any(sal_Int32(hundredthsOfTwips(twips))));
}

void keepSheetWidths(const Reference<css::sheet::XSpreadsheet>& sheet, const QByteArray& sheetXml)
{
    const SheetColumns columns = sheetColumnsOf(sheetXml);
    const auto all = columnsOf(sheet);
    setWidth(all, defaultPixels(columns.defaultWidth, columns.baseWidth) * kTwipsPerPixel);
    const sal_Int32 count = all->getCount();
    for (const ColumnSpan& span : columns.spans) {
        if (!span.width || *span.width <= 0 || *span.width > 256 || span.first < 1 ||
            span.first > span.last || span.first > count)
            continue;
        const auto range =
            sheet->getCellRangeByPosition(span.first - 1, 0, std::min(span.last, count) - 1, 0);
        setWidth(Reference<css::table::XColumnRowRange>(range, UNO_QUERY_THROW)->getColumns(),
                 twipsOfFileWidth(*span.width));
    }
}

int twipsOfColumn(const Reference<css::table::XTableColumns>& columns, int column)
{
    Reference<css::beans::XPropertySet> one(columns->getByIndex(column - 1), UNO_QUERY_THROW);
    sal_Int32 hundredths = 0;
    one->getPropertyValue("Width") >>= hundredths;
    return twipsOfHundredths(hundredths);
}

// The first column no span covers; 0 when they cover every one.
int firstUncovered(std::vector<ColumnSpan> spans, int count)
{
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int column = 1;
    for (const ColumnSpan& span : spans) {
        if (span.first > column)
            break;
        column = std::max(column, span.last + 1);
    }
    return column <= count ? column : 0;
}

} // namespace

void keepColumnWidths(const BookState& book, const ooxml::Package& package)
{
    // A read-only document refuses its columns any width.
    if (book.readOnly)
        return;
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (const auto& [name, partName] : package.sheets()) {
        const auto xml = package.part(partName);
        if (xml && sheets->hasByName(toOU(name)))
            keepSheetWidths(
                Reference<css::sheet::XSpreadsheet>(sheets->getByName(toOU(name)), UNO_QUERY_THROW), *xml);
    }
}

std::optional<QByteArray> withExcelColumnWidths(const BookState& book,
                                                const Reference<css::sheet::XSpreadsheet>& sheet,
                                                const QByteArray& sheetXml)
{
    if (book.readOnly)
        return std::nullopt;
    const qsizetype head = ooxml::dataStart(sheetXml);
    const SheetColumns columns = sheetColumnsOf(sheetXml);
    const auto all = columnsOf(sheet);
    const int count = int(all->getCount());
    static const QRegularExpression tag(QStringLiteral("<(sheetFormatPr|col)\\b[^>]*>"));
    static const QRegularExpression minimum(QStringLiteral("\\smin=\"(\\d+)\""));
    static const QRegularExpression width(QStringLiteral("\\s(defaultColWidth|width)=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(sheetXml.left(head));
    QString out;
    qsizetype copied = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto element = it.next();
        const auto written = width.match(element.captured(0));
        if (!written.hasMatch())
            continue;
        int column = 0;
        if (element.captured(1) == QLatin1String("col"))
            column = minimum.match(element.captured(0)).captured(1).toInt();
        else
            column = firstUncovered(columns.spans, count);
        if (column < 1 || column > count)
            continue;
        const QString excels = QString::fromLatin1(fileWidthOfTwips(twipsOfColumn(all, column)));
        if (excels == written.captured(2))
            continue;
        const qsizetype at = element.capturedStart() + written.capturedStart(2);
        out += text.mid(copied, at - copied) + excels;
        copied = at + written.capturedLength(2);
    }
    if (copied == 0)
        return std::nullopt;
    return (out + text.mid(copied)).toUtf8() + sheetXml.mid(head);
}

} // namespace xl::detail
