// One run's hold on the temporary folder. A run that was killed or
// interrupted leaves its copies there: numbered backup copies
// ("<name>_backup_<n>.<ext>") and the copies taken before a macro run
// ("before_run_*"); the next run that finds no other run holding the folder
// removes them when it starts (while another run holds it, they may be that
// run's undo steps). When the hold ends, the quit-time clean-up runs.
// Each run's hold is a lock file in the folder, free once its process is gone.
#pragma once

#include <QLockFile>

#include <memory>

namespace orv
{

class TmpFolderHold
{
  public:
    TmpFolderHold(); // TMP_FOLDER must be set (init)
    ~TmpFolderHold();
    TmpFolderHold(const TmpFolderHold&) = delete;
    TmpFolderHold& operator=(const TmpFolderHold&) = delete;

    // How many leftovers the start removed.
    int removed() const { return removed_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    int removed_ = 0;
};

} // namespace orv
