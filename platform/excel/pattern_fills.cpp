/*
 * Keeps pattern and gradient fills by carrying the file's own fill XML past the engine. On load,
 * cells whose format uses such a fill are marked with that XML and the colour the engine shows for
 * them; on a protected sheet their positions go into a document property instead. On save, the
 * marks are read back, the noted colour is compared with the one shown now, and the saved package
 * is patched: fills are appended to the styles part, cell formats copied with the new fill, and
 * the cells pointed at the copies. One document property records that anything was marked, and the
 * save does nothing without it.
 */
#include "platform/excel/pattern_fills.h"

#include "platform/excel/format_copies.h"
#include "platform/excel/format_ranges.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/own_properties.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <optional>
#include <tuple>

namespace xl::detail
{

namespace
{

// A marked cell's note: the colour the engine shows for the fill (-1 none)
// and the file's fill, "<colour>|<fill>".
struct Mark {
    sal_Int32 colour = -1;
    QByteArray fill;
};

// The colour comes first because the parser splits at the first bar; bars inside the fill's XML
// then do no harm.
QString markText(const Mark& mark)
{
    return QString::number(mark.colour) + u'|' + QString::fromUtf8(mark.fill);
}

std::optional<Mark> parsedMark(const QString& text)
{
    const qsizetype bar = text.indexOf(u'|');
    bool ok = false;
    const int colour = text.left(bar).toInt(&ok);
    // Without a bar, left(-1) is the whole text, so a bare "255" would pass as a number; the bar
    // test rejects it.
    if (bar < 0 || !ok)
        return std::nullopt;
    return Mark{colour, text.mid(bar + 1).toUtf8()};
}

// The styles part's `<fill>` elements, in order.
QList<QByteArray> fillsOf(const QByteArray& stylesXml)
{
    QList<QByteArray> fills;
    const qsizetype at = stylesXml.indexOf("<fills");
    const qsizetype end = at < 0 ? -1 : stylesXml.indexOf("</fills>", at);
    if (end < 0)
        return fills;
    // The word boundary keeps the pattern off the "<fills" tag that the block starts with. A
    // fill's position in the resulting list is its fillId, so none may be skipped or reordered.
    static const QRegularExpression fill(QStringLiteral("<fill\\b[^>]*?(?:/>|>.*?</fill>)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QString block = QString::fromUtf8(stylesXml.mid(at, end - at));
    for (auto it = fill.globalMatch(block); it.hasNext();)
        fills << it.next().captured().toUtf8();
    return fills;
}

// The fills (of `fills`, in order) that the engine cannot show: patterns
// other than solid, and gradients.
QList<int> fillsTheEngineLacks(const QList<QByteArray>& fills)
{
    static const QRegularExpression pattern(QStringLiteral("\\bpatternType=\"(\\w+)\""));
    QList<int> lacked;
    for (qsizetype i = 0; i < fills.size(); ++i) {
        // A fill without a patternType, and without a gradient, counts as one the engine can show.
        const auto type = pattern.match(QString::fromUtf8(fills[i]));
        if (fills[i].contains("<gradientFill") ||
            (type.hasMatch() && type.captured(1) != QLatin1String("none") &&
             type.captured(1) != QLatin1String("solid")))
            lacked << int(i);
    }
    return lacked;
}

sal_Int32 shownColour(const Reference<css::beans::XPropertySet>& cells)
{
    bool transparent = false;
    sal_Int32 colour = -1;
    cells->getPropertyValue(OUString("IsCellBackgroundTransparent")) >>= transparent;
    cells->getPropertyValue(OUString("CellBackColor")) >>= colour;
    // A transparent background may still carry a colour value, so transparency decides first and
    // gives -1.
    return transparent ? -1 : colour;
}

// A block of cells of one format: rows `top` to `bottom`, columns `first` to `last`.
struct Block {
    int top = 0, bottom = 0, first = 0, last = 0, style = 0;
};

// Gives the block's cells the fill `fill`, the colour they show noted with it.
void mark(const Reference<css::sheet::XSpreadsheet>& sheet, const Block& block, const QByteArray& fill)
{
    // The top left cell stands for the whole block. Its colour is read before the mark is set.
    const Reference<css::beans::XPropertySet> shown(sheet->getCellByPosition(block.first, block.top),
                                                    UNO_QUERY_THROW);
    markCells(sheet, block.top, block.bottom, block.first, block.last, patternFillProperty,
              markText({shownColour(shown), fill}));
}

// The `fillId` of a cell format; -1 without one.
int fillIdOf(const QByteArray& xf)
{
    static const QRegularExpression fillId(QStringLiteral("\\bfillId=\"(\\d+)\""));
    const auto match = fillId.match(QString::fromUtf8(xf));
    // The -1 can never be found among the lacking fills, whose indexes start at 0, so a format
    // without a fillId is passed over.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The format with fill `fill`, applied.
QByteArray withFill(const QByteArray& xf, int fill)
{
    static const QRegularExpression fillId(QStringLiteral("\\bfillId=\"\\d+\""));
    static const QRegularExpression applyFill(QStringLiteral("\\bapplyFill=\"[^\"]*\""));
    // With fill 5, <xf numFmtId="0" fillId="0"/> becomes <xf applyFill="true" numFmtId="0"
    // fillId="5"/>. The apply flag is forced on because a format may name a fill and yet declare
    // it not applied.
    QString out = QString::fromUtf8(xf);
    const QString id = QStringLiteral("fillId=\"%1\"").arg(fill);
    if (out.contains(fillId))
        out.replace(fillId, id);
    else
        out.insert(qsizetype(qstrlen("<xf")), u' ' + id);
    if (out.contains(applyFill))
        out.replace(applyFill, QStringLiteral("applyFill=\"true\""));
    else
        out.insert(qsizetype(qstrlen("<xf")), QStringLiteral(" applyFill=\"true\""));
    return out.toUtf8();
}

// The styles part with `added` after its fills, counted anew.
QByteArray withFillsAdded(QByteArray styles, const QList<QByteArray>& added)
{
    const qsizetype at = styles.indexOf("<fills");
    const qsizetype end = at < 0 ? -1 : styles.indexOf("</fills>", at);
    if (end < 0)
        return styles;
    // Appending at the end leaves the fillId of every existing fill valid. It also leaves the
    // offset of the opening tag valid, as that lies before the insertion.
    styles.insert(end, added.join());
    const qsizetype tagEnd = styles.indexOf('>', at);
    static const QRegularExpression count(QStringLiteral("\\scount=\"\\d*\""));
    QString tag = QString::fromUtf8(styles.mid(at, tagEnd - at));
    tag.remove(count);
    // The count is taken after the insertion: two fills with three added give count="5".
    tag.insert(qsizetype(qstrlen("<fills")), QStringLiteral(" count=\"%1\"").arg(fillsOf(styles).size()));
    return styles.replace(at, tagEnd - at, tag.toUtf8());
}

// The fill the cells are saved with: the noted one while they show its colour;
// after a macro gave them another colour, its pattern over that colour, as
// Excel keeps a pattern when the cells' colour is set; none without a colour,
// or for a gradient.
std::optional<QByteArray> savedFill(const Mark& mark, sal_Int32 shown)
{
    // This also holds when both are -1, a fill the engine shows without any colour.
    if (shown == mark.colour)
        return mark.fill;
    if (shown < 0 || !mark.fill.contains("<patternFill"))
        return std::nullopt;
    static const QRegularExpression background(QStringLiteral("<bgColor\\b[^>]*/>"));
    static const QRegularExpression shut(QStringLiteral("<patternFill\\b([^>]*)/>"));
    // The shown colour 255 is "ff" in hex, padded to "0000FF" and written as "FF0000FF", the
    // leading FF being full opacity.
    const QString colour = QStringLiteral("<bgColor rgb=\"FF%1\"/>")
                               .arg(QString::number(shown & 0xFFFFFF, 16).rightJustified(6, u'0').toUpper());
    QString fill = QString::fromUtf8(mark.fill);
    // Three shapes are handled: an existing background is replaced, a self-closed patternFill is
    // opened to hold one, and otherwise it goes in last, after any foreground colour, which the
    // file format wants first.
    if (fill.contains(background))
        fill.replace(background, colour);
    else if (fill.contains(shut))
        fill.replace(shut, QStringLiteral("<patternFill\\1>") + colour + QStringLiteral("</patternFill>"));
    else
        fill.replace(QStringLiteral("</patternFill>"), colour + QStringLiteral("</patternFill>"));
    return fill.toUtf8();
}

// The cells of one fill on one sheet part: ranges of marked formats, and places.
struct FilledCells {
    std::vector<css::table::CellRangeAddress> ranges;
    QSet<qint64> places;
};

} // namespace

// Works from the styles inward: fills the engine lacks, then formats that use them, then cells
// with those formats. Each step that finds nothing ends the work before the sheets are read.
void keepPatternFills(const BookState& book, const ooxml::Package& package)
{
    const QByteArray styles = package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    const QList<QByteArray> fills = fillsOf(styles);
    const QList<int> lacked = fillsTheEngineLacks(fills);
    if (lacked.isEmpty())
        return;
    QHash<int, QByteArray> fillOfFormat;
    // The formats are only listed here, so the copying function returns its input unchanged.
    const CellFormatCopies formats(styles, [](const QByteArray& xf) { return xf; });
    // The contains test also guards the index: only ids that are positions in the list of fills
    // get through.
    for (qsizetype i = 0; i < formats.formats().size(); ++i)
        if (const int id = fillIdOf(formats.formats()[i]); lacked.contains(id))
            fillOfFormat.insert(int(i), fills[id]);
    if (fillOfFormat.isEmpty())
        return;
    bool any = false;
    for (const auto& [name, part] : package.sheets()) {
        const auto sheet = sheetNamed(book, name);
        if (!sheet.is())
            continue;
        const bool locked = isProtected(sheet);
        QMap<QString, QStringList> places; // by mark
        // Runs of cells of one format side by side in a row, and the same runs
        // of the rows below (a filled column), each block marked at once.
        Block run{-1, -1, -1, -1, -1};
        // Four runs over the same columns and format in rows 5 to 8 share one key and grow into a
        // single block, marked once.
        QMap<std::tuple<int, int, int>, Block> blocks; // by columns and format
        // Closes the open run: it either extends the block ending in the row just above or starts
        // a new one. With no open run (first is -1) it does nothing.
        const auto flush = [&] {
            if (run.first < 0)
                return;
            const auto key = std::make_tuple(run.first, run.last, run.style);
            if (const auto it = blocks.find(key); it != blocks.end() && it->bottom + 1 == run.top) {
                it->bottom = run.top;
            } else {
                // The insert below overwrites the block stored under this key, so that block must
                // be marked now or its cells would go unmarked.
                if (it != blocks.end())
                    mark(sheet, *it, fillOfFormat.value(it->style));
                blocks.insert(key, run);
            }
            run.first = -1;
        };
        ooxml::forEachCell(package.part(part).value_or(QByteArray()), [&](const ooxml::CellTag& cell) {
            if (!cell.hasStyle || !fillOfFormat.contains(cell.style))
                return;
            any = true;
            // On a protected sheet no cell is marked; positions are gathered by mark text, so
            // cells with equal colour and fill share one entry.
            if (locked) {
                const Reference<css::beans::XPropertySet> shown(
                    sheet->getCellByPosition(cell.column, cell.row), UNO_QUERY_THROW);
                places[markText({shownColour(shown), fillOfFormat.value(cell.style)})]
                    << placeOf(cell.row, cell.column);
                return;
            }
            // A run goes on only in the same row, at the next column and in the same format. Cells
            // arriving in another order would just give more and smaller blocks.
            if (cell.row != run.top || cell.column != run.last + 1 || cell.style != run.style)
                flush();
            if (run.first < 0)
                run = {cell.row, cell.row, cell.column, cell.column, cell.style};
            run.last = cell.column;
        });
        // The last run is still open when the cells end, and the latest block of each key is still
        // unmarked; both are settled here.
        flush();
        for (const Block& block : std::as_const(blocks))
            mark(sheet, block, fillOfFormat.value(block.style));
        QStringList noted;
        // One line for each mark: the places separated by spaces, a tab, then the mark text.
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            noted << it.value().join(u' ') + u'\t' + it.key();
        if (!noted.isEmpty())
            setOwnProperty(book.model, QString::fromLatin1(patternFillPlacesPrefix) + name,
                           noted.join(u'\n'));
    }
    if (any)
        setOwnProperty(book.model, QString::fromLatin1(patternFillProperty), QStringLiteral("1"));
}

// Returns true only when a sheet part was rewritten. The package passed in is the saved one, so
// its fills and format numbers need not match those of the loaded file.
bool writePatternFills(const BookState& book, const OwnNotes& notes, ooxml::Package& package)
{
    if (!notes.value(QString::fromLatin1(patternFillProperty)))
        return false;
    const auto noted = notes.named(patternFillPlacesPrefix);
    // The cells that still show the colour of their fill, by fill and sheet part.
    QMap<QByteArray, QMap<QString, FilledCells>> filled;
    for (const auto& [name, part] : package.sheets()) {
        const auto sheet = sheetNamed(book, name);
        if (!sheet.is())
            continue;
        forEachFormat(sheet, [&](const Reference<css::sheet::XSheetCellRanges>& cells) {
            const Reference<css::beans::XPropertySet> format(cells, UNO_QUERY_THROW);
            const auto text = markOf(format, patternFillProperty);
            const auto mark = text ? parsedMark(*text) : std::nullopt;
            const auto fill = mark ? savedFill(*mark, shownColour(format)) : std::nullopt;
            if (!fill)
                return;
            const auto ranges = cells->getRangeAddresses();
            // Grouping by the fill's bytes lets all cells with an identical fill, on whatever
            // sheet, share one set of format copies.
            auto& found = filled[*fill][part].ranges;
            found.insert(found.end(), ranges.begin(), ranges.end());
        });
        for (const QString& line : noted.value(name).split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf(u'\t');
            const auto mark = parsedMark(line.mid(tab + 1));
            // Lines without a tab or with an unreadable mark are skipped, and the rest still
            // count.
            if (tab < 0 || !mark)
                continue;
            for (const auto& [row, column] : placesOf(line.left(tab))) {
                const Reference<css::beans::XPropertySet> shown(sheet->getCellByPosition(column, row),
                                                                UNO_QUERY_THROW);
                // Each place is compared on its own, since cells noted together at load may show
                // different colours by now.
                if (const auto fill = savedFill(*mark, shownColour(shown)))
                    filled[*fill][part].places.insert(ooxml::cellKey(row, column));
            }
        }
    }
    if (filled.isEmpty())
        return false;
    QByteArray styles = package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    const QList<QByteArray> fills = fillsOf(styles);
    QList<QByteArray> added;
    // A fill the saved styles already hold byte for byte is reused instead of added twice.
    for (auto it = filled.cbegin(); it != filled.cend(); ++it)
        if (!fills.contains(it.key()))
            added << it.key();
    if (!added.isEmpty())
        styles = withFillsAdded(styles, added);
    // Read again so that positions include the added fills; a position found here is the fillId
    // the formats get.
    const QList<QByteArray> allFills = fillsOf(styles);
    bool changed = false;
    // One pass of copies for each fill, its cells' formats with it.
    for (auto it = filled.cbegin(); it != filled.cend(); ++it) {
        const int fill = int(allFills.indexOf(it.key()));
        // Each pass starts from the styles the previous pass left, and reads sheet parts as that
        // pass rewrote them.
        CellFormatCopies copies(styles, [fill](const QByteArray& xf) { return withFill(xf, fill); });
        for (auto sheet = it.value().cbegin(); sheet != it.value().cend(); ++sheet) {
            const auto repaired = withCellsRestyled(
                package.part(sheet.key()).value_or(QByteArray()), [&](const ooxml::CellTag& cell) {
                    const bool marked = sheet->places.contains(ooxml::cellKey(cell.row, cell.column)) ||
                                        covers(sheet->ranges, cell.row, cell.column);
                    return marked ? copies.copyOf(cell.style) : -1;
                });
            if (repaired) {
                package.replace(sheet.key(), *repaired);
                changed = true;
            }
        }
        // Carrying the copies forward keeps the format numbers already written into cells valid
        // when the next fill adds its own.
        if (const QByteArray withCopies = copies.withCopies(); !withCopies.isEmpty())
            styles = withCopies;
    }
    // Written once, after all passes; if no cell was restyled, the package keeps its styles part,
    // since nothing would refer to the additions.
    if (changed)
        package.replace(QStringLiteral("xl/styles.xml"), styles);
    return changed;
}

} // namespace xl::detail
