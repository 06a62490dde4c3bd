// Private: conditional-format rules that stop the rules under them where they
// apply (`stopIfTrue`, "Stop If True" in Excel's rules manager). The engine has
// no such rules and saved them as rules that let the others apply too. A load
// notes each sheet's stopping rules in a document property
// "OrvConditionStops:<sheet>" (each a line: the format's range, the rule's
// place among the rules on its range, its type), a macro's `StopIfTrue` notes
// one (its type left empty: any, and the rule's cell style after it, by which
// the macro's later moves of rules write the line anew), and every save marks
// the noted rules that the sheet still has there.
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* conditionStopsPropertyPrefix = "OrvConditionStops:";

// Notes the stopping rules of a loaded sheet part.
void keepConditionStops(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the noted rules of `sheet` stopping.
QByteArray withNotedConditionStops(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
