// The frameless panel shown in the middle of the primary screen while the
// program starts: logo, application name, one status line and the version.
// The start-up sequence owns it, blocks the GUI thread between status changes,
// and therefore every status change paints at once.
#pragma once

#include <QMainWindow>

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
    // text as it stands, painted before returning.
    void update_loading_text(const QString& text);

  private:
    void show_status(const QString& text);

    QLabel* loading_label = nullptr;
};

} // namespace orv
