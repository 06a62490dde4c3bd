// Reading the VBA code out of a service answer and re-wrapping it one token
// run per line, so a developer can read a long generated macro on a console.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <ostream>

namespace orv::devtools
{

// Prints the answer's code: `result`->`result`->`codes` when the answer has a
// `result` member, else `result`->`codes`. std::invalid_argument when absent.
void get_vba_code(const Json& result, std::ostream& out);

// Drops line feeds, tabs and blanks, then breaks the line after each of
// ; , { } ( ) : in that order. Carriage returns stay.
QString rewrap_vba_code(const QString& code);
void format_vba_code(const QString& code, std::ostream& out);

} // namespace orv::devtools
