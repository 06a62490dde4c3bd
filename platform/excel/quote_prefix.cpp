#include "platform/excel/quote_prefix.h"

#include "platform/excel/format_copies.h"
#include "platform/excel/format_ranges.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/own_properties.h"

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
    bool any = false;
    for (const auto& [name, part] : package.sheets()) {
        const auto sheet = sheetNamed(book, name);
        if (!sheet.is())
            continue;
        // A sheet protected with a password keeps its formats as they are:
        // its cells, which no macro moves either, are noted by their places.
        const bool locked = isProtected(sheet);
        QStringList places;
        // Runs of marked cells side by side in a row, each marked at once.
        int row = -1, first = -1, last = -1;
        const auto flush = [&] {
            if (first >= 0)
                markCells(sheet, row, row, first, last, quotePrefixProperty, QStringLiteral("1"));
            first = -1;
        };
        ooxml::forEachCell(package.part(part).value_or(QByteArray()), [&](const ooxml::CellTag& cell) {
            if (!cell.hasStyle || !marked.contains(cell.style) || !isTextCell(cell))
                return;
            any = true;
            if (locked) {
                places << placeOf(cell.row, cell.column);
                return;
            }
            if (cell.row != row || cell.column != last + 1)
                flush();
            if (first < 0) {
                row = cell.row;
                first = cell.column;
            }
            last = cell.column;
        });
        flush();
        if (!places.isEmpty())
            setOwnProperty(book.model, QString::fromLatin1(quotePrefixPlacesPrefix) + name,
                           places.join(u' '));
    }
    if (any)
        setOwnProperty(book.model, QString::fromLatin1(quotePrefixProperty), QStringLiteral("1"));
}

bool writeQuotePrefixes(const BookState& book, const OwnNotes& notes, ooxml::Package& package)
{
    if (!notes.value(QString::fromLatin1(quotePrefixProperty)))
        return false;
    const auto noted = notes.named(quotePrefixPlacesPrefix);
    CellFormatCopies formats(package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()), withMark);
    bool changed = false;
    for (const auto& [name, part] : package.sheets()) {
        const auto sheet = sheetNamed(book, name);
        if (!sheet.is())
            continue;
        const auto marked = rangesOfFormats(sheet, [](const Reference<css::beans::XPropertySet>& format) {
            return markOf(format, quotePrefixProperty).has_value();
        });
        QSet<qint64> places;
        for (const auto& [row, column] : placesOf(noted.value(name)))
            places.insert(ooxml::cellKey(row, column));
        if (marked.empty() && places.isEmpty())
            continue;
        const auto repaired =
            withCellsRestyled(package.part(part).value_or(QByteArray()), [&](const ooxml::CellTag& cell) {
                if (!isTextCell(cell))
                    return -1;
                const bool mark = places.contains(ooxml::cellKey(cell.row, cell.column)) ||
                                  covers(marked, cell.row, cell.column);
                return mark ? formats.copyOf(cell.style) : -1;
            });
        if (repaired) {
            package.replace(part, *repaired);
            changed = true;
        }
    }
    return formats.writeCopies(package) || changed;
}

} // namespace xl::detail
