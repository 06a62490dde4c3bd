#include "platform/excel/pivot_value_formats.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/pivot_edits.h"
#include "platform/excel/pivot_parts.h"

#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/DataPilotOutputRangeType.hpp>
#include <com/sun/star/sheet/XDataPilotTable2.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <vector>

namespace xl::detail
{

namespace
{

// Excel's built-in formats that a data field is given most (the rest of the
// built-in numbers are dates and times, which pivot values rarely are).
const QMap<int, QString>& builtInFormats()
{
    static const QMap<int, QString> formats{
        {1, QStringLiteral("0")},
        {2, QStringLiteral("0.00")},
        {3, QStringLiteral("#,##0")},
        {4, QStringLiteral("#,##0.00")},
        {9, QStringLiteral("0%")},
        {10, QStringLiteral("0.00%")},
        {11, QStringLiteral("0.00E+00")},
        {14, QStringLiteral("m/d/yyyy")},
        {37, QStringLiteral("#,##0 ;(#,##0)")},
        {38, QStringLiteral("#,##0 ;[Red](#,##0)")},
        {39, QStringLiteral("#,##0.00;(#,##0.00)")},
        {40, QStringLiteral("#,##0.00;[Red](#,##0.00)")},
    };
    return formats;
}

// The styles part's number formats and each cell format's number format id.
struct Styles {
    QMap<int, QString> custom;
    std::vector<int> cellFormats;

    // The format code of a number format id; empty for General or one unknown.
    QString code(int id) const
    {
        const QString found = custom.value(id, builtInFormats().value(id));
        return found.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QString() : found;
    }
};

Styles readStyles(const QByteArray& xml)
{
    Styles styles;
    QXmlStreamReader reader(xml);
    bool cellFormats = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("cellXfs"))
            cellFormats = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto a = reader.attributes();
        if (reader.name() == QLatin1String("numFmt"))
            styles.custom.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                 a.value(QLatin1String("formatCode")).toString());
        else if (reader.name() == QLatin1String("cellXfs"))
            cellFormats = true;
        else if (cellFormats && reader.name() == QLatin1String("xf"))
            styles.cellFormats.push_back(a.value(QLatin1String("numFmtId")).toInt());
    }
    return styles;
}

// What a pivot table part says of its data fields.
struct PivotValues {
    QString name;
    int firstRow = 0; // 0-based: the location's corner plus its first data row and column
    int firstColumn = 0;
    bool across = true;       // several data fields side by side (or only one)
    std::vector<int> formats; // each data field's numFmtId, 0 for none
};

PivotValues readPivotValues(const QByteArray& xml)
{
    PivotValues pivot;
    QXmlStreamReader reader(xml);
    bool columnFields = false;
    bool dataInColumns = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("colFields"))
            columnFields = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto a = reader.attributes();
        const auto name = reader.name();
        if (name == QLatin1String("pivotTableDefinition")) {
            pivot.name = a.value(QLatin1String("name")).toString();
        } else if (name == QLatin1String("location")) {
            const QByteArray ref = a.value(QLatin1String("ref")).toLatin1().split(':').front();
            ooxml::parseCellReference(std::string_view(ref.constData(), std::size_t(ref.size())),
                                      pivot.firstColumn, pivot.firstRow);
            pivot.firstRow += a.value(QLatin1String("firstDataRow")).toInt();
            pivot.firstColumn += a.value(QLatin1String("firstDataCol")).toInt();
        } else if (name == QLatin1String("colFields")) {
            columnFields = true;
        } else if (columnFields && name == QLatin1String("field") &&
                   a.value(QLatin1String("x")) == QLatin1String("-2")) {
            dataInColumns = true;
        } else if (name == QLatin1String("dataField")) {
            pivot.formats.push_back(a.value(QLatin1String("numFmtId")).toInt());
        }
    }
    pivot.across = pivot.formats.size() < 2 || dataInColumns;
    return pivot;
}

sal_Int32 formatKey(const BookState& book, const QString& code)
{
    const auto formats =
        Reference<css::util::XNumberFormatsSupplier>(book.model, UNO_QUERY_THROW)->getNumberFormats();
    // In the document's own locale, as the cells' formats are (range_format.cpp):
    // a format of another locale is saved with its locale ("[$-409]0.00%").
    const css::lang::Locale documentLocale;
    const sal_Int32 key = formats->queryKey(toOU(code), documentLocale, false);
    return key >= 0 ? key : formats->addNew(toOU(code), documentLocale);
}

} // namespace

void keepPivotValueFormats(const BookState& book, const ooxml::Package& package)
{
    const auto parts = pivotParts(package);
    if (parts.empty())
        return;
    const Styles styles = readStyles(package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (const auto& part : parts) {
        const PivotValues pivot = readPivotValues(package.part(part.part).value_or(QByteArray()));
        const size_t count = pivot.formats.size();
        if (count == 0 || !pivot.across)
            continue;
        const auto table = openPivotTable(book, part.sheet, pivot.name);
        if (!table.is())
            continue;
        Reference<css::sheet::XSpreadsheet> sheet(sheets->getByName(toOU(part.sheet)), UNO_QUERY_THROW);
        const auto values = Reference<css::sheet::XDataPilotTable2>(table, UNO_QUERY_THROW)
                                ->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::RESULT);
        for (size_t d = 0; d < count; ++d) {
            // A field of General shows General, not its source's format.
            const QString code = styles.code(pivot.formats[d]);
            const Any key(formatKey(book, code.isEmpty() ? QStringLiteral("General") : code));
            // Several data fields stand innermost across: every count-th column is the field's.
            for (sal_Int32 c = values.StartColumn + sal_Int32(d); c <= values.EndColumn;
                 c += sal_Int32(count))
                Reference<css::beans::XPropertySet>(
                    sheet->getCellRangeByPosition(c, values.StartRow, c, values.EndRow), UNO_QUERY_THROW)
                    ->setPropertyValue(OUString("NumberFormat"), key);
        }
    }
}

bool writePivotValueFormats(ooxml::Package& package)
{
    const auto parts = pivotParts(package);
    if (parts.empty())
        return false;
    const Styles styles = readStyles(package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    bool changed = false;
    for (const auto& part : parts) {
        const QByteArray xml = package.part(part.part).value_or(QByteArray());
        const PivotValues pivot = readPivotValues(xml);
        if (pivot.formats.empty() || !pivot.across)
            continue;
        // The format each data field's first value shows in the saved sheet.
        std::vector<int> shown(pivot.formats.size(), 0);
        ooxml::forEachCell(package.part(part.sheetPart).value_or(QByteArray()),
                           [&](const ooxml::CellTag& cell) {
                               const int d = cell.column - pivot.firstColumn;
                               if (cell.row == pivot.firstRow && d >= 0 && d < int(shown.size()) &&
                                   cell.style >= 0 && size_t(cell.style) < styles.cellFormats.size())
                                   shown[size_t(d)] = styles.cellFormats[size_t(cell.style)];
                           });
        QString text = QString::fromUtf8(xml);
        static const QRegularExpression dataField(
            QStringLiteral("<dataField\\b((?:[^>\"/]|\"[^\"]*\")*)(/?)>"));
        QString out;
        qsizetype from = 0;
        size_t d = 0;
        for (auto it = dataField.globalMatch(text); it.hasNext(); ++d) {
            const auto m = it.next();
            out += text.mid(from, m.capturedStart() - from);
            QString tag = m.captured();
            // The engine states its source's format; the values show the field's own,
            // General (0) among them.
            const bool general = d < shown.size() && styles.code(shown[d]).isEmpty();
            if (d < shown.size() && shown[d] != pivot.formats[d] &&
                (!general || !styles.code(pivot.formats[d]).isEmpty())) {
                static const QRegularExpression format(QStringLiteral("\\snumFmtId=\"[^\"]*\""));
                tag.remove(format);
                tag.insert(tag.size() - (tag.endsWith(QLatin1String("/>")) ? 2 : 1),
                           QStringLiteral(" numFmtId=\"%1\"").arg(general ? 0 : shown[d]));
            }
            out += tag;
            from = m.capturedEnd();
        }
        out += text.mid(from);
        if (out != text) {
            package.replace(part.part, out.toUtf8());
            changed = true;
        }
    }
    return changed;
}

} // namespace xl::detail
