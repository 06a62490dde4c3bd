// OpenWorkbook: the workbook a handler works on. The engine that holds it,
// the workbook, the sheet the handler's operations default to, and two paths:
// the file the user opened and the file it is saved to, which differ for a
// CSV file (its .xlsx copy is saved instead). Owned by the handler.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QString>

#include <optional>

namespace orv
{

struct OpenWorkbook {
    QString filepath;
    QString org_filepath;
    std::optional<xl::Application> app;
    std::optional<xl::Workbook> wb;
    std::optional<xl::Worksheet> sheet;
};

} // namespace orv
