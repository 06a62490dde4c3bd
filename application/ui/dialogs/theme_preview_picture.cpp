/*
 * Turns a theme name into a picture path, a picture into a card-sized pixmap, and a cursor
 * position into a place for the large preview. The three functions share no state; a rejected name
 * gives no path, and an unusable picture gives a null pixmap.
 */
#include "ui/dialogs/theme_preview_picture.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace orv
{

namespace
{

bool is_plain_component(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

} // namespace

std::optional<QString> theme_preview_path(const QString& folder, const QString& theme_name)
{
    if (!is_plain_component(theme_name))
        return std::nullopt;
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + theme_name + QStringLiteral(".png"));
    // Both sides are cleaned absolute paths, so plain text comparison shows whether the file sits
    // directly in the folder.
    if (QFileInfo(path).dir().absolutePath() != root)
        return std::nullopt;
    return path;
}

QPixmap card_picture(const QString& path, int slot_width, int slot_height)
{
    const QPixmap picture(path);
    // An undecodable file has no width to scale by.
    if (picture.isNull() || picture.width() <= 0 || slot_width <= 0)
        return {};
    // The product is taken in 64 bits so that it cannot overflow. A 400 by 900 picture in a 200 px
    // slot becomes 450 high; a 1000 by 2 one rounds down to 0 and is dropped below.
    const int height = static_cast<int>(static_cast<qint64>(picture.height()) * slot_width / picture.width());
    if (height <= 0)
        return {};
    const QPixmap scaled =
        picture.scaled(slot_width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return height > slot_height ? scaled.copy(0, 0, slot_width, slot_height) : scaled;
}

QPoint preview_position(const QPoint& cursor, const QRect& screen)
{
    const int preview_width = std::min(820, screen.width() - 40);
    const int preview_height = std::min(660, screen.height() - 40);
    int x = cursor.x() + 20;
    int y = cursor.y() + 20;
    // On a 1920 px wide screen starting at 0, a cursor at x 1500 would end the preview at 2340,
    // past 1899, so it opens at 660 instead.
    if (x + preview_width > screen.right() - 20) {
        x = cursor.x() - preview_width - 20;
        if (x < screen.left() + 20)
            x = screen.right() - preview_width - 20;
    }
    if (y + preview_height > screen.bottom() - 20) {
        // Vertically the preview slides up just enough to fit: on a 1080 px high screen starting
        // at 0, a cursor at y 900 gives 399.
        y = screen.bottom() - preview_height - 20;
        if (y < cursor.y() - preview_height - 20)
            y = cursor.y() - preview_height - 20;
    }
    return {x, y};
}

} // namespace orv
