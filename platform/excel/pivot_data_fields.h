// Private: a loaded pivot table whose source field serves three times (a row
// field counted twice, as a profile's frequency and share, or three data
// fields over one column) is laid out by the engine with its data fields
// mixed up: one of them lost, another shown as the field's sum ("Sum -
// Region"). Its data fields take the file's captions, functions and
// calculations again, by their places.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

void keepRepeatedDataFields(const BookState& book, const ooxml::Package& package);

} // namespace xl::detail
