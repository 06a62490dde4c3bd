// Private: the selection saved for each sheet. The engine keeps one
// selection, the active sheet's, and wrote its ranges into every other sheet's
// view beside that sheet's own cell: a macro that selected A1:B17 on a new
// sheet left "A1:B17 F19" selected on the data sheet. Each other sheet's view
// keeps its own cell alone. And the engine opens a file's selected range as
// its active cell only ("A1:B122" with A5 active was saved as A5): a load
// notes the range, which a save gives back while that cell is still the one
// selected alone.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* selectionPropertyPrefix = "OrvSelection:";

// The saved sheet part with each selection of a view that is not selected
// reduced to its active cell; nothing when none needs it.
std::optional<QByteArray> withOwnSelections(const QByteArray& sheetXml);

// The selection of the sheet part's first view, in its active pane, where it
// is more than its active cell: "pane|activeCell|activeCellId|sqref".
std::optional<QString> rangeSelection(const QByteArray& sheetXml);

// The saved sheet part with the selection `noted` (as rangeSelection gives it)
// where its pane's selection is the noted active cell alone; nothing when none
// is.
std::optional<QByteArray> withRangeSelection(const QByteArray& sheetXml, const QString& noted);

// rangeSelection of a loaded file's sheet, noted for `sheet`, and
// withRangeSelection of the noted one at a save.
void keepRangeSelection(const BookState& book, const QString& sheet, const QByteArray& sheetXml);
QByteArray withNotedRangeSelection(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
