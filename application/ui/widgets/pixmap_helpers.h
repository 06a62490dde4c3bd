// Free helpers that turn picture files into ready-to-show pixmaps. They keep
// no state and report nothing: a file that cannot be read gives a fully
// transparent result of the requested size.
#pragma once

#include <QPixmap>
#include <QString>

namespace orv
{

// The picture scaled to cover width x height, centred, cut to a rounded rectangle.
QPixmap rounded_avatar_pixmap(const QString& path, int width = 40, int height = 40, int radius = 8);

// The SVG document stretched onto a transparent size x size square, drawn
// with the document's own colours (color_str does not tint it).
QPixmap colored_svg_pixmap(const QString& svg_path, int size, const QString& color_str);

} // namespace orv
