#include "platform/excel/cell_notes.h"

#include "platform/excel/own_properties.h"

#include <QMultiHash>

#include <algorithm>

namespace xl::detail
{

QHash<QString, NotedCell> notedCells(const OwnNotes& notes, const char* prefix, const QString& sheet,
                                     FirstLine first)
{
    const QString start = sheet + u'!';
    QHash<QString, NotedCell> cells;
    for (const auto& [name, value] : notes.named(prefix).asKeyValueRange()) {
        const qsizetype split = value.indexOf(u'\n');
        // A sheet's name may hold "!", a cell's address never.
        if (name.startsWith(start) && split >= 0 && !name.mid(start.size()).contains(u'!'))
            cells.insert(name.mid(start.size()), first == FirstLine::Text
                                                     ? NotedCell{value.left(split), value.mid(split + 1)}
                                                     : NotedCell{value.mid(split + 1), value.left(split)});
    }
    return cells;
}

QList<QString> notedValues(const QList<CellText>& items, const QHash<QString, NotedCell>& noted)
{
    QList<QString> values;
    values.reserve(items.size());
    for (const CellText& item : items) {
        const auto found = noted.constFind(item.cell);
        values.append(found != noted.constEnd() && found->text == item.text ? found->value : QString());
    }
    QMultiHash<QString, QString> unplaced; // by text
    for (const auto& [cell, note] : noted.asKeyValueRange()) {
        const bool placed = std::any_of(items.cbegin(), items.cend(), [&](const CellText& item) {
            return item.cell == cell && item.text == note.text;
        });
        if (!placed)
            unplaced.insert(note.text, note.value);
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        if (values[i].isEmpty() && unplaced.count(items[i].text) == 1)
            values[i] = unplaced.value(items[i].text);
    return values;
}

} // namespace xl::detail
