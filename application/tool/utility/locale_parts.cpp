/*
 * Cuts a locale name at its underscores; "zh_" yields an empty region rather than none.
 */
#include "tool/utility/locale_parts.h"

#include <QStringList>

namespace orv
{

LocaleParts analyze_locale(const QString& locale)
{
    if (!locale.contains(QLatin1Char('_')))
        return {locale, locale, std::nullopt};
    const QStringList parts = locale.split(QLatin1Char('_'));
    return {locale, parts.at(0), parts.at(1)};
}

} // namespace orv
