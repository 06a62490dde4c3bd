// Splits a locale name such as "zh_CN" into its base language and region.
// Pure; safe on any thread.
#pragma once

#include <QString>

#include <optional>

namespace orv
{

struct LocaleParts {
    QString locale;                // as given
    QString lang;                  // before the first "_", or the whole locale
    std::optional<QString> region; // between the first and second "_"; none without "_"
};

LocaleParts analyze_locale(const QString& locale);

} // namespace orv
