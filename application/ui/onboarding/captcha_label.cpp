/*
 * Fetches a captcha picture on the thread pool and shows it, or a short text when none can be had.
 * Each refresh takes a new number, and an answer is shown only if its number is still the latest.
 * Every answer shown ends in the refreshed signal.
 */
#include "ui/onboarding/captcha_label.h"

#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "data/window_object/messages.h"
#include "ui/onboarding/pool_call.h"

#include <QPixmap>

#include <exception>
#include <optional>

namespace orv
{

CaptchaLabel::CaptchaLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("captcha_label"));
    setFixedSize(120, 40);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QLabel#captcha_label { border: 2px solid #d0dce7; border-radius: 4px; "
                                 "background-color: #ffffff; }"));
}

void CaptchaLabel::refresh()
{
    // Captured by the answer handler below; quick repeated presses thus leave just the last
    // request's picture, whatever order the answers come in.
    const int request = ++latest_request_;
    run_on_pool(
        this,
        []() -> std::optional<QByteArray> {
            try {
                return llm_ops::request_captcha();
            } catch (const std::exception& e) {
                setupLogger().error(QStringLiteral("Get captcha failed:") + QString::fromUtf8(e.what()));
                // A failure travels back as an empty optional, so it takes the same path as an
                // answer and the label is updated there.
                return std::nullopt;
            }
        },
        [this, request](std::optional<QByteArray> bytes) {
            if (request != latest_request_)
                return;
            show_picture(bytes.value_or(QByteArray()));
        });
}

void CaptchaLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    refresh();
}

void CaptchaLabel::show_picture(const QByteArray& bytes)
{
    QPixmap picture;
    // Empty bytes and bytes that Qt cannot decode as a picture both end in the text below.
    if (!bytes.isEmpty() && picture.loadFromData(bytes)) {
        setPixmap(picture.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        emit refreshed(true);
        return;
    }
    setText(Messages::get_text(QStringLiteral("WelcomeWindow"), QStringLiteral("auth.captcha_unavailable")));
    emit refreshed(false);
}

} // namespace orv
