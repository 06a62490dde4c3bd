// The update check with its window: asks the updater, opens the update window
// when a newer version is offered and feeds it the updater's progress. Used
// at start-up (with the splash window) and by the settings window's button.
#pragma once

#include "tool/init/self_updater.h"

#include <functional>

namespace orv
{

class SplashWindow;

// splash, when given, shows the updater's status keys. manual skips the
// frequency rule; exit_sequence runs before an update replaces the program
// (false keeps it running). A stopped update's prompt stays up with its status
// until the updater's delayed close, after this returns.
void check_and_update_app(SplashWindow* splash = nullptr, bool manual = false,
                          std::function<bool()> exit_sequence = {}, SelfUpdater::Options options = {});

} // namespace orv
