// Operation calls (call_service, the older call_operator) and the call history.
#include "controller/service/llm_ops.h"

#include "controller/service/bearer_call.h"
#include "controller/service/client_state.h"
#include "controller/service/service_support.h"
#include "tool/utility/python_json.h"

#include <chrono>
#include <iostream>

namespace orv::llm_ops
{

namespace
{

// A JSON null becomes {}, so that "data" and "param" go out as maps when the caller has none.
// Other values pass through unchanged, with no check that they are maps.
Json map_or_empty(const Json& value)
{
    return value.is_null() ? Json::object() : value;
}

void console(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

// An error status without a result map of its own: a token refused even after
// its renewal is an authentication refusal and comes back as it came; anything
// else says the service failed, never that the token is invalid.
Json error_answer(const HttpResponse& response)
{
    const bool refusal = response.status == 401 || response.status == 403;
    Json answer;
    try {
        answer = parse_answer(response.body);
    } catch (const std::exception&) {
        // A refusal whose body cannot be parsed has nothing to hand back, so the parse error
        // travels on to the catch in call_service and ends there as the 3001 result.
        if (refusal)
            throw;
        return service_failed_failure(response.status);
    }
    // A 500 with {"status": "failure", "code": 3001} comes back as the service wrote it, while
    // {"detail": "..."} becomes the service-failed result. value() throws on JSON that is not an
    // object, so the tests before it must stay in front.
    const bool result_map =
        answer.is_object() && answer.contains("status") && answer.value("code", Json()).is_number_integer();
    return refusal || result_map ? answer : service_failed_failure(response.status);
}

} // namespace

Json call_service(const QString& method, const QString& text, const Json& data, const Json& param)
{
    try {
        auto call = open_bearer_call();
        if (!call.token)
            return call.refusal;
        const Json body = {{"method", method.toStdString()},
                           {"text", text.toStdString()},
                           {"data", map_or_empty(data)},
                           {"param", map_or_empty(param)}};
        const auto& s = call.s;

        const auto start = std::chrono::steady_clock::now();
        // The token comes in as a parameter, so the same body can go out again under a renewed
        // token. The time measured around this call includes such a renewal.
        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            return bearer_json_request(*s, token, s->call_service_url, body, s->timeout);
        });
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        log().info(QStringLiteral("发送时间:") + QString::fromStdString(py_float_repr(elapsed)));
        console(QStringLiteral("Status Code: ") + QString::number(response.status));

        if (response.status != 200) {
            log().error(QStringLiteral("Running call_service Fail, Response Code:") +
                        QString::number(response.status) + QStringLiteral(", due to ") +
                        body_log_text(response.body));
            return error_answer(response);
        }
        const Json answer = parse_answer(response.body);
        console(QStringLiteral("Response JSON: ") + answer_log_text(answer));
        // A 200 answer without "request_id" throws here: it is not recorded, since the history is
        // keyed by this id, and the caller gets the 3001 result.
        const QString request_id = text_of(answer.at("request_id"));
        {
            std::lock_guard lock(s->history_mutex);
            // insert_or_assign reports true for a new key. A repeated id replaces the stored
            // answer but keeps its old place in history_order; a second entry there would later
            // erase the answer too early.
            if (s->history.insert_or_assign(request_id, answer).second)
                s->history_order.push_back(request_id);
            // The oldest id leaves the map and the queue together, so both hold the same ids.
            while (s->history_order.size() > ClientState::HISTORY_LIMIT) {
                s->history.erase(s->history_order.front());
                s->history_order.pop_front();
            }
        }
        // A failed operation is already in the history at this point and is returned as it came;
        // it differs from a success just by the error log.
        if (answer.at("status") == "success")
            return answer;
        log().error(QStringLiteral("Rquest ") + method + QStringLiteral(" Error, Code: ") +
                    text_of(answer.at("code")) + QStringLiteral(", Message: ") +
                    answer_log_text(answer.at("message")));
        return answer;
    } catch (const std::exception& e) {
        log().error(QStringLiteral("Request failed: ") + QString::fromUtf8(e.what()));
        return with_notice(service_unavailable_failure(), e);
    }
}

Json call_operator(const QString& text, const Json& ref_info)
{
    // The older synchronous operation has no failure road of its own: a failed
    // call comes back as the same 3001 result as a failed operation call.
    try {
        auto call = open_bearer_call();
        if (!call.token)
            return call.refusal;
        const Json body = {{"method", "AI"}, {"text", text.toStdString()}, {"data", map_or_empty(ref_info)}};
        const auto& s = call.s;
        // Bounded like the operation calls: no call waits without limit.
        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            return bearer_json_request(*s, token, s->call_operator_url, body, s->timeout);
        });
        // The status is printed but not tested. An error body such as {"detail": "..."} has no
        // "result", so at() below throws and the catch answers with the 3001 result.
        console(QStringLiteral("Status Code: ") + QString::number(response.status));
        const Json answer = parse_answer(response.body);
        console(QStringLiteral("Response JSON: ") + answer_log_text(answer));
        return answer.at("result");
    } catch (const std::exception& e) {
        log().error(QStringLiteral("Request failed: ") + QString::fromUtf8(e.what()));
        return with_notice(service_unavailable_failure(), e);
    }
}

// The answer is copied out while the lock is held, because a parallel call_service may evict or
// replace the entry right afterwards. An unknown or evicted id gives {}.
Json get_service_history(const QString& request_id)
{
    const auto s = client();
    std::lock_guard lock(s->history_mutex);
    const auto it = s->history.find(request_id);
    return it == s->history.end() ? Json::object() : it->second;
}

} // namespace orv::llm_ops
