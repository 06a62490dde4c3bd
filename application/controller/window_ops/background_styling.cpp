// The end of a background styling: the styled copy is offered at once, and
// through an apply link when the user declines. Applying writes the copy's
// formats onto the live sheet, under an undo step; the sheet itself is never
// replaced, so formulas elsewhere that refer to it stay intact.
#include "controller/window_ops/operation_handler.h"

#include "controller/window_ops/chat_words.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/window_ops/path_guard.h"
#include "controller/window_ops/workbook_file.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"
#include "platform/excel/paste_formats.h"
#include "tool/utility/link_markers.h"
#include "tool/utility/python_json.h"
#include "tool/utility/url_helpers.h"

namespace orv
{

namespace
{

QString apply_link(const QString& copy_id)
{
    return add_url_params(QStringLiteral("vesk://window_ops/apply_beautify_sheet_bg"),
                          {{QStringLiteral("copy_id"), copy_id}});
}

} // namespace

void OperationHandler::_handle_beautify_finished(const Json& result, const Json&)
{
    const QString id = text_of(result.value("copy_id", Json("")));
    try {
        if (result.value("status", std::string()) == "success") {
            const QString theme = text_of(result.value("theme_locale_name", Json("")));
            if (StyledCopyRecord* copy = styled_copies_.find(id)) {
                copy->theme_locale_name = theme;
                copy->styled = true;
            }
            if (apply_beautify_sheet_bg(id) == ApplyAnswer::Declined)
                chat(QStringLiteral("sys"),
                     set_link_in_message(message_with(QStringLiteral("beautify_sheet_bg_complete"), theme),
                                         apply_link(id), 1));
        } else {
            styled_copies_.remove(id);
            const Json message = result.value("message", Json(nullptr));
            chat(QStringLiteral("sys"),
                 message.is_string() && !message.get<std::string>().empty()
                     ? text_of(message).toHtmlEscaped()
                     : Messages::get_message(QStringLiteral("beautify_sheet_failure")),
                 AVATAR_NEGATIVE);
        }
    } catch (const std::exception& error) {
        report_apply_failure(error);
    }
    set_task_finished(true);
}

void OperationHandler::report_apply_failure(const std::exception& error)
{
    const QString text = QString::fromUtf8(error.what());
    setupLogger().error(QStringLiteral("处理美化完成回调时出错: ") + text);
    chat(QStringLiteral("sys"),
         Messages::get_message(QStringLiteral("beautify_failed")) + QStringLiteral(": ") +
             text.toHtmlEscaped(),
         AVATAR_NEGATIVE);
}

OperationHandler::ApplyAnswer OperationHandler::apply_beautify_sheet_bg(const QString& copy_id)
{
    StyledCopyRecord* copy = styled_copies_.find(copy_id);
    // Only a copy this program styled, still in the temporary folder.
    if (!copy || !copy->styled || !is_inside_folder(copy->path, TMP_FOLDER)) {
        setupLogger().error(QStringLiteral("refused to apply an unknown styled copy: ") + copy_id);
        chat_failure(AppErrors::Sys::FILE_HANDLE_ERROR.detail());
        return ApplyAnswer::Refused;
    }
    const QString question = question_with(QStringLiteral("beautify_sheet_bg_replace"), copy->sheet_name);
    if (!parent || parent->confirm(question) != std::optional<bool>(true))
        return ApplyAnswer::Declined;

    // The formats fit only the cells they were made for: the same workbook,
    // and the sheet as it was when it was copied.
    std::optional<xl::Worksheet> live;
    if (workbook_open() && excel_handler->workbook().fullName() == copy->workbook)
        live = excel_handler->workbook().worksheets().find(copy->sheet_name);
    if (!live || !(SheetContents::of(*live) == copy->contents)) {
        chat(QStringLiteral("sys"),
             message_with(QStringLiteral("beautify_sheet_bg_changed"), copy->sheet_name), AVATAR_NEGATIVE);
        return ApplyAnswer::Refused;
    }

    // A copy that cannot be read throws here, before anything has changed.
    PrivateCopy styled(copy->path);
    const xl::Worksheet source =
        styled.book().worksheets().find(copy->sheet_name).value_or(styled.book().worksheets().item(1));
    const xl::Range from = source.usedRange();

    // The styled sheet is the active one in the undo copy and afterwards, so
    // that undo takes its formats back.
    live->activate();
    excel_handler->active_sheet(live->name());
    const int ticket = ++next_ticket_;
    Json ops_result{{"status", "running"},
                    {"code", 1},
                    {"snapshot", excel_handler->save_copy_as(TMP_FOLDER).toStdString()}};
    ops_history.add_history(Json{{"name", "apply_beautify_sheet_bg"}}, ops_result, Json{{"ticket", ticket}});
    emit history_changed();
    try {
        xl::pasteFormats(from, live->range(from.address(false)));
    } catch (const std::exception& error) {
        close_history(ticket, AnswerEnd::Failure, QString::fromUtf8(error.what()));
        throw;
    }
    ops_result.update(Json{{"status", "success"}, {"code", 0}});
    if (ops_history.update_history(ops_result, undo_seq)) {
        undo_seq = 0;
        update_undo_redo_status();
    }
    close_history(ticket, AnswerEnd::Success);

    chat(QStringLiteral("sys"),
         set_link_in_message(message_with(QStringLiteral("beautify_sheet_complete"), copy->theme_locale_name),
                             QStringLiteral("vesk://window/show_beautify_themes")),
         AVATAR_POSITIVE);
    styled_copies_.remove(copy_id);
    return ApplyAnswer::Applied;
}

} // namespace orv
