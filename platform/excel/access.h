// Private to the stand-in's sources: the engine state behind the public
// handles, for the members that live in their own files (formats, pivot
// tables, shapes, windows). Never include this from outside platform/excel.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/chart.h"
#include "platform/excel/range.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

namespace xl::detail
{

struct Access {
    static const std::shared_ptr<AppState>& app(const Application& a) { return a.state_; }
    static const std::shared_ptr<BookState>& book(const Workbook& b) { return b.book_; }
    static const std::shared_ptr<SheetState>& sheet(const Worksheet& s) { return s.state_; }
    static const std::shared_ptr<SheetState>& sheet(const Range& r) { return r.sheet_; }
    static const std::shared_ptr<SheetState>& sheet(const ChartObject& c) { return c.sheet_; }
    static const std::shared_ptr<SheetState>& sheet(const Chart& c) { return c.sheet_; }
    static const QString& name(const Chart& c) { return c.name_; }
    static Chart chart(std::shared_ptr<SheetState> sheet, const QString& name)
    {
        return Chart(std::move(sheet), name);
    }

    static Application application(std::shared_ptr<AppState> state) { return Application(std::move(state)); }
    static Workbook workbook(std::shared_ptr<BookState> state) { return Workbook(std::move(state)); }
    static Worksheet worksheet(std::shared_ptr<SheetState> state) { return Worksheet(std::move(state)); }
    static Range range(std::shared_ptr<SheetState> sheet, const CellBlock& block)
    {
        return Range(std::move(sheet), block);
    }
    static ChartObject chartObject(std::shared_ptr<SheetState> sheet, const QString& name)
    {
        return ChartObject(std::move(sheet), name);
    }

    // The engine's cells of a range.
    static Reference<css::table::XCellRange> cells(const Range& r)
    {
        const CellBlock& b = r.block_;
        return r.sheet_->sheet->getCellRangeByPosition(b.firstColumn - 1, b.firstRow - 1, b.lastColumn - 1,
                                                       b.lastRow - 1);
    }
};

} // namespace xl::detail
