// Pictures named by an HTML img element: URL test, file name of a path and the
// HTTP fetch of a picture.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv
{

// True when the text has a scheme, a network location and a path.
bool is_url(const QString& url);
// The last component of the path, after the last slash or backslash.
QString get_filename_from_url(const QString& url);
// The body of a plain GET over http or https; nothing when the host cannot be
// reached, the request fails or the server answers with an error status.
// Throws std::invalid_argument for a malformed URL.
std::optional<QByteArray> fetch_image(const QString& url);

} // namespace orv
