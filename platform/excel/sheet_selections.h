// Private: the selection saved for each sheet but the active one. The engine
// keeps one selection, the active sheet's, and wrote its ranges into every
// other sheet's view beside that sheet's own cell: a macro that selected A1:B17
// on a new sheet left "A1:B17 F19" selected on the data sheet. Each other
// sheet's view keeps its own cell alone.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The saved sheet part with each selection of a view that is not selected
// reduced to its active cell; nothing when none needs it.
std::optional<QByteArray> withOwnSelections(const QByteArray& sheetXml);

} // namespace xl::detail
