#include "platform/excel/chart_number_caches.h"

#include "platform/excel/engine_thread.h"
#include "platform/excel/xml_attributes.h"

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/table/XCellRange.hpp>

#include <QLocale>
#include <QRegularExpression>

namespace xl::detail
{

namespace
{

bool holdsText(const QString& points)
{
    static const QRegularExpression value(QStringLiteral("<c:v>([^<]*)</c:v>"));
    for (auto it = value.globalMatch(points); it.hasNext();) {
        bool number = false;
        it.next().captured(1).toDouble(&number);
        if (!number)
            return true;
    }
    return false;
}

// The values of a row or column of cells ("Sheet!$A$2:$A$13", the sheet quoted
// where Excel quotes it), in order; nothing for a block, several areas or a
// sheet the book lacks.
std::optional<QList<Any>> cellValues(const BookState& book, const QString& reference)
{
    const qsizetype bang = reference.lastIndexOf(u'!');
    if (bang <= 0 || reference.contains(u','))
        return std::nullopt;
    QString sheetName = reference.left(bang);
    if (sheetName.startsWith(u'\'') && sheetName.endsWith(u'\''))
        sheetName = sheetName.mid(1, sheetName.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    const QString address = reference.mid(bang + 1);
    return onEngineThread(*book.app, [&]() -> std::optional<QList<Any>> {
        const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
        if (!sheets->hasByName(toOU(sheetName)))
            return std::nullopt;
        const Reference<css::table::XCellRange> sheet(sheets->getByName(toOU(sheetName)), UNO_QUERY_THROW);
        Reference<css::table::XCellRange> cells;
        try {
            cells = sheet->getCellRangeByName(toOU(address));
        } catch (const css::uno::RuntimeException&) {
            return std::nullopt;
        }
        const auto rows = Reference<css::sheet::XCellRangeData>(cells, UNO_QUERY_THROW)->getDataArray();
        if (rows.getLength() == 0 || (rows.getLength() > 1 && rows[0].getLength() > 1))
            return std::nullopt;
        QList<Any> values;
        for (const auto& row : rows)
            values.append(QList<Any>(row.begin(), row.end()));
        return values;
    });
}

} // namespace

std::optional<QByteArray> withCellNumbersCached(const BookState& book, const QByteArray& chartXml)
{
    if (!chartXml.contains("<c:numCache>"))
        return std::nullopt;
    // A reference (group 1), its cache's format (2) and points (3).
    static const QRegularExpression numberReference(
        QStringLiteral("<c:numRef><c:f>([^<]*)</c:f><c:numCache>((?:<c:formatCode>[^<]*</"
                       "c:formatCode>)?)<c:ptCount val=\"\\d+\"/>"
                       "((?:<c:pt\\b[^>]*><c:v>[^<]*</c:v></c:pt>)*)</c:numCache></c:numRef>"));
    const QString xml = QString::fromUtf8(chartXml);
    const QString repaired = withMatchesEdited(xml, numberReference, [&](const QRegularExpressionMatch& m) {
        if (!holdsText(m.captured(3)))
            return m.captured();
        const auto values = cellValues(book, unescaped(m.captured(1)));
        if (!values)
            return m.captured();
        QString points;
        for (qsizetype i = 0; i < values->size(); ++i) {
            double number = 0;
            if ((*values)[i] >>= number)
                points += QStringLiteral("<c:pt idx=\"%1\"><c:v>%2</c:v></c:pt>")
                              .arg(i)
                              .arg(QString::number(number, 'g', QLocale::FloatingPointShortest));
        }
        return QLatin1String("<c:numRef><c:f>") + m.captured(1) + QLatin1String("</c:f><c:numCache>") +
               m.captured(2) + QStringLiteral("<c:ptCount val=\"%1\"/>").arg(values->size()) + points +
               QLatin1String("</c:numCache></c:numRef>");
    });
    if (repaired == xml)
        return std::nullopt;
    return repaired.toUtf8();
}

} // namespace xl::detail
