// The text of an engine failure as the user sees it: the engine's message
// without the engine's own source locations ("at /build/…/chart2uno.cxx:412: "),
// which mean nothing to a user; an empty message says that the engine failed.
#pragma once

#include <QString>

namespace xl::detail
{

QString engineMessage(const QString& message, const QString& exceptionType);

// A macro's error as its run reports it ("1: An exception occurred\nType:
// com.sun.star.uno.RuntimeException\nMessage: at ./sc/….cxx:645."), with an
// exception of the engine told by its message alone, as engineMessage() gives
// it; a missing item is "Subscript out of range", as in Excel. Other texts stay.
QString runErrorText(const QString& text);

} // namespace xl::detail
