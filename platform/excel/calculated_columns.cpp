#include "platform/excel/calculated_columns.h"

#include "platform/excel/address.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace xl::detail
{

namespace
{

// A table's name, its columns' names and those of them calculated.
struct TableColumns {
    QString name;
    QStringList columns;
    QStringList calculated;
};

TableColumns tableColumns(const QByteArray& tableXml)
{
    TableColumns table;
    QXmlStreamReader r(tableXml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("table"))
            table.name = r.attributes().value(QLatin1String("displayName")).toString();
        else if (r.name() == QLatin1String("tableColumn"))
            table.columns << r.attributes().value(QLatin1String("name")).toString();
        else if (r.name() == QLatin1String("calculatedColumnFormula") && !table.columns.isEmpty())
            table.calculated << table.columns.last();
    }
    return table;
}

// A table's data cells (0-based, without its header and totals rows).
struct TableData {
    QString part;
    int left = 0, top = 0, right = -1, bottom = -1;
};

std::optional<TableData> tableData(const QString& part, const QString& tableXml)
{
    static const QRegularExpression table(tagPattern("table"));
    const QString tag = table.match(tableXml).captured();
    const QStringList corners = attributeValue(tag, QStringLiteral("ref")).split(u':');
    TableData data{part};
    if (corners.size() != 2 || !ooxml::parseCellReference(corners[0].toStdString(), data.left, data.top) ||
        !ooxml::parseCellReference(corners[1].toStdString(), data.right, data.bottom))
        return std::nullopt;
    const QString header = attributeValue(tag, QStringLiteral("headerRowCount"));
    data.top += header.isEmpty() ? 1 : header.toInt();
    data.bottom -= attributeValue(tag, QStringLiteral("totalsRowCount")).toInt();
    if (data.top > data.bottom)
        return std::nullopt;
    return data;
}

// The formula of a cell's content (`<f>` first), as written and relative to
// the cell; a shared formula's other cells take its first cell's (`shared`,
// by its `si`). Empty for a cell without one or of an array formula.
struct CellFormula {
    QString text;
    QString relative;
};

CellFormula formulaOf(QByteArrayView content, int row, int column, QHash<QString, QString>& shared)
{
    if (!content.startsWith("<f"))
        return {};
    const qsizetype tagEnd = content.indexOf('>');
    if (tagEnd < 0)
        return {};
    const QString tag = QString::fromUtf8(content.first(tagEnd + 1));
    const QString kind = attributeValue(tag, QStringLiteral("t"));
    const QString si = attributeValue(tag, QStringLiteral("si"));
    if (kind == QLatin1String("array"))
        return {};
    if (tag.endsWith(QLatin1String("/>")))
        return kind == QLatin1String("shared") ? CellFormula{QString(), shared.value(si)} : CellFormula{};
    const qsizetype close = content.indexOf("</f>");
    if (close < 0)
        return {};
    const QString text = QString::fromUtf8(content.sliced(tagEnd + 1, close - tagEnd - 1));
    const QString relative = relativeFormula(unescaped(text), row, column);
    if (kind == QLatin1String("shared"))
        shared.insert(si, relative);
    return {text, relative};
}

// The table part with the columns of `formulas` (by index, XML text) stated
// as calculated.
QString withCalculatedColumns(const QString& tableXml, const QHash<int, QString>& formulas)
{
    static const QRegularExpression column(QStringLiteral("<tableColumn\\b(?:[^>\"]|\"[^\"]*\")*?(/?)>"));
    QString out;
    qsizetype copied = 0;
    int index = 0;
    for (auto it = column.globalMatch(tableXml); it.hasNext(); ++index) {
        const auto m = it.next();
        if (!formulas.contains(index) ||
            QStringView(tableXml).mid(m.capturedEnd()).startsWith(QLatin1String("<calculatedColumnFormula")))
            continue;
        const QString formula =
            QStringLiteral("<calculatedColumnFormula>%1</calculatedColumnFormula>").arg(formulas[index]);
        out += QStringView(tableXml).mid(copied, m.capturedStart() - copied);
        out += m.captured(1).isEmpty()
                   ? m.captured() + formula
                   : m.captured().chopped(2) + u'>' + formula + QStringLiteral("</tableColumn>");
        copied = m.capturedEnd();
    }
    return out + tableXml.mid(copied);
}

} // namespace

void keepCalculatedColumns(const BookState& book, const ooxml::Package& package)
{
    for (const QString& part : package.partNames()) {
        if (!part.startsWith(QLatin1String("xl/tables/")) || !part.endsWith(QLatin1String(".xml")))
            continue;
        const TableColumns table = tableColumns(package.part(part).value_or(QByteArray()));
        if (!table.name.isEmpty())
            setOwnProperty(book.model, QString::fromLatin1(calculatedColumnsPropertyPrefix) + table.name,
                           table.calculated.join(u'\n'));
    }
}

QString relativeFormula(const QString& formula, int row, int column)
{
    // Quoted text and bracketed names are no references: masked while matching.
    QString masked = formula;
    int depth = 0;
    bool quoted = false;
    for (QChar& c : masked) {
        const QChar original = c;
        if (original == u'"' && depth == 0)
            quoted = !quoted;
        else if (!quoted && original == u'[')
            ++depth;
        if (quoted || depth > 0)
            c = u' ';
        if (!quoted && original == u']' && depth > 0)
            --depth;
    }
    static const QRegularExpression reference(
        QStringLiteral("(?<![A-Za-z0-9_.$])(\\$?)([A-Z]{1,3})(\\$?)(\\d+)(?![A-Za-z0-9_(])"));
    QString out;
    qsizetype copied = 0;
    for (auto it = reference.globalMatch(masked); it.hasNext();) {
        const auto m = it.next();
        const int c = columnNumber(m.captured(2)) - 1;
        const int r = m.captured(4).toInt() - 1;
        out += QStringView(formula).mid(copied, m.capturedStart() - copied);
        out += m.captured(1).isEmpty() ? QStringLiteral("C[%1]").arg(c - column) : u'$' + m.captured(2);
        out += m.captured(3).isEmpty() ? QStringLiteral("R[%1]").arg(r - row) : u'$' + m.captured(4);
        copied = m.capturedEnd();
    }
    return out + formula.mid(copied);
}

bool writeCalculatedColumns(const OwnNotes& notes, ooxml::Package& package)
{
    bool changed = false;
    for (const auto& [sheet, sheetPart] : package.sheets()) {
        QList<TableData> tables;
        for (const QString& part : package.relationships(sheetPart))
            if (part.startsWith(QLatin1String("xl/tables/")))
                if (const auto data =
                        tableData(part, QString::fromUtf8(package.part(part).value_or(QByteArray()))))
                    tables << *data;
        if (tables.isEmpty())
            continue;
        const QByteArray sheetXml = package.part(sheetPart).value_or(QByteArray());
        const auto inData = [&](int row, int column) {
            for (const auto& t : tables)
                if (row >= t.top && row <= t.bottom && column >= t.left && column <= t.right)
                    return true;
            return false;
        };
        QHash<qint64, CellFormula> formulas;
        QHash<QString, QString> shared;
        ooxml::forEachCell(sheetXml, [&](const ooxml::CellTag& cell) {
            if (cell.contentStart < 0 || !inData(cell.row, cell.column))
                return;
            const QByteArrayView content(sheetXml.constData() + cell.contentStart, cell.contentLength);
            if (CellFormula f = formulaOf(content, cell.row, cell.column, shared); !f.relative.isEmpty())
                formulas.insert(ooxml::cellKey(cell.row, cell.column), std::move(f));
        });
        for (const auto& table : tables) {
            const QString xml = QString::fromUtf8(package.part(table.part).value_or(QByteArray()));
            const TableColumns columns = tableColumns(xml.toUtf8());
            // A table of the file's keeps its own calculated columns only.
            const auto noted =
                notes.value(QString::fromLatin1(calculatedColumnsPropertyPrefix) + columns.name);
            const QStringList allowed = noted ? noted->split(u'\n', Qt::SkipEmptyParts) : columns.columns;
            QHash<int, QString> calculated;
            for (int column = table.left; column <= table.right; ++column) {
                if (!allowed.contains(columns.columns.value(column - table.left)))
                    continue;
                const CellFormula first = formulas.value(ooxml::cellKey(table.top, column));
                bool same = !first.text.isEmpty();
                for (int row = table.top + 1; same && row <= table.bottom; ++row)
                    same = formulas.value(ooxml::cellKey(row, column)).relative == first.relative;
                if (same)
                    calculated.insert(column - table.left, first.text);
            }
            if (calculated.isEmpty())
                continue;
            const QString written = withCalculatedColumns(xml, calculated);
            if (written != xml) {
                package.replace(table.part, written.toUtf8());
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace xl::detail
