#include "platform/excel/added_sheet_rows.h"

#include "platform/excel/format_ranges.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/row_heights.h"
#include "platform/excel/xml_attributes.h"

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
    const QString standard = QString::fromUtf8(written.data(), qsizetype(written.size()));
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
    const auto grows = [&](const QString& tag) {
        const QString height = attributeValue(tag, QStringLiteral("ht"));
        const int number = attributeValue(tag, QStringLiteral("r")).toInt() - 1;
        for (const Noted& run : rows)
            if (number >= run.first && number <= run.last)
                return run.points > 0 && std::abs(height.toDouble() - run.points) < 1e-6;
        return height == standard;
    };
    const QString xml = QString::fromUtf8(sheetXml);
    static const QRegularExpression row(QStringLiteral("<row\\b[^>]*>"));
    const QString out = withMatchesEdited(xml, row, [&grows](const QRegularExpressionMatch& m) {
        const QString tag = m.captured();
        if (!isTrueValue(attributeValue(tag, QStringLiteral("customHeight"))) || !grows(tag))
            return tag;
        return withAttribute(tag, QStringLiteral("customHeight"), QStringLiteral("false"));
    });
    return out == xml ? sheetXml : out.toUtf8();
}

} // namespace xl::detail
