// The settings of the headless service (category "headless"): who may call
// it, where its callbacks may go, which request parameters reach the service,
// and its limits. Callers are named in "callers", each with its own API key,
// the secret its callbacks are signed with and the addresses they may go to:
//   {"name": "crm", "api_key": "...", "callback_secret": "...",
//    "callback_prefixes": ["https://crm.example.com/hooks/"]}
// No caller is configured by default: the front then refuses every request.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <chrono>
#include <string>
#include <vector>

namespace orv::headless
{

struct Caller {
    std::string name;
    std::string api_key;
    std::string callback_secret;
    std::vector<std::string> callback_prefixes;
};

struct HeadlessSettings {
    std::vector<Caller> callers;
    std::vector<std::string> param_keys{"file_uuid"}; // the parameters passed on to the service
    bool loopback_http = false;                       // plain HTTP callbacks to this machine (tests)
    long long upload_limit = 50LL * 1024 * 1024;      // bytes of one request
    // The "*_seconds" settings; fractions count.
    std::chrono::milliseconds file_ttl{3600'000};      // a task folder left behind is removed after this
    std::chrono::milliseconds task_limit{300'000};     // a longer task ends its worker
    std::chrono::milliseconds stop_limit{30'000};      // how long stopping may take
    std::chrono::milliseconds callback_timeout{30'000}; // one attempt to post to a caller
    int workers = 3;
    int port = 7000;
    QString upload_folder; // default: data/excel in the data folder (DATA_DIR)
};

HeadlessSettings load_headless_settings();

// The caller presenting the key, compared in constant time; null for none.
const Caller* find_caller(const HeadlessSettings& settings, const std::string& api_key);

// Whether a callback may go to the address: it starts with one of the
// caller's prefixes (same scheme, host and port; the path within the
// prefix's), and is HTTPS, or plain HTTP to this machine when allowed.
bool callback_allowed(const HeadlessSettings& settings, const Caller& caller, const std::string& url);

// The parameters of an object restricted to the allowed keys; anything but an
// object passes as it is (the job refuses it).
Json allowed_params(const HeadlessSettings& settings, const Json& param);

} // namespace orv::headless
