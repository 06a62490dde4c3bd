/*
 * Takes a snapshot of one sheet's appearance and compares two such snapshots. looksOf reads the
 * engine's formats with the cells of each, then the visible cells, column widths, conditional
 * formats, sheet and page settings, notes and the sheet's own names. The comparison tries the
 * cheap members first, then cuts both sheets along a common grid of block edges and compares their
 * looks piece by piece. Lists whose order may differ between two sheets are sorted as they are
 * read, so equality does not hang on the engine's order.
 */
#include "platform/excel/sheet_looks.h"

#include "platform/excel/address.h"
#include "platform/excel/cell_format_copies.h"
#include "platform/excel/format_ranges.h"
#include "platform/excel/page_styles.h"

#include <QStringList>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XNamedRange.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSheetAnnotation.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XConditionalFormats.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>

namespace xl::detail
{

namespace
{

// The blocks as A1 addresses, in order: the engine splits a format's cells
// into blocks its own way, a copy read from a file alike.
QString blocksOf(const Sequence<css::table::CellRangeAddress>& blocks)
{
    QStringList addresses;
    // The engine counts rows and columns from 0, CellBlock from 1: rows 0 to 9 of columns 0 to 1
    // become rows 1 to 10 of columns 1 to 2.
    for (const auto& b : blocks)
        addresses << formatAddress(
            CellBlock{b.StartRow + 1, b.StartColumn + 1, b.EndRow + 1, b.EndColumn + 1}, false);
    // Sorted as text, so A10 comes before A2; all that matters is that the same blocks give the
    // same string.
    addresses.sort();
    return addresses.join(u' ');
}

} // namespace

bool SheetLooks::operator==(const SheetLooks& other) const
{
    // The sizes must agree before the loop below, which indexes both width lists with one counter.
    if (shown != other.shown || conditionalFormats != other.conditionalFormats || sheet != other.sheet ||
        notes != other.notes || widths.size() != other.widths.size())
        return false;
    // Stored widths of 2258 and 2263 are alike, 2258 and 2264 are not.
    for (std::size_t i = 0; i < widths.size(); ++i)
        if (std::abs(widths[i] - other.widths[i]) > 5)
            return false;
    // The cells cut at every edge of either sheet's blocks: each piece has one
    // look on each sheet.
    std::vector<sal_Int32> rows, columns;
    for (const auto* side : {this, &other})
        for (const auto& [block, look] : side->blocks) {
            // An end edge lies one past the block's last row or column: rows 0 to 4 give the edges
            // 0 and 5.
            rows.insert(rows.end(), {block.StartRow, block.EndRow + 1});
            columns.insert(columns.end(), {block.StartColumn, block.EndColumn + 1});
        }
    // Sorted for the binary search, and freed of duplicates so that neighbouring edges bound one
    // piece. With row edges 0, 5 and 8, piece 0 is rows 0 to 4 and piece 1 is rows 5 to 7. The
    // last edge only closes the piece before it, so its own pieces stay at -1 on both sides.
    for (auto* edges : {&rows, &columns}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const std::size_t width = columns.size();
    // Beyond a million pieces the sheet counts as changed, and undo puts it
    // back from the copy.
    if (rows.size() * width > 1'000'000)
        return false;
    // Gives, row by row, the number of each piece's look in that side's own list, or -1 where none
    // of its blocks lies. Both sides use the same edges, so one index means the same cells in both
    // results.
    const auto painted = [&](const SheetLooks& side) {
        std::vector<std::ptrdiff_t> pieces(rows.size() * width, -1);
        const auto at = [](const std::vector<sal_Int32>& edges, sal_Int32 edge) {
            // The edges of both sides were gathered above, so the edge looked for is in the list
            // and lower_bound lands exactly on it.
            return std::size_t(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
        };
        for (const auto& [block, look] : side.blocks)
            for (std::size_t r = at(rows, block.StartRow); r < at(rows, block.EndRow + 1); ++r)
                for (std::size_t c = at(columns, block.StartColumn); c < at(columns, block.EndColumn + 1);
                     ++c)
                    pieces[r * width + c] = std::ptrdiff_t(look);
        return pieces;
    };
    const auto mine = painted(*this), theirs = painted(other);
    // Look numbers belong to one sheet: number 2 here may be the same look as number 0 there. Each
    // pair is compared by value once and the answer kept, so many pieces with few looks stay
    // cheap.
    std::map<std::pair<std::ptrdiff_t, std::ptrdiff_t>, bool> alike;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const auto pair = std::make_pair(mine[i], theirs[i]);
        auto known = alike.find(pair);
        // Where a side has no look, the numbers themselves are compared: -1 on both sides is
        // alike, -1 on one side is a difference.
        if (known == alike.end())
            known = alike
                        .emplace(pair,
                                 pair.first >= 0 && pair.second >= 0
                                     ? looks[std::size_t(pair.first)] == other.looks[std::size_t(pair.second)]
                                     : pair.first == pair.second)
                        .first;
        if (!known->second)
            return false;
    }
    return true;
}

// The sheet must belong to `book`, because its number format keys are looked up in that workbook's
// model.
SheetLooks looksOf(const BookState& book, const Reference<css::sheet::XSpreadsheet>& sheet)
{
    SheetLooks looks;
    const auto numberFormats =
        Reference<css::util::XNumberFormatsSupplier>(book.model, UNO_QUERY_THROW)->getNumberFormats();
    // The engine's standard vertical place is the bottom, which a file states
    // and the engine then reads as such.
    const auto vertical = std::find(kCellFormatProperties.begin(), kCellFormatProperties.end(),
                                    std::string_view("VertJustify")) -
                          kCellFormatProperties.begin();
    forEachFormat(sheet, [&](const Reference<css::sheet::XSheetCellRanges>& cells) {
        const Reference<css::beans::XPropertySet> format(cells, UNO_QUERY_THROW);
        std::vector<Any> values;
        for (const char* property : kCellFormatProperties)
            values.push_back(format->getPropertyValue(OUString::createFromAscii(property)));
        // The index relies on kCellFormatProperties naming VertJustify; without it, it would point
        // one past the values read so far.
        if (sal_Int32 place = 0;
            (values[vertical] >>= place) && place == css::table::CellVertJustify2::STANDARD)
            values[vertical] <<= css::table::CellVertJustify2::BOTTOM;
        sal_Int32 key = 0;
        format->getPropertyValue("NumberFormat") >>= key;
        // The text goes last, after the listed properties, so that a position means the same
        // property in every look and two looks compare value by value.
        values.push_back(numberFormats->getByKey(key)->getPropertyValue("FormatString"));
        // Formats that differ only in attributes not read here share one look. The blocks keep its
        // number rather than an iterator, since a later insertion may move the vector.
        auto same = std::find(looks.looks.begin(), looks.looks.end(), values);
        if (same == looks.looks.end())
            same = looks.looks.insert(looks.looks.end(), std::move(values));
        for (const auto& block : cells->getRangeAddresses())
            looks.blocks.emplace_back(block, std::size_t(same - looks.looks.begin()));
    });
    // The area starts at A1 and not at the first cell in use, so a place in `widths` is the
    // column's number: widths[2] is column C.
    const auto end = usedAreaEnd(sheet);
    const auto used = sheet->getCellRangeByPosition(0, 0, end.Column, end.Row);
    // With row 3 hidden in a used area of A1:B10, the visible blocks are A1:B2 and A4:B10.
    looks.shown = blocksOf(Reference<css::sheet::XCellRangesQuery>(used, UNO_QUERY_THROW)
                               ->queryVisibleCells()
                               ->getRangeAddresses());
    const auto columns = Reference<css::table::XColumnRowRange>(used, UNO_QUERY_THROW)->getColumns();
    for (sal_Int32 c = 0; c <= end.Column; ++c)
        looks.widths.push_back(getProp<sal_Int32>(
            Reference<css::beans::XPropertySet>(columns->getByIndex(c), UNO_QUERY_THROW), "Width"));
    // Queried without a throw: a sheet that gives no list counts as having no conditional formats.
    const Reference<css::sheet::XConditionalFormats> rules(
        Reference<css::beans::XPropertySet>(sheet, UNO_QUERY_THROW)->getPropertyValue("ConditionalFormats"),
        UNO_QUERY);
    looks.conditionalFormats = rules.is() ? rules->getLength() : 0;

    const Reference<css::beans::XPropertySet> ownProperties(sheet, UNO_QUERY_THROW);
    const auto pageStyle = pageStyleOf(book, sheet);
    // The order is part of the comparison: tab colour, protection, print areas, then the page
    // settings. A new setting can go anywhere, as both sides are filled here.
    looks.sheet = {
        ownProperties->getPropertyValue("TabColor"),
        Any(Reference<css::util::XProtectable>(sheet, UNO_QUERY_THROW)->isProtected()),
        Any(toOU(blocksOf(Reference<css::sheet::XPrintAreas>(sheet, UNO_QUERY_THROW)->getPrintAreas())))};
    for (const char* setting : {"IsLandscape", "PageScale", "ScaleToPagesX", "ScaleToPagesY", "ScaleToPages"})
        looks.sheet.push_back(pageStyle->getPropertyValue(OUString::createFromAscii(setting)));
    const Reference<css::container::XIndexAccess> annotations(
        Reference<css::sheet::XSheetAnnotationsSupplier>(sheet, UNO_QUERY_THROW)->getAnnotations(),
        UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < annotations->getCount(); ++i) {
        const Reference<css::sheet::XSheetAnnotation> note(annotations->getByIndex(i), UNO_QUERY_THROW);
        const auto at = note->getPosition();
        // A note "check" in B3 becomes "2,1 check", counted from 0. The text is put in last, so a
        // "%1" typed in a note is not taken for a placeholder.
        looks.notes << QStringLiteral("%1,%2 %3")
                           .arg(at.Row)
                           .arg(at.Column)
                           .arg(toQ(Reference<css::text::XTextRange>(note, UNO_QUERY_THROW)->getString()));
    }
    // And the names of its own (a sheet's names come and go with it).
    const Reference<css::container::XNameAccess> names(
        getProp<Reference<css::uno::XInterface>>(sheet, "NamedRanges"), UNO_QUERY);
    // The word "name" keeps these entries apart from the notes, which begin with a row number.
    // Both texts go into one arg call, so a percent sign in the first is not filled with the
    // second.
    for (const OUString& name : names.is() ? names->getElementNames() : Sequence<OUString>())
        looks.notes << QStringLiteral("name %1 %2")
                           .arg(toQ(name), toQ(Reference<css::sheet::XNamedRange>(names->getByName(name),
                                                                                  UNO_QUERY_THROW)
                                                   ->getContent()));
    looks.notes.sort();
    return looks;
}

} // namespace xl::detail
