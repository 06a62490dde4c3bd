// The spelling checks of the workbook handler: the remote check with its
// review, the resumption of a stopped review, and the local check.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/console.h"
#include "app_config/environment.h"
#include "app_config/safe_file.h"
#include "controller/excel_ops/spelling_content.h"
#include "controller/excel_ops/spelling_remainder.h"
#include "controller/excel_ops/spelling_review.h"
#include "controller/service/llm_ops.h"
#include "data/spell_checker/spell_checker.h"
#include "data/window_object/main_window_port.h"
#include "data/window_object/messages.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace orv
{

namespace
{

// Turns a missing window into an exception, so callers can work with a reference and need no null
// check.
MainWindowPort& port_of(QObject* main_window)
{
    MainWindowPort* port = main_window_for(main_window);
    if (!port)
        throw std::runtime_error("no main window to ask about the corrections");
    return *port;
}

// The object test comes first because value() throws on anything else. A missing status reads as
// null and counts as failure.
bool succeeded(const Json& answer)
{
    return answer.is_object() && answer.value("status", Json()) == "success";
}

void post_complete(MainWindowPort& port)
{
    ChatMessage message;
    message.sender = QStringLiteral("sys");
    message.message = Messages::get_message(QStringLiteral("check_spell_complete"));
    port.add_chat_message(message);
}

// The type is checked as well as the text, since a number 12 would also convert to "12". A formula
// counts as a change even when its result equals the stored text.
bool is_unchanged(const xl::Range& cell, const QString& text)
{
    const QVariant value = cell.value();
    return value.typeId() == QMetaType::QString && value.toString() == text &&
           cell.formulas()[0][0].isEmpty();
}

} // namespace

// Collects the sheet's text, sends it to the service and lets the user review what comes back. A
// failed upload or request ends the check without a message here, and the completion message is
// posted only if the review reports that it ran to its end.
void ExcelHandler::check_spell_remote(QObject* main_window, const std::optional<xl::Worksheet>& sheet)
{
    MainWindowPort& port = port_of(main_window);
    const xl::Worksheet target = sheet ? *sheet : active_sheet();
    const xl::Range used = target.usedRange();
    const SpellContent content = collect_spell_content(used.values(), used.formulas());
    const xl::Workbook book = workbook();

    Json data{{"workbook",
               {{"name", book.name().toStdString()},
                {"full_name", book.fullName().toStdString()},
                {"active_sheet", current_sheet().name().toStdString()}}},
              {"info",
               {{"os_type", OS_TYPE.toStdString()},
                {"os_version", OS_INFO.toStdString()},
                {"excel_type", "Excel"},
                {"excel_version", book_.app ? book_.app->version().toStdString() : std::string()}}}};
    // Large sheets go up as a file and the request carries only the stored file name; a sheet
    // exactly at the limit is still sent inline.
    const bool uploaded = used.rowsCount() * used.columnsCount() > SPELL_INLINE_CELL_LIMIT;
    if (uploaded) {
        const QString path = QDir(TMP_FOLDER).filePath(upload_file_name(book.name()));
        write_file_atomically(path, upload_text(content));
        const Json stored = llm_ops::upload_file(path);
        // A successful status is not enough: without a file name as text, the request would have
        // nothing to refer to.
        if (!succeeded(stored) || !stored.value("result", Json()).value("file_name", Json()).is_string())
            return;
        data["content_file"] = stored["result"]["file_name"];
    } else {
        data["content_dict"] = content_dict(content);
    }

    const Json answer =
        llm_ops::call_service(QStringLiteral("check-spell"), QStringLiteral("check spell request"), data);
    if (!succeeded(answer))
        return;
    // The plan keeps the top left cell of the used range because text positions are offsets from
    // it. With an origin of row 3, column 2, position (4, 1) means row 7, column 3.
    SpellRemainder plan{book.fullName(), target.name(), used.row(), used.column(), {}};
    for (const SpellCorrection& found : read_spell_answer(answer.value("result", Json()), content, uploaded))
        plan.entries.push_back(
            {QString::number(found.text->seq), found.correction, found.text->text, found.text->positions});
    if (SpellingReview(*this, port, target, SpellingReview::Former::SentText).run(std::move(plan)))
        post_complete(port);
}

// Picks up the stored remainder of a review. Standard exceptions, including the refusals below,
// end up as a printed line and do not reach the caller.
void ExcelHandler::check_spell_continue(QObject* main_window, const std::optional<xl::Worksheet>& sheet)
{
    try {
        const QString path = spell_remainder_path();
        if (!QFile::exists(path)) {
            print_line(QStringLiteral("没有找到未完成的拼写检查任务"));
            return;
        }
        const Json stored = Json::parse(read_whole_file(path).toStdString());
        // A missing entries key is treated like an empty one, so both count as nothing left to do.
        if (stored.is_object() && (stored.empty() || stored.value("entries", Json::object()).empty())) {
            print_line(QStringLiteral("未完成的拼写检查任务为空"));
            return;
        }
        SpellRemainder plan = remainder_from_json(stored);
        const xl::Workbook book = workbook();
        // Stored positions only make sense in the workbook and sheet they were taken from;
        // elsewhere the corrections would land in unrelated cells. All of these checks come before
        // the review can change anything.
        if (plan.workbook != book.fullName())
            throw std::runtime_error("the stored review belongs to another workbook: " +
                                     plan.workbook.toStdString());
        if (sheet && sheet->name() != plan.sheet)
            throw std::runtime_error("the stored review belongs to the sheet " + plan.sheet.toStdString());
        const std::optional<xl::Worksheet> target = book.worksheets().find(plan.sheet);
        if (!target)
            throw std::runtime_error("the sheet " + plan.sheet.toStdString() + " no longer exists");
        MainWindowPort& port = port_of(main_window);

        // Cells edited since the stop keep the user's text.
        for (SpellRemainder::Entry& entry : plan.entries) {
            std::erase_if(entry.positions, [&](const SpellPosition& p) {
                return !is_unchanged(target->cells(plan.origin_row + p.first, plan.origin_column + p.second),
                                     entry.text);
            });
        }
        // An entry whose cells have all been edited has nowhere left to apply its correction and
        // is dropped before the review.
        std::erase_if(plan.entries,
                      [](const SpellRemainder::Entry& entry) { return entry.positions.empty(); });

        if (SpellingReview(*this, port, *target, SpellingReview::Former::CurrentValue).run(std::move(plan))) {
            // The stored plan is deleted only after a review that ran to its end; if it was
            // stopped again, this function leaves the file for the next attempt.
            QFile::remove(path);
            post_complete(port);
        }
    } catch (const std::exception& error) {
        print_line(QStringLiteral("继续处理拼写检查时出错: ") + QString::fromUtf8(error.what()));
    }
}

// Walks the used range row by row and asks about each text cell the checker would change.
// Corrections are written as they are confirmed, so stopping midway keeps those already made.
void ExcelHandler::check_spell_local(QObject* main_window, const std::optional<xl::Worksheet>& sheet,
                                     const std::optional<QString>& lang, const std::optional<QString>& region,
                                     const QString& /*method*/)
{
    MainWindowPort& port = port_of(main_window);
    // The language asked for wins; the interface language only fills in.
    const QString language = lang && !lang->isEmpty() ? *lang : UI_LANG.value_or(QStringLiteral("en"));
    // The region comes from the same source as the language: asking for a language without a
    // region gives an empty region, not that of the interface.
    const QString area =
        lang && !lang->isEmpty() ? region.value_or(QString()) : UI_REGION.value_or(QString());
    // The checker is kept between calls and built anew when the language differs.
    if (!spell_checker_ || spell_checker_->lang != language)
        spell_checker_ = std::make_unique<SpellChecker>(language, area);

    xl::Worksheet target = sheet ? *sheet : active_sheet();
    const xl::Range used = target.usedRange();
    const xl::Rows values = used.values();
    const std::vector<std::vector<QString>> formulas = used.formulas();
    const QPoint window = get_window_property(QStringLiteral("position"));
    for (std::size_t row = 0; row < values.size(); ++row) {
        for (std::size_t column = 0; column < values[row].size(); ++column) {
            const QVariant& value = values[row][column];
            // Numbers, dates and other non-text values are skipped, and so are formulas, because
            // writing the corrected text would replace the formula with a constant.
            if (value.typeId() != QMetaType::QString || !formulas[row][column].isEmpty())
                continue;
            const QString text = value.toString();
            const QString corrected = spell_checker_->check_mix_spelling(text);
            if (corrected == text)
                continue;
            // The loop counts from 0 and cells() from 1, relative to the used range: row 0, column
            // 0 is its top left cell, wherever that lies on the sheet.
            xl::Range cell = used.cells(int(row) + 1, int(column) + 1);
            target.activate(); // only an active sheet's cells can be selected
            cell.select();
            DialogRequest request;
            request.dialog_type = QStringLiteral("triple_confirm");
            request.message = SpellChecker::highlight_error_text(text, corrected);
            request.position = get_cell_position(cell, window.x(), window.y());
            // There are three outcomes: no answer ends the whole check, true writes the
            // correction, and false leaves the cell and goes on to the next.
            const std::optional<bool> answer = port.show_custom_dialog(request).confirmed;
            if (!answer)
                return;
            if (*answer)
                cell.setValue(corrected);
        }
    }
}

} // namespace orv
