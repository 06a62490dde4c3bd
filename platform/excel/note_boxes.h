// Private: the boxes of a file's notes. The engine sizes a note's box by the
// cells and offsets of its drawing's anchor, which it reads in column widths
// of its own: Excel's note 108 points wide came back 96.25, and a box the
// engine saved grew by a twentieth at each open and save (108 points, then
// 114.3). A load gives each note's box the size its drawing's style states,
// which Excel and the engine's save write from the box itself.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

#include <QByteArray>

#include <functional>

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// The drawings of the sheet part's notes (its legacy VML parts).
QStringList noteDrawingsOf(const ooxml::Package& package, const QString& sheetPart);

// Each note of `sheet` that the comments part holds and the drawing places:
// its box of the size the drawing's style gives it ("width", "height"), where
// the engine's is more than a point off it.
void keepNoteBoxes(const Reference<css::sheet::XSpreadsheet>& sheet, const QByteArray& drawingXml,
                   const QByteArray& commentsXml);

// Runs `change` (the rows given heights) with the boxes of the sheet's notes
// kept in their places: the engine moves a box with its cell and stops it at
// the sheet's top, so rows made lower and then higher again, as a load gives
// rows the file's heights, left the box of a note under a tall first row some
// 29 points lower than the file had it.
void keepingNoteBoxesInPlace(const Reference<css::sheet::XSpreadsheet>& sheet,
                             const std::function<void()>& change);

} // namespace xl::detail
