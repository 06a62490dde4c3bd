// What one undoable operation did to the workbook's sheets: the sheets it
// added, changed and deleted, measured against the copy taken before it ran,
// at the moment its outcome is known (its answer is carried out later than it
// is dispatched). The effect is kept in the operation's undo entry under
// "effect", so that undo and redo touch those sheets only: a sheet the user
// adds or edits by hand afterwards is left alone. GUI thread only.
#pragma once

#include "app_config/json.h"
#include "data/window_object/operation_history.h"
#include "platform/excel/workbook.h"

#include <QString>
#include <QStringList>

namespace orv
{

struct UndoEffect {
    QStringList added;   // sheets the copy lacks, in tab order
    QStringList changed; // sheets whose contents differ, and the sheets active before and after
    QStringList deleted; // sheets of the copy the workbook lacks, in the copy's tab order
    bool moved = false;  // the sheets both have stand in another order

    // Every sheet the operation touched.
    QStringList sheets() const { return changed + deleted + added; }
    Json to_json() const;
    static UndoEffect from_json(const Json& effect);
};

// Compares the workbook with the copy taken before the operation. Throws when
// the copy cannot be read.
UndoEffect measure_undo_effect(const xl::Workbook& workbook, const QString& before_copy);

// Run when a request's outcome is recorded: the undo entry whose copy is
// snapshot gets its effect, once. A request without an undo entry costs
// nothing; a measurement that fails is logged, and the entry is measured when
// it is undone. True when the entry's sheets were touched (or could not be
// measured, so may have been).
bool record_undo_effect(OperationHistory& history, const xl::Workbook& workbook, const Json& snapshot);

// The effect kept in an undo entry, or, when none was recorded (the answer is
// still pending), the one measured now, which the entry then keeps.
UndoEffect undo_effect_of(Json& entry, const xl::Workbook& workbook);

} // namespace orv
