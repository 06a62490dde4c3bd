// The files of one request without windows: where the result goes and what the
// user is told about it, settled before the service is called.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace orv
{

// A request that cannot be carried out as asked; the text is the user's.
class RequestFileError : public std::runtime_error
{
  public:
    explicit RequestFileError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

struct RequestFiles {
    QString input;     // the user's file, never written by the request
    QString output;    // where the result goes
    QStringList notes; // told to the user before the run
};

// Checks the input and settles the output: `output` when given, otherwise
// <name>_orvantel beside the input, or in `elsewhere` when the input's folder
// cannot be written. A CSV result is a workbook (.xlsx): CSV keeps no
// formatting. Throws RequestFileError for a missing input and for an
// output folder that cannot be written.
RequestFiles plan_request_files(const QString& input, const QString& output, const QString& elsewhere);

// Whether a file can be made in the folder (tried, not judged by its mode).
bool folder_is_writable(const QString& folder);

} // namespace orv
