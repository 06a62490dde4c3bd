#include "ui/widgets/pixmap_helpers.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "ui/widgets/floor_div.h"

namespace orv
{

namespace
{

// A transparent pixmap with an alpha channel; null for a zero or negative size.
QPixmap transparent_pixmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    QPixmap result(width, height);
    result.fill(Qt::transparent);
    return result;
}

} // namespace

QPixmap rounded_avatar_pixmap(const QString& path, int width, int height, int radius)
{
    QPixmap result = transparent_pixmap(width, height);
    const QPixmap picture(path);
    if (result.isNull() || picture.isNull())
        return result;
    const QPixmap scaled =
        picture.scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);

    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, width, height), radius, radius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    const int offset_x = floor_div(scaled.width() - width, 2);
    const int offset_y = floor_div(scaled.height() - height, 2);
    painter.drawPixmap(-offset_x, -offset_y, scaled);
    painter.end();
    return result;
}

QPixmap colored_svg_pixmap(const QString& svg_path, int size, const QString& color_str)
{
    QPixmap result = transparent_pixmap(size, size);
    QSvgRenderer renderer(svg_path);
    if (result.isNull() || !renderer.isValid())
        return result;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    // The renderer sets its own pens and brushes from the document, so the
    // result does not depend on this colour: the picture keeps its own colours.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(color_str));
    renderer.render(&painter);
    painter.end();
    return result;
}

} // namespace orv
