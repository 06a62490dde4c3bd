// Excel's error values for the engine's formula error codes.
#pragma once

#include "platform/excel/types.h"

#include <QString>

namespace xl
{

// The error value Excel shows for a formula cell the engine reports with
// `engineError` (its Err:NNN number); the formula tells the cases apart that
// the engine reports with one code.
CellError excelErrorOf(int engineError, const QString& formula);

} // namespace xl
