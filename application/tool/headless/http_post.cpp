/*
 * Sends one blocking HTTP POST through libcurl and builds the multipart form such a post can
 * carry. post_body sets up a fresh handle and header list for each call, runs the transfer on the
 * calling thread and reduces it to a status or an error text. build_multipart returns the content
 * type with the body because both must name the same boundary.
 */
#include "tool/headless/http_post.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace orv::headless
{

namespace
{

// Reporting every byte as taken keeps the transfer going; a smaller count would make curl fail it.
// Without this callback curl would print the reply to standard output.
std::size_t discard(char*, std::size_t size, std::size_t count, void*)
{
    return size * count;
}

// Quotes and line breaks cannot end a header parameter early.
std::string header_safe(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '"' || c == '\r' || c == '\n'; }, '_');
    return text;
}

// A nonzero return makes curl abort, which post_body reports as status 0 with an error text.
int ask_give_up(void* give_up, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return (*static_cast<const std::function<bool()>*>(give_up))() ? 1 : 0;
}

} // namespace

PostOutcome post_body(const std::string& url, const std::string& content_type, const std::string& body,
                      const std::vector<std::string>& headers, std::chrono::milliseconds timeout,
                      const std::function<bool()>& give_up)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        return {0, "no HTTP handle"};
    CURL* h = handle.get();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, curl_slist_free_all);
    const std::string type = "Content-Type: " + content_type;
    list.reset(curl_slist_append(list.release(), type.c_str()));
    // The empty value removes the header curl may add to larger bodies, and with it the wait for a
    // "100 Continue".
    list.reset(curl_slist_append(list.release(), "Expect:"));
    for (const std::string& header : headers)
        list.reset(curl_slist_append(list.release(), header.c_str()));
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl's timeouts from using signals, which do not suit a process with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // curl keeps the pointer without copying, so body must live until the transfer ends. The
    // explicit size lets it contain zero bytes.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discard);
    if (give_up) {
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, ask_give_up);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &give_up);
        // curl does not call the progress function unless this is switched off.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode code = curl_easy_perform(h);
    // A 404, a 500 or an unfollowed redirect is still CURLE_OK here and comes back as an answer
    // with its status.
    if (code != CURLE_OK)
        return {0, curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return {status, {}};
}

MultipartBody build_multipart(const std::vector<std::pair<std::string, std::string>>& fields,
                              const std::string& file_name, const std::string& file_content)
{
    const std::string boundary =
        "----orvantel" + QByteArray::number(QRandomGenerator::system()->generate64(), 16).toStdString();
    std::string body;
    for (const auto& [name, value] : fields) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + header_safe(name) +
                "\"\r\n\r\n" + value + "\r\n";
    }
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
            header_safe(file_name) + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
    body += file_content;
    // The leading line break belongs to the delimiter, not to the file; the trailing dashes mark
    // the end of the form.
    body += "\r\n--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, std::move(body)};
}

} // namespace orv::headless
