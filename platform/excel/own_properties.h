// Private: the program keeps notes of its own in the engine's document as
// custom properties (table styles, sheet filters, pivot layouts) for the save's
// repairs; they stay out of the saved file.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The custom properties part without the properties whose names begin with
// `prefix`; nothing when it holds none.
std::optional<QByteArray> withoutPropertiesNamed(const QByteArray& customXml, const char* prefix);

} // namespace xl::detail
