// Private: the sheet names an Office Open XML workbook file declares, read
// from the package itself, so that a load can tell which sheets the engine
// did not keep.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace xl::detail
{

// The names in xl/workbook.xml, in order; nothing when the file is not such a
// package or cannot be read.
std::optional<QStringList> packageSheetNames(const QString& path);

} // namespace xl::detail
