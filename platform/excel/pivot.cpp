#include "platform/excel/pivot.h"

#include "platform/excel/access.h"
#include "platform/excel/pivot_data_row.h"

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
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>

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

// The engine names a field after the caption its header shows ("Row Labels"
// in Excel's compact layout), where Excel keeps the source column's name. A
// field's place among all fields is its column in the source.
QString columnName(const SheetState& sheet, const css::table::CellRangeAddress& source, sal_Int32 column)
{
    Reference<css::container::XIndexAccess> sheets(sheet.book->document->getSheets(), UNO_QUERY_THROW);
    Reference<css::table::XCellRange> cells(sheets->getByIndex(source.Sheet), UNO_QUERY_THROW);
    Reference<css::text::XText> text(cells->getCellByPosition(source.StartColumn + column, source.StartRow),
                                     UNO_QUERY_THROW);
    return toQ(text->getString());
}

// The index among all fields of the field the source names `field`, or -1.
sal_Int32 sourceIndex(const SheetState& sheet, const Reference<css::sheet::XDataPilotDescriptor>& descriptor,
                      const QString& field)
{
    const auto source = descriptor->getSourceRange();
    const sal_Int32 columns = source.EndColumn - source.StartColumn + 1;
    for (sal_Int32 i = 0; i < columns; ++i)
        if (columnName(sheet, source, i) == field)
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
            return columnName(sheet, source, i);
    return toQ(shown);
}

Reference<css::beans::XPropertySet> sourceField(const SheetState& sheet,
                                                const Reference<css::sheet::XDataPilotTable2>& table,
                                                const QString& field)
{
    Reference<css::sheet::XDataPilotDescriptor> descriptor(table, UNO_QUERY_THROW);
    Reference<css::container::XNameAccess> fields(descriptor->getDataPilotFields(), UNO_QUERY_THROW);
    if (fields->hasByName(toOU(field)))
        return Reference<css::beans::XPropertySet>(fields->getByName(toOU(field)), UNO_QUERY_THROW);
    const sal_Int32 index = sourceIndex(sheet, descriptor, field);
    if (index < 0)
        throw ExcelError(
            QStringLiteral("Unable to get the PivotFields property of the PivotTable class: '%1'")
                .arg(field));
    Reference<css::container::XIndexAccess> all(fields, UNO_QUERY_THROW);
    return Reference<css::beans::XPropertySet>(all->getByIndex(index), UNO_QUERY_THROW);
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
    if (!data_)
        return field_;
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        auto function = css::sheet::GeneralFunction_SUM;
        sourceField(*sheet_, tableOf(*sheet_, table_), field_)->getPropertyValue("Function") >>= function;
        return functionPrefix(function) + field_;
    });
}

int PivotField::orientation() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        auto orientation = css::sheet::DataPilotFieldOrientation_HIDDEN;
        sourceField(*sheet_, tableOf(*sheet_, table_), field_)->getPropertyValue("Orientation") >>=
            orientation;
        return excelOrientation(orientation);
    });
}

void PivotField::setOrientation(int orientation)
{
    ensureOpen(*sheet_->book);
    const auto engine = engineOrientation(orientation);
    guarded(sheet_->book->app.get(), [&] {
        const auto table = tableOf(*sheet_, table_);
        const auto props = sourceField(*sheet_, table, field_);
        if (engine == css::sheet::DataPilotFieldOrientation_DATA) {
            // Excel counts text fields and sums numbers.
            Reference<css::sheet::XDataPilotDescriptor> descriptor(table, UNO_QUERY_THROW);
            const auto source = descriptor->getSourceRange();
            const Range range = rangeOf(sheet_, source);
            Reference<css::sheet::XSpreadsheet> sourceSheet;
            Reference<css::container::XIndexAccess> sheets(sheet_->book->document->getSheets(),
                                                           UNO_QUERY_THROW);
            sheets->getByIndex(source.Sheet) >>= sourceSheet;
            auto state = std::make_shared<SheetState>(SheetState{sheet_->book, sourceSheet});
            const Rows rows = Access::range(state, range.block()).values();
            int column = -1;
            for (size_t c = 0; !rows.empty() && c < rows.front().size(); ++c)
                if (rows.front()[c].toString() == field_)
                    column = static_cast<int>(c);
            bool numbers = column >= 0 && rows.size() > 1;
            for (size_t r = 1; numbers && r < rows.size(); ++r)
                if (rows[r][column].isValid() && rows[r][column].metaType().id() != QMetaType::Double)
                    numbers = false;
            props->setPropertyValue("Function", Any(numbers ? css::sheet::GeneralFunction_SUM
                                                            : css::sheet::GeneralFunction_COUNT));
        }
        props->setPropertyValue("Orientation", Any(engine));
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
        std::vector<PivotField> result;
        for (sal_Int32 i = 0; i < fields->getCount(); ++i) {
            Reference<css::beans::XPropertySet> field(fields->getByIndex(i), UNO_QUERY_THROW);
            // The engine's "Data" layout field is no field of the source.
            if (field->getPropertySetInfo()->hasPropertyByName("IsDataLayoutField")) {
                sal_Bool layout = false;
                field->getPropertyValue("IsDataLayoutField") >>= layout;
                if (layout)
                    continue;
            }
            const OUString shown = Reference<css::container::XNamed>(field, UNO_QUERY_THROW)->getName();
            const bool data = orientation == xlDataField;
            result.push_back(PivotField(sheet_, name_,
                                        data ? toQ(shown) : sourceNameOf(*sheet_, descriptor, shown), data));
        }
        return result;
    });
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
    guarded(sheet_->book->app.get(), [&] { sourceField(*sheet_, tableOf(*sheet_, name_), name); });
    return PivotField(sheet_, name_, name, false);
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
        const auto destinationAddress =
            Reference<css::sheet::XCellRangeAddressable>(Access::cells(destination), UNO_QUERY_THROW)
                ->getRangeAddress();
        tables->insertNewByName(toOU(name),
                                css::table::CellAddress(destinationAddress.Sheet,
                                                        destinationAddress.StartColumn,
                                                        destinationAddress.StartRow),
                                descriptor);
        return PivotTable(state, name);
    });
}

} // namespace xl
