/*
 * Both logos go through one helper that builds the path and scales the picture smoothly with its
 * proportions kept, so the pixmap may be narrower or lower than the box but does not exceed it.
 */
#include "ui/onboarding/onboarding_pictures.h"

#include "app_config/environment.h"

#include <QString>

namespace orv
{

namespace
{

QPixmap fitted_logo(const QString& base_name, const QSize& box)
{
    const QPixmap picture(SYS_RESOURCES_PIC_PATH + QLatin1Char('/') + base_name + REGION_TAG +
                          QStringLiteral(".png"));
    if (picture.isNull())
        return {};
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QPixmap square_logo(const QSize& box)
{
    return fitted_logo(QStringLiteral("logo_square"), box);
}

QPixmap wide_logo(const QSize& box)
{
    return fitted_logo(QStringLiteral("logo_wide"), box);
}

} // namespace orv
