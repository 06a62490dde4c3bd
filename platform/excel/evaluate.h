// Worksheet.Evaluate: the value of a formula as if it stood on the sheet
// (its unqualified references mean that sheet's cells). The formula is worked
// out on a scratch sheet that is removed again, so no user cell is written
// and the workbook's Saved state is kept.
#pragma once

#include "platform/excel/worksheet.h"

#include <QString>
#include <QVariant>

namespace xl
{

// A number, text or boolean, or a CellError; ExcelError for a formula the
// engine cannot read.
QVariant evaluate(const Worksheet& sheet, const QString& formula);

} // namespace xl
