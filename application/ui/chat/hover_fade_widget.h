// HoverFadeWidget: a container that stays transparent and disabled until the
// pointer enters it, fades in while the pointer is over it and fades out when
// it leaves. It keeps its place in the layout at every opacity; whatever is
// laid out in it fades and is enabled with it. GUI thread only.
#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace orv
{

class HoverFadeWidget : public QWidget
{
    Q_OBJECT

  public:
    static constexpr int fade_duration_ms = 300;

    explicit HoverFadeWidget(QWidget* parent = nullptr);

    // Usable at once; the fade to fully opaque starts from the current opacity.
    void fade_in();
    // The fade to fully transparent; the bar is disabled when it completes.
    void fade_out();
    // Disables the bar when it is fully transparent.
    void check_disable();

    qreal opacity() const;

  protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

  private:
    void fade_to(qreal end);

    QGraphicsOpacityEffect* opacity_effect = nullptr;
    QPropertyAnimation* fade_anim = nullptr;
};

} // namespace orv
