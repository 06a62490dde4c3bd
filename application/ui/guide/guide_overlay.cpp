#include "ui/guide/guide_overlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace orv
{

namespace
{
const QColor dimming(0, 0, 0, 160);
}

GuideOverlay::GuideOverlay(QWidget* target_widget, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), target_widget(target_widget)
{
    setObjectName(QStringLiteral("guideOverlay"));
    setWindowModality(Qt::NonModal);
    // The overlay swallows every click over its area: the controls underneath
    // stay out of reach while the guide runs.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // The whole screen the control is on, so its hole always lies inside.
    const QScreen* screen = target_widget ? target_widget->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QRect GuideOverlay::hole() const
{
    if (!target_widget)
        return {};
    // Through global coordinates, so the hole lines up wherever the overlay lands.
    const QPoint corner = mapFromGlobal(target_widget->mapToGlobal(QPoint(0, 0)));
    return QRect(corner, target_widget->size()).adjusted(-4, -4, 4, 4);
}

void GuideOverlay::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), dimming);
    QPainterPath outside;
    outside.addRect(rect());
    QPainterPath hole_path;
    hole_path.addRoundedRect(hole(), 10, 10);
    painter.fillPath(outside.subtracted(hole_path), dimming);
}

} // namespace orv
