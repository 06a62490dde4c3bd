// The pictures of the theme gallery: where a theme's preview lives, how a
// card shows it, and where the large preview opens beside the cursor. Theme
// names come from the service, so a name makes a path only when it is one
// plain file-name component.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace orv
{

// folder/<theme_name>.png, or none when the name is empty, ".", "..", holds a
// path separator or a control character, or the path would leave the folder.
std::optional<QString> theme_preview_path(const QString& folder, const QString& theme_name);

// The picture at path scaled to slot_width wide with its aspect kept, cut to
// its top slot_height rows when taller; null when it cannot be read or decoded.
QPixmap card_picture(const QString& path, int slot_width, int slot_height);

// Top-left corner of the large preview for a cursor on a screen: right of and
// below the cursor, else on its other side, kept 20 px inside the screen.
QPoint preview_position(const QPoint& cursor, const QRect& screen);

} // namespace orv
