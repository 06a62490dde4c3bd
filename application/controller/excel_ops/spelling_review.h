// SpellingReview: walks the user through proposed corrections one cell at a
// time beside the cell (apply, skip or stop), for the remote check and its
// resumption. A stop stores what is left in the remainder file and posts the
// chat link that resumes it. GUI thread only; lives for one review.
#pragma once

#include "controller/excel_ops/spelling_remainder.h"
#include "platform/excel/worksheet.h"

namespace orv
{

class ExcelHandler;
class MainWindowPort;

class SpellingReview
{
  public:
    enum class Former { SentText, CurrentValue };

    SpellingReview(ExcelHandler& handler, MainWindowPort& port, xl::Worksheet sheet, Former former);

    // Reviews every position of the plan; true when it went through them all,
    // false when the user stopped (the rest is stored then).
    bool run(SpellRemainder plan);

  private:
    QString dialog_text(const QString& former, const QString& correction, int index, int count) const;
    void store_rest(SpellRemainder plan, std::size_t entry, std::size_t position, int left);

    ExcelHandler& handler_;
    MainWindowPort& port_;
    xl::Worksheet sheet_;
    Former former_;
};

} // namespace orv
