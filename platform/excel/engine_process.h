// Private: starting, connecting to and ending the engine process, and the
// document-loading helpers the collections share.
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

// Starts soffice with its own profile and pipe and connects within timeoutMs;
// throws ExcelError with the engine's output when it cannot.
void startEngine(AppState& app, int timeoutMs);
// Closes every document unsaved, terminates the desktop and reaps the process.
void stopEngine(AppState& app);

// The engine filter and options that a file extension stands for (lower case,
// without the dot); an empty filter for an extension Excel cannot open or save.
struct FileFilter {
    QString name;
    QString options;
};
FileFilter filterForExtension(const QString& extension, bool forSaving);

// Applies the application's settings to a freshly loaded document.
void adoptBook(AppState& app, const std::shared_ptr<BookState>& book);
// Hides or shows a document's window as the application's Visible says.
void applyVisibility(const AppState& app, const BookState& book);

} // namespace xl::detail
