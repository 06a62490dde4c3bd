#include "platform/excel/package_repair.h"

#include "platform/excel/autofilter_repair.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/table_style_properties.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XCellRange.hpp>

#include <algorithm>
#include <charconv>
#include <future>
#include <vector>

namespace xl::detail
{

namespace
{

struct NumberCell {
    int row;
    int column;
    qsizetype start;
    qsizetype length;
};

// The shortest text that reads back as `value`, with Excel's capital exponent.
QByteArray shortestText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QByteArray text(buffer, int(result.ptr - buffer));
    text.replace('e', 'E');
    return text;
}

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

struct SheetValues {
    int top = 0;
    int left = 0;
    Sequence<Sequence<Any>> rows;
};

// The values the document holds over the sheet's used area, formulas' results
// included, in one block read; nothing for an area too large to read.
SheetValues usedValues(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const auto cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
    used->gotoStartOfUsedArea(false);
    used->gotoEndOfUsedArea(true);
    const auto area =
        Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    constexpr double kLargestBlock = 32e6;
    if (double(area.EndRow - area.StartRow + 1) * double(area.EndColumn - area.StartColumn + 1) >
        kLargestBlock)
        return {};
    Reference<css::sheet::XCellRangeData> block(cursor, UNO_QUERY_THROW);
    return {area.StartRow, area.StartColumn, block->getDataArray()};
}

// The sheet part with each number written back to the document's full double;
// nothing when every saved text already reads back as its cell's value.
std::optional<QByteArray> fullNumbers(const QByteArray& xml, const Reference<css::sheet::XSpreadsheet>& sheet)
{
    // The engine reads its values while the part is scanned here.
    auto reading = std::async(std::launch::async, [sheet] { return usedValues(sheet); });
    std::vector<NumberCell> cells;
    ooxml::forEachCell(xml, [&](const ooxml::CellTag& cell) {
        if (cell.valueStart >= 0 && ooxml::isNumberCell(cell))
            cells.push_back({cell.row, cell.column, cell.valueStart, cell.valueLength});
    });
    const SheetValues values = reading.get();
    QByteArray out;
    qsizetype copied = 0;
    for (const NumberCell& cell : cells) {
        const int row = cell.row - values.top;
        const int column = cell.column - values.left;
        if (row < 0 || row >= values.rows.getLength() || column < 0 || column >= values.rows[row].getLength())
            continue;
        double value = 0;
        if (!(values.rows[row][column] >>= value))
            continue;
        const auto saved =
            parseNumber(std::string_view(xml.constData() + cell.start, std::size_t(cell.length)));
        if (!saved || *saved == value)
            continue;
        if (out.isEmpty())
            out.reserve(xml.size() + xml.size() / 16);
        out.append(xml.constData() + copied, cell.start - copied);
        out.append(shortestText(value));
        copied = cell.start + cell.length;
    }
    if (copied == 0)
        return std::nullopt;
    out.append(xml.constData() + copied, xml.size() - copied);
    return out;
}

// A `tableStyleInfo` element rebuilt from the stored one, attributes escaped;
// empty when the stored text is not such an element.
QByteArray styleElement(const QString& stored)
{
    QXmlStreamReader reader(stored);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (reader.name() != QLatin1String("tableStyleInfo"))
                return {};
            QByteArray element;
            QXmlStreamWriter writer(&element);
            writer.writeStartElement(QStringLiteral("tableStyleInfo"));
            for (const auto& attribute : reader.attributes())
                writer.writeAttribute(attribute.name().toString(), attribute.value().toString());
            writer.writeEndElement();
            return element;
        }
    return {};
}

QString tableName(const QByteArray& tableXml)
{
    QXmlStreamReader reader(tableXml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.attributes().value(QLatin1String("displayName")).toString();
    return {};
}

std::optional<QByteArray> withTableStyle(const QByteArray& tableXml, const QMap<QString, QString>& styles)
{
    if (tableXml.contains("<tableStyleInfo"))
        return std::nullopt;
    const auto stored = styles.find(tableName(tableXml));
    if (stored == styles.end())
        return std::nullopt;
    const QByteArray element = styleElement(*stored);
    // The style comes last among the table's children, before any extension list.
    qsizetype at = tableXml.indexOf("<extLst");
    if (at < 0)
        at = tableXml.lastIndexOf("</table>");
    if (element.isEmpty() || at < 0)
        return std::nullopt;
    QByteArray out = tableXml;
    out.insert(at, element);
    return out;
}

// The custom properties part without the table-style properties.
std::optional<QByteArray> withoutOwnProperties(const QByteArray& customXml)
{
    static const QRegularExpression own(
        QStringLiteral("<property\\b[^>]*\\bname=\"%1[^\"]*\"[^>]*>.*?</property>")
            .arg(QString::fromLatin1(tableStylePropertyPrefix)),
        QRegularExpression::DotMatchesEverythingOption);
    QString text = QString::fromUtf8(customXml);
    if (!text.contains(QString::fromLatin1(tableStylePropertyPrefix)))
        return std::nullopt;
    text.remove(own);
    return text.toUtf8();
}

// The engine saves a link to a place in the workbook as a link to the file
// itself plus the place ("../Book.xlsx" and location "Sheet1!A1"), which Excel
// opens as another document; only the in-workbook location is kept.
std::optional<QByteArray> inWorkbookLinks(const QByteArray& sheetXml, const QMap<QString, QString>& targets,
                                          const QStringList& ownNames)
{
    if (!sheetXml.contains("<hyperlink "))
        return std::nullopt;
    static const QRegularExpression link(QStringLiteral("<hyperlink\\b[^>]*?(\\sr:id=\"([^\"]+)\")[^>]*>"));
    const QString text = QString::fromUtf8(sheetXml);
    QString out;
    qsizetype copied = 0;
    auto it = link.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString target = targets.value(m.captured(2));
        const qsizetype hash = target.indexOf(QLatin1Char('#'));
        const QString file =
            QFileInfo(QUrl::fromPercentEncoding(target.left(hash < 0 ? target.size() : hash).toUtf8()))
                .fileName();
        if (!(file.isEmpty() && hash == 0) && !ownNames.contains(file))
            continue;
        QString element = m.captured(0);
        element.remove(m.capturedStart(1) - m.capturedStart(), m.capturedLength(1));
        if (!element.contains(QLatin1String(" location=")) && hash >= 0)
            element.insert(int(qstrlen("<hyperlink")),
                           QStringLiteral(" location=\"%1\"").arg(target.mid(hash + 1).toHtmlEscaped()));
        out += text.mid(copied, m.capturedStart() - copied) + element;
        copied = m.capturedEnd();
    }
    if (copied == 0)
        return std::nullopt;
    return (out + text.mid(copied)).toUtf8();
}

} // namespace

void repairSavedPackage(const BookState& book, const QString& path)
{
    auto package = ooxml::Package::open(path, true);
    if (!package)
        return; // not a zip package: another format
    if (!package->part(QStringLiteral("xl/workbook.xml")))
        return;
    bool changed = false;
    const QStringList ownNames{QFileInfo(path).fileName(), book.name};
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (const auto& [name, partName] : package->sheets()) {
        const auto xml = package->part(partName);
        if (!xml || !sheets->hasByName(toOU(name)))
            continue;
        Reference<css::sheet::XSpreadsheet> sheet(sheets->getByName(toOU(name)), UNO_QUERY_THROW);
        QByteArray repaired = fullNumbers(*xml, sheet).value_or(*xml);
        if (auto links = inWorkbookLinks(repaired, package->relationships(partName), ownNames))
            repaired = *links;
        repaired = withKeptAutoFilter(book, name, repaired);
        if (repaired.constData() != xml->constData()) {
            package->replace(partName, repaired);
            changed = true;
        }
    }
    const auto styles = tableStyles(book);
    if (!styles.isEmpty()) {
        for (const QString& partName : package->partNames()) {
            if (!partName.startsWith(QLatin1String("xl/tables/")) ||
                !partName.endsWith(QLatin1String(".xml")))
                continue;
            if (auto repaired = withTableStyle(package->part(partName).value_or(QByteArray()), styles)) {
                package->replace(partName, *repaired);
                changed = true;
            }
        }
        const QString custom = QStringLiteral("docProps/custom.xml");
        if (auto repaired = withoutOwnProperties(package->part(custom).value_or(QByteArray()))) {
            package->replace(custom, *repaired);
            changed = true;
        }
    }
    changed = dropAutoFilterProperties(*package) || changed;
    if (changed && !package->commit())
        throw ExcelError(QStringLiteral("The saved workbook '%1' could not be completed").arg(path));
}

} // namespace xl::detail
