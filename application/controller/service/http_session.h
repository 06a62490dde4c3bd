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

// A request that could not be sent or got no (complete) answer in time.
class TransportError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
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
        fields;                    // Form, Multipart; null fields are left out
    std::vector<FilePart> files;   // Multipart
    std::optional<double> timeout; // seconds; none waits without limit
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

  private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

// "application/x-www-form-urlencoded" text of the fields, as web forms encode them.
QByteArray form_encode(const std::vector<std::pair<QString, std::optional<QString>>>& fields);

} // namespace orv
