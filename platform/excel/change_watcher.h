// Whether a workbook may have changed since a point in time: what makes a
// copy taken then still the workbook's state.
#pragma once

#include "platform/excel/workbook.h"

#include <memory>

namespace xl
{

class ChangeWatcher
{
  public:
    // Starts watching; a watcher that could not start answers "changed".
    explicit ChangeWatcher(const Workbook& workbook);
    ~ChangeWatcher();
    ChangeWatcher(const ChangeWatcher&) = delete;
    ChangeWatcher& operator=(const ChangeWatcher&) = delete;

    // True after any change the engine reported (cells, formats, charts,
    // sheets, modules edited by a macro), when the view differs (panes, zoom,
    // active sheet, selection: the engine reports none of these), while the
    // views are locked (reports may still be held back), or when the
    // workbook has gone. The program's own module edits do not count.
    bool changed() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace xl
