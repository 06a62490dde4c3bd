/*
 * Routes addresses of the given schemes from QDesktopServices to open() until the recorder is
 * destroyed.
 */
#include "url_recorder.h"

#include <QDesktopServices>

namespace orv::test
{

UrlRecorder::UrlRecorder(std::vector<QString> schemes) : schemes_(std::move(schemes))
{
    for (const QString& scheme : schemes_)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const QString& scheme : schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlRecorder::open(const QUrl& url)
{
    // Recorded first, so on_open already finds the address in opened.
    opened.push_back(url);
    if (on_open)
        on_open(url);
}

} // namespace orv::test
