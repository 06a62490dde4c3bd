// Small pieces the stand-in's handlers share: JSON answers in the service's
// envelope and refusal shapes, time texts, and the fixed avatar picture.
#pragma once

#include "platform/service/standin_script.h"

#include <chrono>
#include <map>
#include <string>

namespace httplib
{
struct Response;
}

namespace orv::standin
{

std::string lower(std::string text);

// Writes the JSON body with its status (non-ASCII kept as UTF-8).
void json_response(httplib::Response& res, int status, const Json& body);

// {"status", "code", "message", "request_id", "result"}: the service's result map.
Json envelope(const std::string& status, int code, const std::string& message, const Json& result,
              const std::string& request_id = {});

// {"detail": {"status": "failure", "code", "message"}}: how the service refuses.
Json detail_failure(int code, const std::string& message);

// Sends a scripted answer: "raw_body" as it stands, else the envelope members of
// the answer (status, code, message, request_id, result) with the scripted
// "http_status" (200 by default). A missing request_id gets a fresh one.
void scripted_response(httplib::Response& res, const Json& answer);

// Replaces "{{name}}" in every text of the answer by the named value.
void fill_placeholders(Json& answer, const std::map<std::string, std::string>& values);

// The values an operation answer may name, taken from the request: text,
// active_sheet, active_table_range and active_header_range (its first row).
std::map<std::string, std::string> request_values(const Json& body);

// ISO 8601 with microseconds, written at the given offset ("+08:00").
std::string iso_time(std::chrono::system_clock::time_point when, const std::string& offset);

// A small PNG picture (the avatars).
const std::string& picture_png();

} // namespace orv::standin
