// Private: pictures of cell blocks and drawing shapes (charts) as the engine
// renders them, for files and the clipboard.
#pragma once

#include "platform/excel/address.h"
#include "platform/excel/uno_bridge.h"

#include <QImage>

#include <com/sun/star/drawing/XShape.hpp>

namespace xl::detail
{

QImage renderRange(const SheetState& sheet, const CellBlock& block);
// Writes the shape as a picture of the given media type ("image/png", "image/svg+xml", ...).
void exportShape(const AppState& app, const Reference<css::drawing::XShape>& shape, const QString& path,
                 const QString& mediaType);

} // namespace xl::detail
