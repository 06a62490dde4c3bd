// The answer side: every service answer comes back here on the GUI thread,
// is recorded, and is carried out by the road of its request's method.
#include "controller/window_ops/operation_handler.h"

#include "controller/window_ops/chat_words.h"

#include "app_config/console.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "data/error_object/app_errors.h"
#include "data/error_object/app_exception.h"
#include "data/window_object/messages.h"
#include "tool/utility/link_markers.h"
#include "tool/utility/python_json.h"

#include <QTimer>

namespace orv
{

namespace
{

// Null, {} and [] count as empty; "", 0 and false do not, so a plain text result still reaches its
// route.
bool is_empty_payload(const Json& payload)
{
    return payload.is_null() || ((payload.is_object() || payload.is_array()) && payload.empty());
}

} // namespace

void OperationHandler::handle_llm_result(const Json& result, const Json& operation)
{
    task_result = result;
    // Read once, so that last_answer_ and close_history refer to the same ticket even if
    // active_ticket_ changes while the answer is carried out.
    const int ticket = active_ticket_;
    const Json answered = result.value("result", Json(nullptr));
    // The kind is noted before the answer is carried out, so it stands even when the route fails.
    // A result that is no object, or has no text under "type", gives None.
    last_answer_ = {ticket, answered.is_object() && answered.value("type", Json()).is_string()
                                ? answer_kind_of(text_of(answered["type"]))
                                : AnswerKind::None};
    AnswerEnd outcome = AnswerEnd::Success;
    // Handed to the route inside AnswerCall. What the route writes before it throws still reaches
    // close_history below.
    QString record_message;
    try {
        // An answer without a "status" counts as a failure.
        if (result.value("status", Json("failure")) == Json("failure")) {
            outcome = answer_failure(result);
            set_task_finished(true);
            close_history(ticket, outcome);
            return;
        }
        const Json payload = result.value("result", Json(nullptr));
        const QString method = QString::fromStdString(operation.value("method", std::string()));
        if (const auto route = find_method(method)) {
            const WhenEmpty when_empty = route->method.when_empty;
            // A route marked IsHandled runs even on an empty payload, and Fails turns an empty
            // payload into a Failure. With any other setting the route is skipped and the outcome
            // stays Success, as it does for a method without a route.
            if (when_empty == WhenEmpty::IsHandled || !is_empty_payload(payload))
                outcome = route->method.answer(
                    *this, AnswerCall{payload, operation, result, route->row, record_message});
            else if (when_empty == WhenEmpty::Fails)
                outcome = AnswerEnd::Failure;
        }
    } catch (const std::exception& error) {
        // Whatever failed while carrying the answer out, the operation ends and
        // the user hears of it.
        const QString text = dynamic_cast<const AppException*>(&error)
                                 ? static_cast<const AppException&>(error).message()
                                 : QString::fromUtf8(error.what()).toHtmlEscaped();
        setupLogger().error(QStringLiteral("answer handling failed: ") + text);
        chat(QStringLiteral("sys"), text, AVATAR_NEGATIVE);
        outcome = AnswerEnd::Failure;
    }

    // Retry leaves the task unfinished; any other outcome ends it.
    set_task_finished(outcome != AnswerEnd::Retry);
    close_history(ticket, outcome, record_message);
    print_line(QStringLiteral("任务结果: ") + llm_ops::answer_log_text(task_result));
}

AnswerEnd OperationHandler::answer_failure(const Json& result)
{
    // An answer without a "code" is looked up as 1001. A code that is not an integer finds no
    // entry, and the answer's own message is shown instead.
    const Json code = result.value("code", Json(1001));
    const ErrorMember* entry = code.is_number_integer() ? AppErrors::get_error(code.get<int>()) : nullptr;
    QString text;
    QString category = QStringLiteral("sys");
    if (entry) {
        const ErrorDetail detail = entry->detail();
        // The client's notice says why the call failed, in place of the entry's
        // general advice (a too large answer, no answer in time, a server error).
        const Json notice = result.value("notice", Json(nullptr));
        // With {"key": "service_error_status", "value": "502"}, 502 takes the place of 【VAR1】 in
        // the message for that key. The value is escaped because the text around it is HTML, as
        // the <br> below shows.
        const QString advice = notice.is_object() && notice.value("key", Json()).is_string()
                                   ? Messages::get_message(text_of(notice["key"]))
                                         .replace(QStringLiteral("【VAR1】"),
                                                  text_of(notice.value("value", Json(""))).toHtmlEscaped())
                                   : detail.desc;
        text = detail.message + QStringLiteral("<br>") + advice;
        category = detail.category;
    } else {
        // The category stays "sys" on this branch, so an unknown code does not open the account
        // page.
        text = text_of(result.value("message", Json(""))).toHtmlEscaped();
    }
    // Every category reaches the user; an authentication failure also opens
    // the account page.
    chat(QStringLiteral("sys"), text, AVATAR_NEGATIVE);
    if (category == QStringLiteral("auth") && parent)
        parent->open_setting(1);
    return AnswerEnd::Failure;
}

AnswerEnd OperationHandler::answer_action_types(const AnswerCall& call, CodesRoad codes)
{
    const Json& payload = call.payload;
    const Json& operation = call.operation;
    // A payload without a "type" is treated as codes.
    const QString type = QString::fromStdString(payload.value("type", std::string("codes")));
    setupLogger().debug(QStringLiteral("codes type:") + type + QStringLiteral(", result:") +
                        text_of(payload.value("codes", Json(nullptr))));
    if (type == QStringLiteral("impossibility") || type == QStringLiteral("clarification") ||
        type == QStringLiteral("analyst")) {
        chat(QStringLiteral("ai"), text_of(payload.value("message", Json(""))), AVATAR_NEGATIVE);
        // The question comes last in the condition, so the user is not asked unless the rest
        // holds. A dialog closed without an answer counts as no. Declining leaves thinkNotified
        // unset, so a later analyst answer asks again; agreeing stops further questions while the
        // flag is set.
        if (type == QStringLiteral("analyst") && codes == CodesRoad::Action && !thinkNotified && parent &&
            parent->confirm(Messages::get_message(QStringLiteral("switch_think_prompt"))) ==
                std::optional<bool>(true)) {
            thinkNotified = true;
            // The zero timer runs once control is back in the event loop, after handle_llm_result
            // has finished the task and closed its history; a direct call would start the retry in
            // the middle of that. The operation is captured by value because the reference may be
            // gone by then, and parent is tested again for the same reason.
            QTimer::singleShot(0, this, [this, operation] {
                if (parent)
                    parent->retry_with_mode(operation, QStringLiteral("think"));
            });
        }
        return AnswerEnd::Success;
    }
    if (type == QStringLiteral("codes"))
        return codes == CodesRoad::Statistics ? answer_stats(call) : answer_codes(call);
    // Other types end as a success without any action; the debug line above is their trace.
    return AnswerEnd::Success;
}

AnswerEnd OperationHandler::answer_think(const Json& payload, const Json& operation, const Json& result)
{
    // The index is optional: without a param object, or with a "chat_index" that is not an
    // integer, the chat call gets none.
    const Json index = operation["param"].is_object() ? operation["param"].value("chat_index", Json(nullptr))
                                                      : Json(nullptr);
    chat(QStringLiteral("ai"), text_of(payload.value("response", Json(""))), std::nullopt,
         text_of(result.value("request_id", Json(""))),
         index.is_number_integer() ? std::optional<int>(index.get<int>()) : std::nullopt);
    progress("status_excel", 100, 1000);
    return AnswerEnd::Success;
}

AnswerEnd OperationHandler::answer_generate(const Json& payload)
{
    for (const auto& [sheet_name, record] : payload.items()) {
        const QString name = QString::fromStdString(sheet_name);
        // Deleting comes before writing; the other way round, the new data would be removed again.
        // If a sheet throws, those before it are already replaced, and handle_llm_result reports
        // the failure.
        excel_handler->del_range(name);
        excel_handler->set_range(record, name);
    }
    progress("status_excel", 100, 1000);
    return AnswerEnd::Success;
}

AnswerEnd OperationHandler::answer_sheet_formats(const Json& payload)
{
    // The formats go on before the message is shown. If that fails, the user sees the error text
    // from handle_llm_result and not a message of success.
    services().set_range_format(*excel_handler, payload.value("formats", Json::object()));
    chat(QStringLiteral("sys"), text_of(payload.value("message", Json(""))).toHtmlEscaped());
    progress("status_excel", 100, 1000);
    return AnswerEnd::Success;
}

AnswerEnd OperationHandler::answer_added_chart(const Json& payload, const Json& operation)
{
    excel_handler->add_chart(payload.value("chart", Json::object()));
    const Json param = operation.value("param", Json(nullptr));
    std::optional<QString> theme;
    if (param.is_object() && !param.empty()) {
        // A missing, empty or non-text theme name leaves theme unset, and beautify_chart is called
        // without one.
        const Json name = param.value("sheet_theme_name", Json(nullptr));
        if (name.is_string() && !name.get<std::string>().empty())
            theme = QString::fromStdString(name.get<std::string>());
    }
    // No chart name is passed, and styled[0] brings back the name used in the link below, so
    // add_chart has to run first.
    const Json styled = excel_handler->beautify_chart(std::nullopt, theme);
    // The styler answers (chart name, theme display name); an answer without a
    // chart means nothing was styled.
    if (!styled.is_array() || styled.empty())
        throw std::runtime_error("the chart could not be styled");
    const QString added = set_link_in_message(Messages::get_message(QStringLiteral("beautify_chart_added")),
                                              chart_themes_link(text_of(styled[0])));
    chat(QStringLiteral("sys"),
         text_of(payload.value("message", Json(""))).toHtmlEscaped() + QStringLiteral("\n") + added);
    progress("status_excel", 100, 1000);
    return AnswerEnd::Success;
}

AnswerEnd OperationHandler::answer_analysis(const Json& payload, const Json& result)
{
    const QString request_id = text_of(result.value("request_id", Json("")));
    chat(QStringLiteral("ai"), text_of(payload.value("response", Json(""))), std::nullopt, request_id);
    // call_service files the answer in the history under this same request id, where
    // get_service_history can find it for as long as it has not been evicted.
    const QString link = QStringLiteral("vesk://main/save_report?request_id=") + request_id;
    chat(QStringLiteral("sys"),
         set_link_in_message(Messages::get_message(QStringLiteral("analyze_sheet_complete")), link),
         std::nullopt, request_id);
    progress("status_excel", 100, 1000);
    return AnswerEnd::Success;
}

// record_message refers to the variable in handle_llm_result, which is why it can be set through a
// const call. It is filled before process_operation runs, so the history keeps the service's
// result even when that step throws.
AnswerEnd OperationHandler::answer_operator(const AnswerCall& call)
{
    // The older operator call: the service's result is the record's message.
    call.record_message = text_of(call.payload);
    // An operation may give back nothing; that is still a success, with no line printed.
    if (const auto made = excel_handler->process_operation(call.payload)) {
        if (made->kind == QStringLiteral("chart") || made->kind == QStringLiteral("pivot_table"))
            print_line(made->kind + QStringLiteral(": ") + text_of(made->pivot_table));
    }
    return AnswerEnd::Success;
}

} // namespace orv
