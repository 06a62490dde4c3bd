// QuestionPort: how a start-up service asks the user something. The program's
// entry hands in its main window's question box; tests answer in advance.
// The services never reach a window themselves, so they build without one.
#pragma once

#include "data/window_object/main_window_port.h"

#include <functional>

namespace orv
{

using QuestionPort = std::function<DialogAnswer(const DialogRequest& request)>;

} // namespace orv
