// Builders of the links put into chat anchors: "file:" URLs of local files and
// URLs with added query parameters (the in-app "vesk://" links among them).
// Pure functions apart from reading the file system; safe on any thread.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace orv
{

// Query parameters in the order the caller built them.
using UrlParams = QList<QPair<QString, QString>>;

// The "file:" URL of path_str made absolute against the working folder and
// resolved as far as it exists (".", ".." and symbolic links), with subpaths
// appended unresolved as further components.
QString to_file_url(const QString& path_str, const QStringList& subpaths = {});

// The "file:" URL of an already absolute path with "/" separators: "file:///C:/..."
// for a drive path, "file://host/share/..." for a network path, "file:///..."
// otherwise. The path's UTF-8 bytes are percent-encoded except for ASCII letters,
// digits, "_.-~/" and the drive's colon.
QString file_url_of(const QString& absolute_path);

// url with params merged into its query: a name already there gets the new value
// in place of all its values and keeps its place, a new name goes to the end.
// Fields without "=" or with an empty value are dropped. Names and values are
// form-encoded, so any text (a chart name, a file path) arrives unchanged when the
// receiver form-decodes the query; in-app links carry their values this way.
QString add_url_params(const QString& url, const UrlParams& params);

} // namespace orv
