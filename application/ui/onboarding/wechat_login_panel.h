// The WeChat way of logging in, as the account windows offer it: the green
// WeChat button and, below it, one hint line. A press opens the service's
// log-in page in the browser and polls for its confirmation (WechatLoginPoll);
// the hint tells the user to confirm in the browser, and later whether the
// log-in expired or failed. The poll runs only while the panel is shown: it
// stops when its window hides (accepted, rejected or closed) or the panel is
// destroyed. Reused by every window that offers a WeChat log-in.
#pragma once

#include "ui/onboarding/wechat_login_poll.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace orv
{

class WechatLoginPanel : public QWidget
{
    Q_OBJECT

  public:
    // button_name: the button's object name ("reg_wechat_button", "login_wechat_button").
    WechatLoginPanel(const QString& button_name, WechatLoginPoll::Options options, QWidget* parent = nullptr);

    QPushButton* button() const { return button_; }
    WechatLoginPoll* poll() const { return poll_; }

    // A new log-in: the browser page of a new token and its poll.
    void wechat_login();
    void stop();
    void retranslate();

  signals:
    // The account is stored and the configuration reloaded.
    void logged_in();

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void show_hint(const QString& key);

    QPushButton* button_ = nullptr;
    QLabel* hint_label_ = nullptr;
    QString hint_key_;
    WechatLoginPoll* poll_ = nullptr;
};

} // namespace orv
