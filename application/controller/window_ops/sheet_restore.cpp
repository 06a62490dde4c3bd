#include "controller/window_ops/sheet_restore.h"

#include "controller/window_ops/sheet_contents.h"
#include "controller/window_ops/sheet_views.h"
#include "controller/window_ops/workbook_file.h"

#include "platform/excel/chart.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/window.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace orv
{

namespace
{

// The copy's sheet in place of the workbook's sheet of that name, or, when
// there is none, after the nearest sheet before it in the copy's tab order
// that the workbook has (first when none has).
void take_sheet(const xl::Workbook& copy, const xl::Workbook& workbook, const QString& name)
{
    const xl::Worksheet from = copy.worksheets().item(name);
    if (auto target = workbook.worksheets().find(name)) {
        // The copy comes in under a name of its own beside the sheet it replaces.
        xl::Worksheet taken = from.copy(*target);
        try {
            target->remove();
        } catch (...) {
            taken.remove();
            throw;
        }
        taken.setName(name);
        // Hidden as the copy's is (the engine's copy of a sheet comes in shown).
        if (from.visible() != xl::xlSheetVisible)
            taken.setVisible(from.visible());
        return;
    }
    const QStringList order = copy.worksheets().names();
    for (qsizetype i = order.indexOf(name) - 1; i >= 0; --i)
        if (const auto before = workbook.worksheets().find(order[i])) {
            from.copy(std::nullopt, *before);
            return;
        }
    from.copy(workbook.worksheets().item(1));
}

} // namespace

void restore_sheets(ExcelHandler& handler, const QString& copy_path, const UndoEffect& effect)
{
    const QStringList names = effect.sheets();
    if (names.isEmpty() && !effect.moved)
        return;
    PrivateCopy copy(copy_path);
    const xl::Workbook& source = copy.book();
    const xl::Workbook workbook = handler.workbook();
    const QStringList held = source.worksheets().names();

    std::vector<std::pair<xl::Worksheet, SheetContents>> staying;
    for (const xl::Worksheet& sheet : workbook.worksheets().all())
        if (!names.contains(sheet.name(), Qt::CaseInsensitive))
            staying.emplace_back(sheet, SheetContents::of(sheet));

    // The sheets holding charts come in last: a chart copied in before the
    // sheet its data lies on lost its references to the engine's own table
    // of numbers, and was saved without its cells.
    QStringList taken;
    for (const QString& name : held)
        if (names.contains(name, Qt::CaseInsensitive))
            taken << name;
    std::stable_partition(taken.begin(), taken.end(), [&](const QString& name) {
        return source.worksheets().item(name).chartObjects().count() == 0;
    });
    for (const QString& name : taken)
        take_sheet(source, workbook, name);
    for (const QString& name : names)
        if (!held.contains(name, Qt::CaseInsensitive))
            if (auto sheet = workbook.worksheets().find(name))
                sheet->remove();
    // A sheet an answer moved stayed where it had put it: the copy's sheets
    // follow its first one in its order.
    if (effect.moved) {
        std::optional<xl::Worksheet> previous;
        for (const QString& name : held)
            if (auto sheet = workbook.worksheets().find(name)) {
                if (previous)
                    sheet->moveAfter(*previous);
                previous = sheet;
            }
    }
    // The names too: a name of a sheet taken or removed lost its cells, and
    // one the copy lacks would stay.
    workbook.takeNamesFrom(source);
    // And what the program noted of them (hidden gridlines, a filter of dates):
    // the notes of the sheets replaced stayed, as the answer had left them.
    workbook.takeSheetNotesFrom(source, names);

    for (const auto& [sheet, formulas] : staying)
        formulas.write_back(sheet);
    // And the sheets a validation or a conditional format reads: the engine's
    // copy of a sheet points them at the sheets in the copy's places, not of
    // the copy's names (a list on a sheet after the one put back read the
    // sheet before it), and removing a sheet turns every rule that read it,
    // on any sheet, to #REF!.
    for (const xl::Worksheet& sheet : workbook.worksheets().all())
        if (held.contains(sheet.name(), Qt::CaseInsensitive))
            sheet.takeRuleFormulasFrom(source.worksheets().item(sheet.name()));
    for (const QString& name : taken)
        SheetContents::of(source.worksheets().item(name)).write_back(workbook.worksheets().item(name));

    // The sheets taken come in at the default view: each takes its frozen
    // panes, its selection and its zoom from the copy's file (A1 was
    // selected), shown from the same corner. The engine freezes at the pixels
    // of the rows and columns shown, which at another zoom than 100 % came out
    // a row short: the panes are frozen at 100 %.
    const auto active = source.activeSheet();
    const QMap<QString, SheetView> views =
        sheet_views(copy_path, active ? taken + QStringList{active->name()} : taken);
    const xl::Window window = xl::workbookWindow(workbook);
    for (const QString& name : taken) {
        const SheetView view = views.value(name);
        auto sheet = workbook.worksheets().find(name);
        if (!sheet || sheet->visible() != xl::xlSheetVisible)
            continue;
        sheet->activate();
        if (view.frozen_rows > 0 || view.frozen_columns > 0) {
            window.setZoom(100);
            window.freezePanes(view.frozen_rows, view.frozen_columns);
        }
        window.setZoom(view.zoom);
        const QString selection = view.selection();
        if (selection.compare(QLatin1String("A1"), Qt::CaseInsensitive) != 0) {
            try {
                sheet->range(selection).select();
                // Selected, the cell was scrolled into view.
                if (view.frozen_rows == 0 && view.frozen_columns == 0)
                    window.scrollTo(sheet->range(view.top_left));
            } catch (const xl::ExcelError&) {
                // a cell the file names that the sheet cannot hold stays A1
            }
        }
    }
    // The active sheet's zoom (an answer that zoomed it stayed zoomed), and the
    // window's grid, the active sheet's (the grid an answer hid stayed hidden
    // over the sheet put back).
    auto again = active ? workbook.worksheets().find(active->name()) : std::nullopt;
    if (again && again->visible() == xl::xlSheetVisible) {
        again->activate();
        if (views.contains(again->name())) {
            window.setZoom(views.value(again->name()).zoom);
            window.setDisplayGridlines(views.value(again->name()).gridlines);
        }
    }
    // The handler's sheet may have been replaced: it follows the active one.
    handler.active_sheet(workbook.activeSheet().value_or(workbook.worksheets().item(1)).name());
}

} // namespace orv
