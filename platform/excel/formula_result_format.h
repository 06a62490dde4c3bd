// Private: the format Excel gives a formula entered in a General cell. The
// engine infers dates, times and percentages as Excel does but gives them its
// own defaults (mm/dd/yy, mm/dd/yy hh:mm AM/PM, hh:mm:ss AM/PM, 0.00%), and it
// carries no amount's format over: Excel shows a total of dollars in dollars.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QString>

#include <optional>

#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>

namespace xl::detail
{

// What a formula cell that was General before shows once computed: an Excel
// format code (a date's, a time's), or the key of the format of the first
// cell the formula refers to (a sum, product or rounding of amounts or of
// percentages; a count or rank of them is no amount and stays General).
// Nothing where the engine's own format stands.
struct ResultFormat {
    QString code;
    std::optional<sal_Int32> key;
};
std::optional<ResultFormat> excelResultFormat(const Reference<css::sheet::XSpreadsheetDocument>& document,
                                              const Reference<css::util::XNumberFormats>& formats,
                                              const Reference<css::table::XCell>& cell);

} // namespace xl::detail
