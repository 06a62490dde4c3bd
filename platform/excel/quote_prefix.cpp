#include "platform/excel/quote_prefix.h"

#include "platform/excel/address.h"
#include "platform/excel/format_copies.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"

#include <QSet>

namespace xl::detail
{

namespace
{

constexpr const char* kMarked = "quotePrefix=\"1\"";

bool isTextCell(const ooxml::CellTag& cell)
{
    return cell.type == "s" || cell.type == "inlineStr";
}

// The format with the mark: itself where it has it, another value of the
// attribute replaced, or the attribute added.
QByteArray withMark(const QByteArray& xf)
{
    if (xf.contains(kMarked) || xf.contains("quotePrefix=\"true\""))
        return xf;
    QByteArray out = xf;
    if (const qsizetype at = out.indexOf(" quotePrefix=\""); at >= 0) {
        const qsizetype end = out.indexOf('"', at + 14);
        return end < 0 ? QByteArray() : out.replace(at, end + 1 - at, QByteArray(" ") + kMarked);
    }
    return out.insert(qsizetype(qstrlen("<xf")), QByteArray(" ") + kMarked);
}

} // namespace

void keepQuotePrefixes(const BookState& book, const ooxml::Package& package)
{
    const QByteArray styles = package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    if (!styles.contains("quotePrefix"))
        return;
    QSet<int> marked;
    const CellFormatCopies formats(styles, withMark);
    for (qsizetype i = 0; i < formats.formats().size(); ++i)
        if (withMark(formats.formats()[i]) == formats.formats()[i])
            marked.insert(int(i));
    if (marked.isEmpty())
        return;
    for (const auto& [name, part] : package.sheets()) {
        QStringList cells;
        ooxml::forEachCell(package.part(part).value_or(QByteArray()), [&](const ooxml::CellTag& cell) {
            if (cell.hasStyle && marked.contains(cell.style) && isTextCell(cell))
                cells << columnLetters(cell.column + 1) + QString::number(cell.row + 1);
        });
        if (!cells.isEmpty())
            setOwnProperty(book.model, QString::fromLatin1(quotePrefixPropertyPrefix) + name,
                           cells.join(u' '));
    }
}

bool writeQuotePrefixes(const OwnNotes& notes, ooxml::Package& package)
{
    const auto noted = notes.named(quotePrefixPropertyPrefix);
    if (noted.isEmpty())
        return false;
    CellFormatCopies formats(package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()), withMark);
    bool changed = false;
    for (const auto& [name, part] : package.sheets()) {
        const auto cells = noted.value(name);
        if (cells.isEmpty())
            continue;
        QSet<qint64> wanted;
        for (const QString& cell : cells.split(u' ', Qt::SkipEmptyParts)) {
            int column = 0, row = 0;
            const QByteArray text = cell.toLatin1();
            if (ooxml::parseCellReference(std::string_view(text.constData(), size_t(text.size())), column,
                                          row))
                wanted.insert(ooxml::cellKey(row, column));
        }
        const auto repaired =
            withCellsRestyled(package.part(part).value_or(QByteArray()), [&](const ooxml::CellTag& cell) {
                return isTextCell(cell) && wanted.contains(ooxml::cellKey(cell.row, cell.column))
                           ? formats.copyOf(cell.style)
                           : -1;
            });
        if (repaired) {
            package.replace(part, *repaired);
            changed = true;
        }
    }
    return formats.writeCopies(package) || changed;
}

} // namespace xl::detail
