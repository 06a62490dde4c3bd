/*
 * Shows one dialog per cell for a plan of corrections and writes the accepted ones into the sheet.
 * run() walks the entries and, inside each, its positions; on a stop it hands the plan and both
 * indices to store_rest(), which cuts off what was answered, writes the remainder file and posts
 * the link to go on.
 */
#include "controller/excel_ops/spelling_review.h"

#include "controller/excel_ops/cell_values.h"
#include "controller/excel_ops/excel_handler.h"
#include "data/window_object/main_window_port.h"
#include "data/window_object/messages.h"
#include "tool/utility/link_markers.h"

namespace orv
{

namespace
{
const QString CONTINUE_LINK = QStringLiteral("vesk://window/check_spell_continue");
}

SpellingReview::SpellingReview(ExcelHandler& handler, MainWindowPort& port, xl::Worksheet sheet,
                               Former former)
    : handler_(handler), port_(port), sheet_(std::move(sheet)), former_(former)
{
}

bool SpellingReview::run(SpellRemainder plan)
{
    const QPoint window = handler_.get_window_property(QStringLiteral("position"));
    const int count = plan.cell_count();
    if (count > 0)
        sheet_.activate(); // the user sees each cell, and only an active sheet's cells can be selected
    int index = 1;
    for (std::size_t e = 0; e < plan.entries.size(); ++e) {
        const SpellRemainder::Entry& entry = plan.entries[e];
        for (std::size_t p = 0; p < entry.positions.size(); ++p) {
            const auto [row, column] = entry.positions[p];
            // The origin is 1-based and the offsets start at zero: origin (3, 2) with offset (0,
            // 4) is row 3, column 6.
            xl::Range cell = sheet_.cells(plan.origin_row + row, plan.origin_column + column);
            cell.select();
            DialogRequest request;
            request.dialog_type = QStringLiteral("triple_confirm");
            request.position = handler_.get_cell_position(cell, window.x(), window.y());
            // SentText shows the text as it was checked; CurrentValue shows what the cell holds
            // now, which may differ.
            const QString former = former_ == Former::SentText ? entry.text : cell_text(cell.value());
            request.message = dialog_text(former, entry.value, index, count);
            // No value means stop, true applies the correction, false leaves the cell and goes on.
            const std::optional<bool> answer = port_.show_custom_dialog(request).confirmed;
            if (!answer) {
                // The cell on show has no answer yet, so it stays in the stored rest. `entry`
                // refers into the plan, so nothing may read it after the move.
                store_rest(std::move(plan), e, p, count - index);
                return false;
            }
            if (*answer)
                cell.setValue(entry.value);
            ++index;
        }
    }
    return true;
}

QString SpellingReview::dialog_text(const QString& former, const QString& correction, int index,
                                    int count) const
{
    return QStringLiteral("   ") + former + QStringLiteral("\n-> ") + correction + QStringLiteral("\n\n") +
           ExcelMessages::get_message(QStringLiteral("error_cells")) + QLatin1Char(':') +
           QString::number(index) + QLatin1Char('/') + QString::number(count);
}

void SpellingReview::store_rest(SpellRemainder plan, std::size_t entry, std::size_t position, int left)
{
    // Whole entries go first, so that front() is the one the user stopped in. A stop at entry 2,
    // position 1 drops entries 0 and 1 and the first position of entry 2.
    plan.entries.erase(plan.entries.begin(), plan.entries.begin() + std::ptrdiff_t(entry));
    auto& positions = plan.entries.front().positions;
    positions.erase(positions.begin(), positions.begin() + std::ptrdiff_t(position));
    // Stored before the message is posted: if writing throws, the chat gets no link.
    write_spell_remainder(plan);
    QString text = Messages::get_message(QStringLiteral("check_spell_stored"));
    text.replace(QStringLiteral("【VAR1】"), QString::number(left));
    ChatMessage message;
    message.sender = QStringLiteral("ai");
    message.message = set_link_in_message(text, CONTINUE_LINK);
    message.origin = TextOrigin::Program; // its link continues the check
    port_.add_chat_message(message);
}

} // namespace orv
