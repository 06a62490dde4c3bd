/*
 * Drives a container's opacity and enabled state from pointer enter and leave events. Fading in
 * enables it before the animation starts; fading out leaves disabling to check_disable, which runs
 * when an animation finishes.
 */
#include "ui/chat/hover_fade_widget.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace orv
{

HoverFadeWidget::HoverFadeWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    opacity_effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(opacity_effect);
    opacity_effect->setOpacity(0.0);
    setEnabled(false);

    fade_anim = new QPropertyAnimation(opacity_effect, "opacity", this);
    fade_anim->setDuration(fade_duration_ms);
    fade_anim->setEasingCurve(QEasingCurve::InOutQuad);
    connect(fade_anim, &QPropertyAnimation::finished, this, &HoverFadeWidget::check_disable);

    installEventFilter(this);
}

void HoverFadeWidget::fade_in()
{
    setEnabled(true);
    fade_to(1.0);
}

void HoverFadeWidget::fade_out()
{
    fade_to(0.0);
}

void HoverFadeWidget::fade_to(qreal end)
{
    // Stopping is not finishing: check_disable does not run for an interrupted fade.
    fade_anim->stop();
    // Starting from the current opacity avoids a jump: leaving at 0.4 fades from 0.4 to 0.0, still
    // over the full 300 ms.
    fade_anim->setStartValue(opacity_effect->opacity());
    fade_anim->setEndValue(end);
    fade_anim->start();
}

void HoverFadeWidget::check_disable()
{
    // Also runs after a completed fade-in, where the opacity of 1.0 leaves the widget enabled.
    if (opacity_effect->opacity() == 0.0)
        setEnabled(false);
}

qreal HoverFadeWidget::opacity() const
{
    return opacity_effect->opacity();
}

bool HoverFadeWidget::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == this) {
        if (event->type() == QEvent::Enter)
            fade_in();
        else if (event->type() == QEvent::Leave)
            fade_out();
    }
    return QWidget::eventFilter(obj, event);
}

} // namespace orv
