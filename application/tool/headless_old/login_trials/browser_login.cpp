/*
 * Logs in through the browser and receives the token on a loopback HTTP server. start_login starts
 * the server, sets a fresh state, opens the log-in page and sleeps on a condition variable;
 * on_callback checks the returned state, stores the token and wakes it. State and token pass
 * between the two threads under mutex_. The server keeps running after a log-in, until it is
 * stopped or the object is destroyed.
 */
#include "tool/headless_old/login_trials/browser_login.h"
#include "platform/service/serve_in_thread.h"

#include "app_config/console.h"

#include <QDesktopServices>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

#include <httplib.h>
#include <openssl/crypto.h>

namespace orv::headless
{

namespace
{

std::string random_state()
{
    // The 32 bytes are filled as eight 32-bit numbers and become 64 hex digits, which need no
    // escaping in a URL.
    QByteArray raw(32, '\0');
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(raw.data()),
                                         reinterpret_cast<quint32*>(raw.data() + raw.size()));
    return raw.toHex().toStdString();
}

bool same_text(const std::string& a, const std::string& b)
{
    // The sizes are compared first because CRYPTO_memcmp reads the same length from both; its time
    // does not depend on where the texts differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void text_answer(httplib::Response& res, int status, const char* text)
{
    res.status = status;
    res.set_content(text, "text/plain; charset=utf-8");
}

} // namespace

BrowserLoginTrial::BrowserLoginTrial(QString base_url)
    : base_url_(std::move(base_url)), server_(std::make_unique<httplib::Server>())
{
    server_->Get("/callback",
                 [this](const httplib::Request& req, httplib::Response& res) { on_callback(req, res); });
}

BrowserLoginTrial::~BrowserLoginTrial()
{
    stop_http_server();
}

int BrowserLoginTrial::start_http_server()
{
    // A joinable thread means the server is already up, so repeated calls return the same port.
    if (thread_.joinable())
        return port_;
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("the log-in callback cannot listen on loopback");
    thread_ = orv::serve_in_thread(*server_);
    return port_;
}

void BrowserLoginTrial::stop_http_server()
{
    if (!thread_.joinable())
        return;
    // The serving thread returns only once the server is told to stop, so joining first would
    // hang.
    server_->stop();
    thread_.join();
}

QString BrowserLoginTrial::login_url() const
{
    // The state is copied under the lock and the address built outside it. The port is 0 until
    // start_http_server has run.
    std::string state;
    {
        const std::lock_guard lock(mutex_);
        state = state_;
    }
    const QString redirect =
        QStringLiteral("http://127.0.0.1:%1/callback?state=%2").arg(port_).arg(QString::fromStdString(state));
    QString base = base_url_;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // The whole callback address is one parameter value; encoding turns its own ? and = into %3F
    // and %3D, so the state stays part of it.
    return base + QStringLiteral("login?redirect=") + QString::fromLatin1(QUrl::toPercentEncoding(redirect));
}

std::string BrowserLoginTrial::token() const
{
    const std::lock_guard lock(mutex_);
    return token_;
}

bool BrowserLoginTrial::start_login(std::chrono::milliseconds limit)
{
    start_http_server();
    {
        // A token of an earlier log-in does not count for this one.
        const std::lock_guard lock(mutex_);
        state_ = random_state();
        token_.clear();
    }
    QDesktopServices::openUrl(QUrl(login_url()));
    std::unique_lock lock(mutex_);
    // The predicate is tested before sleeping, so a token that arrives before this wait is not
    // missed, and a spurious wake-up does not count as one.
    const bool arrived = arrived_.wait_for(lock, limit, [this] { return !token_.empty(); });
    // With the state empty, a callback that comes after the time limit is refused.
    state_.clear();
    lock.unlock();
    print_line(arrived ? QStringLiteral("登录成功，Token: ***") : QStringLiteral("登录超时"));
    return arrived;
}

void BrowserLoginTrial::on_callback(const httplib::Request& req, httplib::Response& res)
{
    const std::string token = req.has_param("access_token") ? req.get_param_value("access_token") : "";
    const std::string state = req.has_param("state") ? req.get_param_value("state") : "";
    if (token.empty())
        return text_answer(res, 400, "Missing token.");
    {
        const std::lock_guard lock(mutex_);
        // The state is spent by its one token: a replay or a forged request finds none.
        if (state_.empty() || !same_text(state, state_) || !token_.empty())
            return text_answer(res, 400, "Invalid state.");
        token_ = token;
    }
    arrived_.notify_all();
    text_answer(res, 200, "Login successful, you can close this tab.");
}

} // namespace orv::headless
