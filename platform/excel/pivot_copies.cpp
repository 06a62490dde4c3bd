#include "platform/excel/pivot_copies.h"

#include "platform/excel/cell_format_copies.h"
#include "platform/excel/pivot_captions.h"

#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/DataPilotFieldGroupInfo.hpp>
#include <com/sun/star/sheet/DataPilotFieldOrientation.hpp>
#include <com/sun/star/sheet/DataPilotOutputRangeType.hpp>
#include <com/sun/star/sheet/DataPilotTableHeaderData.hpp>
#include <com/sun/star/sheet/DataPilotTablePositionData.hpp>
#include <com/sun/star/sheet/DataPilotTablePositionType.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>
#include <com/sun/star/sheet/XDataPilotField.hpp>
#include <com/sun/star/sheet/XDataPilotFieldGrouping.hpp>
#include <com/sun/star/sheet/XDataPilotTable.hpp>
#include <com/sun/star/sheet/XDataPilotTable2.hpp>
#include <com/sun/star/sheet/XDataPilotTables.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellAddress.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace xl::detail
{

namespace
{

enum class Setting { Every, Differing };

// Every property `to` can be given that `from` has, but `skipped`, or those
// only whose values differ; one the engine refuses stays as it is.
void copyProperties(const Reference<css::beans::XPropertySet>& from,
                    const Reference<css::beans::XPropertySet>& to, const char* skipped,
                    Setting setting = Setting::Every)
{
    const auto info = to->getPropertySetInfo();
    for (const css::beans::Property& p : from->getPropertySetInfo()->getProperties()) {
        if ((p.Attributes & css::beans::PropertyAttribute::READONLY) || !info->hasPropertyByName(p.Name) ||
            (skipped && p.Name.equalsAscii(skipped)))
            continue;
        try {
            const Any value = from->getPropertyValue(p.Name);
            if (setting == Setting::Every || to->getPropertyValue(p.Name) != value)
                to->setPropertyValue(p.Name, value);
        } catch (const css::uno::Exception&) {
        }
    }
}

// The table's source cells in `to`: the same cells of the sheet of the same
// name, of `into` for the copied sheet's own; none when `to` lacks the sheet.
std::optional<css::table::CellRangeAddress>
sourceIn(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet, const BookState& to,
         const Reference<css::sheet::XSpreadsheet>& into, css::table::CellRangeAddress source)
{
    if (source.Sheet == sheetIndexOf(fromSheet)) {
        source.Sheet = sheetIndexOf(into);
        return source;
    }
    const auto same = sameSheetIn(from, source.Sheet, to);
    if (!same)
        return std::nullopt;
    source.Sheet = *same;
    return source;
}

Reference<css::container::XIndexAccess>
fieldsOf(const Reference<css::sheet::XDataPilotDescriptor>& descriptor)
{
    return Reference<css::container::XIndexAccess>(descriptor->getDataPilotFields(), UNO_QUERY_THROW);
}

// A field's role and settings and its name onto the new table's field.
void copyField(const Any& from, const Any& to)
{
    const Reference<css::beans::XPropertySet> source(from, UNO_QUERY_THROW);
    const Reference<css::beans::XPropertySet> target(to, UNO_QUERY_THROW);
    // The role first: the place among the role's fields follows it.
    target->setPropertyValue(OUString("Orientation"), source->getPropertyValue(OUString("Orientation")));
    copyProperties(source, target, "Orientation");
    const Reference<css::container::XNamed> name(target, UNO_QUERY);
    const OUString own = Reference<css::container::XNamed>(source, UNO_QUERY_THROW)->getName();
    if (name.is() && name->getName() != own)
        name->setName(own);
}

// A field's items shown or hidden, and their details, as the field it is a
// copy of has them: on the table made, whose items the engine has laid out.
void copyItems(const Any& from, const Any& to)
{
    const Reference<css::sheet::XDataPilotField> source(from, UNO_QUERY);
    const Reference<css::sheet::XDataPilotField> target(to, UNO_QUERY);
    if (!source.is() || !target.is())
        return;
    const Reference<css::container::XNameAccess> items(source->getItems(), UNO_QUERY);
    const Reference<css::container::XNameAccess> made(target->getItems(), UNO_QUERY);
    if (!items.is() || !made.is())
        return;
    for (const OUString& item : items->getElementNames()) {
        // Only what differs: each item's setting lays the table out anew,
        // which crashed the engine now and then where a column of the table
        // served as a data field too.
        try {
            copyProperties(Reference<css::beans::XPropertySet>(items->getByName(item), UNO_QUERY_THROW),
                           Reference<css::beans::XPropertySet>(made->getByName(item), UNO_QUERY_THROW),
                           nullptr, Setting::Differing);
        } catch (const css::uno::Exception&) {
        }
    }
}

OUString nameOf(const Any& field)
{
    return Reference<css::container::XNamed>(field, UNO_QUERY_THROW)->getName();
}

// A field's items' names, none for a field without (the data layout's).
css::uno::Sequence<OUString> itemsOf(const Any& field)
{
    try {
        const Reference<css::container::XNameAccess> items(
            Reference<css::sheet::XDataPilotField>(field, UNO_QUERY_THROW)->getItems(), UNO_QUERY_THROW);
        return items->getElementNames();
    } catch (const css::uno::Exception&) {
        return {};
    }
}

css::sheet::DataPilotFieldOrientation orientationOf(const Any& field)
{
    css::sheet::DataPilotFieldOrientation orientation = css::sheet::DataPilotFieldOrientation_HIDDEN;
    Reference<css::beans::XPropertySet>(field, UNO_QUERY_THROW)->getPropertyValue("Orientation") >>=
        orientation;
    return orientation;
}

css::sheet::DataPilotFieldGroupInfo groupInfoOf(const Any& field)
{
    css::sheet::DataPilotFieldGroupInfo info;
    Reference<css::beans::XPropertySet>(field, UNO_QUERY_THROW)->getPropertyValue("GroupInfo") >>= info;
    return info;
}

// The new table's column of dates grouped as the table's: a column grouped by
// several periods has the finest itself and a field added for each coarser
// one, listed after the columns (before the data layout), which the engine
// adds as the column is grouped again by each, the finest first. Where
// several columns are grouped, whose the added fields are is not read here.
void groupDatesAs(const Reference<css::container::XIndexAccess>& fields,
                  const Reference<css::container::XIndexAccess>& madeFields)
{
    const sal_Int32 columns = madeFields->getCount() - 1;
    const sal_Int32 layout = fields->getCount() - 1;
    std::optional<sal_Int32> grouped;
    for (sal_Int32 f = 0; f < columns && f < layout; ++f) {
        if (groupInfoOf(fields->getByIndex(f)).GroupBy == 0)
            continue;
        if (grouped)
            return;
        grouped = f;
    }
    if (!grouped)
        return;
    const css::sheet::DataPilotFieldGroupInfo own = groupInfoOf(fields->getByIndex(*grouped));
    sal_Int32 periods = own.GroupBy;
    for (sal_Int32 added = columns; added < layout; ++added)
        periods |= groupInfoOf(fields->getByIndex(added)).GroupBy;
    const Reference<css::sheet::XDataPilotFieldGrouping> field(madeFields->getByIndex(*grouped),
                                                               UNO_QUERY_THROW);
    for (sal_Int32 period = 1; period <= periods; period <<= 1) {
        if (!(periods & period))
            continue;
        css::sheet::DataPilotFieldGroupInfo info = own;
        info.HasDateValues = true;
        info.GroupBy = period;
        info.Step = period == own.GroupBy ? own.Step : 0;
        field->createDateGroup(info);
    }
}

// Where among a table's listed fields (one for each column, and the data
// layout) a field of one of its roles stands: by its name, or for a column
// that serves again as a data field, which the list holds once, by its
// items; -1 where none is.
sal_Int32 placeOf(const Reference<css::container::XIndexAccess>& fields, const Any& field)
{
    const OUString name = nameOf(field);
    for (sal_Int32 f = 0; f < fields->getCount(); ++f)
        if (nameOf(fields->getByIndex(f)) == name)
            return f;
    const auto items = itemsOf(field);
    for (sal_Int32 f = 0; items.hasElements() && f < fields->getCount(); ++f)
        if (itemsOf(fields->getByIndex(f)) == items)
            return f;
    return -1;
}

// The listed places of a table's row fields in the order it lays them out,
// read off the row headers of its first result row (the engine lists a
// role's fields in their columns' order); empty where it shows no results.
std::vector<sal_Int32> rowOrder(const Reference<css::sheet::XDataPilotTable>& table)
{
    std::vector<sal_Int32> order;
    const Reference<css::sheet::XDataPilotTable2> laidOut(table, UNO_QUERY);
    if (!laidOut.is())
        return order;
    const auto whole = laidOut->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::TABLE);
    const auto result = laidOut->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::RESULT);
    for (sal_Int32 column = whole.StartColumn; column < result.StartColumn; ++column) {
        const auto at =
            laidOut->getPositionData(css::table::CellAddress(whole.Sheet, column, result.StartRow));
        css::sheet::DataPilotTableHeaderData header;
        if (at.PositionType == css::sheet::DataPilotTablePositionType::ROW_HEADER &&
            (at.PositionData >>= header) &&
            std::find(order.begin(), order.end(), header.Dimension) == order.end())
            order.push_back(header.Dimension);
    }
    return order;
}

std::vector<Any> listOf(const Reference<css::container::XIndexAccess>& role)
{
    std::vector<Any> fields;
    for (sal_Int32 k = 0; k < role->getCount(); ++k)
        fields.push_back(role->getByIndex(k));
    return fields;
}

// The columns a table's data fields serve, by their names, in the order it
// lays the data fields out, read off the headers over its results (the engine
// lists the data fields in their columns' order); empty where they do not
// head its columns.
std::vector<OUString> dataOrder(const Reference<css::sheet::XDataPilotTable>& table, sal_Int32 layout)
{
    std::vector<OUString> order;
    const Reference<css::sheet::XDataPilotTable2> laidOut(table, UNO_QUERY);
    if (!laidOut.is())
        return order;
    const auto result = laidOut->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::RESULT);
    if (result.StartRow == 0)
        return order;
    for (sal_Int32 column = result.StartColumn; column <= result.EndColumn; ++column) {
        const auto at =
            laidOut->getPositionData(css::table::CellAddress(result.Sheet, column, result.StartRow - 1));
        css::sheet::DataPilotTableHeaderData header;
        if (at.PositionType == css::sheet::DataPilotTablePositionType::COLUMN_HEADER &&
            (at.PositionData >>= header) && header.Dimension == layout &&
            std::find(order.begin(), order.end(), header.MemberName) == order.end())
            order.push_back(header.MemberName);
    }
    return order;
}

// The column a data field's header names: the engine heads a second field of
// a column (one it also lays out as a row, column or page field) by the
// column's name and "*".
OUString columnHeaded(const OUString& header)
{
    sal_Int32 end = header.getLength();
    while (end > 0 && header[end - 1] == u'*')
        --end;
    return header.copy(0, end);
}

// The roles of `source`'s fields onto `made`'s, in their order: the page,
// row and column fields, then the data fields (a column serving again
// becomes a further data field of it, as the engine makes one), the place of
// the data layout (listed last, without items) after them; false where a
// field is not found.
bool copyRoles(const Reference<css::sheet::XDataPilotTable>& table,
               const Reference<css::sheet::XDataPilotDescriptor>& made)
{
    const Reference<css::sheet::XDataPilotDescriptor> source(table, UNO_QUERY_THROW);
    const auto fields = fieldsOf(source);
    const auto madeFields = fieldsOf(made);
    const sal_Int32 layout = fields->getCount() - 1;
    // The columns' own names, which the new table's fields have until given the table's.
    std::vector<OUString> columns;
    for (sal_Int32 f = 0; f < madeFields->getCount(); ++f)
        columns.push_back(nameOf(madeFields->getByIndex(f)));
    std::optional<Any> layoutPlaced;
    const auto place = [&](const std::vector<Any>& role) {
        for (const Any& field : role) {
            const sal_Int32 at = placeOf(fields, field);
            if (at < 0)
                return false;
            if (at == layout && !itemsOf(field).hasElements())
                layoutPlaced = field;
            else
                copyField(field, madeFields->getByIndex(at));
        }
        return true;
    };
    // The row fields as laid out, where the table's headers tell it.
    const auto rows = source->getRowFields();
    const std::vector<sal_Int32> laidOut = rowOrder(table);
    if (!place(listOf(source->getPageFields())))
        return false;
    if (sal_Int32(laidOut.size()) == rows->getCount()) {
        for (const sal_Int32 at : laidOut) {
            if (at < 0 || at >= layout)
                return false;
            copyField(fields->getByIndex(at), madeFields->getByIndex(at));
        }
    } else if (!place(listOf(rows))) {
        return false;
    }
    // A column of a row, column or page field serving as several data fields
    // came back with its data fields' names and settings mixed up.
    std::vector<Any> data = listOf(source->getDataFields());
    std::vector<sal_Int32> served;
    for (const Any& field : data) {
        const sal_Int32 at = placeOf(fields, field);
        if (std::find(served.begin(), served.end(), at) != served.end() && at >= 0 &&
            orientationOf(fields->getByIndex(at)) != css::sheet::DataPilotFieldOrientation_DATA)
            return false;
        served.push_back(at);
    }
    // The data fields as laid out, where the table's headers tell it.
    const std::vector<OUString> shown = dataOrder(table, layout);
    const auto shownAt = [&](const Any& field) {
        const sal_Int32 at = placeOf(fields, field);
        return at < 0 ? qsizetype(shown.size())
                      : std::find_if(shown.begin(), shown.end(), [&](const OUString& name) {
                            return columnHeaded(name) == columns[at];
                        }) - shown.begin();
    };
    if (shown.size() == data.size() && std::all_of(data.begin(), data.end(), [&](const Any& f) {
            return shownAt(f) < qsizetype(shown.size());
        }))
        std::stable_sort(data.begin(), data.end(),
                         [&](const Any& a, const Any& b) { return shownAt(a) < shownAt(b); });
    if (!place(listOf(source->getColumnFields())) || !place(data))
        return false;
    if (layoutPlaced)
        copyField(*layoutPlaced, madeFields->getByIndex(layout));
    return true;
}

// Whether two tables have as many row, column, page and data fields.
bool sameRoles(const Reference<css::sheet::XDataPilotDescriptor>& a,
               const Reference<css::sheet::XDataPilotDescriptor>& b)
{
    const auto count = [](const Reference<css::container::XIndexAccess>& fields) {
        return fields->getCount();
    };
    return count(a->getRowFields()) == count(b->getRowFields()) &&
           count(a->getColumnFields()) == count(b->getColumnFields()) &&
           count(a->getPageFields()) == count(b->getPageFields()) &&
           count(a->getDataFields()) == count(b->getDataFields());
}

// The table named `name` on any sheet of the document, or none.
Reference<css::container::XNamed> tableNamed(const BookState& book, const OUString& name)
{
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
        const Reference<css::container::XNameAccess> tables(
            Reference<css::sheet::XDataPilotTablesSupplier>(sheets->getByIndex(i), UNO_QUERY_THROW)
                ->getDataPilotTables(),
            UNO_QUERY_THROW);
        if (tables->hasByName(name))
            return Reference<css::container::XNamed>(tables->getByName(name), UNO_QUERY_THROW);
    }
    return {};
}

// `name`, or where the document has a table of that name, a name of the
// table's own for now, noted to be given back.
OUString freeName(const BookState& book, const OUString& name)
{
    if (!tableNamed(book, name).is())
        return name;
    OUString waiting;
    for (int n = 1; waiting.isEmpty() || tableNamed(book, waiting).is(); ++n)
        waiting = name + "_copy" + OUString::number(n);
    book.pivotNamesWaiting.insert(toQ(waiting), toQ(name));
    return waiting;
}

} // namespace

void nameWaitingPivotTables(const BookState& book)
{
    for (auto it = book.pivotNamesWaiting.begin(); it != book.pivotNamesWaiting.end();) {
        if (tableNamed(book, toOU(it.value())).is()) {
            ++it;
            continue;
        }
        if (const auto table = tableNamed(book, toOU(it.key())); table.is())
            table->setName(toOU(it.value()));
        it = book.pivotNamesWaiting.erase(it);
    }
}

void copyPivotTables(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                     const BookState& to, const Reference<css::sheet::XSpreadsheet>& into)
{
    const Reference<css::container::XIndexAccess> tables(
        Reference<css::sheet::XDataPilotTablesSupplier>(fromSheet, UNO_QUERY_THROW)->getDataPilotTables(),
        UNO_QUERY_THROW);
    const Reference<css::sheet::XDataPilotTables> targets =
        Reference<css::sheet::XDataPilotTablesSupplier>(into, UNO_QUERY_THROW)->getDataPilotTables();
    for (sal_Int32 i = 0; i < tables->getCount(); ++i) {
        const Reference<css::sheet::XDataPilotTable> table(tables->getByIndex(i), UNO_QUERY_THROW);
        const Reference<css::sheet::XDataPilotDescriptor> source(table, UNO_QUERY_THROW);
        const OUString name = Reference<css::container::XNamed>(table, UNO_QUERY_THROW)->getName();
        const auto cells = sourceIn(from, fromSheet, to, into, source->getSourceRange());
        if (!cells)
            continue;
        const Reference<css::sheet::XDataPilotDescriptor> made = targets->createDataPilotDescriptor();
        made->setSourceRange(*cells);
        const auto fields = fieldsOf(source);
        const auto madeFields = fieldsOf(made);
        groupDatesAs(fields, madeFields);
        // The fields added to several grouped columns the new table has not.
        if (fields->getCount() != madeFields->getCount())
            continue;
        // The table's own settings; the others name its source, given above.
        const Reference<css::beans::XPropertySet> settings(source, UNO_QUERY_THROW);
        const Reference<css::beans::XPropertySet> madeSettings(made, UNO_QUERY_THROW);
        for (const char* setting : {"ColumnGrand", "RowGrand", "ShowFilterButton", "DrillDownOnDoubleClick",
                                    "IgnoreEmptyRows", "RepeatIfEmpty", "GrandTotalName"}) {
            try {
                madeSettings->setPropertyValue(
                    OUString::createFromAscii(setting),
                    settings->getPropertyValue(OUString::createFromAscii(setting)));
            } catch (const css::uno::Exception&) {
            }
        }
        if (!copyRoles(table, made) || !sameRoles(source, made))
            continue;
        const css::table::CellRangeAddress output = table->getOutputRange();
        css::table::CellRangeAddress placed = output;
        placed.Sheet = sheetIndexOf(into);
        // The imported cells of the table give way to the table itself.
        Reference<css::sheet::XSheetOperation>(into->getCellRangeByPosition(placed.StartColumn,
                                                                            placed.StartRow, placed.EndColumn,
                                                                            placed.EndRow),
                                               UNO_QUERY_THROW)
            ->clearContents(css::sheet::CellFlags::VALUE | css::sheet::CellFlags::STRING |
                            css::sheet::CellFlags::FORMULA | css::sheet::CellFlags::DATETIME);
        const OUString madeName = freeName(to, name);
        targets->insertNewByName(
            madeName, css::table::CellAddress(placed.Sheet, placed.StartColumn, placed.StartRow), made);
        const Any madeTable =
            Reference<css::container::XNameAccess>(targets, UNO_QUERY_THROW)->getByName(madeName);
        const auto madeFieldsLaidOut =
            fieldsOf(Reference<css::sheet::XDataPilotDescriptor>(madeTable, UNO_QUERY_THROW));
        // The items of a row, column or page field, which it shows or hides:
        // the data layout's are the data fields (copied, they hid a column
        // serving twice, both unnamed), and a data field hides none.
        const sal_Int32 layout = fields->getCount() - 1;
        for (sal_Int32 f = 0; f < layout && f < madeFieldsLaidOut->getCount(); ++f)
            if (orientationOf(fields->getByIndex(f)) != css::sheet::DataPilotFieldOrientation_DATA)
                copyItems(fields->getByIndex(f), madeFieldsLaidOut->getByIndex(f));
        // A copy laid out otherwise than the table (a setting the engine took
        // otherwise) gives way to the table's cells again.
        const auto madeOutput =
            Reference<css::sheet::XDataPilotTable>(madeTable, UNO_QUERY_THROW)->getOutputRange();
        if (madeOutput.EndRow - madeOutput.StartRow == output.EndRow - output.StartRow &&
            madeOutput.EndColumn - madeOutput.StartColumn == output.EndColumn - output.StartColumn) {
            // The engine's new table formats its values its own way, where a
            // macro had formatted them (DataBodyRange.NumberFormat).
            copyCellFormats(from, fromSheet, to, into, output, FormatParts::NumberFormats);
            // The engine's own texts of blank and all items laid out anew.
            nameItemsAsExcel(into, Reference<css::sheet::XDataPilotDescriptor>(madeTable, UNO_QUERY_THROW));
            continue;
        }
        targets->removeByName(madeName);
        to.pivotNamesWaiting.remove(toQ(madeName));
        const auto cellsOf = [&](const Reference<css::sheet::XSpreadsheet>& sheet) {
            return Reference<css::sheet::XCellRangeData>(
                sheet->getCellRangeByPosition(output.StartColumn, output.StartRow, output.EndColumn,
                                              output.EndRow),
                UNO_QUERY_THROW);
        };
        cellsOf(into)->setDataArray(cellsOf(fromSheet)->getDataArray());
    }
}

} // namespace xl::detail
