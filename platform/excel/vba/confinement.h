// Keeps generated VBA inside the workbook: before a generated macro runs, its
// tokens are checked against one table of constructs that reach the file
// system, the shell, other processes, other workbooks or the engine's own API.
// The program's own macros are not checked.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace xl::vba
{

struct Refusal {
    QString construct; // as the table names it, e.g. "Shell", "Open … For"
    int line = 0;      // 1-based physical line in the checked text
    QString message() const;
};

// The first construct of `source` that reaches outside the workbook, or nothing.
// Workbooks may be opened and files saved only inside `tempFolder`, by a
// literal path.
std::optional<Refusal> findOutsideReach(const QString& source, const QString& tempFolder);

// Every construct the table refuses, in the table's order.
QStringList refusedConstructs();

} // namespace xl::vba
