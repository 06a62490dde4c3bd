// StyledCopies: the one-sheet copies that background styling writes into the
// temporary folder, each under an opaque id. The chat's apply link carries
// only that id, so a link can name no file of its own; each copy also keeps
// what it was taken of (the workbook, the sheet and its contents then), so
// that a result goes only onto that sheet, unchanged since. Owned by the
// orchestrator; GUI thread only.
#pragma once

#include "controller/window_ops/sheet_contents.h"

#include <QString>

#include <map>

namespace orv
{

struct StyledCopyRecord {
    QString path;           // the copy, inside the temporary folder
    QString workbook;       // full name of the workbook the sheet was copied from
    QString sheet_name;     // the sheet as it was named then
    SheetContents contents; // its contents then
    // Set when the styling is done.
    bool styled = false;
    QString theme_locale_name;
};

class StyledCopies
{
  public:
    // Keeps the copy and returns its new id.
    QString add(StyledCopyRecord copy);
    // nullptr for an id that names no kept copy.
    StyledCopyRecord* find(const QString& id);
    void remove(const QString& id);

  private:
    std::map<QString, StyledCopyRecord> copies_;
};

} // namespace orv
