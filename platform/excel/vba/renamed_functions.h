// Excel's worksheet functions that the spreadsheet engine's formulas call by
// older names of its own (Excel's EFFECT is its EFFECTIVE, RRI its ZGZ, …):
// a formula in Excel's names reads #NAME? on the engine, and the engine's
// file names them as Excel does. Formulas go in by the engine's names and
// are read back by Excel's.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace xl::vba
{

// Excel's name and the engine's, in capitals.
const std::vector<std::pair<QString, QString>>& functionsNamedOtherwise();

// `formula` with the calls of those functions by the engine's names, or by
// Excel's, and Excel's logical constants TRUE and FALSE as the engine's calls
// TRUE() and FALSE(), or back; quoted text and sheet names stay as they are.
QString withEngineFunctionNames(const QString& formula);
QString withExcelFunctionNames(const QString& formula);

} // namespace xl::vba
