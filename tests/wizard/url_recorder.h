// Stands in for the browser: records the addresses the program asks to open
// and hands each to on_open, so a test can play the user's part in the page.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <vector>

namespace orv::test
{

class UrlRecorder : public QObject
{
    Q_OBJECT
  public:
    // Installed for these schemes for the recorder's life.
    explicit UrlRecorder(std::vector<QString> schemes);
    ~UrlRecorder() override;

    std::vector<QUrl> opened;
    std::function<void(const QUrl&)> on_open;

  public slots:
    void open(const QUrl& url);

  private:
    std::vector<QString> schemes_;
};

} // namespace orv::test
