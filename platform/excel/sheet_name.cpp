/*
 * Checks a proposed sheet name first on its own, then against the other names, and reports a
 * failure by throwing.
 */
#include "platform/excel/sheet_name.h"

#include "platform/excel/excel_error.h"

namespace xl
{

void checkSheetName(const QString& name, const QStringList& otherNames)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    // The length counts UTF-16 units, so a character outside the basic plane uses two of the 31.
    bool valid = !name.isEmpty() && name.size() <= 31 && !name.startsWith(QLatin1Char('\'')) &&
                 !name.endsWith(QLatin1Char('\''));
    for (const QChar c : name)
        valid = valid && !forbidden.contains(c);
    if (!valid)
        throw ExcelError(QStringLiteral("You typed an invalid name for a sheet or chart: '%1'").arg(name));
    if (otherNames.contains(name, Qt::CaseInsensitive))
        throw ExcelError(QStringLiteral("That name is already taken. Try a different one: '%1'").arg(name));
}

} // namespace xl
