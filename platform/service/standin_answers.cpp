/*
 * Turns script entries and request data into HTTP answers. For an operation, request_values
 * collects the named values from the request body, fill_placeholders writes them into the answer's
 * texts, and scripted_response picks the shape of the reply and sends it. The functions share no
 * changing state, but fill_placeholders edits the Json it is given, so a caller passes a copy when
 * the script must keep its marks.
 */
#include "platform/service/standin_answers.h"

#include "platform/service/standin_codec.h"

#include <httplib.h>

#include <cctype>
#include <cstdio>
#include <ctime>

namespace orv::standin
{

std::string lower(std::string text)
{
    // The cast keeps bytes above 0x7F from reaching tolower as negative values, which is undefined
    // behaviour.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void json_response(httplib::Response& res, int status, const Json& body)
{
    res.status = status;
    // Invalid UTF-8 in the body becomes U+FFFD here; with the default handler dump would throw
    // instead.
    res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

Json envelope(const std::string& status, int code, const std::string& message, const Json& result,
              const std::string& request_id)
{
    return Json{{"status", status},
                {"code", code},
                {"message", message},
                {"request_id", request_id.empty() ? uuid4() : request_id},
                {"result", result}};
}

Json detail_failure(int code, const std::string& message)
{
    return Json{{"detail", {{"status", "failure"}, {"code", code}, {"message", message}}}};
}

void scripted_response(httplib::Response& res, const Json& answer)
{
    const int http_status = answer.value("http_status", 200);
    if (answer.contains("raw_body")) {
        res.status = http_status;
        res.set_content(answer["raw_body"].get<std::string>(),
                        answer.value("content_type", std::string("application/json")));
        return;
    }
    if (answer.contains("body")) {
        json_response(res, http_status, answer["body"]);
        return;
    }
    // Without a status the answer counts as a success with code 200; any other status without a
    // code gets 3999. So {"status": "failure"} alone goes out as HTTP 200 with code 3999, because
    // http_status does not follow the other two.
    const std::string status = answer.value("status", std::string("success"));
    const int code = answer.value("code", status == "success" ? 200 : 3999);
    json_response(res, http_status,
                  envelope(status, code, answer.value("message", std::string()),
                           answer.value("result", Json::object()),
                           answer.value("request_id", std::string())));
}

void fill_placeholders(Json& answer, const std::map<std::string, std::string>& values)
{
    if (answer.is_string()) {
        std::string text = answer.get<std::string>();
        // The search resumes behind the inserted value, so a value that contains its own mark
        // cannot loop forever. Names run in map order: with request_values "text" comes last, and
        // marks inside the request's text stay as they are.
        for (const auto& [name, value] : values) {
            const std::string mark = "{{" + name + "}}";
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
        }
        answer = text;
        return;
    }
    if (answer.is_object()) {
        // Keys may name ranges too ("{{active_header_range}}": [...]).
        Json filled = Json::object();
        // items() gives the keys read-only, so the object is rebuilt under filled copies of them.
        // Of two keys that become equal, the later one's value stays.
        for (auto& [key, value] : answer.items()) {
            Json k = key;
            fill_placeholders(k, values);
            fill_placeholders(value, values);
            filled[k.get<std::string>()] = value;
        }
        answer = std::move(filled);
        return;
    }
    if (answer.is_array()) {
        for (Json& item : answer)
            fill_placeholders(item, values);
    }
}

std::map<std::string, std::string> request_values(const Json& body)
{
    std::map<std::string, std::string> values;
    values["text"] = body.value("text", std::string());
    const Json workbook = body.contains("data") && body["data"].is_object()
                              ? body["data"].value("workbook", Json::object())
                              : Json::object();
    values["active_sheet"] = workbook.value("active_sheet", std::string("Sheet1"));
    const std::string range = workbook.value("active_table_range", std::string("A1"));
    values["active_table_range"] = range;
    // "B3:F40" -> "B3:F3": the table's first row.
    const auto colon = range.find(':');
    std::string header = range;
    if (colon != std::string::npos) {
        // For "B3:F40" last_col shrinks from "F40" to "F", digits stops at 1, and first.substr(1)
        // supplies the row "3". A range without a colon is its own header.
        const std::string first = range.substr(0, colon);
        std::string last_col = range.substr(colon + 1);
        while (!last_col.empty() && std::isdigit(static_cast<unsigned char>(last_col.back())))
            last_col.pop_back();
        std::size_t digits = first.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(first[digits - 1])))
            --digits;
        header = first + ":" + last_col + first.substr(digits);
    }
    values["active_header_range"] = header;
    return values;
}

std::string iso_time(std::chrono::system_clock::time_point when, const std::string& offset)
{
    int sign = 1, hours = 0, minutes = 0;
    // Only a six-character offset is read: "-05:30" gives a shift of -(5 * 60 + 30) = -330
    // minutes. Any other length means no shift and the suffix "+00:00".
    if (offset.size() == 6) {
        sign = offset[0] == '-' ? -1 : 1;
        hours = std::stoi(offset.substr(1, 2));
        minutes = std::stoi(offset.substr(4, 2));
    }
    // The instant is moved by the offset first and then broken down as UTC, so the host's time
    // zone plays no part: 20:30 UTC at "+08:00" prints as 04:30 of the next day.
    const auto shifted = when + std::chrono::minutes(sign * (hours * 60 + minutes));
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(shifted.time_since_epoch()).count() % 1000000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(shifted);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06lld%s", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<long long>(micros),
                  offset.size() == 6 ? offset.c_str() : "+00:00");
    return text;
}

const std::string& picture_png()
{
    // 8x8 grey chequer PNG.
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x00, 0x00, 0x00, 0x00, 0xe1, 0x64, 0xe1,
        0x57, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x78, 0xd0, 0x00, 0x81,
        0x0c, 0x50, 0xfa, 0x01, 0x03, 0x59, 0x22, 0x00, 0x30, 0xa2, 0x2c, 0x01, 0x99, 0x06, 0xcc, 0xdd,
        0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The explicit size is needed because the data contains zero bytes, at which the C-string
    // constructor would stop.
    static const std::string png(reinterpret_cast<const char*>(bytes), sizeof bytes);
    return png;
}

} // namespace orv::standin
