// Generated VBA: the first run of an action answer, the one repair round, and
// the statistics macro of a two-stage sheet analysis.
#include "controller/window_ops/operation_handler.h"

#include "controller/window_ops/chat_words.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"
#include "tool/utility/link_markers.h"
#include "tool/utility/python_json.h"

#include <QStringList>

#include <type_traits>
#include <variant>

namespace orv
{

namespace
{

const QString STATS_SHEET = QStringLiteral("_stats_orvantel");

std::optional<int> chat_index_of(const Json& param)
{
    const Json index = param.is_object() ? param.value("chat_index", Json(nullptr)) : Json(nullptr);
    return index.is_number_integer() ? std::optional<int>(index.get<int>()) : std::nullopt;
}

// The text form of the statistics map: {'label': value, ...}; texts, dates and
// times quoted, numbers as written.
QString stats_text(const RangeDict& stats)
{
    const auto quoted = [](const QString& text) {
        return QString::fromStdString(py_repr(Json(text.toStdString())));
    };
    QStringList entries;
    for (const auto& [key, value] : stats.items()) {
        const QString shown = std::visit(
            [&](const auto& v) -> QString {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    return v ? QStringLiteral("True") : QStringLiteral("False");
                else if constexpr (std::is_same_v<T, long long>)
                    return QString::number(v);
                else if constexpr (std::is_same_v<T, Decimal>)
                    return v.text;
                else if constexpr (std::is_same_v<T, QDate>)
                    return quoted(v.toString(Qt::ISODate));
                else if constexpr (std::is_same_v<T, QDateTime>)
                    return quoted(v.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                else
                    return quoted(v);
            },
            value);
        entries << quoted(key) + QStringLiteral(": ") + shown;
    }
    return QStringLiteral("{") + entries.join(QStringLiteral(", ")) + QStringLiteral("}");
}

} // namespace

void OperationHandler::tell_if_run_stopped()
{
    if (services().last_run_stopped(*excel_handler))
        chat(QStringLiteral("sys"), Messages::get_message(QStringLiteral("run_code_stopped")),
             AVATAR_NEGATIVE);
}

GeneratedRun GeneratedRun::of(const Json& pair)
{
    GeneratedRun run;
    run.status = pair.is_array() && !pair.empty() ? text_of(pair[0]) : QStringLiteral("failure");
    run.text = pair.is_array() && pair.size() > 1 ? text_of(pair[1]) : text_of(pair);
    run.logged = text_of(pair);
    return run;
}

GeneratedRun OperationHandler::run_generated(const Json& payload, const QString& log_prefix)
{
    const GeneratedRun run = GeneratedRun::of(
        services().inject_and_run_vba(*excel_handler, text_of(payload.value("codes", Json(""))),
                                      text_of(payload.value("function_name", Json("")))));
    setupLogger().info(log_prefix + run.logged);
    if (!run.succeeded())
        tell_if_run_stopped();
    return run;
}

AnswerEnd OperationHandler::answer_codes(const AnswerCall& call)
{
    const Json& payload = call.payload;
    const Json& operation = call.operation;
    const Json& result = call.result;
    Json param = operation.value("param", Json::object());
    if (!param.is_object())
        param = Json::object();
    progress("status_excel", 10, 1000);
    const GeneratedRun run = run_generated(payload, QStringLiteral("run result:"));
    if (!run.succeeded()) {
        setupLogger().error(QStringLiteral("Run Codes Error:") + run.logged +
                            QStringLiteral(", Retry 1 times."));
        param["retry_times"] = 1;
        progress("status_excel", 10, 3000);
        // The row's second method is the repair round.
        call_llm_worker(call.row.methods[1], run.text, operation.value("data", Json()), param);
        return AnswerEnd::Retry;
    }
    progress("status_finish", 100, 1000);
    const Json message = payload.value("message", Json(nullptr));
    chat(QStringLiteral("ai"),
         message.is_null() ? Messages::get_message(QStringLiteral("status_finish")) : text_of(message),
         std::nullopt, text_of(result.value("request_id", Json(""))), chat_index_of(param));
    return AnswerEnd::Success;
}

AnswerEnd OperationHandler::answer_repair(const Json& payload, const Json& operation, const Json& result)
{
    const QString codes = text_of(payload.value("codes", Json("")));
    GeneratedRun run{QStringLiteral("failure"), QStringLiteral("No Code!"), {}};
    if (!codes.isEmpty()) {
        setupLogger().debug(QStringLiteral("codes result:") + codes);
        progress("status_excel", 10, 1000);
        run = run_generated(payload, QStringLiteral("Excel Run result:"));
    }
    const Json param = operation.value("param", Json::object());
    const QString request_id = text_of(result.value("request_id", Json("")));
    progress("status_finish", 100, 1000);

    if (run.succeeded()) {
        const Json message = payload.value("message", Json(nullptr));
        chat(QStringLiteral("ai"),
             message.is_null() ? Messages::get_message(QStringLiteral("status_finish")) : text_of(message),
             std::nullopt, request_id, chat_index_of(param));
        return AnswerEnd::Success;
    }

    // The repair budget is spent: offer the think-mode retry and tell the service.
    const auto seq = static_cast<long long>(chat_history.size()) - 1;
    const QString link =
        QStringLiteral("vesk://chat/send_message?mode=think&chat_seq=") + QString::number(seq);
    QString message = set_link_in_message(Messages::get_message(QStringLiteral("run_code_failure")), link);
    // The macro's own words say what went wrong; they are its text, not markup.
    const QString reason = run.text.trimmed();
    if (!reason.isEmpty())
        message += QStringLiteral("<br>") +
                   Messages::get_message(QStringLiteral("run_code_reason")).arg(reason.toHtmlEscaped());
    chat(QStringLiteral("sys"), message, AVATAR_NEGATIVE, request_id);
    const Json feedback{
        {"type", "VBA"}, {"status", run.status.toStdString()}, {"message", run.text.toStdString()}};
    // The workbook travels only with the failure of repaired code that ran, and
    // the user is told that it did.
    std::optional<QString> workbook;
    if (!codes.isEmpty() && !excel_handler->filepath().isEmpty()) {
        workbook = excel_handler->filepath();
        chat(QStringLiteral("sys"), Messages::get_message(QStringLiteral("feedback_workbook_sent")),
             std::nullopt, request_id);
    }
    send_feedback(request_id, feedback, AppErrors::Excel::RUN_VBA_CODE_ERROR.detail().code, message,
                  workbook);
    return AnswerEnd::Failure;
}

AnswerEnd OperationHandler::answer_stats(const AnswerCall& call)
{
    const Json& payload = call.payload;
    progress("status_excel", 10, 1000);
    const GeneratedRun run = run_generated(payload, QStringLiteral("run result:"));
    if (!run.succeeded()) {
        // The hidden sheet is the program's own: it goes, and the user hears
        // that the analysis failed.
        excel_handler->remove_sheet(STATS_SHEET);
        const ErrorDetail detail = AppErrors::Excel::RUN_VBA_CODE_ERROR.detail();
        chat(QStringLiteral("sys"), detail.message + QStringLiteral("<br>") + run.text.toHtmlEscaped(),
             AVATAR_NEGATIVE);
        return AnswerEnd::Failure;
    }
    const RangeDict stats = excel_handler->export_range_to_dict(STATS_SHEET);
    excel_handler->remove_sheet(STATS_SHEET);
    // The row's third method summarises the statistics.
    call_llm_worker(call.row.methods[2], stats_text(stats), call.operation.value("data", Json()),
                    Json::object());
    // The request goes on: it ends when the summary has been carried out.
    return AnswerEnd::Retry;
}

} // namespace orv
