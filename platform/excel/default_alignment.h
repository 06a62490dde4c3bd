// Private: the engine writes every cell format's alignment out whole, its
// defaults too (`<alignment horizontal="general" vertical="bottom"
// textRotation="0" wrapText="false" indent="0" shrinkToFit="false"/>`), where
// Excel writes only what differs from them; readers of the file (openpyxl's
// `cell.alignment`) then read "general" and "bottom" where Excel's file reads
// nothing. The saved formats keep only what is not a default.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The styles part with the defaults left out of its cell and style formats'
// alignments, an alignment of defaults alone left out whole; nullopt when
// there is none.
std::optional<QByteArray> withoutDefaultAlignment(const QByteArray& stylesXml);

} // namespace xl::detail
