// Stands in for the browser in the tests (installed with
// QDesktopServices::setUrlHandler): records each address it is asked to open
// and hands it to a callback, so a test can play the user's part in the page.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <vector>

namespace orv::test
{

class BrowserRecorder : public QObject
{
    Q_OBJECT

  public:
    std::vector<QUrl> opened;
    std::function<void(const QUrl&)> on_open;

  public slots:
    void handle(const QUrl& url);
};

} // namespace orv::test
