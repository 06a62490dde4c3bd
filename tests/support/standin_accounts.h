// The service stand-in's script as the account tests use it: registration
// closed, no kept-alive connections (each call opens its own), and alice as
// the one account.
#pragma once

#include "platform/service/service_standin.h"

namespace orv::test
{

inline constexpr const char* ALICE_EMAIL = "alice@example.test";
inline constexpr const char* ALICE_PASSWORD = "Alice-S3cret-9";

// alice's account; the fields of changes replace hers.
inline Json alice_account(const Json& changes = Json::object())
{
    Json account{{"username", "alice"},        {"email", ALICE_EMAIL},  {"phone", "13800000000"},
                 {"password", ALICE_PASSWORD}, {"lang", "en"},          {"region", "GB"},
                 {"avatar", "user_cat.png"},   {"account_level", "std"}};
    account.update(changes);
    return account;
}

inline Json alice_script(const Json& account_changes = Json::object())
{
    Json script = ServiceStandin::default_script();
    script["open_accounts"] = false;
    script["keep_alive_seconds"] = 0;
    script["users"] = Json::array({alice_account(account_changes)});
    return script;
}

} // namespace orv::test
