// The small steps of start-up and shutdown: naming the application, the
// first-run decision, the document font of a locale, when the resource
// bundle is checked again, and the clean-up of the temporary folder at quit.
#pragma once

#include "ui/onboarding/wizard/welcome_window.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QApplication;

namespace orv
{

class SplashWindow;

// Reloads the configuration and sets the application's name, organisation,
// version and window icon.
void init_app(QApplication& app);

// (init_success, is_first_usage). A stored non-empty user name is no first
// run; otherwise run_first_time (the first-run road)
// decides, with the splash hidden meanwhile.
std::pair<bool, bool> init_first_time(SplashWindow* splash, const std::function<bool()>& run_first_time);

// What the first-run wizard gets from the program: the start-up's translator
// loader, so a language picked there takes effect at once.
WizardServices first_run_wizard_services();

// The family the document writers use for a document locale.
QString document_font_family(const std::optional<QString>& locale);

// Whether the bundle is checked again: more than frequency_days since the last
// check (none: 30 days ago).
bool source_check_due(const std::optional<QDateTime>& last_check, int frequency_days,
                      const QDateTime& now_utc);

// Deletes the regular files directly in folder last changed before today.
void clean_temp_folder(const QString& folder, const QDate& today = QDate::currentDate());

} // namespace orv
