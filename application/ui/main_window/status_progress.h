// StatusProgress: the main window's one-line status bar, a label and a bar
// that creeps forward over each report's estimate, stays full for 2000 ms and
// returns to the ready text. Owned by the main window. GUI thread only.
#pragma once

#include <QStatusBar>
#include <QString>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace orv
{

class StatusProgress : public QStatusBar
{
    Q_OBJECT

  public:
    // tick_ms and longest_estimate_ms: "app/ui" status_timer_interval and
    // longest_estimate_time_in_ms.
    StatusProgress(QWidget* parent, double scale_factor, double label_point_size, int tick_ms,
                   int longest_estimate_ms);

    // progress: percent this report adds; estimate_ms_time 0 shows it at once,
    // negative uses the longest estimate. Paints before returning, without
    // delivering user input.
    void update_status_progress(const QString& message, int progress, int estimate_ms_time = 1000);
    void trigger_status_progress();
    void reset_status_progress();

    QLabel* status_label = nullptr;
    QProgressBar* progress_bar = nullptr;
    QTimer status_timer;
    QTimer* reset_timer = nullptr;

  private:
    int dot_count = 1;
    int elapse_time = 0;
    double estimate_time = 0;
    int progress_step = 100;
    int status_timer_interval;
    int longest_estimate_time;
    QString status_message;
};

} // namespace orv
