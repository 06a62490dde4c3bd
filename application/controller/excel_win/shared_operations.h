// Workbook operations that every back end carries out the same way over the
// engine: backup copies from the live workbook, borders, pivot tables from
// the service's steps, text alignment codes and the report document.
#pragma once

#include "app_config/json.h"
#include "controller/excel_ops/excel_handler.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <optional>

namespace orv
{

// The backup path of the shared rule, made absolute, holding a whole copy of
// the workbook as it is now, unsaved changes included.
QString save_live_copy_as(ExcelHandler& handler, const QString& file_path, const QString& file_name,
                          const QString& file_suffix);

// Borders of a "border" format: "all", "outer" or "inner" lines.
void draw_range_borders(const xl::Range& range_obj, const Json& border_dict);

// A pivot table beside the data (the used range without one), fields placed
// by the "Drag" steps; its name, table range and sheet.
Json insert_pivot_from_steps(const xl::Worksheet& sheet, const Json& steps,
                             const std::optional<xl::Range>& data_range);

// A "text-align" value: Excel's alignment code and the directions it sets.
struct TextAlignment {
    int code;
    bool horizontal;
    bool vertical;
};
TextAlignment text_alignment(const std::string& value);

std::optional<QByteArray> png_bytes(const QImage& picture);

// The chart's picture as PNG bytes, or nothing.
using ChartPicture = std::function<std::optional<QByteArray>(const xl::ChartObject&)>;

// Writes the report document (Word, PowerPoint or PDF by params' "file_type")
// with the summary and the picture of the chart named (else the assistant's,
// else the sheet's first); params gains the document font. False when the
// export failed.
Json write_report(const xl::Worksheet& sheet, const ChartPicture& picture, const Json& summary_content,
                  const QString& chart_name, const QString& report_title, const QString& output_path,
                  Json& params);

} // namespace orv
