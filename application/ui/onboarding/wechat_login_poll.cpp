/*
 * Runs one browser log-in from token to stored account. start() opens the page and starts the
 * timer, and a tick sends a status request to the pool unless one is still out. The answer goes to
 * on_status(), which waits on, fails, or fetches the avatar and hands over to on_confirmed(). The
 * generation number ties an answer to the poll that asked: stop() raises it, so late answers find
 * a different number and are discarded. Success and failure both call stop() before they emit
 * their signal, so a listener may call start() at once.
 */
#include "ui/onboarding/wechat_login_poll.h"

#include "app_config/config_init.h"
#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/console.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/client_state.h"
#include "controller/service/http_session.h"
#include "controller/service/llm_ops.h"
#include "ui/onboarding/pool_call.h"
#include "ui/onboarding/web_links.h"

#include <QUuid>

#include <exception>
#include <optional>
#include <utility>

namespace orv
{

namespace
{

// A value that is missing, not an integer, zero or negative gives the fallback, so a bad setting
// cannot produce a timer without a pause.
int config_int(const char* key, int fallback)
{
    const Json value = getConfig(key, keys::LOGIN_METHODS.category, fallback);
    return value.is_number_integer() && value.get<int>() > 0 ? value.get<int>() : fallback;
}

struct StatusAnswer {
    QByteArray body;
    QString error; // empty when an answer came
};

} // namespace

WechatPollSettings WechatPollSettings::from_config()
{
    WechatPollSettings settings;
    settings.interval_ms = config_int("wechat_poll_interval_ms", settings.interval_ms);
    // Seconds in the configuration, milliseconds here: the default 180000 is offered as 180 and
    // comes back as 180000, while a configured 60 gives 60000.
    settings.deadline_ms = config_int("wechat_deadline_seconds", settings.deadline_ms / 1000) * 1000;
    return settings;
}

WechatLoginPoll::WechatLoginPoll(Options options, QObject* parent) : QObject(parent), options_(options)
{
    timer_.setInterval(options_.timing.interval_ms);
    connect(&timer_, &QTimer::timeout, this, &WechatLoginPoll::check_wechat_login);
}

// The parts are joined as they are, so base must end with a slash. The token needs no escaping,
// being a UUID of hex digits and hyphens.
QString WechatLoginPoll::login_page_url(const QString& base, const QString& token)
{
    return base + QStringLiteral("ext/wechat/api/open/login?token=") + token;
}

QString WechatLoginPoll::status_url(const QString& base, const QString& token)
{
    return base + QStringLiteral("ext/wechat/api/open/check-login?token=") + token;
}

bool WechatLoginPoll::start()
{
    stop();
    token_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    base_url_ = llm_ops::client()->base_url;
    if (!open_web_link(QUrl(login_page_url(base_url_, token_)))) {
        report_error(QStringLiteral("Wechat Login Failed! The log-in page cannot be opened."));
        return false;
    }
    running_ = true;
    since_start_.start();
    timer_.start();
    return true;
}

void WechatLoginPoll::stop()
{
    timer_.stop();
    ++generation_;
    running_ = false;
    // Lets a new poll send although an old request may still run; the old answer returns at the
    // generation check and leaves this flag alone.
    request_pending_ = false;
}

void WechatLoginPoll::check_wechat_login()
{
    // Tested before the pending flag, so a request that hangs cannot put off the deadline. With
    // the defaults, the first tick at or after 180 s ends the poll.
    if (since_start_.elapsed() >= options_.timing.deadline_ms) {
        fail(Outcome::Expired, QStringLiteral("Wechat Login Expired!"));
        return;
    }
    // By default a request may take 10 s while ticks come every 3 s; the ticks in between are
    // skipped.
    if (request_pending_)
        return;
    request_pending_ = true;
    const int generation = generation_;
    HttpRequest request;
    request.url = status_url(base_url_, token_);
    request.timeout = options_.timing.request_timeout_s;
    run_on_pool(
        this,
        [request]() {
            try {
                const HttpResponse response = HttpSession::send_plain(request);
                return StatusAnswer{response.body, {}};
            } catch (const std::exception& e) {
                // The failure travels back as text instead of leaving the worker as an exception.
                // Should that text be empty, the empty body still fails in parse_wechat_status().
                return StatusAnswer{{}, QString::fromUtf8(e.what())};
            }
        },
        [this, generation](StatusAnswer answer) {
            if (generation != generation_)
                return;
            request_pending_ = false;
            on_status(answer.body, answer.error);
        });
}

void WechatLoginPoll::on_status(const QByteArray& body, const QString& error)
{
    // Transport messages name the address, and the address carries the token.
    const auto without_token = [this](QString text) { return text.replace(token_, QStringLiteral("…")); };
    if (!error.isEmpty()) {
        fail(Outcome::Failed, QStringLiteral("网络错误 ") + without_token(error));
        return;
    }
    WechatStatus status;
    try {
        status = parse_wechat_status(body);
    } catch (const std::exception& e) {
        fail(Outcome::Failed, QStringLiteral("网络错误 ") + without_token(QString::fromUtf8(e.what())));
        return;
    }
    if (status.state == WechatStatus::State::Waiting)
        return;
    if (status.state == WechatStatus::State::Invalid) {
        fail(Outcome::Invalid, QStringLiteral("Wechat Login Failed!"));
        return;
    }
    report_info(QStringLiteral("Wechat Login Success!"));
    // No more ticks, hence no deadline during the download. The generation stays the same, so
    // stop() can still cancel the log-in before anything is stored.
    timer_.stop();
    const int generation = generation_;
    const WechatAccount account = status.account;
    // The picture is a courtesy: without it the account keeps the default avatar.
    run_on_pool(
        this,
        [url = account.avatar_url]() -> std::optional<QString> {
            if (url.isEmpty() || !is_web_link(QUrl(url)))
                return std::nullopt;
            try {
                return llm_ops::download_avatar(url, SYS_RESOURCES_USR_AVATAR_PATH, QStringLiteral("user_z"));
            } catch (const std::exception& e) {
                setupLogger().error(QStringLiteral("WeChat avatar download failed: ") +
                                    QString::fromUtf8(e.what()));
                return std::nullopt;
            }
        },
        [this, generation, account](std::optional<QString> avatar) {
            if (generation != generation_)
                return;
            on_confirmed(account, wechat_avatar_or_default(avatar));
        });
}

void WechatLoginPoll::on_confirmed(const WechatAccount& account, const QString& avatar)
{
    try {
        // Storing comes first, so that init() and load() work from the new account. An exception
        // from any of the three ends in Failed.
        store_wechat_account(account, avatar, options_.write_first_usage);
        init();
        llm_ops::load();
    } catch (const std::exception& e) {
        fail(Outcome::Failed, QStringLiteral("网络错误 ") + QString::fromUtf8(e.what()));
        return;
    }
    stop();
    emit logged_in();
}

void WechatLoginPoll::fail(Outcome outcome, const QString& report)
{
    report_error(report);
    stop();
    emit ended(outcome);
}

void WechatLoginPoll::report_info(const QString& line) const
{
    if (options_.report == Report::ProgramLog)
        setupLogger().info(line);
    else
        print_line(line);
}

void WechatLoginPoll::report_error(const QString& line) const
{
    if (options_.report == Report::ProgramLog)
        setupLogger().error(line);
    else
        print_line(line);
}

} // namespace orv
