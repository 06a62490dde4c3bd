// Excel's rules for sheet names, which the engine itself does not enforce.
#pragma once

#include <QString>
#include <QStringList>

namespace xl
{

// Throws ExcelError when Excel would refuse `name` in a workbook whose other
// sheets are `otherNames`: empty, longer than 31 characters, one of []:*?/\,
// an apostrophe at either end, or equal to another name regardless of case.
void checkSheetName(const QString& name, const QStringList& otherNames);

} // namespace xl
