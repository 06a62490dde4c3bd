/*
 * Builds a fixed-size window with a picture above a greeting and plays one entrance animation for
 * each. The constructor creates and lays out the labels, then init_animations reads their final
 * positions, hides them through opacity effects and queues the two groups. Nothing moves until the
 * event loop runs the timers.
 */
#include "tool/dev_windows/animated_widget.h"

#include "app_config/environment.h"

#include <QPixmap>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace orv::dev
{

AnimatedWidget::AnimatedWidget() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("animatedWidget"));
    setWindowTitle(QStringLiteral("Qt 动画示例"));
    setFixedSize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);

    success_icon = new QLabel(this);
    success_icon->setObjectName(QStringLiteral("successIcon"));
    success_icon->setPixmap(QPixmap(get_resource_path(QStringLiteral("resources/pic/checkmark.png")))
                                .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    success_icon->setAlignment(Qt::AlignCenter);

    user_info = new QLabel(QStringLiteral("欢迎你，微信用户！"), this);
    user_info->setObjectName(QStringLiteral("userInfo"));
    user_info->setStyleSheet(QStringLiteral("font-size: 18px; color: #333;"));
    user_info->setAlignment(Qt::AlignCenter);

    layout->addWidget(success_icon);
    layout->addWidget(user_info);
    // The animations end where the layout puts the labels: lay out first.
    layout->activate();
    init_animations();
}

// Needs both labels created and the layout activated, because their present geometry becomes the
// end of the movement.
void AnimatedWidget::init_animations()
{
    success_opacity = new QGraphicsOpacityEffect(success_icon);
    user_opacity = new QGraphicsOpacityEffect(user_info);
    // Both start fully transparent, so neither label shows at its final place before its timer
    // fires.
    success_opacity->setOpacity(0);
    user_opacity->setOpacity(0);
    success_icon->setGraphicsEffect(success_opacity);
    user_info->setGraphicsEffect(user_opacity);

    const QRect icon_rect = success_icon->geometry();
    const QRect user_rect = user_info->geometry();

    icon_anim_group = std::make_unique<QParallelAnimationGroup>();
    auto* scale_anim = new QPropertyAnimation(success_icon, "geometry");
    scale_anim->setDuration(500);
    // Each edge starts 16 px further in, so a 64 by 64 label would grow from 32 by 32 around the
    // same centre.
    scale_anim->setStartValue(icon_rect.adjusted(16, 16, -16, -16));
    scale_anim->setEndValue(icon_rect);
    // OutBack runs slightly past the end value and then settles, giving the picture a small
    // bounce.
    scale_anim->setEasingCurve(QEasingCurve::OutBack);
    auto* fade_icon = new QPropertyAnimation(success_opacity, "opacity");
    fade_icon->setDuration(500);
    fade_icon->setStartValue(0.0);
    fade_icon->setEndValue(1.0);
    // The group takes ownership of the animations added to it, so they need no parent or delete of
    // their own.
    icon_anim_group->addAnimation(scale_anim);
    icon_anim_group->addAnimation(fade_icon);

    user_anim_group = std::make_unique<QParallelAnimationGroup>();
    auto* fade_user = new QPropertyAnimation(user_opacity, "opacity");
    fade_user->setDuration(600);
    fade_user->setStartValue(0.0);
    fade_user->setEndValue(1.0);
    auto* move_user = new QPropertyAnimation(user_info, "geometry");
    move_user->setDuration(600);
    move_user->setStartValue(user_rect.translated(0, 20));
    move_user->setEndValue(user_rect);
    move_user->setEasingCurve(QEasingCurve::OutCubic);
    user_anim_group->addAnimation(fade_user);
    user_anim_group->addAnimation(move_user);

    // The picture moves from 500 to 1000 ms and the greeting from 800 to 1400 ms, overlapping for
    // 200 ms. With this as context, a timer does nothing once the widget is gone.
    QTimer::singleShot(500, this, [this] { icon_anim_group->start(); });
    QTimer::singleShot(800, this, [this] { user_anim_group->start(); });
}

} // namespace orv::dev
