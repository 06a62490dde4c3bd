#include "platform/excel/added_sheet_rows.h"

#include "platform/excel/format_ranges.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/row_heights.h"

#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace xl::detail
{

namespace
{

// Excel's standard font size, whose text the sheet's standard row holds.
constexpr float kStandardFontPoints = 11;

bool growsItsRow(const Reference<css::beans::XPropertySet>& format)
{
    float points = 0;
    bool wrapped = false;
    format->getPropertyValue(OUString("CharHeight")) >>= points;
    format->getPropertyValue(OUString("IsTextWrapped")) >>= wrapped;
    return wrapped || points > kStandardFontPoints;
}

sal_Int32 lastUsedRow(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    return Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress().EndRow;
}

// `standardRow`: the height XlC_ExcelGeometry gave the sheet's rows, in 1/100 mm.
void fitRows(const Reference<css::sheet::XSpreadsheet>& sheet, sal_Int32 standardRow)
{
    const sal_Int32 last = lastUsedRow(sheet);
    std::set<sal_Int32> rows;
    for (const auto& range : rangesOfFormats(sheet, growsItsRow))
        for (sal_Int32 row = range.StartRow; row <= std::min(range.EndRow, last); ++row)
            rows.insert(row);
    const Reference<css::table::XTableRows> all =
        Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows();
    for (const sal_Int32 row : rows) {
        const Reference<css::beans::XPropertySet> one(all->getByIndex(row), UNO_QUERY_THROW);
        bool optimal = false, visible = true;
        sal_Int32 height = 0;
        one->getPropertyValue(OUString("OptimalHeight")) >>= optimal;
        one->getPropertyValue(OUString("Height")) >>= height;
        one->getPropertyValue(OUString("IsVisible")) >>= visible;
        // A row that grows already, that a macro gave a height of its own, or
        // hidden (fitting it would show it again).
        if (optimal || height != standardRow || !visible)
            continue;
        one->setPropertyValue(OUString("OptimalHeight"), Any(true));
        one->getPropertyValue(OUString("Height")) >>= height;
        if (height < standardRow)
            one->setPropertyValue(OUString("Height"), Any(standardRow));
    }
}

} // namespace

void fitAddedSheetRows(const BookState& book)
{
    if (book.readOnly)
        return;
    const OwnNotes notes(book.model);
    const auto noted = notes.named(excelGeometryPropertyPrefix);
    for (auto it = noted.begin(); it != noted.end(); ++it)
        if (const auto sheet = sheetNamed(book, it.key()); sheet.is() && !isProtected(sheet))
            fitRows(sheet, it.value().section(u';', 0, 0).toInt());
}

QByteArray withStandardRowsGrowing(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(excelGeometryPropertyPrefix) + sheet);
    if (!noted)
        return sheetXml;
    const std::string_view written = defaultRowHeight(sheetXml);
    if (written.empty())
        return sheetXml;
    // The rows of a loaded file, 0-based: sized to their text ("first-last:points")
    // or of a height of their own at the standard ("!first-last").
    struct Noted {
        int first, last;
        double points; // 0 for a height of its own
    };
    QList<Noted> rows;
    for (QString run : noted->split(u';').mid(1)) {
        const bool own = run.startsWith(u'!');
        if (own)
            run.remove(0, 1);
        rows.append({run.section(u'-', 0, 0).toInt(), run.section(u'-', 1).section(u':', 0, 0).toInt(),
                     own ? 0 : run.section(u':', 1).toDouble()});
    }
    const auto view = [](std::string_view text) {
        return QByteArrayView(text.data(), qsizetype(text.size()));
    };
    const auto grows = [&](std::string_view tag) {
        const std::string_view height = tagAttribute(tag, "ht");
        const int number = view(tagAttribute(tag, "r")).toInt() - 1;
        for (const Noted& run : rows)
            if (number >= run.first && number <= run.last)
                return run.points > 0 && std::abs(view(height).toDouble() - run.points) < 1e-6;
        return height == written;
    };
    const std::string_view xml(sheetXml.constData(), std::size_t(sheetXml.size()));
    QByteArray out;
    std::size_t copied = 0;
    forEachRowTag(xml, [&](std::string_view tag) {
        const std::string_view custom = tagAttribute(tag, "customHeight");
        if ((custom != "true" && custom != "1") || !grows(tag))
            return;
        if (out.isEmpty())
            out.reserve(sheetXml.size());
        const std::size_t value = std::size_t(custom.data() - xml.data());
        out.append(xml.data() + copied, qsizetype(value - copied));
        out.append("false");
        copied = value + custom.size();
    });
    if (copied == 0)
        return sheetXml;
    out.append(xml.data() + copied, qsizetype(xml.size() - copied));
    return out;
}

} // namespace xl::detail
