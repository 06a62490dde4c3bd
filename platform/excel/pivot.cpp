#include "platform/excel/pivot.h"

#include "platform/excel/access.h"
#include "platform/excel/pivot_captions.h"
#include "platform/excel/pivot_data_row.h"
#include "platform/excel/pivot_layouts.h"
#include "platform/excel/pivot_list_orders.h"
#include "platform/excel/range_format.h"

#include <algorithm>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/DataPilotFieldOrientation.hpp>
#include <com/sun/star/sheet/DataPilotOutputRangeType.hpp>
#include <com/sun/star/sheet/GeneralFunction.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>
#include <com/sun/star/sheet/XDataPilotTable2.hpp>
#include <com/sun/star/sheet/XDataPilotTables.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

namespace xl
{

using namespace detail;

namespace
{

Reference<css::sheet::XDataPilotTables> tablesOf(const SheetState& sheet)
{
    return Reference<css::sheet::XDataPilotTablesSupplier>(sheet.sheet, UNO_QUERY_THROW)
        ->getDataPilotTables();
}

Reference<css::sheet::XDataPilotTable2> tableOf(const SheetState& sheet, const QString& name)
{
    const auto tables = tablesOf(sheet);
    if (!tables->hasByName(toOU(name)))
        throw ExcelError(
            QStringLiteral("Unable to get the PivotTables property: no pivot table named '%1'").arg(name));
    return Reference<css::sheet::XDataPilotTable2>(tables->getByName(toOU(name)), UNO_QUERY_THROW);
}

css::sheet::DataPilotFieldOrientation engineOrientation(int orientation)
{
    switch (orientation) {
    case xlRowField:
        return css::sheet::DataPilotFieldOrientation_ROW;
    case xlColumnField:
        return css::sheet::DataPilotFieldOrientation_COLUMN;
    case xlPageField:
        return css::sheet::DataPilotFieldOrientation_PAGE;
    case xlDataField:
        return css::sheet::DataPilotFieldOrientation_DATA;
    case xlHidden:
        return css::sheet::DataPilotFieldOrientation_HIDDEN;
    default:
        throw ExcelError(QStringLiteral("Unable to set the Orientation property of the PivotField class: %1")
                             .arg(orientation));
    }
}

int excelOrientation(css::sheet::DataPilotFieldOrientation orientation)
{
    switch (orientation) {
    case css::sheet::DataPilotFieldOrientation_ROW:
        return xlRowField;
    case css::sheet::DataPilotFieldOrientation_COLUMN:
        return xlColumnField;
    case css::sheet::DataPilotFieldOrientation_PAGE:
        return xlPageField;
    case css::sheet::DataPilotFieldOrientation_DATA:
        return xlDataField;
    default:
        return xlHidden;
    }
}

QString functionPrefix(css::sheet::GeneralFunction function)
{
    switch (function) {
    case css::sheet::GeneralFunction_COUNT:
    case css::sheet::GeneralFunction_COUNTNUMS:
        return QStringLiteral("Count of ");
    case css::sheet::GeneralFunction_AVERAGE:
        return QStringLiteral("Average of ");
    case css::sheet::GeneralFunction_MAX:
        return QStringLiteral("Max of ");
    case css::sheet::GeneralFunction_MIN:
        return QStringLiteral("Min of ");
    case css::sheet::GeneralFunction_PRODUCT:
        return QStringLiteral("Product of ");
    default:
        return QStringLiteral("Sum of ");
    }
}

Range rangeOf(const std::shared_ptr<SheetState>& sheet, const css::table::CellRangeAddress& a)
{
    return Access::range(sheet, CellBlock{a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1});
}

// The index among all fields of the field of the source's column `field`, or
// -1. The engine names a field after the caption it shows ("Row Labels",
// "Sum of Sales"), where Excel keeps the source column's name; a field's place
// among all fields is its column in the source.
sal_Int32 sourceIndex(const SheetState& sheet, const Reference<css::sheet::XDataPilotDescriptor>& descriptor,
                      const QString& field)
{
    const auto source = descriptor->getSourceRange();
    const sal_Int32 columns = source.EndColumn - source.StartColumn + 1;
    for (sal_Int32 i = 0; i < columns; ++i)
        if (sourceColumnName(*sheet.book, source, i) == field)
            return i;
    return -1;
}

// The source's name of the field the engine shows as `shown`.
QString sourceNameOf(const SheetState& sheet, const Reference<css::sheet::XDataPilotDescriptor>& descriptor,
                     const OUString& shown)
{
    const auto source = descriptor->getSourceRange();
    const sal_Int32 columns = source.EndColumn - source.StartColumn + 1;
    Reference<css::container::XIndexAccess> all(descriptor->getDataPilotFields(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < std::min(all->getCount(), columns); ++i)
        if (Reference<css::container::XNamed>(all->getByIndex(i), UNO_QUERY_THROW)->getName() == shown)
            return sourceColumnName(*sheet.book, source, i);
    return toQ(shown);
}

Reference<css::beans::XPropertySet> sourceField(const SheetState& sheet,
                                                const Reference<css::sheet::XDataPilotDescriptor>& descriptor,
                                                const QString& field)
{
    const sal_Int32 index = sourceIndex(sheet, descriptor, field);
    if (index < 0)
        throw ExcelError(
            QStringLiteral("Unable to get the PivotFields property of the PivotTable class: '%1'")
                .arg(field));
    Reference<css::container::XIndexAccess> all(descriptor->getDataPilotFields(), UNO_QUERY_THROW);
    return Reference<css::beans::XPropertySet>(all->getByIndex(index), UNO_QUERY_THROW);
}

// A data field's caption as Excel has it: its own, or for one the engine
// names after its source column, Excel's by its function ("Sum of Sales").
QString dataCaption(const SheetState& sheet, const Reference<css::sheet::XDataPilotDescriptor>& descriptor,
                    const Reference<css::beans::XPropertySet>& field)
{
    const QString shown = toQ(Reference<css::container::XNamed>(field, UNO_QUERY_THROW)->getName());
    if (sourceIndex(sheet, descriptor, shown) < 0)
        return shown;
    auto function = css::sheet::GeneralFunction_SUM;
    field->getPropertyValue("Function") >>= function;
    return functionPrefix(function) + shown;
}

std::vector<Reference<css::beans::XPropertySet>>
dataFieldsOf(const Reference<css::sheet::XDataPilotDescriptor>& descriptor)
{
    Reference<css::container::XIndexAccess> fields(descriptor->getDataFields(), UNO_QUERY_THROW);
    std::vector<Reference<css::beans::XPropertySet>> result;
    for (sal_Int32 i = 0; i < fields->getCount(); ++i)
        result.emplace_back(fields->getByIndex(i), UNO_QUERY_THROW);
    return result;
}

// The data field of the table Excel names `caption`, or nothing.
Reference<css::beans::XPropertySet> dataField(const SheetState& sheet,
                                              const Reference<css::sheet::XDataPilotDescriptor>& descriptor,
                                              const QString& caption)
{
    for (const auto& field : dataFieldsOf(descriptor))
        if (dataCaption(sheet, descriptor, field) == caption)
            return field;
    return {};
}

// Excel counts a field of text and sums one of numbers.
css::sheet::GeneralFunction excelFunction(const std::shared_ptr<SheetState>& sheet,
                                          const Reference<css::sheet::XDataPilotDescriptor>& descriptor,
                                          const QString& field)
{
    const auto source = descriptor->getSourceRange();
    Reference<css::sheet::XSpreadsheet> sourceSheet;
    Reference<css::container::XIndexAccess> sheets(sheet->book->document->getSheets(), UNO_QUERY_THROW);
    sheets->getByIndex(source.Sheet) >>= sourceSheet;
    auto state = std::make_shared<SheetState>(SheetState{sheet->book, sourceSheet});
    const Rows rows = Access::range(state, rangeOf(sheet, source).block()).values();
    int column = -1;
    for (size_t c = 0; !rows.empty() && c < rows.front().size(); ++c)
        if (rows.front()[c].toString() == field)
            column = static_cast<int>(c);
    bool numbers = column >= 0 && rows.size() > 1;
    for (size_t r = 1; numbers && r < rows.size(); ++r)
        if (rows[r][column].isValid() && rows[r][column].metaType().id() != QMetaType::Double)
            numbers = false;
    return numbers ? css::sheet::GeneralFunction_SUM : css::sheet::GeneralFunction_COUNT;
}

// A new data field over the source's column `field`, with Excel's function and
// caption; a caption taken already is numbered, as Excel numbers it ("Sum of
// Sales2").
void addDataField(const std::shared_ptr<SheetState>& sheet,
                  const Reference<css::sheet::XDataPilotDescriptor>& descriptor, const QString& field)
{
    // A field in use becomes a second field of the same data, named as the
    // first: the engine confuses two fields of one caption.
    Reference<css::container::XNamed>(sourceField(*sheet, descriptor, field), UNO_QUERY_THROW)
        ->setName(toOU(field));
    QStringList taken;
    for (const auto& existing : dataFieldsOf(descriptor))
        taken << toQ(Reference<css::container::XNamed>(existing, UNO_QUERY_THROW)->getName());
    sourceField(*sheet, descriptor, field)
        ->setPropertyValue("Orientation", Any(css::sheet::DataPilotFieldOrientation_DATA));
    // The engine places the new field beside the one it duplicates.
    const auto fields = dataFieldsOf(descriptor);
    size_t made = 0;
    while (made < static_cast<size_t>(taken.size()) &&
           toQ(Reference<css::container::XNamed>(fields[made], UNO_QUERY_THROW)->getName()) == taken[made])
        ++made;
    const auto function = excelFunction(sheet, descriptor, field);
    fields[made]->setPropertyValue("Function", Any(function));
    QStringList captions;
    for (size_t i = 0; i < fields.size(); ++i)
        if (i != made)
            captions << dataCaption(*sheet, descriptor, fields[i]);
    const QString base = functionPrefix(function) + field;
    QString caption = base;
    for (int n = 2; captions.contains(caption); ++n)
        caption = base + QString::number(n);
    Reference<css::container::XNamed>(fields[made], UNO_QUERY_THROW)->setName(toOU(caption));
}

// Excel's look: no filter button row, "Grand Total", "Row Labels" and "Column
// Labels" over the one row (column) field, several data fields side by side,
// one column each (the engine stacks them in rows).
void showAsExcel(const BookState& book, const Reference<css::sheet::XDataPilotDescriptor>& descriptor)
{
    const Reference<css::beans::XPropertySet> props(descriptor, UNO_QUERY_THROW);
    sal_Bool button = false;
    props->getPropertyValue("ShowFilterButton") >>= button;
    if (button)
        props->setPropertyValue("ShowFilterButton", Any(false));
    nameGrandTotal(descriptor, QStringLiteral("Grand Total"));
    nameHeaders(book, descriptor, QStringLiteral("Row Labels"), QStringLiteral("Column Labels"));
    const auto source = descriptor->getSourceRange();
    const sal_Int32 columns = source.EndColumn - source.StartColumn + 1;
    const Reference<css::container::XIndexAccess> all(descriptor->getDataPilotFields(), UNO_QUERY_THROW);
    if (all->getCount() <= columns)
        return;
    const Reference<css::beans::XPropertySet> layout(all->getByIndex(columns), UNO_QUERY_THROW);
    auto placed = css::sheet::DataPilotFieldOrientation_HIDDEN;
    layout->getPropertyValue("Orientation") >>= placed;
    const bool several = descriptor->getDataFields()->getCount() > 1;
    if (several && placed == css::sheet::DataPilotFieldOrientation_HIDDEN)
        layout->setPropertyValue("Orientation", Any(css::sheet::DataPilotFieldOrientation_COLUMN));
    else if (!several && placed == css::sheet::DataPilotFieldOrientation_COLUMN)
        layout->setPropertyValue("Orientation", Any(css::sheet::DataPilotFieldOrientation_HIDDEN));
}

// Excel keeps a table's first cell where it stands and puts page fields in the
// free rows above it; the engine keeps the page fields there and moves the
// table down under them. The table's first row was `anchor` before the change.
void keepPlace(const std::shared_ptr<SheetState>& sheet, const Reference<css::sheet::XDataPilotTable2>& table,
               sal_Int32 anchor)
{
    const auto whole = table->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::WHOLE);
    const sal_Int32 below =
        table->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::TABLE).StartRow - anchor;
    const sal_Int32 wanted = std::min(below, whole.StartRow);
    if (wanted <= 0)
        return;
    // Only into empty cells: nothing of the sheet's is overwritten.
    const Rows above =
        rangeOf(sheet, css::table::CellRangeAddress(whole.Sheet, whole.StartColumn, whole.StartRow - wanted,
                                                    whole.EndColumn, whole.StartRow - 1))
            .values();
    sal_Int32 rise = 0;
    for (auto row = above.rbegin(); row != above.rend(); ++row, ++rise)
        if (std::any_of(row->begin(), row->end(), [](const QVariant& cell) { return cell.isValid(); }))
            break;
    if (rise > 0)
        Reference<css::sheet::XCellRangeMovement>(sheet->sheet, UNO_QUERY_THROW)
            ->moveRange(css::table::CellAddress(whole.Sheet, whole.StartColumn, whole.StartRow - rise),
                        whole);
}

// Excel fits the columns of a table laid out anew to its cells, unless the
// table keeps its widths (HasAutoFormat off).
void fitColumns(const std::shared_ptr<SheetState>& sheet, const QString& name)
{
    const QString sheetName =
        toQ(Reference<css::container::XNamed>(sheet->sheet, UNO_QUERY_THROW)->getName());
    if (!pivotKeepsWidths(*sheet->book, sheetName, name))
        autoFitColumns(rangeOf(
            sheet, tableOf(*sheet, name)->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::WHOLE)));
}

// TableRange1 (TABLE) or TableRange2 (WHOLE) as Excel has them.
Range outputRange(const std::shared_ptr<SheetState>& sheet, const QString& name, sal_Int32 type)
{
    const auto table = tableOf(*sheet, name);
    auto area = table->getOutputRangeByType(type);
    if (hasDataRow(table) &&
        area.StartRow == table->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::TABLE).StartRow)
        ++area.StartRow;
    return rangeOf(sheet, area);
}

} // namespace

// ---- PivotField -------------------------------------------------------------

QString PivotField::name() const
{
    return field_;
}

int PivotField::orientation() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        const Reference<css::sheet::XDataPilotDescriptor> descriptor(tableOf(*sheet_, table_),
                                                                     UNO_QUERY_THROW);
        if (data_) {
            if (!dataField(*sheet_, descriptor, field_).is())
                throw ExcelError(
                    QStringLiteral("Unable to get the Orientation property of the PivotField class: '%1' is "
                                   "no data field of the table")
                        .arg(field_));
            return static_cast<int>(xlDataField);
        }
        auto orientation = css::sheet::DataPilotFieldOrientation_HIDDEN;
        sourceField(*sheet_, descriptor, field_)->getPropertyValue("Orientation") >>= orientation;
        return excelOrientation(orientation);
    });
}

void PivotField::setOrientation(int orientation)
{
    ensureOpen(*sheet_->book);
    const auto engine = engineOrientation(orientation);
    guarded(sheet_->book->app.get(), [&] {
        const auto table = tableOf(*sheet_, table_);
        const Reference<css::sheet::XDataPilotDescriptor> descriptor(table, UNO_QUERY_THROW);
        const sal_Int32 anchor =
            table->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::TABLE).StartRow;
        if (data_) {
            // A data field is only taken out of the table.
            const auto field = dataField(*sheet_, descriptor, field_);
            if (engine != css::sheet::DataPilotFieldOrientation_HIDDEN || !field.is())
                throw ExcelError(
                    QStringLiteral("Unable to set the Orientation property of the PivotField class: '%1'")
                        .arg(field_));
            field->setPropertyValue("Orientation", Any(engine));
        } else {
            if (engine == css::sheet::DataPilotFieldOrientation_DATA)
                addDataField(sheet_, descriptor, field_);
            else
                sourceField(*sheet_, descriptor, field_)->setPropertyValue("Orientation", Any(engine));
        }
        showAsExcel(*sheet_->book, descriptor);
        orderItemsByBuiltInLists(descriptor);
        keepPlace(sheet_, table, anchor);
        nameItemsAsExcel(sheet_->sheet, descriptor);
        fitColumns(sheet_, table_);
    });
}

// ---- PivotTable -------------------------------------------------------------

QString PivotTable::sourceData() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        Reference<css::sheet::XDataPilotDescriptor> descriptor(tableOf(*sheet_, name_), UNO_QUERY_THROW);
        const auto a = descriptor->getSourceRange();
        Reference<css::container::XIndexAccess> sheets(sheet_->book->document->getSheets(), UNO_QUERY_THROW);
        Reference<css::container::XNamed> sheet(sheets->getByIndex(a.Sheet), UNO_QUERY_THROW);
        return toQ(sheet->getName()) + QStringLiteral("!R%1C%2:R%3C%4")
                                           .arg(a.StartRow + 1)
                                           .arg(a.StartColumn + 1)
                                           .arg(a.EndRow + 1)
                                           .arg(a.EndColumn + 1);
    });
}

Range PivotTable::tableRange1() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(),
                   [&] { return outputRange(sheet_, name_, css::sheet::DataPilotOutputRangeType::TABLE); });
}

Range PivotTable::tableRange2() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(),
                   [&] { return outputRange(sheet_, name_, css::sheet::DataPilotOutputRangeType::WHOLE); });
}

std::vector<PivotField> PivotTable::fieldsOf(int orientation) const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        Reference<css::sheet::XDataPilotDescriptor> descriptor(tableOf(*sheet_, name_), UNO_QUERY_THROW);
        Reference<css::container::XIndexAccess> fields;
        switch (orientation) {
        case xlRowField:
            fields = descriptor->getRowFields();
            break;
        case xlColumnField:
            fields = descriptor->getColumnFields();
            break;
        case xlPageField:
            fields = descriptor->getPageFields();
            break;
        default:
            fields = descriptor->getDataFields();
            break;
        }
        const OUString layout = dataLayoutName(descriptor);
        std::vector<PivotField> result;
        for (sal_Int32 i = 0; i < fields->getCount(); ++i) {
            Reference<css::beans::XPropertySet> field(fields->getByIndex(i), UNO_QUERY_THROW);
            // The engine's "Data" layout field is no field of the source.
            const OUString shown = Reference<css::container::XNamed>(field, UNO_QUERY_THROW)->getName();
            if (shown == layout)
                continue;
            const bool data = orientation == xlDataField;
            result.push_back(PivotField(sheet_, name_,
                                        data ? dataCaption(*sheet_, descriptor, field)
                                             : sourceNameOf(*sheet_, descriptor, shown),
                                        data));
        }
        if (orientation == xlDataField)
            inShownOrder(result);
        return result;
    });
}

// The engine lists data fields in its source's column order; Excel's order is
// the table's, the order their captions stand in (across, then down). A field
// whose caption the table does not show keeps its place after them.
void PivotTable::inShownOrder(std::vector<PivotField>& fields) const
{
    if (fields.size() < 2)
        return;
    const Rows cells = tableRange1().values();
    const auto place = [&](const PivotField& field) {
        for (size_t column = 0; !cells.empty() && column < cells.front().size(); ++column)
            for (size_t row = 0; row < cells.size(); ++row)
                if (cells[row][column].toString() == field.name())
                    return column * cells.size() + row;
        return cells.empty() ? size_t(0) : cells.size() * cells.front().size();
    };
    std::vector<std::pair<size_t, PivotField>> placed;
    for (auto& field : fields)
        placed.emplace_back(place(field), std::move(field));
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    fields.clear();
    for (auto& [at, field] : placed)
        fields.push_back(std::move(field));
}

std::vector<PivotField> PivotTable::rowFields() const
{
    return fieldsOf(xlRowField);
}

std::vector<PivotField> PivotTable::columnFields() const
{
    return fieldsOf(xlColumnField);
}

std::vector<PivotField> PivotTable::dataFields() const
{
    return fieldsOf(xlDataField);
}

std::vector<PivotField> PivotTable::pageFields() const
{
    return fieldsOf(xlPageField);
}

PivotField PivotTable::pivotFields(const QString& name) const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        const Reference<css::sheet::XDataPilotDescriptor> descriptor(tableOf(*sheet_, name_),
                                                                     UNO_QUERY_THROW);
        if (sourceIndex(*sheet_, descriptor, name) < 0 && dataField(*sheet_, descriptor, name).is())
            return PivotField(sheet_, name_, name, true);
        sourceField(*sheet_, descriptor, name);
        return PivotField(sheet_, name_, name, false);
    });
}

int PivotTable::cacheIndex() const
{
    // Tables of one source share one cache; caches are numbered in sheet order.
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        Reference<css::sheet::XDataPilotDescriptor> own(tableOf(*sheet_, name_), UNO_QUERY_THROW);
        const auto mine = own->getSourceRange();
        Reference<css::container::XIndexAccess> sheets(sheet_->book->document->getSheets(), UNO_QUERY_THROW);
        std::vector<css::table::CellRangeAddress> caches;
        for (sal_Int32 s = 0; s < sheets->getCount(); ++s) {
            Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(s), UNO_QUERY_THROW);
            Reference<css::container::XIndexAccess> tables(
                Reference<css::sheet::XDataPilotTablesSupplier>(sheet, UNO_QUERY_THROW)->getDataPilotTables(),
                UNO_QUERY_THROW);
            for (sal_Int32 t = 0; t < tables->getCount(); ++t) {
                Reference<css::sheet::XDataPilotDescriptor> table(tables->getByIndex(t), UNO_QUERY_THROW);
                const auto source = table->getSourceRange();
                bool known = false;
                for (const auto& cache : caches)
                    known = known || cache == source;
                if (!known)
                    caches.push_back(source);
            }
        }
        for (size_t i = 0; i < caches.size(); ++i)
            if (caches[i] == mine)
                return static_cast<int>(i) + 1;
        return 1;
    });
}

QDateTime PivotTable::refreshDate() const
{
    // The engine refreshes its pivot tables whenever their source is read.
    tableRange1();
    return QDateTime::currentDateTime();
}

// ---- PivotTables ------------------------------------------------------------

int PivotTables::count() const
{
    return static_cast<int>(all().size());
}

std::vector<PivotTable> PivotTables::all() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        std::vector<PivotTable> result;
        Reference<css::container::XIndexAccess> tables(tablesOf(*sheet_), UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < tables->getCount(); ++i) {
            Reference<css::container::XNamed> table(tables->getByIndex(i), UNO_QUERY_THROW);
            result.push_back(PivotTable(sheet_, toQ(table->getName())));
        }
        return result;
    });
}

PivotTable PivotTables::item(int index) const
{
    const auto tables = all();
    if (index < 1 || index > static_cast<int>(tables.size()))
        throw ExcelError(QStringLiteral("Unable to get the PivotTables property of the Worksheet class"));
    return tables[index - 1];
}

PivotTable PivotTables::item(const QString& name) const
{
    ensureOpen(*sheet_->book);
    guarded(sheet_->book->app.get(), [&] { tableOf(*sheet_, name); });
    return PivotTable(sheet_, name);
}

PivotTables pivotTables(const Worksheet& sheet)
{
    const auto& state = Access::sheet(sheet);
    ensureOpen(*state->book);
    return PivotTables(state);
}

PivotTable pivotTableWizard(const Worksheet& sheet, const Range& source, const Range& destination,
                            const QString& name)
{
    const auto& state = Access::sheet(sheet);
    ensureOpen(*state->book);
    return guarded(state->book->app.get(), [&] {
        const Rows header =
            Access::range(Access::sheet(source), CellBlock{source.row(), source.column(), source.row(),
                                                           source.column() + source.columnsCount() - 1})
                .values();
        for (const auto& caption : header.front())
            if (!caption.isValid() || caption.toString().isEmpty())
                throw ExcelError(
                    QStringLiteral("The PivotTable field name is not valid: the source needs a caption "
                                   "in every column of its first row"));
        if (source.rowsCount() < 2)
            throw ExcelError(QStringLiteral("The PivotTable source needs at least one data row"));
        const auto tables = tablesOf(*state);
        if (tables->hasByName(toOU(name)))
            throw ExcelError(QStringLiteral("A PivotTable named '%1' already exists").arg(name));
        const auto descriptor = tables->createDataPilotDescriptor();
        const auto sourceAddress =
            Reference<css::sheet::XCellRangeAddressable>(Access::cells(source), UNO_QUERY_THROW)
                ->getRangeAddress();
        descriptor->setSourceRange(sourceAddress);
        showAsExcel(*state->book, descriptor);
        const auto destinationAddress =
            Reference<css::sheet::XCellRangeAddressable>(Access::cells(destination), UNO_QUERY_THROW)
                ->getRangeAddress();
        tables->insertNewByName(toOU(name),
                                css::table::CellAddress(destinationAddress.Sheet,
                                                        destinationAddress.StartColumn,
                                                        destinationAddress.StartRow),
                                descriptor);
        nameItemsAsExcel(state->sheet, Reference<css::sheet::XDataPilotDescriptor>(
                                           tables->getByName(toOU(name)), UNO_QUERY_THROW));
        return PivotTable(state, name);
    });
}

} // namespace xl
