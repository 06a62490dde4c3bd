#include "platform/excel/table_formulas.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/uno_bridge.h"

#include <QXmlStreamReader>

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XArrayFormulaRange.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>

#include <map>
#include <vector>

namespace xl::detail
{

namespace
{

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('\\');
}

// The end (past it) of the part of `text` that begins at `i`: a text in
// quotes, a sheet's name in single quotes, a table's columns or items in
// brackets (where "'" escapes the next character), a word, or one character.
qsizetype partEnd(const QString& text, qsizetype i)
{
    const qsizetype n = text.size();
    const QChar c = text[i];
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        for (++i; i < n; ++i)
            if (text[i] == c) {
                if (i + 1 < n && text[i + 1] == c)
                    ++i;
                else
                    return i + 1;
            }
        return n;
    }
    if (c == QLatin1Char('[')) {
        int depth = 0;
        for (; i < n; ++i) {
            if (text[i] == QLatin1Char('\''))
                ++i;
            else if (text[i] == QLatin1Char('['))
                ++depth;
            else if (text[i] == QLatin1Char(']') && --depth == 0)
                return i + 1;
        }
        return n;
    }
    if (!isWordCharacter(c))
        return i + 1;
    while (i < n && isWordCharacter(text[i]))
        ++i;
    return i;
}

QStringList tableNames(const ooxml::Package& package)
{
    QStringList names;
    for (const QString& partName : package.partNames()) {
        if (!partName.startsWith(QLatin1String("xl/tables/")) || !partName.endsWith(QLatin1String(".xml")))
            continue;
        QXmlStreamReader xml(package.part(partName).value_or(QByteArray()));
        if (xml.readNextStartElement() && xml.name() == QLatin1String("table"))
            names << xml.attributes().value(QLatin1String("displayName")).toString();
    }
    names.removeAll(QString());
    return names;
}

// A formula element (`<f>`) of a sheet part and the cell it is in.
struct FormulaElement {
    int row = -1;
    int column = -1;
    QString kind; // the `t` attribute: "shared", "array", or empty
    QString shared;
    QString ref;
    QString text;
};

// Calls `visit` for each formula element of the part whose cell has a reference.
void forEachFormula(const QByteArray& xml, const std::function<void(const FormulaElement&)>& visit)
{
    for (qsizetype at = xml.indexOf("<f", ooxml::dataStart(xml)); at >= 0; at = xml.indexOf("<f", at + 2)) {
        const char next = at + 2 < xml.size() ? xml[at + 2] : '\0';
        if (next != '>' && next != ' ' && next != '/')
            continue;
        const qsizetype tagEnd = xml.indexOf('>', at);
        if (tagEnd < 0)
            return;
        const bool empty = xml[tagEnd - 1] == '/';
        const qsizetype end = empty ? tagEnd + 1 : xml.indexOf("</f>", tagEnd);
        if (end < 0)
            return;
        FormulaElement formula;
        const qsizetype cell = xml.lastIndexOf("<c ", at);
        const qsizetype reference = cell < 0 ? -1 : xml.indexOf(" r=\"", cell);
        if (reference < 0 || reference > at)
            continue;
        const qsizetype from = reference + 4;
        const qsizetype to = xml.indexOf('"', from);
        if (to < 0 ||
            !ooxml::parseCellReference(std::string_view(xml.constData() + from, std::size_t(to - from)),
                                       formula.column, formula.row))
            continue;
        QXmlStreamReader element(xml.mid(at, empty ? end - at : end + 4 - at));
        if (!element.readNextStartElement())
            continue;
        const auto a = element.attributes();
        formula.kind = a.value(QLatin1String("t")).toString();
        formula.shared = a.value(QLatin1String("si")).toString();
        formula.ref = a.value(QLatin1String("ref")).toString();
        formula.text = element.readElementText();
        visit(formula);
        at = end;
    }
}

bool namesATable(const QString& text, const QStringList& tables)
{
    for (const QString& table : tables)
        if (text.contains(table, Qt::CaseInsensitive))
            return true;
    return false;
}

// Excel writes a table's name in its formulas as the table spells it.
bool mayNameATable(const QByteArray& xml, const QStringList& tables)
{
    for (const QString& table : tables)
        if (xml.contains(table.toUtf8()))
            return true;
    return false;
}

// A reference to a table in a formula's text: its name at [from, bracket)
// and its brackets, if any, up to `to`.
struct TableReference {
    qsizetype from = 0;
    qsizetype bracket = 0;
    qsizetype to = 0;
};

std::vector<TableReference> tableReferences(const QString& formula, const QStringList& tables)
{
    std::vector<TableReference> references;
    const qsizetype n = formula.size();
    for (qsizetype i = 0; i < n;) {
        const qsizetype past = partEnd(formula, i);
        const bool isTable =
            isWordCharacter(formula[i]) && tables.contains(formula.mid(i, past - i), Qt::CaseInsensitive) &&
            (past == n || (formula[past] != QLatin1Char('(') && formula[past] != QLatin1Char('!')));
        if (!isTable) {
            i = past;
            continue;
        }
        TableReference reference{i, past, past};
        if (past < n && formula[past] == QLatin1Char('['))
            reference.to = partEnd(formula, past);
        references.push_back(reference);
        i = reference.to;
    }
    return references;
}

// What the engine computes as Excel does for a reference of Excel's text: a
// bare name is the table's data, and a lone special item goes in brackets of
// its own; empty when the engine reads the reference as Excel does.
QString engineBrackets(const QString& formula, const TableReference& reference)
{
    if (reference.bracket == reference.to)
        return QStringLiteral("[[#Data]]");
    const QString brackets = formula.mid(reference.bracket, reference.to - reference.bracket);
    if (brackets.startsWith(QLatin1String("[#")))
        return QLatin1Char('[') + brackets + QLatin1Char(']');
    return QString();
}

void mendSheet(const Reference<css::sheet::XSpreadsheet>& sheet, const QByteArray& xml,
               const QStringList& tables)
{
    // Shared formulas by their index: the group's other cells name the
    // tables as its first one does.
    std::map<QString, QString> sharedTexts;
    forEachFormula(xml, [&](const FormulaElement& f) {
        const bool shared = f.kind == QLatin1String("shared");
        if (shared && !f.text.isEmpty())
            sharedTexts[f.shared] = f.text;
        const QString fileText = shared ? sharedTexts[f.shared] : f.text;
        if (f.kind == QLatin1String("dataTable") || !namesATable(fileText, tables))
            return;
        if (f.kind == QLatin1String("array")) {
            Reference<css::sheet::XArrayFormulaRange> range(sheet->getCellRangeByName(toOU(f.ref)),
                                                            UNO_QUERY_THROW);
            const QString engineText = toQ(range->getArrayFormula());
            const QString mended = engineTableFormula(engineText, fileText, tables);
            if (mended != engineText)
                range->setArrayFormula(toOU(mended));
            return;
        }
        const auto cell = sheet->getCellByPosition(f.column, f.row);
        const QString engineText = toQ(cell->getFormula());
        const QString mended = engineTableFormula(engineText, fileText, tables);
        if (mended != engineText)
            cell->setFormula(toOU(mended));
    });
}

} // namespace

QString engineTableFormula(const QString& engineText, const QString& fileText, const QStringList& tables)
{
    const auto inFile = tableReferences(fileText, tables);
    const auto inEngine = tableReferences(engineText, tables);
    if (inFile.size() != inEngine.size())
        return engineText;
    QString out;
    qsizetype copied = 0;
    for (std::size_t i = 0; i < inFile.size(); ++i) {
        const QString brackets = engineBrackets(fileText, inFile[i]);
        if (brackets.isEmpty())
            continue;
        out += QStringView(engineText).mid(copied, inEngine[i].bracket - copied);
        out += brackets;
        copied = inEngine[i].to;
    }
    return out += QStringView(engineText).mid(copied);
}

void keepTableFormulas(const BookState& book, const ooxml::Package& package)
{
    const QStringList tables = tableNames(package);
    if (tables.isEmpty())
        return;
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (const auto& [name, partName] : package.sheets()) {
        const auto xml = package.part(partName);
        if (!xml || !sheets->hasByName(toOU(name)) || !mayNameATable(*xml, tables))
            continue;
        mendSheet(Reference<css::sheet::XSpreadsheet>(sheets->getByName(toOU(name)), UNO_QUERY_THROW), *xml,
                  tables);
    }
}

} // namespace xl::detail
