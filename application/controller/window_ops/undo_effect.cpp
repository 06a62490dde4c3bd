#include "controller/window_ops/undo_effect.h"

#include "app_config/logger.h"
#include "controller/window_ops/sheet_contents.h"
#include "controller/window_ops/workbook_file.h"
#include "platform/excel/chart.h"

namespace orv
{

namespace
{

QStringList texts_of(const Json& list)
{
    QStringList texts;
    if (list.is_array())
        for (const Json& item : list)
            if (item.is_string())
                texts << QString::fromStdString(item.get<std::string>());
    return texts;
}

Json json_of(const QStringList& texts)
{
    Json list = Json::array();
    for (const QString& text : texts)
        list.push_back(text.toStdString());
    return list;
}

// Values, formulas, visibility, charts, the cells' looks and the sheet's own
// gridlines, headings, zeros and formulas shown (formats and hidden gridlines
// on a sheet the operation passed through, neither starting nor ending on it,
// were kept through its undo).
bool same_contents(const xl::Worksheet& a, const xl::Worksheet& b)
{
    return a.visible() == b.visible() && a.chartObjects().count() == b.chartObjects().count() &&
           SheetContents::of(a) == SheetContents::of(b) && a.looksAs(b) &&
           a.parent().sheetViewFlagsAlike(b.parent(), a.name());
}

QString active_name(const xl::Workbook& book)
{
    const auto sheet = book.activeSheet();
    return sheet ? sheet->name() : QString();
}

} // namespace

Json UndoEffect::to_json() const
{
    Json effect{{"added", json_of(added)}, {"changed", json_of(changed)}, {"deleted", json_of(deleted)}};
    if (moved)
        effect["moved"] = true;
    return effect;
}

UndoEffect UndoEffect::from_json(const Json& effect)
{
    const Json moved = effect.value("moved", Json());
    return UndoEffect{texts_of(effect.value("added", Json())), texts_of(effect.value("changed", Json())),
                      texts_of(effect.value("deleted", Json())), moved.is_boolean() && moved.get<bool>()};
}

UndoEffect measure_undo_effect(const xl::Workbook& workbook, const QString& before_copy)
{
    PrivateCopy copy(before_copy);
    const xl::Workbook& before = copy.book();
    const QStringList was = before.worksheets().names();
    const QStringList now = workbook.worksheets().names();
    // Styling changes formats that the cell texts do not show: the sheets the
    // operation started and ended on count as changed.
    const QStringList active{active_name(before), active_name(workbook)};

    UndoEffect effect;
    for (const QString& name : now)
        if (!was.contains(name, Qt::CaseInsensitive))
            effect.added << name;
    const auto kept = [](const QStringList& names, const QStringList& others) {
        QStringList both;
        for (const QString& name : names)
            if (others.contains(name, Qt::CaseInsensitive))
                both << name.toCaseFolded();
        return both;
    };
    effect.moved = kept(was, now) != kept(now, was);
    for (const QString& name : was) {
        if (!now.contains(name, Qt::CaseInsensitive))
            effect.deleted << name;
        else if (active.contains(name, Qt::CaseInsensitive) ||
                 !same_contents(before.worksheets().item(name), workbook.worksheets().item(name)))
            effect.changed << name;
    }
    return effect;
}

bool record_undo_effect(OperationHistory& history, const xl::Workbook& workbook, const Json& snapshot)
{
    if (!snapshot.is_string() || snapshot.get<std::string>().empty())
        return false;
    for (int round = 1; round <= history.get_undo_count(); ++round) {
        Json* entry = history.get_undo_ops(-round);
        if (entry->value("snapshot", Json()) != snapshot)
            continue;
        if (!entry->contains("effect")) {
            try {
                (*entry)["effect"] =
                    measure_undo_effect(workbook, QString::fromStdString(snapshot.get<std::string>()))
                        .to_json();
            } catch (const std::exception& error) {
                setupLogger().error(QStringLiteral("undo effect not measured: ") +
                                    QString::fromUtf8(error.what()));
                return true;
            }
        }
        return !UndoEffect::from_json((*entry)["effect"]).sheets().isEmpty();
    }
    return false;
}

UndoEffect undo_effect_of(Json& entry, const xl::Workbook& workbook)
{
    if (!entry.contains("effect")) {
        const QString snapshot = QString::fromStdString(entry.value("snapshot", std::string()));
        entry["effect"] = measure_undo_effect(workbook, snapshot).to_json();
    }
    return UndoEffect::from_json(entry["effect"]);
}

} // namespace orv
