/*
 * Shows a QR code for a log-in and polls the service until the log-in succeeds or the code
 * expires. The constructor lays out the labels and calls fetch_qr; its reply draws the code, keeps
 * the state and starts the timer, whose ticks run check_login_status. Each status reply then
 * either stops the timer or leaves it to ask again. The active timer thus marks a log-in still
 * open, and poll_ keeps requests from overlapping. Replies arrive through the event loop, so no
 * method here blocks on the network.
 */
#include "tool/headless_old/login_trials/wechat_login_window.h"

#include "app_config/console.h"
#include "data/window_object/messages.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <qrencode.h>

#include <memory>

namespace orv::headless
{

namespace
{

constexpr int POLL_MS = 2000;
// This is longer than the poll interval, so a slow reply can span two ticks; check_login_status
// skips those.
constexpr int REQUEST_TIMEOUT_MS = 5000;
constexpr int MODULE_PIXELS = 10;
constexpr int QUIET_MODULES = 4;

QString tr_text(const char* key)
{
    return Messages::get_text(QStringLiteral("WeChatLoginWindow"), QString::fromUtf8(key));
}

// Sizes are designed for a screen 1920 wide: at 3840 the factor is 2 and a width of 300 becomes
// 600. Without a screen it is 1.
double screen_factor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() / 1920.0 : 1.0;
}

// The JSON object of a finished reply, whatever its HTTP status; throws with
// the reason when there is none.
QJsonObject reply_object(QNetworkReply* reply)
{
    // Qt also reports HTTP statuses such as 404 as errors. Only an error without any status, such
    // as a refused connection, ends here; otherwise the body is still read.
    if (reply->error() != QNetworkReply::NoError &&
        !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw std::runtime_error(reply->errorString().toStdString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &error);
    if (!doc.isObject())
        throw std::runtime_error("the answer is not a JSON object");
    return doc.object();
}

QString required_text(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    // A missing key gives an undefined value, which is not a string either, so both cases throw.
    if (!value.isString())
        throw std::runtime_error(std::string("the answer has no ") + name);
    return value.toString();
}

// The code with 10 pixels a module and a quiet zone of 4 modules, black on white.
QImage qr_image(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest size that fits. It returns null when it cannot
    // encode the text, and the caller then gets a null image.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return {};
    // A code of 21 modules gives (21 + 8) * 10 = 290 pixels a side.
    const int side = (code->width + 2 * QUIET_MODULES) * MODULE_PIXELS;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Only the lowest bit of a module's byte holds its colour; the others describe its role.
    // Module 0 starts at pixel 40, after the quiet zone.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + QUIET_MODULES) * MODULE_PIXELS, (y + QUIET_MODULES) * MODULE_PIXELS,
                                 MODULE_PIXELS, MODULE_PIXELS, Qt::black);
    return image;
}

} // namespace

WeChatLoginWindow::WeChatLoginWindow(QUrl service, std::chrono::milliseconds expiry, QWidget* parent)
    : QWidget(parent), service_(std::move(service)), expiry_(expiry), label_(new QLabel(this)),
      qr_label_(new QLabel(this)), status_label_(new QLabel(this)), timer_(new QTimer(this)),
      network_(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("WeChatLoginWindow"));
    label_->setObjectName(QStringLiteral("label"));
    qr_label_->setObjectName(QStringLiteral("qr_label"));
    status_label_->setObjectName(QStringLiteral("status_label"));
    for (QLabel* text : {label_, status_label_}) {
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignCenter);
    }
    const double scale = screen_factor();
    resize(static_cast<int>(300 * scale), static_cast<int>(380 * scale));
    qr_label_->setFixedSize(static_cast<int>(260 * scale), static_cast<int>(260 * scale));
    qr_label_->setStyleSheet(QStringLiteral("background: white; border: 1px solid #ccc;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(qr_label_, 0, Qt::AlignHCenter);
    layout->addWidget(status_label_);
    timer_->setInterval(POLL_MS);
    connect(timer_, &QTimer::timeout, this, &WeChatLoginWindow::check_login_status);
    retranslate();
    fetch_qr();
}

bool WeChatLoginWindow::polling() const
{
    return timer_->isActive();
}

void WeChatLoginWindow::retranslate()
{
    setWindowTitle(tr_text("title"));
    label_->setText(tr_text(label_key_));
    status_label_->setText(tr_text(status_key_));
}

void WeChatLoginWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QNetworkReply* WeChatLoginWindow::get(const QString& path)
{
    QUrl url = service_;
    // A trailing slash of the base is dropped so that the joined path has no double one: "/dev/"
    // and "/ext" give "/dev/ext". The path is taken as already percent-encoded, so an encoded
    // state is not encoded twice.
    url.setPath(url.path().chopped(url.path().endsWith(QLatin1Char('/')) ? 1 : 0) + path, QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(REQUEST_TIMEOUT_MS);
    // A redirect is not followed; its reply goes through the same JSON check as the others.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return network_->get(request);
}

void WeChatLoginWindow::fetch_qr()
{
    QNetworkReply* reply = get(QStringLiteral("/ext/wechat/api/open/login-url"));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { on_qr_reply(reply); });
}

void WeChatLoginWindow::on_qr_reply(QNetworkReply* reply)
{
    // A reply must not be deleted directly inside its own finished signal, so deletion waits for
    // the event loop.
    reply->deleteLater();
    try {
        const QJsonObject answer = reply_object(reply);
        const QString qr_url = required_text(answer, "qr_url");
        const QString state = required_text(answer, "state");
        // The state is kept only once its code is on screen; if drawing fails, a first fetch
        // leaves no state and no timer.
        if (!show_qr(qr_url))
            throw std::runtime_error("the code cannot be drawn");
        login_state_ = state;
        label_key_ = "scan_prompt";
        retranslate();
        // The clock starts before the timer because each tick compares its elapsed time with the
        // expiry.
        shown_.start();
        timer_->start();
    } catch (const std::exception& error) {
        label_key_ = "load_failed";
        retranslate();
        print_line(QStringLiteral("错误：") + QString::fromUtf8(error.what()));
    }
}

bool WeChatLoginWindow::show_qr(const QString& url)
{
    const QImage image = qr_image(url);
    if (image.isNull())
        return false;
    qr_label_->setPixmap(QPixmap::fromImage(image));
    // The label has a fixed size, so the image is scaled to it whatever its number of modules.
    qr_label_->setScaledContents(true);
    return true;
}

void WeChatLoginWindow::check_login_status()
{
    // Nothing is asked before a state is known, or while the previous request is still under way.
    if (!login_state_ || login_state_->isEmpty() || poll_)
        return;
    // Expiry is noticed only on a tick without a pending request, so it can come somewhat later
    // than expiry_.
    if (std::chrono::milliseconds(shown_.elapsed()) >= expiry_)
        return expire();
    // The state is the service's text: encoded, it stays one path segment.
    poll_ = get(QStringLiteral("/ext/wechat/api/open/login-status/") +
                QString::fromLatin1(QUrl::toPercentEncoding(*login_state_)));
    QNetworkReply* reply = poll_;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { on_status_reply(reply); });
}

void WeChatLoginWindow::on_status_reply(QNetworkReply* reply)
{
    reply->deleteLater();
    // This is cleared before any return or exception below; otherwise a finished reply could still
    // hold back the next tick.
    poll_ = nullptr;
    // With the timer stopped, the log-in is already settled or no code has been shown, so the
    // answer changes nothing.
    if (!timer_->isActive())
        return;
    try {
        const QString status = required_text(reply_object(reply), "status");
        if (status == QStringLiteral("success")) {
            timer_->stop();
            status_key_ = "login_success";
            retranslate();
            // open returns at once, so the box lives on the heap and deletes itself when closed;
            // dismissing it closes the window too.
            auto* box = new QMessageBox(QMessageBox::Information, tr_text("notice"), tr_text("login_success"),
                                        QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("login_success_box"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            connect(box, &QMessageBox::finished, this, &QWidget::close);
            box->open();
        } else if (status == QStringLiteral("expired")) {
            expire();
        }
    } catch (const std::exception& error) {
        // One failed poll leaves the timer running, so the next tick tries again until the code
        // expires.
        print_line(QStringLiteral("轮询失败：") + QString::fromUtf8(error.what()));
    }
}

void WeChatLoginWindow::expire()
{
    // Both the service's answer and the window's own clock lead here; login_state_ stays set.
    timer_->stop();
    status_key_ = "expired";
    retranslate();
}

} // namespace orv::headless
