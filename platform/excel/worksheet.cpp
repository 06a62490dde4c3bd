/*
 * Carries out Excel's worksheet operations on the spreadsheet engine's UNO objects, adding Excel's
 * own refusals and messages where the engine would behave differently. A Worksheet is a light
 * handle: copies of it, and the ranges made from it, share one SheetState with the book and the
 * engine's sheet. Methods that reach the engine check that the book is open, then work inside
 * guarded(). The engine counts sheets, rows and columns from 0 and Excel from 1, so the conversion
 * is made here, at the boundary. The ListObject methods at the end work on the values
 * listObjects() collected.
 */
#include "platform/excel/worksheet.h"

#include "platform/excel/chart.h"
#include "platform/excel/chart_copies.h"
#include "platform/excel/engine_thread.h"
#include "platform/excel/list_object.h"
#include "platform/excel/page_style_copy.h"
#include "platform/excel/page_styles.h"
#include "platform/excel/list_object_copies.h"
#include "platform/excel/cell_format_copies.h"
#include "platform/excel/condition_copies.h"
#include "platform/excel/pivot_copies.h"
#include "platform/excel/protection_lift.h"
#include "platform/excel/sheet_tables.h"
#include "platform/excel/validation_copies.h"
#include "platform/excel/range.h"
#include "platform/excel/sheet_looks.h"
#include "platform/excel/sheet_name.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/workbook.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/script/vba/XVBACompatibility.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets2.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

namespace xl
{

using namespace detail;

namespace
{

// A whole sheet is itself a cell range to the engine, so its address gives the sheet's 0-based
// place and its last row and column. index(), maxRows() and maxColumns() each add 1 to one of
// these.
css::table::CellRangeAddress sheetAddress(const SheetState& state)
{
    Reference<css::sheet::XCellRangeAddressable> addressable(state.sheet, UNO_QUERY_THROW);
    return addressable->getRangeAddress();
}

// The names in sheet order, hidden sheets included.
QStringList namesOf(const BookState& book)
{
    QStringList names;
    for (const auto& name : book.document->getSheets()->getElementNames())
        names << toQ(name);
    return names;
}

} // namespace

QString Worksheet::name() const
{
    ensureOpen(*state_->book);
    return guarded(state_->book->app.get(), [&] {
        return toQ(Reference<css::container::XNamed>(state_->sheet, UNO_QUERY_THROW)->getName());
    });
}

void Worksheet::setName(const QString& name)
{
    // name() also makes the check that the book is open, before anything else is read.
    const QString current = this->name();
    // The comparison is case-sensitive, so changing "data" to "Data" goes on to the rename.
    if (current == name)
        return;
    QStringList others = namesOf(*state_->book);
    // The sheet's present name is taken out, so that a change of case alone isn't measured against
    // the sheet itself.
    others.removeAll(current);
    checkSheetName(name, others);
    guarded(state_->book->app.get(),
            [&] { Reference<css::container::XNamed>(state_->sheet, UNO_QUERY_THROW)->setName(toOU(name)); });
}

int Worksheet::index() const
{
    ensureOpen(*state_->book);
    return guarded(state_->book->app.get(), [&] { return sheetAddress(*state_).Sheet + 1; });
}

Workbook Worksheet::parent() const
{
    return Workbook(state_->book);
}

int Worksheet::visible() const
{
    ensureOpen(*state_->book);
    return guarded(state_->book->app.get(), [&] {
        // The engine's flag has two states, so a sheet hidden as xlSheetVeryHidden reads back as
        // xlSheetHidden.
        return getProp<bool>(state_->sheet, "IsVisible") ? int(xlSheetVisible) : int(xlSheetHidden);
    });
}

void Worksheet::setVisible(int visibility)
{
    ensureOpen(*state_->book);
    // Excel's constant and a plain 1 both show the sheet; every other value hides it.
    const bool show = visibility == xlSheetVisible || visibility == 1;
    if (!show) {
        int visibleSheets = 0;
        for (const auto& sheet : parent().worksheets().all())
            visibleSheets += sheet.visible() == xlSheetVisible ? 1 : 0;
        // The second test lets a sheet that is hidden already be hidden again while one other
        // sheet is visible.
        if (visibleSheets <= 1 && visible() == xlSheetVisible)
            throw ExcelError(QStringLiteral("Unable to set the Visible property of the Worksheet class: a "
                                            "workbook must contain at least one visible worksheet"));
    }
    guarded(state_->book->app.get(), [&] { setProp(state_->sheet, "IsVisible", Any(show)); });
}

void Worksheet::activate()
{
    ensureOpen(*state_->book);
    guarded(state_->book->app.get(), [&] {
        // The active sheet belongs to the view, not the document; a model whose controller offers
        // no spreadsheet view throws here.
        Reference<css::sheet::XSpreadsheetView> view(state_->book->model->getCurrentController(),
                                                     UNO_QUERY_THROW);
        if (!getProp<bool>(state_->sheet, "IsVisible"))
            throw ExcelError(
                QStringLiteral("Activate method of Worksheet class failed: the sheet is hidden"));
        view->setActiveSheet(state_->sheet);
    });
}

void Worksheet::remove()
{
    // Read before the removal, since the engine removes sheets by name.
    const QString name = this->name();
    int visibleSheets = 0;
    for (const auto& sheet : parent().worksheets().all())
        visibleSheets += sheet.visible() == xlSheetVisible ? 1 : 0;
    // A hidden sheet may go while only one other is visible; the last visible one may not.
    if (visibleSheets <= 1 && visible() == xlSheetVisible)
        throw ExcelError(QStringLiteral("Delete method of Worksheet class failed: a workbook must contain at "
                                        "least one visible worksheet"));
    guarded(state_->book->app.get(), [&] {
        // The style's name has to be read while the sheet still exists. Whether the style is
        // unused is asked after the removal, when this sheet no longer counts as a user of it.
        const auto pageStyle = getProp<OUString>(state_->sheet, "PageStyle");
        detail::keepingTextSeriesNames(
            *state_->book, [&] { state_->book->document->getSheets()->removeByName(toOU(name)); });
        detail::dropIfUnused(*state_->book, pageStyle);
        // Waiting names are handled after the removal, with this sheet's own tables already gone
        // from the document.
        if (!state_->book->pivotNamesWaiting.isEmpty())
            detail::nameWaitingPivotTables(*state_->book);
        if (!state_->book->listNamesWaiting.isEmpty())
            detail::nameWaitingListObjects(*state_->book);
    });
}

void Worksheet::moveAfter(const Worksheet& other)
{
    // Books are compared by their shared state, so two handles on the same open book count as one.
    if (other.state_->book != state_->book)
        throw ExcelError(
            QStringLiteral("Move method of Worksheet class failed: moving into another workbook is "
                           "not supported"));
    ensureOpen(*state_->book);
    guarded(state_->book->app.get(), [&] {
        const sal_Int16 from = detail::sheetIndexOf(state_->sheet),
                        after = detail::sheetIndexOf(other.state_->sheet);
        // The sheet is the other one itself or stands right after it already: with `after` 2,
        // places 2 and 3 need no move.
        if (from == after || from == after + 1)
            return;
        // The engine's place is the one the sheet takes before it leaves its own.
        detail::keepingTextSeriesNames(*state_->book, [&] {
            // Of A, B, C, D, moving A after C passes 3, the place before D, and gives B, C, A, D.
            // Moving D after A passes 1 and gives A, D, B, C. Neither direction needs a
            // correction.
            state_->book->document->getSheets()->moveByName(
                Reference<css::container::XNamed>(state_->sheet, UNO_QUERY_THROW)->getName(),
                static_cast<sal_Int16>(after + 1));
        });
    });
}

Worksheet Worksheet::copy(const std::optional<Worksheet>& before, const std::optional<Worksheet>& after) const
{
    if (!before && !after)
        throw ExcelError(QStringLiteral(
            "Copy method of Worksheet class failed: copying into a new workbook is not supported"));
    // `before` wins when both are given. The anchor's book is the target, which may be another
    // than this sheet's.
    const Worksheet& anchor = before ? *before : *after;
    const auto target = anchor.state_->book;
    ensureOpen(*target);
    // name() checks this sheet's book; the target was checked on its own above.
    const QString source = name();
    const QStringList targetNames = namesOf(*target);
    QString copyName = source;
    // The sheet's own name is tried first, then " (2)", " (3)" and so on. Within one workbook the
    // source itself holds the name, so the copy gets at least " (2)". Case is ignored, as "data"
    // and "Data" can't stand side by side.
    for (int n = 2; targetNames.contains(copyName, Qt::CaseInsensitive); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The name is cut so that the suffix fits in Excel's 31 characters: " (2)" leaves 27 of
        // the source, " (10)" leaves 26.
        copyName = source.left(31 - suffix.size()) + suffix;
    }
    // The 0-based place of the copy: before sheet 3 is place 2, after sheet 3 is place 3.
    const int position = before ? before->index() - 1 : after->index();
    return guarded(target->app.get(), [&] {
        auto sheets = target->document->getSheets();
        detail::keepingTextSeriesNames(*target, [&] {
            if (target == state_->book) {
                sheets->copyByName(toOU(source), toOU(copyName), static_cast<sal_Int16>(position));
            } else {
                // The engine imports a sheet without taking its lock: the import
                // runs on the engine's main thread, which holds it.
                onEngineThread(*target->app, [&] {
                    Reference<css::sheet::XSpreadsheets2> sheets2(sheets, UNO_QUERY_THROW);
                    // The engine ends when a sheet is imported into a document whose
                    // VBA compatibility mode is on (after a macro ran there): the mode
                    // is off for the import and back on afterwards.
                    Reference<css::script::vba::XVBACompatibility> compatibility;
                    // The plain UNO_QUERY leaves the reference empty when the libraries lack the
                    // interface; the mode then counts as off and is left alone.
                    if (target->vbaMode)
                        compatibility.set(
                            getProp<Reference<css::uno::XInterface>>(target->model, "BasicLibraries"),
                            UNO_QUERY);
                    const bool vbaMode = compatibility.is() && compatibility->getVBACompatibilityMode();
                    if (vbaMode)
                        compatibility->setVBACompatibilityMode(false);
                    sal_Int32 at = 0;
                    // The mode is restored on failure too, or a refused import would leave the
                    // target's macros without it.
                    try {
                        at = sheets2->importSheet(state_->book->document, toOU(source), position);
                    } catch (...) {
                        if (vbaMode)
                            compatibility->setVBACompatibilityMode(true);
                        throw;
                    }
                    if (vbaMode)
                        compatibility->setVBACompatibilityMode(true);
                    // importSheet returns the place the sheet was given, and the steps below work
                    // on that sheet by reference, not by name.
                    Reference<css::container::XIndexAccess> list(sheets, UNO_QUERY_THROW);
                    const Reference<css::sheet::XSpreadsheet> imported(list->getByIndex(at), UNO_QUERY_THROW);
                    copyPageStyle(*state_->book, state_->sheet, *target, imported);
                    detail::copyPrintRanges(state_->sheet, imported);
                    {
                        // The formats beyond the cells and the pivot tables' come in on
                        // a protected sheet too.
                        detail::ProtectionLifted lifted(
                            {Reference<css::util::XProtectable>(imported, UNO_QUERY_THROW)});
                        detail::copyOuterFormats(*state_->book, state_->sheet, *target, imported);
                        detail::copyListObjects(*state_->book, state_->sheet, *target, imported);
                        detail::copyPivotTables(*state_->book, state_->sheet, *target, imported);
                    }
                    // The rename comes after the copying steps; until then the sheet has the name
                    // the engine gave it. `copyName` was chosen against the target's names before
                    // the import.
                    Reference<css::container::XNamed>(imported, UNO_QUERY_THROW)->setName(toOU(copyName));
                });
            }
        });
        // Runs for both kinds of copy and finds the sheets by name, so it has to follow the
        // rename.
        onEngineThread(*target->app,
                       [&] { detail::keepCopiedCharts(*state_->book, source, *target, copyName); });
        Reference<css::container::XIndexAccess> list(sheets, UNO_QUERY_THROW);
        auto state = std::make_shared<SheetState>();
        state->book = target;
        // copyByName returns no sheet, so both branches look the copy up by its place.
        state->sheet.set(list->getByIndex(position), UNO_QUERY_THROW);
        Worksheet copy(state);
        // activate() throws for a hidden sheet, so a hidden copy is returned without being
        // activated.
        if (getProp<bool>(state->sheet, "IsVisible"))
            copy.activate();
        return copy;
    });
}

Range Worksheet::usedRange() const
{
    ensureOpen(*state_->book);
    return guarded(state_->book->app.get(), [&] {
        const auto cursor = state_->sheet->createCursor();
        Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
        // False collapses the cursor to the used area's start; true then stretches it from there
        // to the end. With false in both calls only the last cell would be left.
        used->gotoStartOfUsedArea(false);
        used->gotoEndOfUsedArea(true);
        Reference<css::sheet::XCellRangeAddressable> addressable(cursor, UNO_QUERY_THROW);
        const auto a = addressable->getRangeAddress();
        // Both ends are inclusive: engine rows 0 to 9 and columns 0 to 2 become rows 1 to 10 and
        // columns 1 to 3.
        return Range(state_, CellBlock{a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1});
    });
}

Range Worksheet::range(const QString& address) const
{
    // The address is parsed against this sheet's own size; maxRows() also checks that the book is
    // open.
    return Range(state_, parseAddress(address, maxRows(), maxColumns()));
}

Range Worksheet::range(const Range& first, const Range& last) const
{
    // The smallest block holding both ranges, whichever corner comes first: C5 and A2 give A2:C5.
    // Only their positions are used; the result lies on this sheet.
    const CellBlock a = first.block(), b = last.block();
    return Range(state_, CellBlock{std::min(a.firstRow, b.firstRow), std::min(a.firstColumn, b.firstColumn),
                                   std::max(a.lastRow, b.lastRow), std::max(a.lastColumn, b.lastColumn)});
}

Range Worksheet::cells(int row, int column) const
{
    // Limits are the sheet's own. Numbers below 1 are refused before the engine is asked for them.
    if (row < 1 || column < 1 || row > maxRows() || column > maxColumns())
        throw ExcelError(QStringLiteral("Application-defined or object-defined error: cell (%1, %2)")
                             .arg(row)
                             .arg(column));
    return Range(state_, CellBlock{row, column, row, column});
}

Range Worksheet::columns(int column) const
{
    // Going through cells() refuses a column outside the sheet; rows() does the same for a row.
    return cells(1, column).entireColumn();
}
Range Worksheet::rows(int row) const
{
    return cells(row, 1).entireRow();
}

int Worksheet::maxRows() const
{
    ensureOpen(*state_->book);
    // The last row's 0-based number plus 1 is the count of rows: 1048575 gives 1048576.
    return guarded(state_->book->app.get(), [&] { return sheetAddress(*state_).EndRow + 1; });
}

int Worksheet::maxColumns() const
{
    ensureOpen(*state_->book);
    return guarded(state_->book->app.get(), [&] { return sheetAddress(*state_).EndColumn + 1; });
}

ChartObjects Worksheet::chartObjects() const
{
    ensureOpen(*state_->book);
    return ChartObjects(state_);
}

ListObjects Worksheet::listObjects() const
{
    ensureOpen(*state_->book);
    return guarded(state_->book->app.get(), [&] {
        // A snapshot: names, ranges and flags are taken now, so a table added later shows only in
        // a new call.
        std::vector<ListObject> items;
        for (const detail::SheetTable& table :
             detail::tablesOn(*state_->book, static_cast<sal_Int16>(sheetAddress(*state_).Sheet))) {
            const auto& area = table.cells;
            items.push_back(ListObject(toQ(table.name),
                                       Range(state_, CellBlock{area.StartRow + 1, area.StartColumn + 1,
                                                               area.EndRow + 1, area.EndColumn + 1}),
                                       getProp<bool>(table.range, "ContainsHeader"),
                                       getProp<bool>(table.range, "TotalsRow")));
        }
        return ListObjects(std::move(items));
    });
}

void Worksheet::takeRuleFormulasFrom(const Worksheet& copy) const
{
    ensureOpen(*state_->book);
    ensureOpen(*copy.state_->book);
    // The copy is the source and this sheet receives. The method is const because the handle stays
    // the same, though the sheet's rules change.
    guarded(state_->book->app.get(), [&] {
        detail::takeValidationFormulas(copy.state_->sheet, state_->sheet);
        detail::takeConditionFormulas(copy.state_->sheet, state_->sheet);
    });
}

bool Worksheet::looksAs(const Worksheet& other) const
{
    ensureOpen(*state_->book);
    ensureOpen(*other.state_->book);
    // Each sheet is summed up with its own book, since the two may belong to different ones, and
    // the summaries are compared.
    return guarded(state_->book->app.get(), [&] {
        return detail::looksOf(*state_->book, state_->sheet) ==
               detail::looksOf(*other.state_->book, other.state_->sheet);
    });
}

// Sheets of different books are told apart without asking the engine; index() runs only within one
// book.
bool Worksheet::operator==(const Worksheet& other) const
{
    // The engine hands out a new object for every sheet lookup: compare places.
    return state_->book == other.state_->book && index() == other.index();
}

// ---- ListObject(s) ---------------------------------------------------------

std::optional<Range> ListObject::headerRowRange() const
{
    if (!hasHeader_)
        return std::nullopt;
    return range_.resize(1, range_.columnsCount());
}

std::optional<Range> ListObject::dataBodyRange() const
{
    // The table's range includes its header and totals rows. Ten rows with both leave 10 - 1 - 1 =
    // 8, starting at row 2 of the range.
    const int skip = hasHeader_ ? 1 : 0;
    const int rows = range_.rowsCount() - skip - (hasTotals_ ? 1 : 0);
    // A table of nothing but header and totals has no body, and a range of zero rows can't be
    // given.
    if (rows <= 0)
        return std::nullopt;
    return range_.cells(1 + skip, 1).resize(rows, range_.columnsCount());
}

ListObject ListObjects::item(int index) const
{
    // Checked before the cast below, where index 0 would turn into a huge unsigned number.
    if (index < 1 || index > count())
        throw ExcelError(QStringLiteral("Subscript out of range: table %1").arg(index));
    return items_[static_cast<size_t>(index - 1)];
}

// Case is ignored and the first match is returned. An unknown name gives nothing, while an index
// out of range throws.
std::optional<ListObject> ListObjects::item(const QString& name) const
{
    for (const auto& item : items_)
        if (item.name().compare(name, Qt::CaseInsensitive) == 0)
            return item;
    return std::nullopt;
}

} // namespace xl
