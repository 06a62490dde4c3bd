// The WeChat log-in's data: reading the status answer the service gives for a
// pending log-in, and keeping a confirmed account in the user profile. The
// union id is the account's credential: it goes only into the configuration
// store (whose encrypted file alone keeps it) and into no message.
#pragma once

#include "app_config/json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv
{

struct WechatAccount {
    QString username;
    QString email;
    QString unionid;
    QString avatar_url; // absolute; empty without a picture
    QString lang;
    QString region;
};

struct WechatStatus {
    enum class State { Waiting, Success, Invalid };
    State state = State::Waiting;
    WechatAccount account; // with Success
};

// The status answer: "success" (with its user record), "invalid", anything
// else waiting. Throws std::runtime_error for a body that is not a JSON object
// and for a success without a usable user record (the message names the field).
WechatStatus parse_wechat_status(const QByteArray& body);

// The avatar a confirmed log-in keeps: the downloaded file's name, else the default.
QString wechat_avatar_or_default(const std::optional<QString>& downloaded);

// "2026-12-18T03:20:25.123000+00:00" (the fraction left out when zero).
QString utc_iso_now();

// Writes the whole profile of a confirmed account (user name, e-mail, union id
// as password, avatar, the language and region of the chosen locale, the AI
// answer locale, and with first_usage the time of first use) and saves the
// configuration. Nothing stays changed when a step fails: the tree is put back
// and the error (std::exception) reaches the caller.
void store_wechat_account(const WechatAccount& account, const QString& avatar, bool first_usage);

} // namespace orv
