// Private: the "greater than" thresholds of icon sets (a `cfvo` with
// `gte="0"`, Excel's `IconCriteria(i).Operator = xlGreater`), which the
// engine's icon sets have not: there an icon is shown from its threshold on,
// and a loaded file's sets were saved so. A load notes them per sheet in a
// document property "OrvIconThresholds:<sheet>" (per set "<range>|<thresholds
// counted from 1, "," between>", ";" between sets), the VBA layer notes a
// macro's, and every save writes them back into the sets of those ranges.
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* iconThresholdsPropertyPrefix = "OrvIconThresholds:";

// Notes the "greater than" thresholds of a loaded sheet part's icon sets.
void keepIconThresholds(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The sheet part with the thresholds of the note's entries "greater than".
QByteArray withIconThresholds(const QByteArray& sheetXml, const QString& note);

// The saved sheet part with the thresholds noted for `sheet`; else unchanged.
QByteArray withNotedIconThresholds(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
