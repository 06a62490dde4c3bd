// Workbook.Application: the Excel application that holds a workbook.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/workbook.h"

namespace xl
{

Application applicationOf(const Workbook& workbook);

} // namespace xl
