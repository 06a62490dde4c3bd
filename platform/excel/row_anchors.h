// Private: drawings at their places when a save gives rows other heights than
// the engine laid the sheet out with. A drawing is anchored to the cells it
// spans (a row and an offset into it, `xdr:from` and `xdr:to`), which the
// engine wrote for its own rows; where the save writes the file's heights
// back (standard_row_heights.h), each anchor moves to the row and offset at
// the same distance from the top, so a chart a macro placed 10 points down
// and 240 high stays so in Excel (it had come out 245 high over rows of 13.8
// points instead of the engine's 13.5).
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

// The drawing parts of the sheet part `sheetPart` with their anchors moved
// from the rows of `laidOut` to those of `saved` (two versions of the sheet's
// part); whether any changed.
bool keepDrawingPlaces(ooxml::Package& package, const QString& sheetPart, const QByteArray& laidOut,
                       const QByteArray& saved);

// The drawing part with its anchors so moved; nullopt when none moves.
std::optional<QByteArray> withAnchorsMoved(const QByteArray& drawingXml, const QByteArray& laidOut,
                                           const QByteArray& saved);

} // namespace xl::detail
