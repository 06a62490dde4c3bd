/*
 * Shows a message and moves a bar forward in timer ticks over an estimated time. Each report sets
 * the step, the estimate and the message; the tick handler then advances the bar until it is full
 * or the time is up. A full bar starts a second, single-shot timer that returns everything to the
 * ready state. A report that arrives during that wait resets first, so it starts from zero.
 */
#include "ui/main_window/status_progress.h"

#include "data/window_object/messages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>

#include <cmath>

namespace orv
{

namespace
{

// The bar counts in hundredths of a percent, which is why reported percentages are multiplied by
// 100; small steps stay visible as whole numbers.
constexpr int full_bar = 10000;
constexpr int page_margin = 2;

} // namespace

StatusProgress::StatusProgress(QWidget* parent, double scale_factor, double label_point_size, int tick_ms,
                               int longest_estimate_ms)
    : QStatusBar(parent), status_timer_interval(tick_ms), longest_estimate_time(longest_estimate_ms)
{
    setObjectName(QStringLiteral("status_bar"));
    setSizeGripEnabled(false);
    setFixedHeight(int(25 * scale_factor));
    setContentsMargins(0, 0, 0, 5);
    if (layout())
        layout()->setSpacing(0);
    setStyleSheet(QStringLiteral("QStatusBar { background: rgb(245, 249, 253); color: rgb(192,192,192); "
                                 "font-size: 12px; font-weight: bold; border: none; } "
                                 "QStatusBar::item { border: none; }"));

    status_label = new QLabel(Messages::get_message(QStringLiteral("status_ready")), this);
    status_label->setObjectName(QStringLiteral("status_label"));
    QFont label_font = parent ? parent->font() : font();
    // A size of zero or less keeps the parent's font size, as Qt does not accept such a point
    // size.
    if (label_point_size > 0)
        label_font.setPointSizeF(label_point_size);
    status_label->setFont(label_font);
    status_label->setContentsMargins(2 * page_margin, 0, 0, 0);
    status_label->setStyleSheet(QStringLiteral("color: rgb(51,51,51);"));

    connect(&status_timer, &QTimer::timeout, this, &StatusProgress::trigger_status_progress);
    reset_timer = new QTimer(this);
    reset_timer->setSingleShot(true);
    connect(reset_timer, &QTimer::timeout, this, &StatusProgress::reset_status_progress);

    progress_bar = new QProgressBar(this);
    progress_bar->setObjectName(QStringLiteral("progress_bar"));
    progress_bar->setRange(0, full_bar);
    progress_bar->setValue(0);
    progress_bar->setTextVisible(false);
    progress_bar->setStyleSheet(QStringLiteral(
        "QProgressBar { background: rgb(245, 249, 253); border-radius: 5px; text-align: center; "
        "color: rgb(51,51,51); border: none; margin-left: 0px; } "
        "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgb(166, 210, 250), stop:1 rgb(88, 151, 209)); border-radius: 5px; }"));

    addWidget(status_label);
    addPermanentWidget(progress_bar, 1);
    // The height comes from the label's hint, so the label must have its text, font and margins by
    // now.
    progress_bar->setFixedHeight(status_label->sizeHint().height());
    status_label->setAlignment(Qt::AlignBottom);
}

void StatusProgress::trigger_status_progress()
{
    // Cycles through zero to six dots after the message, as a sign of life.
    status_label->setText(status_message + QString(dot_count % 7, QLatin1Char('.')));
    ++dot_count;
    elapse_time += status_timer_interval;
    // Capped because the bar ignores a value above its maximum and would otherwise stop short of
    // full.
    progress_bar->setValue(std::min(progress_bar->value() + progress_step, full_bar));
    if (progress_bar->value() >= full_bar) {
        status_timer.stop();
        reset_timer->stop();
        reset_timer->start(2000);
    }
    // Ends the movement of a report that adds less than the whole bar; the bar then stays where it
    // is until the next report.
    if (elapse_time >= estimate_time) {
        status_timer.stop();
        elapse_time = 0;
    }
}

void StatusProgress::update_status_progress(const QString& message, int progress, int estimate_ms_time)
{
    // The full bar of the last operation is still on show: reset it now, or the late timer would
    // wipe out the new report.
    if (reset_timer->isActive()) {
        reset_timer->stop();
        reset_status_progress();
    }
    // A new report cuts the running one short. The bar keeps the progress reached so far, and the
    // new report adds to it.
    if (status_timer.isActive()) {
        status_timer.stop();
        elapse_time = 0;
    }
    progress_bar->setTextVisible(true);
    if (estimate_ms_time == 0) {
        status_label->setText(message);
        // Out of range values are ignored by the bar, which keeps its value.
        progress_bar->setValue(progress_bar->value() + progress * 100);
    } else {
        const double estimate = estimate_ms_time < 0 ? longest_estimate_time : estimate_ms_time;
        status_timer.start(status_timer_interval);
        estimate_time = estimate;
        // With 30 percent over 1000 ms and a tick of 100 ms, 3000 units spread over 10 ticks make
        // a step of 300. The estimate is a double, so the tick count may be fractional; the step
        // is rounded down.
        progress_step = int(std::floor(progress * 100 / (estimate / status_timer_interval)));
        status_message = message;
    }
    // Paint now; the user's clicks and keys wait until the operation is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Restores the fields along with the widgets, so the next report's dots and elapsed time start
// afresh.
void StatusProgress::reset_status_progress()
{
    status_label->setText(Messages::get_message(QStringLiteral("status_ready")));
    progress_bar->setValue(0);
    progress_bar->setTextVisible(false);
    dot_count = 1;
    elapse_time = 0;
    estimate_time = 0;
    progress_step = 1;
    status_message.clear();
}

} // namespace orv
