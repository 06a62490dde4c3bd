// The shared HTTP session of the service client over libcurl: one connection
// pool, one cookie store and one DNS cache for every call that uses it, from
// any thread at once (each request gets its own easy handle; the shared parts
// are locked by libcurl through our callbacks). Owned by the client state;
// a reload of the client makes a new session.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orv
{

// A request that could not be sent or got no usable answer: no connection, no
// (complete) answer in time, an answer above the size limit, or a call
// abandoned (set_calls_abandoned).
class TransportError : public std::runtime_error
{
  public:
    enum class Kind { Failed, TimedOut, TooLarge, Abandoned };

    explicit TransportError(const std::string& what, Kind kind = Kind::Failed)
        : std::runtime_error(what), kind_(kind)
    {
    }
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

struct HttpRequest {
    struct FilePart {
        QString name;
        QString file_name;
        QString content_type;
        QByteArray content;
    };
    enum class Body { None, Json, Form, Multipart };

    QString method = QStringLiteral("GET");
    QString url;
    std::vector<std::pair<QString, QString>> headers;
    Body body_kind = Body::None;
    QByteArray body; // Json
    std::vector<std::pair<QString, std::optional<QString>>>
        fields;                  // Form, Multipart; null fields are left out
    std::vector<FilePart> files; // Multipart
    // Seconds. The time-out bounds the connection and each wait for data; the
    // deadline bounds the whole call and is the time-out when not given, so a
    // service that sends a byte now and then cannot hold a call open for ever.
    // Without either the request waits without limit.
    std::optional<double> timeout;
    std::optional<double> deadline;
    // Streamed answers: called with each piece of a 200 answer as it arrives
    // (the body then stays empty). Returning false aborts the transfer.
    std::function<bool(const char* data, std::size_t size)> on_piece;
};

struct HttpResponse {
    long status = 0;
    std::multimap<std::string, std::string> headers; // names in lower case
    QByteArray body;

    QString header(const std::string& lower_name) const;
};

class HttpSession final
{
  public:
    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Throws TransportError when nothing usable came back.
    HttpResponse send(const HttpRequest& request);

    // One request outside any session (the status probe, the avatar download).
    static HttpResponse send_plain(const HttpRequest& request);

    // Answers held in memory (every answer but a streamed one) larger than this
    // are refused with TransportError::Kind::TooLarge. Process-wide.
    static constexpr long long DEFAULT_ANSWER_LIMIT = 16LL * 1024 * 1024;
    static void set_answer_limit(long long bytes);
    static long long answer_limit();

    // True ends every request under way in the process (sessions and plain
    // requests) and every later one with TransportError::Kind::Abandoned, so
    // that no worker keeps a finished program waiting for an answer; false lets
    // requests run again.
    static void set_calls_abandoned(bool abandoned);

  private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

// A size in megabytes as messages show it ("16", "0.5").
QString megabytes(long long bytes);

// "application/x-www-form-urlencoded" text of the fields, as web forms encode them.
QByteArray form_encode(const std::vector<std::pair<QString, std::optional<QString>>>& fields);

} // namespace orv
