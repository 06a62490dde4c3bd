#include "platform/excel/added_sheet_rows.h"

#include "platform/excel/format_ranges.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/row_heights.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace xl::detail
{

namespace
{

// Excel's standard font size, whose text the sheet's standard row holds.
constexpr float kStandardFontPoints = 11;

// The cells of one format whose text may grow their rows, and a digest of
// what in that format the rows' height depends on.
struct GrowingCells {
    css::table::CellRangeAddress address;
    size_t format;
};

std::vector<GrowingCells> growingCells(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    // One round trip a format; the names sorted, as the engine asks.
    const OUString names[] = {OUString("CharFontName"), OUString("CharHeight"), OUString("CharPosture"),
                              OUString("CharWeight"), OUString("IsTextWrapped")};
    std::vector<GrowingCells> found;
    forEachFormat(sheet, [&](const Reference<css::sheet::XSheetCellRanges>& cells) {
        const auto values = Reference<css::beans::XMultiPropertySet>(cells, UNO_QUERY_THROW)
                                ->getPropertyValues(Sequence<OUString>(names, 5));
        OUString font;
        float points = 0, weight = 0;
        css::awt::FontSlant slant = css::awt::FontSlant_NONE;
        bool wrapped = false;
        values[0] >>= font;
        values[1] >>= points;
        values[2] >>= slant;
        values[3] >>= weight;
        values[4] >>= wrapped;
        if (!wrapped && points <= kStandardFontPoints)
            return;
        const size_t format = qHashMulti(0, toQ(font), points, int(slant), weight, wrapped);
        for (const auto& address : cells->getRangeAddresses())
            found.push_back({address, format});
    });
    return found;
}

sal_Int32 columnsWidth(const Reference<css::sheet::XSpreadsheet>& sheet, sal_Int32 first, sal_Int32 last)
{
    css::awt::Size size;
    Reference<css::beans::XPropertySet>(sheet->getCellRangeByPosition(first, 0, last, 0), UNO_QUERY_THROW)
        ->getPropertyValue(OUString("Size")) >>= size;
    return size.Width;
}

size_t valueDigest(const Any& value)
{
    if (OUString text; value >>= text)
        return qHash(toQ(text));
    double number = 0;
    value >>= number;
    return qHashMulti(0, int(value.getValueTypeClass()), number);
}

GrowingRows::Sheet growingRowsOf(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    GrowingRows::Sheet taken;
    auto cells = growingCells(sheet);
    if (cells.empty())
        return taken;
    // Formats of whole rows and columns reach far beyond the cells in use.
    const auto end = usedAreaEnd(sheet);
    std::erase_if(cells, [&](const GrowingCells& c) {
        return c.address.StartRow > end.Row || c.address.StartColumn > end.Column;
    });
    if (cells.empty())
        return taken;
    taken.firstColumn = end.Column;
    taken.lastColumn = 0;
    sal_Int32 firstRow = end.Row, lastRow = 0;
    for (auto& c : cells) {
        c.address.EndRow = std::min(c.address.EndRow, end.Row);
        c.address.EndColumn = std::min(c.address.EndColumn, end.Column);
        taken.firstColumn = std::min(taken.firstColumn, c.address.StartColumn);
        taken.lastColumn = std::max(taken.lastColumn, c.address.EndColumn);
        firstRow = std::min(firstRow, c.address.StartRow);
        lastRow = std::max(lastRow, c.address.EndRow);
    }
    taken.width = columnsWidth(sheet, taken.firstColumn, taken.lastColumn);
    // Only the rows and columns of those cells: a wrapped header over many rows is one row.
    const auto data =
        Reference<css::sheet::XCellRangeData>(
            sheet->getCellRangeByPosition(taken.firstColumn, firstRow, taken.lastColumn, lastRow),
            UNO_QUERY_THROW)
            ->getDataArray();
    // A row's cells of different formats in the same order each time.
    std::sort(cells.begin(), cells.end(), [](const GrowingCells& a, const GrowingCells& b) {
        return a.address.StartColumn < b.address.StartColumn;
    });
    for (const auto& c : cells)
        for (sal_Int32 row = c.address.StartRow; row <= c.address.EndRow; ++row) {
            size_t& digest = taken.rows[row];
            digest = qHashMulti(digest, c.address.StartColumn, c.address.EndColumn, c.format);
            for (sal_Int32 column = c.address.StartColumn; column <= c.address.EndColumn; ++column)
                digest = qHashMulti(digest, valueDigest(data[row - firstRow][column - taken.firstColumn]));
        }
    return taken;
}

// `standardRow`: the height XlC_ExcelGeometry gave the sheet's rows, in 1/100 mm.
void fitRows(const Reference<css::sheet::XSpreadsheet>& sheet, sal_Int32 standardRow,
             const std::vector<sal_Int32>& rows)
{
    // Each row's in one round trip; the names sorted, as the engine asks.
    const OUString stateNames[] = {OUString("Height"), OUString("IsVisible"), OUString("OptimalHeight")};
    const Sequence<OUString> state(stateNames, 3);
    const OUString optimalHeight("OptimalHeight"), height("Height");
    const Any fit(true), standard(standardRow);
    const Reference<css::table::XTableRows> all =
        Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows();
    for (const sal_Int32 row : rows) {
        const Reference<css::beans::XMultiPropertySet> one(all->getByIndex(row), UNO_QUERY_THROW);
        const auto values = one->getPropertyValues(state);
        sal_Int32 fitted = 0;
        bool visible = true, optimal = false;
        values[0] >>= fitted;
        values[1] >>= visible;
        values[2] >>= optimal;
        // A row that grows already, that a macro gave a height of its own, or
        // hidden (fitting it would show it again).
        if (optimal || fitted != standardRow || !visible)
            continue;
        one->setPropertyValues(Sequence<OUString>(&optimalHeight, 1), Sequence<Any>(&fit, 1));
        one->getPropertyValues(Sequence<OUString>(&height, 1))[0] >>= fitted;
        if (fitted < standardRow)
            one->setPropertyValues(Sequence<OUString>(&height, 1), Sequence<Any>(&standard, 1));
    }
}

// The engine's rows of a new sheet, and those it adds at a sheet's end for
// rows deleted, in 1/100 mm.
constexpr sal_Int32 kEngineRowHeight = 452;

// The rows a delete brought in at the sheet's end stand at the standard height
// again. The engine gave them its own, as of a height set by hand, so the saved
// sheet reached its last row, shorter rows at its end. `standardRow`: the
// noted sheets' standard height; 0 for the height of the first row under the
// data (of a copied sheet, the rows it was copied with).
void restoreRowsAtTheEnd(const Reference<css::sheet::XSpreadsheet>& sheet, sal_Int32 standardRow)
{
    const OUString height("Height");
    const Reference<css::table::XTableRows> all =
        Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows();
    const auto heightOf = [&](sal_Int32 row) {
        sal_Int32 h = 0;
        Reference<css::beans::XPropertySet>(all->getByIndex(row), UNO_QUERY_THROW)
            ->getPropertyValue(height) >>= h;
        return h;
    };
    const sal_Int32 last = all->getCount() - 1;
    if (heightOf(last) != kEngineRowHeight)
        return;
    const sal_Int32 below = usedAreaEnd(sheet).Row + 1;
    if (below >= last)
        return;
    if (standardRow == 0)
        standardRow = heightOf(below);
    if (standardRow == kEngineRowHeight)
        return;
    sal_Int32 first = last;
    while (first - 1 > below && heightOf(first - 1) == kEngineRowHeight)
        --first;
    const auto rows = Reference<css::table::XColumnRowRange>(sheet->getCellRangeByPosition(0, first, 0, last),
                                                             UNO_QUERY_THROW)
                          ->getRows();
    Reference<css::beans::XPropertySet>(rows, UNO_QUERY_THROW)->setPropertyValue(height, Any(standardRow));
}

} // namespace

GrowingRows growingRows(const BookState& book)
{
    GrowingRows taken;
    if (book.readOnly)
        return taken;
    const OwnNotes notes(book.model);
    for (const QString& name : notes.named(excelGeometryPropertyPrefix).keys())
        if (const auto sheet = sheetNamed(book, name); sheet.is() && !isProtected(sheet))
            taken.sheets.insert(name, growingRowsOf(sheet));
    return taken;
}

void fitAddedSheetRows(const BookState& book, const GrowingRows& before)
{
    if (book.readOnly)
        return;
    const OwnNotes notes(book.model);
    const auto noted = notes.named(excelGeometryPropertyPrefix);
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
        const Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(i), UNO_QUERY_THROW);
        if (isProtected(sheet))
            continue;
        const auto standard =
            noted.constFind(toQ(Reference<css::container::XNamed>(sheet, UNO_QUERY_THROW)->getName()));
        restoreRowsAtTheEnd(sheet,
                            standard == noted.cend() ? 0 : standard.value().section(u';', 0, 0).toInt());
    }
    for (auto it = noted.begin(); it != noted.end(); ++it) {
        const auto sheet = sheetNamed(book, it.key());
        if (!sheet.is() || isProtected(sheet))
            continue;
        const GrowingRows::Sheet now = growingRowsOf(sheet);
        const auto was = before.sheets.find(it.key());
        const bool known = was != before.sheets.end();
        // Text rewraps in columns of another width.
        const bool rewrapped = known && !now.rows.isEmpty() && was->lastColumn >= was->firstColumn &&
                               (was->firstColumn == now.firstColumn && was->lastColumn == now.lastColumn
                                    ? now.width
                                    : columnsWidth(sheet, was->firstColumn, was->lastColumn)) != was->width;
        std::vector<sal_Int32> changed;
        for (auto row = now.rows.cbegin(); row != now.rows.cend(); ++row) {
            const auto old =
                known ? was->rows.constFind(row.key()) : QHash<sal_Int32, size_t>::const_iterator();
            if (!known || rewrapped || old == was->rows.cend() || old.value() != row.value())
                changed.push_back(row.key());
        }
        std::sort(changed.begin(), changed.end());
        fitRows(sheet, it.value().section(u';', 0, 0).toInt(), changed);
    }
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
