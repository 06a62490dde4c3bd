/*
 * Draws the WeChat button with a hint line under it and ties both to a poll the panel owns. A
 * click starts the poll, and the poll's two signals decide what the hint says and whether
 * logged_in is passed on. The hint is kept as a message key beside its text, so a language change
 * can redraw it. Hiding the panel stops the poll, so a window need not do that itself.
 */
#include "ui/onboarding/wechat_login_panel.h"

#include "app_config/environment.h"
#include "data/window_object/messages.h"

#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv
{

namespace
{

QString welcome_text(const QString& key)
{
    return Messages::get_text(QStringLiteral("WelcomeWindow"), key);
}

} // namespace

WechatLoginPanel::WechatLoginPanel(const QString& button_name, WechatLoginPoll::Options options,
                                   QWidget* parent)
    : QWidget(parent), poll_(new WechatLoginPoll(options, this))
{
    setObjectName(QStringLiteral("wechat_login_panel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    button_ = new QPushButton(this);
    button_->setObjectName(button_name);
    // At least as wide as the dialog's other buttons; wider where the language needs it.
    button_->setMinimumWidth(120);
    button_->setCursor(Qt::PointingHandCursor);
    button_->setIcon(QIcon(SYS_RESOURCES_PIC_PATH + QStringLiteral("/wechat.svg")));
    button_->setIconSize(QSize(20, 20));
    button_->setStyleSheet(
        QStringLiteral("QPushButton { padding: 10px; background-color: #1AAD19; color: white; "
                       "font-weight: bold; }"
                       "QPushButton:hover { background-color: #179b16; }"));
    layout->addWidget(button_, 0, Qt::AlignCenter);

    hint_label_ = new QLabel(this);
    hint_label_->setObjectName(QStringLiteral("wechat_hint_label"));
    hint_label_->setAlignment(Qt::AlignCenter);
    hint_label_->setWordWrap(true);
    hint_label_->setStyleSheet(QStringLiteral("color: #666666; font-size: 12px;"));
    hint_label_->hide();
    layout->addWidget(hint_label_);

    connect(button_, &QPushButton::clicked, this, &WechatLoginPanel::wechat_login);
    connect(poll_, &WechatLoginPoll::logged_in, this, [this] {
        hint_label_->hide();
        emit logged_in();
    });
    // Invalid and Failed share one wording; Expired has its own. The poll has already stopped when
    // this arrives, so the button can start a new one.
    connect(poll_, &WechatLoginPoll::ended, this, [this](WechatLoginPoll::Outcome outcome) {
        show_hint(outcome == WechatLoginPoll::Outcome::Expired ? QStringLiteral("auth.wechat_expired")
                                                               : QStringLiteral("auth.wechat_failed"));
    });
    // No hint key is set yet, so this first call just labels the button.
    retranslate();
}

void WechatLoginPanel::wechat_login()
{
    // start() drops a poll under way, so a second press goes on with a new token. A false result
    // emits no ended signal, which is why the failure hint is set here.
    if (poll_->start())
        show_hint(QStringLiteral("auth.wechat_waiting"));
    else
        show_hint(QStringLiteral("auth.wechat_failed"));
}

void WechatLoginPanel::stop()
{
    poll_->stop();
    hint_label_->hide();
    // Without this, retranslate() would go on filling the hidden label with an outdated hint.
    hint_key_.clear();
}

void WechatLoginPanel::retranslate()
{
    button_->setText(welcome_text(QStringLiteral("auth.wechat_login")));
    if (!hint_key_.isEmpty())
        hint_label_->setText(welcome_text(hint_key_));
}

void WechatLoginPanel::hideEvent(QHideEvent* event)
{
    // A minimised window hides spontaneously and keeps its poll.
    if (!event->spontaneous())
        stop();
    QWidget::hideEvent(event);
}

void WechatLoginPanel::show_hint(const QString& key)
{
    hint_key_ = key;
    hint_label_->setText(welcome_text(key));
    hint_label_->show();
}

} // namespace orv
