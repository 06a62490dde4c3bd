// A trial window of the QR-code log-in against a development service: it asks
// for the address to encode and a state, draws the code, then asks by that
// state every two seconds whether the log-in succeeded or the code expired,
// until either, or until its own expiry. Every request is asynchronous and
// bounded, so the window never waits on the service.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <optional>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace orv::headless
{

class WeChatLoginWindow : public QWidget
{
    Q_OBJECT

  public:
    // service: the development service's base address; expiry: how long the
    // code is polled before it counts as expired.
    explicit WeChatLoginWindow(QUrl service = QUrl(QStringLiteral("http://localhost:8000")),
                               std::chrono::milliseconds expiry = std::chrono::minutes(5),
                               QWidget* parent = nullptr);

    void fetch_qr();
    // Draws the code of url into the code label; false when it cannot be drawn.
    bool show_qr(const QString& url);
    void check_login_status();

    const std::optional<QString>& login_state() const { return login_state_; }
    bool polling() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    QNetworkReply* get(const QString& path);
    void on_qr_reply(QNetworkReply* reply);
    void on_status_reply(QNetworkReply* reply);
    void expire();

    QUrl service_;
    std::chrono::milliseconds expiry_;
    QLabel* label_;
    QLabel* qr_label_;
    QLabel* status_label_;
    QTimer* timer_;
    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> poll_; // the status request under way
    QElapsedTimer shown_;          // since the code was shown
    std::optional<QString> login_state_;
    // The key each label shows, so a language change repaints it.
    const char* label_key_ = "loading";
    const char* status_key_ = "scan_hint";
};

} // namespace orv::headless
