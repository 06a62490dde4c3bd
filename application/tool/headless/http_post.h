// Posts of the headless service: the worker's result to the front and the
// front's callback to the caller. Every post is bounded in time, follows no
// redirect and speaks only HTTP(S), so an unresponsive or hostile endpoint
// can neither stall nor redirect a workbook elsewhere.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orv::headless
{

struct PostOutcome {
    long status = 0;   // the endpoint's HTTP status; 0 when nothing came back
    std::string error; // why nothing came back
    bool answered() const { return status != 0; }
};

// give_up, when given, is asked about once a second while the post runs; true
// ends it at once as failed.
PostOutcome post_body(const std::string& url, const std::string& content_type, const std::string& body,
                      const std::vector<std::string>& headers, std::chrono::milliseconds timeout,
                      const std::function<bool()>& give_up = {});

// A multipart form body: text fields in order, then one file part "file".
struct MultipartBody {
    std::string content_type; // with the boundary
    std::string body;
};
MultipartBody build_multipart(const std::vector<std::pair<std::string, std::string>>& fields,
                              const std::string& file_name, const std::string& file_content);

} // namespace orv::headless
