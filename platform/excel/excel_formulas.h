// Private: formulas as Excel's object model writes and reads them, in Excel's
// grammar: its function names, "," between arguments, `Sheet2!A1` and
// `'My Sheet'!A1`. The engine's own interface speaks another one
// (`=SUM(1;2)`, `$Sheet2.A1`): a formula of Excel's written through it read
// an error, and its formulas read back in its grammar.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>

#include <optional>

namespace xl::detail
{

class ExcelFormulas
{
  public:
    explicit ExcelFormulas(const BookState& book);

    // `formula` ("=…") put into `cell`, parsed as Excel parses it.
    void write(const Reference<css::table::XCell>& cell, const QString& formula) const;
    // `formula` entered over `range` as one array formula.
    void writeArray(const Reference<css::table::XCellRange>& range, const QString& formula) const;
    // The formula of `cell` as Excel reads it.
    QString read(const Reference<css::table::XCell>& cell) const;

  private:
    Reference<css::sheet::XFormulaParser> parser_;
};

} // namespace xl::detail
