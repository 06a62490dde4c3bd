// How the sheets of a saved workbook are shown, as its file holds them: each
// sheet's frozen rows and columns, its zoom, its active cell and the cell in
// its top-left corner and whether its gridlines show (an .xlsx's sheet views). The
// engine keeps a sheet's view in the window, not in the sheet, so a sheet put
// back from a copy comes in at the default view; undo gives it the view the
// copy saved.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace orv
{

struct SheetView {
    int frozen_rows = 0;
    int frozen_columns = 0;
    int zoom = 100;
    QString active_cell = QStringLiteral("A1"); // of the active pane's selection
    QString selected = QStringLiteral("A1");    // its ranges, areas apart by spaces
    QString top_left = QStringLiteral("A1");
    bool gridlines = true;

    // What to select to show the view's selection: a range selected from its
    // first cell, else the active cell alone (a load notes a range around it,
    // which the saves write back).
    QString selection() const;
};

// The views of the sheets named (only their parts are read: undo runs on the
// GUI thread), by sheet name; empty for a file of another format or one that
// cannot be read.
QMap<QString, SheetView> sheet_views(const QString& file, const QStringList& sheets);

} // namespace orv
