#include "ui/guide/guide_controller.h"

#include <QKeyEvent>

#include <utility>

namespace orv
{

GuideController::GuideController(std::vector<GuideStep> steps, QWidget* parent)
    : QWidget(parent), steps(std::move(steps))
{
    setObjectName(QStringLiteral("guideController"));
    // A driver only: it owns the step windows' lifetimes, it never shows.
    setAttribute(Qt::WA_DontShowOnScreen);
}

void GuideController::start()
{
    show_step(0);
}

void GuideController::show_step(int index)
{
    finish();
    if (index < 0 || static_cast<std::size_t>(index) >= steps.size())
        return;
    current_index = index;
    const GuideStep& step = steps[static_cast<std::size_t>(index)];
    overlay = new GuideOverlay(step.widget, parentWidget());
    callout = new CalloutWidget(step.text, step.widget, step.arrow, overlay);
    connect(callout->next_button(), &QPushButton::clicked, this, &GuideController::next_step);
    // Escape on either window ends the guide.
    overlay->installEventFilter(this);
    callout->installEventFilter(this);
    overlay->show();
    callout->show();
    overlay->activateWindow();
    overlay->setFocus();
}

void GuideController::finish()
{
    // The callout is the overlay's child and is destroyed with it.
    if (callout)
        callout->close();
    if (overlay) {
        overlay->close();
        overlay->deleteLater();
    }
}

bool GuideController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        finish();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GuideController::next_step()
{
    show_step(current_index + 1);
}

} // namespace orv
