// A modal picker of picture cards: one button per option {key, pic, desc};
// the chosen key, or none when closed without a choice. The main window's
// "option_confirm" question until the shared option picker exists.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <optional>

namespace orv
{

std::optional<QString> pick_option(const Json& options, const QString& title);

} // namespace orv
