/*
 * Tells URLs from local paths, takes file names from them and downloads pictures with libcurl.
 * is_url() and get_filename_from_url() share splitUrl(), so they agree on where the path lies.
 * fetch_image() blocks its thread, for at most 30 seconds, and gathers the body in memory.
 */
#include "tool/html2word/image_fetch.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

namespace orv
{

namespace
{

struct UrlParts {
    QString scheme, netloc, path;
};

// The generic URL syntax: scheme ":" ["//" authority] path ["?" query] ["#" fragment].
UrlParts splitUrl(const QString& url)
{
    static const QRegularExpression syntax(
        QStringLiteral("^(?:([A-Za-z][A-Za-z0-9+.-]*):)?(?://([^/?#]*))?([^?#]*)"));
    const auto m = syntax.match(url);
    return {m.captured(1), m.captured(2), m.captured(3)};
}

size_t collectBody(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    // Returning fewer bytes than were offered would make libcurl abort the transfer.
    return size * count;
}

} // namespace

bool is_url(const QString& url)
{
    const UrlParts parts = splitUrl(url);
    return !parts.scheme.isEmpty() && !parts.netloc.isEmpty() && !parts.path.isEmpty();
}

QString get_filename_from_url(const QString& url)
{
    const QString path = splitUrl(url).path;
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // Without a slash, cut is -1 and the whole path is returned; a path ending in a slash gives an
    // empty name.
    return path.mid(cut + 1);
}

std::optional<QByteArray> fetch_image(const QString& url)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl)
        throw std::runtime_error("Cannot start an HTTP request");
    QByteArray body;
    const QByteArray address = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    // Keeps libcurl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this, the error page of a 404 answer would be returned as the picture.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code == CURLE_URL_MALFORMAT)
        throw std::invalid_argument("Malformed picture URL: " + url.toStdString());
    if (code != CURLE_OK)
        return std::nullopt;
    return body;
}

} // namespace orv
