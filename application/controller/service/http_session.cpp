/*
 * Sends HTTP requests through libcurl, with one blocking easy handle per attempt, and turns the
 * outcome into a response or a TransportError. Both send and send_plain go through perform to
 * perform_once, the first with the session's shared cookies, DNS cache, TLS sessions and
 * connections, the second with none. While curl_easy_perform runs, the callbacks fill a Transfer
 * and note in its flags why they stopped it; those flags are read before libcurl's own result
 * code. The answer limit and the abandon switch are process-wide atomics, so they reach requests
 * in any thread.
 */
#include "controller/service/http_session.h"

#include <curl/curl.h>

#include <QString>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <mutex>

namespace orv
{

namespace
{

std::atomic<long long> answer_limit_bytes{HttpSession::DEFAULT_ANSWER_LIMIT};
std::atomic<bool> calls_abandoned{false};

void global_init()
{
    // Sessions and plain requests both come through here, possibly from several threads at first
    // use; call_once makes the others wait until libcurl is ready.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lives on the stack of perform_once, and the callbacks get its address. They run in the thread
// inside curl_easy_perform, so its members need no lock.
struct Transfer {
    using Clock = std::chrono::steady_clock;

    HttpResponse response;
    const HttpRequest* request = nullptr;
    CURL* easy = nullptr;
    // The wait for data: the time since bytes last moved either way.
    Clock::time_point last_moved = Clock::now();
    curl_off_t last_down = 0;
    curl_off_t last_up = 0;
    long long limit = 0; // bytes an answer held in memory may have
    bool timed_out = false;
    bool too_large = false;
    bool abandoned = false;
};

int on_progress(void* user, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up)
{
    auto* t = static_cast<Transfer*>(user);
    // Tested before the time-out, so that a request without one can be ended too. A result other
    // than 0 makes libcurl abort the transfer.
    if (calls_abandoned.load()) {
        t->abandoned = true;
        return 1;
    }
    if (!t->request->timeout)
        return 0;
    const auto now = Transfer::Clock::now();
    // Movement in either direction restarts the wait, so a slow upload is not taken for a silent
    // server.
    if (down != t->last_down || up != t->last_up) {
        t->last_down = down;
        t->last_up = up;
        t->last_moved = now;
        return 0;
    }
    // With a time-out of 120 and the last byte at 300 s, the first callback after 420 s ends the
    // transfer, even if the deadline is 1800.
    if (std::chrono::duration<double>(now - t->last_moved).count() > *t->request->timeout) {
        t->timed_out = true;
        return 1;
    }
    return 0;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear(); // a redirect or 100-continue: keep only the last answer's headers
        return size * count;
    }
    // "Content-Type: text/html" is stored as "content-type" with "text/html". Repeated names are
    // all kept, and a line without a colon, such as the blank one at the end, is skipped.
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t");
        value = first == std::string::npos ? std::string() : value.substr(first);
        t->response.headers.emplace(std::move(name), std::move(value));
    }
    return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->request->on_piece) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        // Only a 200 answer is streamed; the body of any other status is collected below, under
        // the size limit, so the caller can read the error.
        if (status == 200) {
            if (n == 0)
                return 0;
            // Returning fewer bytes than were given makes libcurl stop with a write error, which
            // perform_once reports as Kind::Failed.
            return t->request->on_piece(data, n) ? n : 0;
        }
    }
    // Checked before appending and counted after decompression, so a small compressed answer
    // cannot grow past the limit in memory.
    if (t->response.body.size() + qsizetype(n) > t->limit) {
        t->too_large = true;
        return 0;
    }
    t->response.body.append(data, qsizetype(n));
    return n;
}

using Easy = std::unique_ptr<CURL, void (*)(CURL*)>;
using Slist = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;
using Mime = std::unique_ptr<curl_mime, void (*)(curl_mime*)>;

// A pooled connection that the server closed while it sat idle fails at once with
// nothing received; such a request is sent again once on a new connection.
struct StaleConnection {
};

HttpResponse perform_once(const HttpRequest& request, CURLSH* share, bool fresh_connection)
{
    global_init();
    if (calls_abandoned.load())
        throw TransportError("the call was abandoned", TransportError::Kind::Abandoned);
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy)
        throw TransportError("cannot create an HTTP request");
    CURL* h = easy.get();
    Transfer transfer;
    transfer.request = &request;
    transfer.easy = h;
    // Read once per attempt, so a limit changed meanwhile does not affect this transfer or the
    // size named in its error.
    transfer.limit = answer_limit_bytes.load();

    const QByteArray url = request.url.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals for time-outs, which would be unsuitable with requests in
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    // The empty text offers every compression this libcurl supports and has answers decoded before
    // on_body sees them.
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    if (share)
        curl_easy_setopt(h, CURLOPT_SHARE, share);
    if (fresh_connection)
        curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    // A streamed answer has no size limit and comes in small pieces. For the others, an announced
    // length above the limit is refused before the body is read; on_body catches the unannounced
    // ones.
    if (request.on_piece)
        curl_easy_setopt(h, CURLOPT_BUFFERSIZE, 8192L);
    else
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(transfer.limit));

    // The progress callback ends idle waits and abandoned calls.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // Never below 1, because libcurl takes 0 as "use the default": 0.0004 s would otherwise round
    // to 0.
    const auto milliseconds = [](double seconds) {
        return std::max(1L, long(std::llround(seconds * 1000.0)));
    };
    if (request.timeout)
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(*request.timeout));
    // Time-out 120 with deadline 1800 gives 120000 ms to connect and 1800000 ms for the whole
    // call; time-out 15 alone gives 15000 ms for both.
    const std::optional<double> deadline = request.deadline ? request.deadline : request.timeout;
    if (deadline)
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, milliseconds(*deadline));

    Slist headers(nullptr, curl_slist_free_all);
    auto add_header = [&](const QString& name, const QString& value) {
        const QByteArray line = (name + QStringLiteral(": ") + value).toUtf8();
        headers.reset(curl_slist_append(headers.release(), line.constData()));
    };
    for (const auto& [name, value] : request.headers)
        add_header(name, value);
    // No "Expect: 100-continue" pause before bodies.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));

    // libcurl keeps only a pointer to these bytes, so they must live until curl_easy_perform
    // returns.
    QByteArray body;
    Mime mime(nullptr, curl_mime_free);
    std::vector<QByteArray> keep; // texts curl reads while sending
    switch (request.body_kind) {
    case HttpRequest::Body::None:
        break;
    case HttpRequest::Body::Json:
        body = request.body;
        add_header(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
        break;
    case HttpRequest::Body::Form:
        body = form_encode(request.fields);
        add_header(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
        break;
    case HttpRequest::Body::Multipart: {
        // No Content-Type is added here: libcurl writes it itself, with the boundary it chose.
        mime.reset(curl_mime_init(h));
        for (const auto& [name, value] : request.fields) {
            if (!value)
                continue;
            curl_mimepart* part = curl_mime_addpart(mime.get());
            // The curl_mime calls copy what they are given, so these texts may go out of scope
            // before sending.
            const QByteArray n = name.toUtf8(), v = value->toUtf8();
            curl_mime_name(part, n.constData());
            curl_mime_data(part, v.constData(), std::size_t(v.size()));
        }
        for (const auto& file : request.files) {
            curl_mimepart* part = curl_mime_addpart(mime.get());
            const QByteArray n = file.name.toUtf8(), f = file.file_name.toUtf8(),
                             t = file.content_type.toUtf8();
            curl_mime_name(part, n.constData());
            curl_mime_filename(part, f.constData());
            curl_mime_type(part, t.constData());
            curl_mime_data(part, file.content.constData(), std::size_t(file.content.size()));
        }
        curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
        break;
    }
    }
    if (request.body_kind == HttpRequest::Body::Json || request.body_kind == HttpRequest::Body::Form) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    }
    const QByteArray method = request.method.toUtf8();
    // Without an explicit size of 0, libcurl would try to read a body from its read callback.
    if (method == "POST" && request.body_kind == HttpRequest::Body::None) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, 0L);
    }
    // Setting POST fields makes the request a POST; this replaces the verb, so that a GET can
    // carry a JSON body, as request_data sends it.
    if (method != "POST" || request.body_kind == HttpRequest::Body::None)
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    std::array<char, CURL_ERROR_SIZE> error{};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error.data());
    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_GOT_NOTHING || code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR) {
        long new_connections = 0;
        curl_off_t received = 0;
        curl_easy_getinfo(h, CURLINFO_NUM_CONNECTS, &new_connections);
        curl_easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &received);
        // No new connection means a pooled one was used. The retry passes fresh_connection as
        // true, so it cannot end here again and is tried only once.
        if (!fresh_connection && new_connections == 0 && received == 0)
            throw StaleConnection{};
    }
    // The flags come first because libcurl reports a stop by a callback only with a general abort
    // or write error.
    if (transfer.abandoned)
        throw TransportError("the call was abandoned", TransportError::Kind::Abandoned);
    if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED)
        throw TransportError(
            QStringLiteral("the answer is larger than %1 MB").arg(megabytes(transfer.limit)).toStdString(),
            TransportError::Kind::TooLarge);
    // on_progress sets this flag only when a time-out was given, so reading it here is valid.
    if (transfer.timed_out)
        throw TransportError(
            QStringLiteral("Read timed out. (read timeout=%1)").arg(*request.timeout).toStdString(),
            TransportError::Kind::TimedOut);
    if (code == CURLE_OPERATION_TIMEDOUT && deadline)
        throw TransportError(QStringLiteral("No complete answer within %1 s").arg(*deadline).toStdString(),
                             TransportError::Kind::TimedOut);
    if (code != CURLE_OK) {
        const std::string detail =
            error[0] ? std::string(error.data()) : std::string(curl_easy_strerror(code));
        throw TransportError(detail);
    }
    // An HTTP error such as 404 is a normal return here; callers must check the status.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &transfer.response.status);
    return std::move(transfer.response);
}

HttpResponse perform(const HttpRequest& request, CURLSH* share)
{
    try {
        return perform_once(request, share, false);
    } catch (const StaleConnection&) {
        // The whole request is sent again, body included. A streamed one has delivered no piece
        // yet, since nothing was received.
        return perform_once(request, share, true);
    }
}

} // namespace

QString HttpResponse::header(const std::string& lower_name) const
{
    // A missing header gives a null string, one without a value an empty string.
    const auto it = headers.find(lower_name);
    return it == headers.end() ? QString() : QString::fromUtf8(it->second.c_str());
}

// One mutex per kind of shared data, so a DNS lookup does not wait for the cookies. The requested
// access is ignored: readers lock each other out too.
struct HttpSession::Shared {
    CURLSH* share = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user)
    {
        static_cast<Shared*>(user)->locks[std::size_t(data)].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* user)
    {
        static_cast<Shared*>(user)->locks[std::size_t(data)].unlock();
    }
};

HttpSession::HttpSession() : shared_(std::make_unique<Shared>())
{
    global_init();
    shared_->share = curl_share_init();
    curl_share_setopt(shared_->share, CURLSHOPT_LOCKFUNC, &Shared::lock);
    curl_share_setopt(shared_->share, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
    // libcurl keeps this address for the lock callbacks; Shared sits on the heap and stays put for
    // the session's life.
    curl_share_setopt(shared_->share, CURLSHOPT_USERDATA, shared_.get());
    curl_share_setopt(shared_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_share_setopt(shared_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(shared_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(shared_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
}

HttpSession::~HttpSession()
{
    // libcurl refuses to free a share still in use, so no send may be running when the session
    // goes.
    curl_share_cleanup(shared_->share);
}

HttpResponse HttpSession::send(const HttpRequest& request)
{
    return perform(request, shared_->share);
}

HttpResponse HttpSession::send_plain(const HttpRequest& request)
{
    return perform(request, nullptr);
}

void HttpSession::set_answer_limit(long long bytes)
{
    answer_limit_bytes.store(bytes);
}

long long HttpSession::answer_limit()
{
    return answer_limit_bytes.load();
}

void HttpSession::set_calls_abandoned(bool abandoned)
{
    calls_abandoned.store(abandoned);
}

QString megabytes(long long bytes)
{
    // Four significant digits: 20000000 bytes become "19.07".
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'g', 4);
}

QByteArray form_encode(const std::vector<std::pair<QString, std::optional<QString>>>& fields)
{
    // Works on UTF-8 bytes, so "a b&ü" becomes "a+b%26%C3%BC"; a line feed is padded to "%0A".
    auto encode = [](const QString& text) {
        QByteArray out;
        for (const char c : text.toUtf8()) {
            const auto u = static_cast<unsigned char>(c);
            if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~')
                out.append(c);
            else if (c == ' ')
                out.append('+');
            else
                out.append('%').append(QByteArray::number(u, 16).toUpper().rightJustified(2, '0'));
        }
        return out;
    };
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!value)
            continue;
        // Tests the text built so far, not the position, so a skipped null field leaves no stray
        // "&". An empty value still gives "name=".
        if (!body.isEmpty())
            body.append('&');
        body.append(encode(name)).append('=').append(encode(*value));
    }
    return body;
}

} // namespace orv
