// One WeChat log-in at a time: a fresh token, the service's log-in page for it
// in the browser, and a status poll every few seconds until the service
// confirms the log-in, refuses the token, an error occurs or the deadline
// passes. Requests run on the thread pool, one at a time; answers come back
// queued. The poll belongs to its window (its QObject parent) and stops when
// the window stops it or is destroyed. Only a confirmed log-in whose profile
// was stored as a whole counts as logged in.
#pragma once

#include "ui/onboarding/wechat_account.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace orv
{

struct WechatPollSettings {
    int interval_ms = 3000;
    int deadline_ms = 180000;
    double request_timeout_s = 10;

    // "app/login": wechat_poll_interval_ms and wechat_deadline_seconds, these values without them.
    static WechatPollSettings from_config();
};

class WechatLoginPoll : public QObject
{
    Q_OBJECT

  public:
    enum class Report { StandardOutput, ProgramLog };
    enum class Outcome { Invalid, Expired, Failed };

    struct Options {
        Report report = Report::StandardOutput;
        bool write_first_usage = false;
        WechatPollSettings timing = WechatPollSettings::from_config();
    };

    explicit WechatLoginPoll(Options options, QObject* parent = nullptr);

    // Stops a poll under way, then opens the log-in page of a new token and polls for it.
    // False when the page could not be opened (nothing polls then).
    bool start();
    // Ends the poll; an answer still on its way is dropped.
    void stop();
    bool running() const { return running_; }

    // base + "ext/wechat/api/open/login?token=" + token, and the status address likewise.
    static QString login_page_url(const QString& base, const QString& token);
    static QString status_url(const QString& base, const QString& token);

  signals:
    // The account is stored and saved, the configuration and the service client reloaded.
    void logged_in();
    void ended(WechatLoginPoll::Outcome outcome);

  private:
    void check_wechat_login();
    void on_status(const QByteArray& body, const QString& error);
    void on_confirmed(const WechatAccount& account, const QString& avatar);
    void fail(Outcome outcome, const QString& report);
    void report_info(const QString& line) const;
    void report_error(const QString& line) const;

    Options options_;
    QTimer timer_;
    QElapsedTimer since_start_;
    QString token_;
    QString base_url_;
    int generation_ = 0; // answers of an earlier poll carry an older number
    bool running_ = false;
    bool request_pending_ = false;
};

} // namespace orv
