// The text of an engine failure as the user sees it: the engine's message
// without the engine's own source locations ("at /build/…/chart2uno.cxx:412: "),
// which mean nothing to a user; an empty message says that the engine failed.
#pragma once

#include <QString>

namespace xl::detail
{

QString engineMessage(const QString& message, const QString& exceptionType);

} // namespace xl::detail
