#include "platform/excel/range.h"

#include "platform/excel/column_width_units.h"
#include "platform/excel/engine_errors.h"
#include "platform/excel/excel_formulas.h"
#include "platform/excel/formula_grammars.h"
#include "platform/excel/formula_result_format.h"
#include "platform/excel/picture_export.h"
#include "platform/excel/range_format.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/vba/file_references.h"
#include "platform/excel/vba/lacked_functions.h"
#include "platform/excel/worksheet.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XArrayFormulaRange.hpp>
#include <com/sun/star/sheet/XCellFormatRangesSupplier.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <algorithm>
#include <cmath>

namespace xl
{

using namespace detail;

namespace
{

Reference<css::table::XCellRange> cellRange(const SheetState& sheet, const CellBlock& b)
{
    return sheet.sheet->getCellRangeByPosition(b.firstColumn - 1, b.firstRow - 1, b.lastColumn - 1,
                                               b.lastRow - 1);
}

CellBlock blockOf(const Reference<css::uno::XInterface>& range)
{
    const auto a = Reference<css::sheet::XCellRangeAddressable>(range, UNO_QUERY_THROW)->getRangeAddress();
    return CellBlock{a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1};
}

// The used part of a block: reading whole columns must not pull a million empty rows over the bridge.
// Notes the array formula of the cell at `column`, `row` with its block, once
// for all of its cells; `parsed` reads a cell's formula as Excel's.
template <typename Parsed>
void noteArrayFormula(const SheetState& sheet, sal_Int32 column, sal_Int32 row,
                      std::vector<ArrayFormula>& arrays, const Parsed& parsed)
{
    const bool known = std::any_of(arrays.begin(), arrays.end(), [&](const ArrayFormula& f) {
        return f.block.firstRow <= row + 1 && row + 1 <= f.block.lastRow &&
               f.block.firstColumn <= column + 1 && column + 1 <= f.block.lastColumn;
    });
    if (known)
        return;
    const Reference<css::sheet::XSheetCellCursor> cursor(
        sheet.sheet->createCursorByRange(Reference<css::sheet::XSheetCellRange>(
            sheet.sheet->getCellByPosition(column, row), UNO_QUERY_THROW)),
        UNO_QUERY_THROW);
    cursor->collapseToCurrentArray();
    const auto at = Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    arrays.push_back({CellBlock{at.StartRow + 1, at.StartColumn + 1, at.EndRow + 1, at.EndColumn + 1},
                      parsed(at.StartColumn, at.StartRow)});
}

std::optional<CellBlock> usedPart(const SheetState& sheet, const CellBlock& block)
{
    const auto cursor = sheet.sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    const CellBlock end = blockOf(cursor);
    CellBlock part = block;
    part.lastRow = std::min(block.lastRow, end.lastRow);
    part.lastColumn = std::min(block.lastColumn, end.lastColumn);
    if (part.lastRow < part.firstRow || part.lastColumn < part.firstColumn)
        return std::nullopt;
    return part;
}

bool isDateFormat(const Reference<css::util::XNumberFormats>& formats, sal_Int32 key, bool& dateOnly)
{
    sal_Int16 type = 0;
    formats->getByKey(key)->getPropertyValue(OUString("Type")) >>= type;
    dateOnly = (type & css::util::NumberFormat::TIME) == 0;
    return (type & (css::util::NumberFormat::DATE | css::util::NumberFormat::TIME)) != 0;
}

Rows readBlock(const SheetState& sheet, const CellBlock& block)
{
    Rows rows(static_cast<size_t>(block.rows()), Row(static_cast<size_t>(block.columns())));
    const auto part = usedPart(sheet, block);
    if (!part)
        return rows;
    const auto range = cellRange(sheet, *part);
    const auto data = Reference<css::sheet::XCellRangeData>(range, UNO_QUERY_THROW)->getDataArray();
    for (sal_Int32 r = 0; r < data.getLength(); ++r) {
        const auto& line = data[r];
        Row& row = rows[static_cast<size_t>(r)];
        for (sal_Int32 c = 0; c < line.getLength(); ++c) {
            const Any& cell = line[c];
            if (cell.getValueTypeClass() == css::uno::TypeClass_DOUBLE) {
                double d = 0;
                cell >>= d;
                row[static_cast<size_t>(c)] = d;
            } else {
                OUString s;
                cell >>= s;
                if (!s.isEmpty())
                    row[static_cast<size_t>(c)] = toQ(s);
            }
        }
    }

    // Date and time formats come by blocks of equal format, not per cell.
    const auto formats =
        Reference<css::util::XNumberFormatsSupplier>(sheet.book->model, UNO_QUERY_THROW)->getNumberFormats();
    Reference<css::container::XIndexAccess> formatRanges(
        Reference<css::sheet::XCellFormatRangesSupplier>(range, UNO_QUERY_THROW)->getCellFormatRanges(),
        UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < formatRanges->getCount(); ++i) {
        Reference<css::uno::XInterface> sub(formatRanges->getByIndex(i), UNO_QUERY_THROW);
        bool dateOnly = false;
        if (!isDateFormat(formats, getProp<sal_Int32>(sub, "NumberFormat"), dateOnly))
            continue;
        const CellBlock b = blockOf(sub);
        for (int r = b.firstRow; r <= b.lastRow; ++r)
            for (int c = b.firstColumn; c <= b.lastColumn; ++c) {
                QVariant& v =
                    rows[static_cast<size_t>(r - part->firstRow)][static_cast<size_t>(c - part->firstColumn)];
                if (v.metaType().id() == QMetaType::Double)
                    v = fromSerial(v.toDouble());
            }
    }

    // Error cells read as Excel's error values.
    const auto errors = Reference<css::sheet::XCellRangesQuery>(range, UNO_QUERY_THROW)
                            ->queryFormulaCells(css::sheet::FormulaResult::ERROR);
    const auto cells = Reference<css::container::XEnumerationAccess>(errors->getCells(), UNO_QUERY_THROW)
                           ->createEnumeration();
    while (cells->hasMoreElements()) {
        Reference<css::table::XCell> cell(cells->nextElement(), UNO_QUERY_THROW);
        const CellBlock b = blockOf(cell);
        rows[static_cast<size_t>(b.firstRow - part->firstRow)]
            [static_cast<size_t>(b.firstColumn - part->firstColumn)] =
                QVariant::fromValue(excelErrorOf(cell->getError(), toQ(cell->getFormula())));
    }
    return rows;
}

QVariant shaped(const Rows& rows)
{
    auto rowList = [](const Row& row) {
        QVariantList list;
        list.reserve(static_cast<qsizetype>(row.size()));
        for (const auto& v : row)
            list.append(v);
        return list;
    };
    if (rows.size() == 1 && rows[0].size() == 1)
        return rows[0][0];
    if (rows.size() == 1)
        return rowList(rows[0]);
    QVariantList list;
    list.reserve(static_cast<qsizetype>(rows.size()));
    if (rows[0].size() == 1) {
        for (const auto& row : rows)
            list.append(row[0]);
        return list;
    }
    for (const auto& row : rows)
        list.append(QVariant(rowList(row)));
    return list;
}

Any cellAny(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return Any(value.toBool() ? 1.0 : 0.0);
    return toAny(value);
}

} // namespace

Worksheet Range::worksheet() const
{
    return Worksheet(sheet_);
}

QString Range::address(bool absolute) const
{
    return formatAddress(block_, absolute);
}

Rows Range::values() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] { return readBlock(*sheet_, block_); });
}

std::vector<std::vector<QString>> Range::formulas(std::vector<ArrayFormula>* arrays) const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        std::vector<std::vector<QString>> texts(static_cast<size_t>(block_.rows()),
                                                std::vector<QString>(static_cast<size_t>(block_.columns())));
        const auto part = usedPart(*sheet_, block_);
        if (!part)
            return texts;
        const auto range = cellRange(*sheet_, *part);
        // Two calls for the whole block: every cell's content text, and where the formulas are.
        const auto all = Reference<css::sheet::XCellRangeFormula>(range, UNO_QUERY_THROW)->getFormulaArray();
        const auto found = Reference<css::sheet::XCellRangesQuery>(range, UNO_QUERY_THROW)
                               ->queryContentCells(css::sheet::CellFlags::FORMULA);
        // Each formula in Excel's grammar, as Excel's object model reads it;
        // the engine's parser writes those whose text differs beyond separators.
        std::optional<ExcelFormulas> excel;
        const auto parsed = [&](sal_Int32 column, sal_Int32 row) {
            if (!excel)
                excel.emplace(*sheet_->book);
            return excel->read(sheet_->sheet->getCellByPosition(column, row));
        };
        for (const auto& a : found->getRangeAddresses())
            for (sal_Int32 r = a.StartRow; r <= a.EndRow; ++r)
                for (sal_Int32 c = a.StartColumn; c <= a.EndColumn; ++c) {
                    const int row = r + 1 - part->firstRow, column = c + 1 - part->firstColumn;
                    const OUString& engineText = all[row][column];
                    auto text = excelFormulaOf(toQ(engineText));
                    texts[static_cast<size_t>(row)][static_cast<size_t>(column)] =
                        text ? *text : parsed(c, r);
                    // The engine writes an array formula's cells in braces.
                    if (arrays && engineText.startsWith("{"))
                        noteArrayFormula(*sheet_, c, r, *arrays, parsed);
                }
        return texts;
    });
}

void Range::setFormulaArray(const QString& formula) const
{
    ensureOpen(*sheet_->book);
    guarded(sheet_->book->app.get(),
            [&] { ExcelFormulas(*sheet_->book).writeArray(cellRange(*sheet_, block_), formula); });
}

QVariant Range::value() const
{
    return shaped(values());
}

void Range::setValue(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QVariantList) {
        Rows rows;
        const QVariantList list = value.toList();
        const bool nested = !list.isEmpty() && list.front().metaType().id() == QMetaType::QVariantList;
        if (nested) {
            for (const auto& item : list) {
                Row row;
                for (const auto& cell : item.toList())
                    row.push_back(cell);
                rows.push_back(std::move(row));
            }
        } else {
            rows.emplace_back(list.begin(), list.end());
        }
        setValues(rows);
        return;
    }
    setValues(Rows(static_cast<size_t>(block_.rows()), Row(static_cast<size_t>(block_.columns()), value)));
}

void Range::setValues(const Rows& rows)
{
    ensureOpen(*sheet_->book);
    if (rows.empty())
        return;
    size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    if (width == 0)
        return;
    // Nothing is written when a formula would read #NAME? where Excel computes
    // it, or reaches outside the workbook (it would read #REF!).
    for (const auto& row : rows)
        for (const QVariant& v : row)
            if (v.metaType().id() == QMetaType::QString && v.toString().startsWith(QLatin1Char('='))) {
                if (const QString function = vba::functionTheEngineLacks(v.toString()); !function.isEmpty())
                    throw ExcelError(vba::lackedFunctionMessage(function));
                if (const QString reference = vba::outsideReferenceIn(v.toString()); !reference.isEmpty())
                    throw ExcelError(vba::outsideReferenceMessage(reference));
            }
    CellBlock target{block_.firstRow, block_.firstColumn, block_.firstRow + static_cast<int>(rows.size()) - 1,
                     block_.firstColumn + static_cast<int>(width) - 1};
    std::vector<std::pair<CellBlock, QVariant>> special; // formulas and dates
    std::vector<std::pair<CellBlock, QString>> resultFormats;
    guarded(sheet_->book->app.get(), [&] {
        Sequence<Sequence<Any>> data(static_cast<sal_Int32>(rows.size()));
        auto* out = data.getArray();
        for (size_t r = 0; r < rows.size(); ++r) {
            Sequence<Any> line(static_cast<sal_Int32>(width));
            auto* cells = line.getArray();
            for (size_t c = 0; c < width; ++c) {
                if (c >= rows[r].size()) {
                    cells[c] <<= OUString();
                    continue;
                }
                const QVariant& v = rows[r][c];
                const int id = v.metaType().id();
                const bool formula = id == QMetaType::QString && v.toString().startsWith(QLatin1Char('='));
                // A formula goes in on its own below: its text written as a value
                // would give the cell the text format ("@"), which it kept.
                cells[c] = formula ? Any(OUString()) : cellAny(v);
                if (formula || id == QMetaType::QDateTime || id == QMetaType::QDate) {
                    const int row = target.firstRow + static_cast<int>(r),
                              col = target.firstColumn + static_cast<int>(c);
                    special.emplace_back(CellBlock{row, col, row, col}, v);
                }
            }
            out[r] = line;
        }
        const auto range = cellRange(*sheet_, target);
        // Formulas entered in General cells take the format Excel gives their result.
        std::vector<bool> general(special.size());
        for (size_t i = 0; i < special.size(); ++i)
            if (special[i].second.metaType().id() == QMetaType::QString)
                general[i] =
                    getProp<sal_Int32>(sheet_->sheet->getCellByPosition(special[i].first.firstColumn - 1,
                                                                        special[i].first.firstRow - 1),
                                       "NumberFormat") == 0;
        Reference<css::sheet::XCellRangeData>(range, UNO_QUERY_THROW)->setDataArray(data);
        const Reference<css::util::XNumberFormats> formats =
            Reference<css::util::XNumberFormatsSupplier>(sheet_->book->model, UNO_QUERY_THROW)
                ->getNumberFormats();
        std::optional<ExcelFormulas> excel;
        for (const auto& [cellBlock, v] : special)
            if (v.metaType().id() == QMetaType::QString) {
                if (!excel)
                    excel.emplace(*sheet_->book);
                excel->write(
                    sheet_->sheet->getCellByPosition(cellBlock.firstColumn - 1, cellBlock.firstRow - 1),
                    v.toString());
            }
        // Computed now: the engine gives a General cell its result's format then.
        Reference<css::sheet::XCellRangeData>(range, UNO_QUERY_THROW)->getDataArray();
        for (size_t i = 0; i < special.size(); ++i) {
            if (!general[i])
                continue;
            const CellBlock& cellBlock = special[i].first;
            const auto cell =
                sheet_->sheet->getCellByPosition(cellBlock.firstColumn - 1, cellBlock.firstRow - 1);
            const auto format = excelResultFormat(sheet_->book->document, formats, cell);
            if (!format)
                continue;
            if (format->key)
                setProp(cell, "NumberFormat", Any(*format->key));
            else
                resultFormats.emplace_back(cellBlock, format->code);
        }
    });
    for (const auto& [cellBlock, format] : resultFormats)
        setNumberFormat(
            cells(cellBlock.firstRow - block_.firstRow + 1, cellBlock.firstColumn - block_.firstColumn + 1),
            format);
    // Dates show as Excel shows a date written into a cell (the engine's
    // standard date format reads "05/25/11").
    for (const auto& [cellBlock, v] : special) {
        const int id = v.metaType().id();
        if (id == QMetaType::QString)
            continue;
        const bool midnight = id == QMetaType::QDate || v.toDateTime().time() == QTime(0, 0);
        setNumberFormat(
            cells(cellBlock.firstRow - block_.firstRow + 1, cellBlock.firstColumn - block_.firstColumn + 1),
            midnight ? QStringLiteral("m/d/yyyy") : QStringLiteral("m/d/yyyy h:mm"));
    }
}

void Range::clearContents()
{
    ensureOpen(*sheet_->book);
    guarded(sheet_->book->app.get(), [&] {
        using namespace css::sheet::CellFlags;
        Reference<css::sheet::XSheetOperation>(cellRange(*sheet_, block_), UNO_QUERY_THROW)
            ->clearContents(VALUE | DATETIME | STRING | FORMULA);
    });
}

void Range::select()
{
    ensureOpen(*sheet_->book);
    guarded(sheet_->book->app.get(), [&] {
        const auto controller = sheet_->book->model->getCurrentController();
        Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY_THROW);
        if (Reference<css::sheet::XCellRangeAddressable>(view->getActiveSheet(), UNO_QUERY_THROW)
                ->getRangeAddress()
                .Sheet != Reference<css::sheet::XCellRangeAddressable>(sheet_->sheet, UNO_QUERY_THROW)
                              ->getRangeAddress()
                              .Sheet)
            throw ExcelError(QStringLiteral("Select method of Range class failed: the sheet is not active"));
        Reference<css::view::XSelectionSupplier>(controller, UNO_QUERY_THROW)
            ->select(Any(cellRange(*sheet_, block_)));
    });
}

Range Range::cells(int row, int column) const
{
    const int r = block_.firstRow + row - 1, c = block_.firstColumn + column - 1;
    if (r < 1 || c < 1)
        throw ExcelError(QStringLiteral("Application-defined or object-defined error: cell (%1, %2)")
                             .arg(row)
                             .arg(column));
    return Range(sheet_, CellBlock{r, c, r, c});
}

Range Range::resize(int rows, int columns) const
{
    if (rows < 1 || columns < 1)
        throw ExcelError(QStringLiteral("Application-defined or object-defined error: resize to %1 x %2")
                             .arg(rows)
                             .arg(columns));
    return Range(sheet_, CellBlock{block_.firstRow, block_.firstColumn, block_.firstRow + rows - 1,
                                   block_.firstColumn + columns - 1});
}

Range Range::entireColumn() const
{
    return Range(sheet_, CellBlock{1, block_.firstColumn, Worksheet(sheet_).maxRows(), block_.lastColumn});
}

Range Range::entireRow() const
{
    return Range(sheet_, CellBlock{block_.firstRow, 1, block_.lastRow, Worksheet(sheet_).maxColumns()});
}

double Range::left() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        return getProp<css::awt::Point>(cellRange(*sheet_, block_), "Position").X * kPointsPerHmm;
    });
}

double Range::top() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        return getProp<css::awt::Point>(cellRange(*sheet_, block_), "Position").Y * kPointsPerHmm;
    });
}

double Range::width() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        return getProp<css::awt::Size>(cellRange(*sheet_, block_), "Size").Width * kPointsPerHmm;
    });
}

double Range::height() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        return getProp<css::awt::Size>(cellRange(*sheet_, block_), "Size").Height * kPointsPerHmm;
    });
}

// Excel's column width unit: characters of the standard font (column_width_units.h).
double Range::columnWidth() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        const auto columns =
            Reference<css::table::XColumnRowRange>(cellRange(*sheet_, block_), UNO_QUERY_THROW)->getColumns();
        Reference<css::uno::XInterface> first(columns->getByIndex(0), UNO_QUERY_THROW);
        if (!getProp<bool>(first, "IsVisible"))
            return 0.0;
        return charactersOfPixels(pixelsOfTwips(twipsOfHundredths(getProp<sal_Int32>(first, "Width"))));
    });
}

void Range::setColumnWidth(double characters)
{
    ensureOpen(*sheet_->book);
    if (characters < 0 || characters > 255)
        throw ExcelError(QStringLiteral("Unable to set the ColumnWidth property of the Range class"));
    guarded(sheet_->book->app.get(), [&] {
        const int pixels = pixelsOfCharacters(characters);
        const auto columns =
            Reference<css::table::XColumnRowRange>(cellRange(*sheet_, block_), UNO_QUERY_THROW)->getColumns();
        if (pixels == 0) {
            setProp(columns, "IsVisible", Any(false));
            return;
        }
        setProp(columns, "Width", Any(sal_Int32(hundredthsOfTwips(pixels * kTwipsPerPixel))));
        setProp(columns, "IsVisible", Any(true));
    });
}

double Range::rowHeight() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        const auto rows =
            Reference<css::table::XColumnRowRange>(cellRange(*sheet_, block_), UNO_QUERY_THROW)->getRows();
        Reference<css::uno::XInterface> first(rows->getByIndex(0), UNO_QUERY_THROW);
        return std::round(getProp<sal_Int32>(first, "Height") * kPointsPerHmm * 4.0) / 4.0;
    });
}

void Range::setRowHeight(double points)
{
    ensureOpen(*sheet_->book);
    if (points < 0 || points > 409)
        throw ExcelError(QStringLiteral("Unable to set the RowHeight property of the Range class"));
    guarded(sheet_->book->app.get(), [&] {
        const auto rows =
            Reference<css::table::XColumnRowRange>(cellRange(*sheet_, block_), UNO_QUERY_THROW)->getRows();
        setProp(rows, "Height", Any(sal_Int32(hmmOfPoints(points))));
    });
}

namespace
{

CellBlock areaAround(const SheetState& sheet, int row, int column)
{
    const auto cell = sheet.sheet->getCellRangeByPosition(column - 1, row - 1, column - 1, row - 1);
    const auto cursor =
        sheet.sheet->createCursorByRange(Reference<css::sheet::XSheetCellRange>(cell, UNO_QUERY_THROW));
    cursor->collapseToMergedArea();
    return blockOf(cursor);
}

bool within(const CellBlock& block, int row, int column)
{
    return row >= block.firstRow && row <= block.lastRow && column >= block.firstColumn &&
           column <= block.lastColumn;
}

} // namespace

Range Range::mergeArea() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(),
                   [&] { return Range(sheet_, areaAround(*sheet_, block_.firstRow, block_.firstColumn)); });
}

std::vector<CellBlock> Range::mergedAreas() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        // The merge span is part of a cell's format: the cells of one group of
        // equal format either all start merged areas of the same size, or all
        // lie under areas, or belong to none. One cell tells which.
        Reference<css::container::XIndexAccess> groups(Reference<css::sheet::XUniqueCellFormatRangesSupplier>(
                                                           cellRange(*sheet_, block_), UNO_QUERY_THROW)
                                                           ->getUniqueCellFormatRanges(),
                                                       UNO_QUERY_THROW);
        std::vector<CellBlock> areas;
        std::vector<CellBlock> covered;
        for (sal_Int32 i = 0; i < groups->getCount(); ++i) {
            const auto blocks =
                Reference<css::sheet::XSheetCellRanges>(groups->getByIndex(i), UNO_QUERY_THROW)
                    ->getRangeAddresses();
            if (!blocks.hasElements())
                continue;
            const auto& first = blocks[0];
            const CellBlock area = areaAround(*sheet_, first.StartRow + 1, first.StartColumn + 1);
            if (area.rows() == 1 && area.columns() == 1)
                continue;
            const bool starts =
                area.firstRow == first.StartRow + 1 && area.firstColumn == first.StartColumn + 1;
            for (const auto& b : blocks) {
                if (!starts) {
                    covered.push_back({b.StartRow + 1, b.StartColumn + 1, b.EndRow + 1, b.EndColumn + 1});
                    continue;
                }
                for (int r = b.StartRow + 1; r <= b.EndRow + 1; ++r)
                    for (int c = b.StartColumn + 1; c <= b.EndColumn + 1; ++c)
                        areas.push_back({r, c, r + area.rows() - 1, c + area.columns() - 1});
            }
        }
        // Areas that start above or left of the range reach into it only with
        // covered cells; those few are asked one by one.
        for (const CellBlock& b : covered)
            for (int r = b.firstRow; r <= b.lastRow; ++r)
                for (int c = b.firstColumn; c <= b.lastColumn; ++c)
                    if (std::none_of(areas.begin(), areas.end(),
                                     [&](const CellBlock& a) { return within(a, r, c); }))
                        areas.push_back(areaAround(*sheet_, r, c));
        return areas;
    });
}

bool Range::mergeCells() const
{
    const CellBlock area = mergeArea().block();
    const bool merged = area.rows() > 1 || area.columns() > 1;
    return merged && area.firstRow <= block_.firstRow && area.firstColumn <= block_.firstColumn &&
           area.lastRow >= block_.lastRow && area.lastColumn >= block_.lastColumn;
}

void Range::setMergeCells(bool merge)
{
    ensureOpen(*sheet_->book);
    guarded(sheet_->book->app.get(), [&] {
        const auto range = cellRange(*sheet_, block_);
        if (merge && (block_.rows() > 1 || block_.columns() > 1)) {
            // Excel keeps only the top-left value of a merged area.
            const QVariant first = cells(1, 1).value();
            clearContents();
            cells(1, 1).setValue(first);
        }
        Reference<css::util::XMergeable>(range, UNO_QUERY_THROW)->merge(merge);
    });
}

QImage Range::picture() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] { return renderRange(*sheet_, block_); });
}

void Range::copyPicture() const
{
    const QImage image = picture();
    QGuiApplication::clipboard()->setImage(image);
}

bool Range::operator==(const Range& other) const
{
    return Worksheet(sheet_) == Worksheet(other.sheet_) && block_ == other.block_;
}

} // namespace xl
