// Opening addresses in the system's browser. Only http and https addresses
// are handed over: links that come from the service cannot start local files
// or other programs.
#pragma once

#include <QUrl>

namespace orv
{

bool is_web_link(const QUrl& url);

// Opens url in the default browser when it is a web link; false otherwise or
// when the platform refuses.
bool open_web_link(const QUrl& url);

} // namespace orv
