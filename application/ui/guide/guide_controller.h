// The first-run guide's driver: one step at a time, a dimming overlay with a
// hole around the step's control and a callout whose button moves on.
#pragma once

#include "ui/guide/callout_widget.h"
#include "ui/guide/guide_overlay.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace orv
{

struct GuideStep {
    QWidget* widget = nullptr;
    QString text;
    QString arrow = QStringLiteral("bottom");
};

class GuideController : public QWidget
{
    Q_OBJECT

  public:
    // parent is the main window: every step's overlay is its child.
    explicit GuideController(std::vector<GuideStep> steps, QWidget* parent = nullptr);

    void start();
    // Closes the current step's windows, then shows step index, or ends the
    // guide when there is no such step.
    void show_step(int index);
    void next_step();
    // Closes and destroys the current step's windows: the guide is over.
    // Escape on a step's windows does the same.
    void finish();

    const std::vector<GuideStep>& guide_steps() const { return steps; }
    int index() const { return current_index; }
    GuideOverlay* current_overlay() const { return overlay; }
    CalloutWidget* current_callout() const { return callout; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<GuideStep> steps;
    int current_index = 0;
    QPointer<GuideOverlay> overlay;
    QPointer<CalloutWidget> callout;
};

} // namespace orv
