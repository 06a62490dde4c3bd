// Token, operation calls, feedback, uploads and keyed requests of the stand-in.
#include "platform/service/service_standin.h"

#include "platform/service/standin_answers.h"
#include "platform/service/standin_codec.h"

#include <httplib.h>

#include <regex>

namespace orv
{

using standin::envelope;
using standin::json_response;

namespace
{

// The service validates bodies before anything else and refuses them with a list.
bool parse_body(const httplib::Request& req, httplib::Response& res, ServiceStandin::Json& body,
                std::initializer_list<const char*> required)
{
    // With exceptions switched off, malformed JSON comes back as a discarded value and is refused
    // like a valid non-object. On false the 422 answer is already written, so the handler must
    // return without touching res.
    body = ServiceStandin::Json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        json_response(res, 422,
                      {{"detail",
                        {{{"loc", {"body"}},
                          {"msg", "Expecting a JSON object"},
                          {"type", "value_error.jsondecode"}}}}});
        return false;
    }
    // Missing fields are collected first so that one answer lists them all. Only presence counts:
    // a field that is null or of the wrong type passes, so the handlers test types themselves.
    ServiceStandin::Json missing = ServiceStandin::Json::array();
    for (const char* field : required) {
        if (!body.contains(field))
            missing.push_back(
                {{"loc", {"body", field}}, {"msg", "field required"}, {"type", "value_error.missing"}});
    }
    if (!missing.empty()) {
        json_response(res, 422, {{"detail", missing}});
        return false;
    }
    return true;
}

// Form fields of a URL-encoded or multipart body (file parts left out).
std::map<std::string, std::string> form_fields(const httplib::Request& req)
{
    // req.params holds the query parameters as well as URL-encoded form fields. A multipart field
    // of the same name overwrites them in the loop below.
    std::map<std::string, std::string> fields(req.params.begin(), req.params.end());
    for (const auto& [name, part] : req.files) {
        if (part.filename.empty())
            fields[name] = part.content;
    }
    return fields;
}

std::string strip_suffix(const std::string& name, const std::string& suffix)
{
    // The strict comparison keeps a name that consists of the suffix alone: "a.csv.lzma" becomes
    // "a.csv", but ".lzma" stays as it is instead of turning empty.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

// Replaces the misspelt words of the table in a text; words are runs of letters.
std::string correct(const std::string& text, const ServiceStandin::Json& table)
{
    // Static, so that the expression is compiled once and not for each text.
    static const std::regex word("[A-Za-z]+");
    std::string out;
    std::size_t last = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
        const std::string found = it->str();
        // last marks the end of the previous word, so digits, blanks and punctuation between words
        // are copied unchanged.
        out += text.substr(last, std::size_t(it->position()) - last);
        std::string replacement = found;
        // Words are looked up in lower case, so a table key with a capital letter never matches.
        // The contains test must come first, since operator[] on a const Json must not be given a
        // missing key.
        const std::string key = standin::lower(found);
        if (table.contains(key)) {
            replacement = table[key].get<std::string>();
            // Only the first letter's case is carried over: with "teh" mapped to "the", "Teh" and
            // "TEH" both become "The".
            if (std::isupper(static_cast<unsigned char>(found[0])) && !replacement.empty())
                replacement[0] = char(std::toupper(static_cast<unsigned char>(replacement[0])));
        }
        out += replacement;
        last = std::size_t(it->position() + it->length());
    }
    return out + text.substr(last);
}

} // namespace

// Checks a login and answers with a bearer token. The outcome is decided under mutex_, since the
// script's accounts are read there, while the pause and the sending come after the lock is
// released, so a delayed login does not hold up other requests.
void ServiceStandin::on_token(const httplib::Request& req, httplib::Response& res)
{
    Json body;
    if (!parse_body(req, res, body, {"username", "password", "captcha"}))
        return;
    Json answer;
    Json timing;
    int http_status = 200;
    {
        std::lock_guard lock(mutex_);
        timing = script_.doc().value("token", Json::object());
        const Json refuse = script_.value("token", "refuse", nullptr);
        const std::string captcha = script_.doc().value("captcha", std::string("7085"));
        // A non-empty email is preferred over the username, and an empty string stands in when
        // neither is text. Indexing the non-const body with an absent "email" inserts null, which
        // fails is_string and leads to the username.
        const std::string login = body["email"].is_string() && !body["email"].get<std::string>().empty()
                                      ? body["email"].get<std::string>()
                                  : body["username"].is_string() ? body["username"].get<std::string>()
                                                                 : "";
        const auto user = find_or_open_account(login, body["password"], body);
        // The order decides which refusal the client sees: a scripted refusal wins even over
        // correct credentials, and a wrong captcha hides a wrong password. An unknown account and
        // a wrong password share one message. In the last test the checks of user and of the
        // password's type must stay in front, because the comparison dereferences the one and
        // converts the other.
        if (refuse.is_object()) {
            http_status = refuse.value("http_status", 401);
            answer = {{"detail", refuse.value("detail", Json("Token refused"))}};
        } else if (!body["captcha"].is_string() || body["captcha"].get<std::string>() != captcha) {
            http_status = 401;
            answer = {{"detail", "Incorrect captcha"}};
        } else if (!user || !body["password"].is_string() ||
                   script_.doc()["users"][*user].value("password", "") !=
                       body["password"].get<std::string>()) {
            http_status = 401;
            answer = {{"detail", "Incorrect username or password"}};
        } else {
            // u refers into the script document and is therefore used only while the lock is held.
            // expiry is handed to issue_token empty and read afterwards, so the answer has to be
            // built after that call.
            const Json& u = script_.doc()["users"][*user];
            std::string expiry;
            const std::string token = issue_token(u, expiry);
            answer = {{"access_token", token},
                      {"token_type", "bearer"},
                      {"expire_time_utc", expiry},
                      {"user",
                       {{"username", u.value("username", "")},
                        {"email", u.value("email", "")},
                        {"account_level", u.value("account_level", "std")}}}};
        }
    }
    pause(timing);
    json_response(res, http_status, answer);
}

// Answers an operation call. Authorization comes before the body check, so a caller who fails it
// never gets the list of missing fields. The answer is then chosen under the lock, filled from the
// request, delayed and sent.
void ServiceStandin::on_call_service(const httplib::Request& req, httplib::Response& res)
{
    if (!authorize(req, res))
        return;
    Json body;
    if (!parse_body(req, res, body, {"method", "text", "data", "param"}))
        return;
    const std::string method = body["method"].is_string() ? body["method"].get<std::string>() : "";
    const std::string text = body["text"].is_string() ? body["text"].get<std::string>() : "";
    Json answer;
    {
        std::lock_guard lock(mutex_);
        // A scripted answer takes precedence, even for "check-spell"; the built-in spelling check
        // is used only when the script has none. Any other method fails with code 3999, sent with
        // HTTP status 200 because no http_status is set.
        if (auto scripted = script_.next_answer(method, text))
            answer = *scripted;
        else if (method == "check-spell")
            answer = {{"result", spelling_answer(body["data"])}};
        else
            answer = {{"status", "failure"}, {"code", 3999}, {"message", "Unhandled error"}};
    }
    // answer is a local copy, so the script keeps its marks for the next request, and the filling
    // can run without the lock.
    standin::fill_placeholders(answer, standin::request_values(body));
    pause(answer);
    standin::scripted_response(res, answer);
}

// Like on_call_service, but the script is asked under the fixed name "AI" whatever method the body
// names. Marks in the answer are not filled here.
void ServiceStandin::on_call_operator(const httplib::Request& req, httplib::Response& res)
{
    if (!authorize(req, res))
        return;
    Json body;
    if (!parse_body(req, res, body, {"method", "text"}))
        return;
    Json answer;
    {
        std::lock_guard lock(mutex_);
        const std::string text = body["text"].is_string() ? body["text"].get<std::string>() : "";
        // Without a scripted answer the client gets an empty result, which scripted_response sends
        // as a success with code 200.
        answer = script_.next_answer("AI", text).value_or(Json{{"result", Json::object()}});
    }
    pause(answer);
    standin::scripted_response(res, answer);
}

void ServiceStandin::on_feedback(const httplib::Request& req, httplib::Response& res)
{
    if (!authorize(req, res))
        return;
    const auto fields = form_fields(req);
    if (!fields.count("request_id") || !fields.count("status")) {
        json_response(res, 422, {{"detail", {{{"loc", {"body", "request_id"}}, {"msg", "field required"}}}}});
        return;
    }
    // The size stays 0 when no file comes with the feedback; otherwise it becomes the size after
    // decompression, not the size sent.
    Json result = {{"request_id", fields.at("request_id")}, {"attachment_size", 0}};
    if (req.has_file("file")) {
        const auto content = standin::xz_decompress(req.get_file_value("file").content);
        if (!content) {
            json_response(res, 400, envelope("failure", 6005, "File handle error", Json::object()));
            return;
        }
        result["attachment_size"] = content->size();
    }
    Json answer;
    {
        std::lock_guard lock(mutex_);
        answer = script_.doc().value("feedback", Json::object());
    }
    // What the script sets takes precedence, and the computed members only fill gaps. An answer
    // scripted with "body" or "raw_body" is sent without them.
    if (!answer.contains("result"))
        answer["result"] = result;
    if (!answer.contains("message"))
        answer["message"] = "Feedback received";
    pause(answer);
    standin::scripted_response(res, answer);
}

// Stores an upload in decompressed form under a generated name. The client passes that name back
// as "content_file" in a "check-spell" call, where spelling_answer looks it up in uploads_.
void ServiceStandin::on_upload(const httplib::Request& req, httplib::Response& res)
{
    if (!authorize(req, res))
        return;
    if (!req.has_file("file") || req.get_file_value("file").filename.empty()) {
        json_response(res, 422, {{"detail", {{{"loc", {"body", "file"}}, {"msg", "field required"}}}}});
        return;
    }
    const auto part = req.get_file_value("file");
    const auto content = standin::xz_decompress(part.content);
    if (!content) {
        json_response(res, 400, envelope("failure", 6005, "File handle error", Json::object()));
        return;
    }
    // The random prefix lets files of the same name live side by side: "notes.txt.lzma" is stored
    // as twelve hexadecimal digits, "_" and "notes.txt".
    const std::string name = standin::random_hex(12) + "_" + strip_suffix(part.filename, ".lzma");
    Json answer;
    {
        std::lock_guard lock(mutex_);
        uploads_[name] = *content;
        answer = script_.doc().value("upload", Json::object());
    }
    // A scripted result replaces this one, and the client then does not learn the generated name
    // unless the script tells it.
    if (!answer.contains("result"))
        answer["result"] = {{"file_name", name}, {"size", content->size()}};
    pause(answer);
    standin::scripted_response(res, answer);
}

void ServiceStandin::on_keyed(const httplib::Request& req, httplib::Response& res)
{
    // The server does not read the body of a GET: the connection must not carry it into the next request.
    if (req.method == "GET" && !req.get_header_value("Content-Length").empty() &&
        req.get_header_value("Content-Length") != "0")
        res.set_header("Connection", "close");
    // The script's "data" keys have no leading slash: a request for "/a/b" looks up "a/b".
    const std::string path = req.path.substr(1);
    Json answer;
    {
        std::lock_guard lock(mutex_);
        answer = script_.value("data", path, nullptr);
    }
    // Tested before authorize, so a path without an entry gives 404 whether or not the caller is
    // authorized.
    if (answer.is_null()) {
        json_response(res, 404, {{"detail", "Not Found"}});
        return;
    }
    if (!authorize(req, res))
        return;
    pause(answer);
    standin::scripted_response(res, answer);
}

// Reports only texts that the table changes, so an empty object means nothing to correct. The
// caller must hold mutex_, as on_call_service does, because script_ and uploads_ are read here.
ServiceStandin::Json ServiceStandin::spelling_answer(const Json& data)
{
    const Json table = script_.doc().value("spelling", Json::object());
    Json result = Json::object();
    if (data.contains("content_dict") && data["content_dict"].is_object()) {
        // The texts themselves are the keys, and each correction is filed under the entry's seq as
        // JSON text: the number 7 gives "7", while a string seq keeps its quotes. Entries without
        // seq are left out.
        for (const auto& [text, entry] : data["content_dict"].items()) {
            const std::string fixed = correct(text, table);
            if (fixed != text && entry.contains("seq"))
                result[entry["seq"].dump()] = fixed;
        }
    } else if (data.contains("content_file") && data["content_file"].is_string()) {
        const auto it = uploads_.find(data["content_file"].get<std::string>());
        // An unknown file name is no error; it leaves the result empty.
        if (it != uploads_.end()) {
            std::size_t line_no = 0, start = 0;
            // Lines are numbered from 1 and empty ones count. "teh\nok\n" gives {"1": "the"} if
            // the table maps "teh" to "the"; the final newline opens no third line, because start
            // then equals the size.
            while (start < it->second.size()) {
                const std::size_t end = it->second.find('\n', start);
                const std::string line =
                    it->second.substr(start, end == std::string::npos ? end : end - start);
                ++line_no;
                const std::string fixed = correct(line, table);
                if (fixed != line)
                    result[std::to_string(line_no)] = fixed;
                // A last line without a newline ends the loop here; otherwise npos + 1 would wrap
                // to 0 and start the file again.
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
        }
    }
    return result;
}

} // namespace orv
