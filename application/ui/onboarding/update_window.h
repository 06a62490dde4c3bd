// The self-updater's window: offers a newer version (versions and release
// notes) with "update now" and "later", then shows the update's status line
// and progress bar while the updater works. It installs nothing itself. Sizes
// follow the screen: update_window_metrics() computes them from a screen size.
// A forced update opens straight in the progress state. Closing the window any
// other way than by its buttons while it still offers the update counts as
// "later", so a caller waiting for the choice never hangs.
#pragma once

#include <QMainWindow>
#include <QSize>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orv
{

struct UpdateWindowMetrics {
    double scale = 1.0;
    QSize window;
    int font_px = 12;
    int version_font_px = 13;
    int margin = 20;
    int spacing = 5;
    int card_radius = 10;
    QSize logo_box;
    int notes_height = 80;
    int notes_radius = 4;
    int notes_padding = 8;
    int status_spacing = 5;
    int status_min_width = 80;
    int progress_width = 160;
    int progress_radius = 4;
    int chunk_radius = 3;
    int button_spacing = 10;
    int button_height = 30;
    int button_padding_v = 5;
    int button_padding_h = 15;
    int button_radius = 4;
};

// Every size of the window for a primary screen of this full size.
UpdateWindowMetrics update_window_metrics(const QSize& screen);

class UpdateWindow : public QMainWindow
{
    Q_OBJECT

  public:
    UpdateWindow(const QString& current_version, const QString& latest_version, const QString& update_notes,
                 bool force_update = false, const QSize& screen = {}, QWidget* parent = nullptr);

    void center_on_screen();
    void start_update();
    void start_later();
    void update_progress(int value);
    // The translation of message (context "UpdateWindow"), painted before returning.
    void update_loading(const QString& message);
    void update_complete();

    bool in_progress() const { return in_progress_; }

    QLabel* status_label = nullptr;
    QProgressBar* progress_bar = nullptr;
    QPushButton* update_button = nullptr;
    QPushButton* later_button = nullptr;

  signals:
    void update_now_clicked();
    void update_later_clicked();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void show_progress_state();

    QSize screen_;
    bool in_progress_ = false;
    bool answered_ = false; // a choice was reported
};

} // namespace orv
