// The frameless panel shown in the middle of the primary screen while the
// program starts: logo, application name, one status line and the version.
// The start-up sequence owns it, blocks the GUI thread between status changes,
// and therefore every status change paints at once. It steps aside while a
// dialog or the update prompt is up (the log-in, a start-up message), so it
// never covers their fields, and comes back when the last of them is gone.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QLabel;

namespace orv
{

class SplashWindow : public QMainWindow
{
    Q_OBJECT

  public:
    explicit SplashWindow(QWidget* parent = nullptr);

    void center_on_screen();
    // The translation of message (context "SplashWindow"), painted before returning.
    void update_loading(const QString& message);
    // text as it stands, painted before returning; start-up uses update_loading.
    void update_loading_text(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_status(const QString& text);
    bool competes_with_splash(const QWidget* window) const;
    void step_aside_for(QWidget* window);
    void come_back_after(QWidget* window);

    QLabel* loading_label = nullptr;
    // The windows the splash stepped aside for, while they are shown.
    std::vector<QPointer<QWidget>> covering_;
    bool hidden_for_windows_ = false;
};

} // namespace orv
