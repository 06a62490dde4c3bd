// The developers' animation demo of a log-in success screen: a check-mark
// picture ("checkmark.png" in the working folder) and a greeting fade in, the
// picture growing into its place from 500 ms, the greeting rising 20 px into
// its place from 800 ms after construction.
#pragma once

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QWidget>

#include <memory>

namespace orv::dev
{

class AnimatedWidget : public QWidget
{
    Q_OBJECT
  public:
    AnimatedWidget();

    void init_animations();

    QLabel* success_icon;
    QLabel* user_info;
    QGraphicsOpacityEffect* success_opacity = nullptr;
    QGraphicsOpacityEffect* user_opacity = nullptr;
    std::unique_ptr<QParallelAnimationGroup> icon_anim_group;
    std::unique_ptr<QParallelAnimationGroup> user_anim_group;
};

} // namespace orv::dev
