#include "support/browser_recorder.h"

namespace orv::test
{

void BrowserRecorder::handle(const QUrl& url)
{
    opened.push_back(url);
    if (on_open)
        on_open(url);
}

} // namespace orv::test
