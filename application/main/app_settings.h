// The start-up settings load: interface and document fonts, the product
// name, the token limits, a fresh log-in with the stored profile, the
// resource bundle check and the shared avatar sets. Safe to run again after
// a log-in. GUI thread, before the main window is shown.
#pragma once

#include <QString>

class QApplication;

namespace orv
{

// Throws the AppException of INVALID_TOKEN when the stored profile gets no
// token; other failures (an unreachable service) reach the caller too.
void load_app_settings(QApplication& app, const QString& os_platform, int font_size = 12);

} // namespace orv
