// The first-run guide's steps, read from the localized "guide_step.json".
#pragma once

#include "app_config/json.h"

#include <QString>
#include <QStringList>

namespace orv
{

// The file's "steps" list. `type` is accepted and not used. Throws
// std::runtime_error when the file is missing, is not JSON or has no "steps".
Json init_first_guide(const QString& type = QStringLiteral("first_app"));

// The steps whose "widget" names one of `known_widgets`, in order; each other
// step (unknown name, no name, not a map) is skipped and logged.
Json usable_guide_steps(const Json& steps, const QStringList& known_widgets);

} // namespace orv
