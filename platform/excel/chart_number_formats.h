// Private: the number formats of a saved chart's axes and labels. Excel's
// charts show their numbers in the source cells' format (`sourceLinked`). The
// engine reads a file's General format linked to the source as one of its own
// and saved it unlinked, so after two saves an axis no longer followed its
// cells' format; the save links every General format to its source again, as
// Excel's charts have it.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The chart part with its General number formats linked to their source;
// nothing when none is unlinked.
std::optional<QByteArray> withGeneralFormatsLinked(const QByteArray& chartXml);

} // namespace xl::detail
