// The sample workbooks the theme renderer styles, made by the tool itself: a
// small sales table with one column per value type the sheet themes style
// (text, integer, decimal, date, currency, percentage), and a quarterly table
// with the assistant's chart below it.
#pragma once

#include "controller/excel_ops/excel_handler.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace orv::devtools
{

// Opens a workbook (an empty path: a new one) in the engine.
using HandlerFactory = std::function<std::unique_ptr<ExcelHandler>(const QString& path)>;

// The workbook handler of this platform.
HandlerFactory platform_handler_factory();

// The size of a chart picture in the gallery, in pixels.
inline constexpr QSize chart_picture_size{600, 400};

// Write the sheet sample (the sales table) or the chart sample (quarterly
// orders with the assistant's chart) at `path` and close it; throw what the
// engine throws. The chart sample is an .ods file: the engine keeps a chart's
// name through its own format only.
void make_sheet_sample(const HandlerFactory& open, const QString& path);
void make_chart_sample(const HandlerFactory& open, const QString& path);

} // namespace orv::devtools
