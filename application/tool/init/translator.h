// The language-dependent pieces of start-up: the interface translator, the
// interface font of a locale and the first-run guide's steps. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QFont>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

namespace orv
{

// A translator loaded for `locale` (none: the stored interface locale; on a
// machine without one the system's locale is stored first). Falls back from the
// full locale to its language, then to English. Not installed: the caller
// installs it and keeps it alive while it is installed.
std::unique_ptr<QTranslator> load_translator(const std::optional<QString>& locale = std::nullopt);

// The path load_translator tries for a locale or language ("/translate_", locale,
// region tag, ".qm" in the translations folder).
QString translation_file(const QString& locale);

// The interface font of a locale at `font_size` points, with its fallback families.
QFont get_localized_font(const std::optional<QString>& locale, double font_size = 10.0);

} // namespace orv
