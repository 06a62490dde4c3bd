// Private: where a sheet's outline puts its summary rows and columns (Excel's
// `outlinePr`: summaries above the detail rows, or left of the detail
// columns, which is where the buttons that collapse a group show). The engine
// has only summaries below and right, and saved every sheet so. A load notes
// a sheet's other placement, as does the VBA layer's Outline.SummaryRow and
// SummaryColumn, in a document property "OrvOutline:<sheet>", and every save
// writes it into the sheet's properties.
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* outlinePropertyPrefix = "OrvOutline:";

// Notes the sheet's summary placement from its part in a loaded file, when it
// is not the engine's.
void keepOutlineSummary(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the summary placement noted for `sheet`; else unchanged.
QByteArray withNotedOutlineSummary(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with each group of rows or columns that is collapsed
// (all of it hidden) marked so on its summary row or column, as Excel marks it
// (the engine wrote every summary as expanded, so Excel showed a collapsed
// group's button as open); unchanged without groups.
QByteArray withCollapsedGroups(const QByteArray& sheetXml);

// The sheet part whose properties place summaries below (or above) and right
// (or left), with any placement it stated before replaced.
QByteArray withOutlineSummary(const QByteArray& sheetXml, bool below, bool right);

} // namespace xl::detail
