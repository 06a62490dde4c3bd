// The workbook back end the entry installs in the orchestrator: the Windows
// one (it runs VBA) or the macOS one, by the "excel/platform" setting or a
// name the caller gives. GUI thread, before the first workbook is loaded.
#pragma once

#include <QString>

namespace orv
{

// `requested` when given, else the setting; "windows" when neither names one.
QString chosen_backend(const QString& requested = {});
// Installs the back end of that name; std::invalid_argument for any other name.
void install_backend(const QString& name);

} // namespace orv
