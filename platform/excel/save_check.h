// Private: saving through the engine with the failure's cause named. The
// engine reports every failed store with one internal text; the file system
// tells the cause: a full disk, a folder or file that may not be written, or a
// file another program holds open (refused before the engine writes over it).
#pragma once

#include "platform/excel/uno_bridge.h"

#include <functional>

namespace xl::detail
{

// Runs `store`, which writes `path`; throws SaveError when it fails.
void storeChecked(const AppState& app, const QString& path, const std::function<void()>& store);

} // namespace xl::detail
