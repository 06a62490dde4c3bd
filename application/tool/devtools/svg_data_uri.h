// An SVG file as a data URI for style sheets and HTML.
#pragma once

#include <QString>

namespace orv::devtools
{

// "data:image/svg+xml;base64," and the file's bytes in standard Base64;
// std::runtime_error when the file cannot be read.
QString svg_to_base64(const QString& svg_path);

} // namespace orv::devtools
