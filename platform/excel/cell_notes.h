// Private: what the program notes about one cell of a sheet together with the
// text the cell showed then (a link's tip, a note's author), found again at
// save time. Cells move (rows inserted above), so a noted value follows its
// text when its own cell no longer shows it.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace xl::detail
{

class OwnNotes;

struct NotedCell {
    QString text;  // what the cell showed when noted
    QString value; // what was noted
};

// Which part of a note comes first, up to its first line break: the one that
// holds none.
enum class FirstLine { Text, Value };

// The notes named "<prefix><sheet>!<cell>", by cell: "<text>\n<value>" or
// "<value>\n<text>".
QHash<QString, NotedCell> notedCells(const OwnNotes& notes, const char* prefix, const QString& sheet,
                                     FirstLine first);

struct CellText {
    QString cell;
    QString text;
};

// Each item's noted value ("" for none): the note of its own cell while that
// still shows the noted text; else the note no item's own cell takes, of the
// item's text, when it is the only one of that text (so that no value is lent
// to a cell that merely shows the same text as another).
QList<QString> notedValues(const QList<CellText>& items, const QHash<QString, NotedCell>& noted);

} // namespace xl::detail
