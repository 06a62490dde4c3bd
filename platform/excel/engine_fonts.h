// Private: the fonts the engine draws and measures Excel's fonts by. A font a
// workbook names that this machine lacks is drawn in fontconfig's fallback,
// DejaVu Sans, whose digits are a third wider than those of the fonts Excel's
// column widths count in: a column a macro fitted to its text (`AutoFit`) came
// out a third wider than Excel's, and a tight column of a loaded file showed
// its dates as ###. Calibri is drawn in its metric twin Carlito already; the
// default font of the workbooks of Chinese Excel, DengXian (等线), is given
// Carlito too, whose Latin text fits to within a few percent of the widths
// Chinese Excel fits it to (its Chinese text falls back to the CJK fonts).
#pragma once

#include <QString>

namespace xl::detail
{

// Whether the engine draws `family` in a stand-in of the above.
bool drawnInAStandIn(const QString& family);

// Writes into `folder` a fontconfig file that reads `current` (the caller's
// FONTCONFIG_FILE; the system's when empty) and adds the stand-ins above,
// and returns its path, for the engine's FONTCONFIG_FILE. Throws ExcelError
// when it cannot be written.
QString writeEngineFontConfig(const QString& folder, const QString& current);

} // namespace xl::detail
