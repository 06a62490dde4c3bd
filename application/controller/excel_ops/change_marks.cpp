/*
 * Decides in two steps whether a workbook changed: for a saved one, an unchanged file time settles
 * it, and only otherwise is content_hash called and its result compared.
 */
#include "controller/excel_ops/change_marks.h"

namespace orv
{

bool ChangeMarks::note_change(bool saved, const std::optional<double>& file_time,
                              const std::function<QString()>& content_hash)
{
    if (saved && file_time == last_mod_time_)
        return false;
    const QString fresh = content_hash();
    if (last_hash_ && fresh == *last_hash_)
        return false;
    last_hash_ = fresh;
    if (saved)
        last_mod_time_ = file_time;
    return true;
}

void ChangeMarks::forget_workbook()
{
    last_mod_time_.reset();
    last_hash_.reset();
}

} // namespace orv
