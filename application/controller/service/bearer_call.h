// The opening every call that needs the bearer token shares: the shared client,
// then the token, and without one the log line that tells the user to check the
// credentials. What a call does without a token (return the refusal, raise)
// stays with the call. Sending goes through send_renewing, so that a token the
// service no longer accepts is replaced once instead of failing every call
// until its local expiry.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "app_config/json.h"
#include "controller/service/client_state.h"
#include "controller/service/http_session.h"

namespace orv::llm_ops
{

struct BearerCall {
    std::shared_ptr<ClientState> s;
    std::optional<QString> token; // none: refused, the line is logged
    Json refusal;                 // the service's refusal when there is no token
};

// Throws what request_token throws.
BearerCall open_bearer_call();

// Drops the refused token and its stored copies and asks for a new one with the
// stored credentials; a token another call has renewed meanwhile is taken as
// it is. Returns what request_token returns.
std::pair<std::optional<QString>, Json> renew_refused_token(const QString& refused);

// Sends the request that make builds for the call's token. An answer of HTTP
// 401 (the token refused) drops the token, asks once for a new one and sends
// the request once more, made afresh for it; without a new token the refusal
// answer is returned as it came. Throws what the session throws.
HttpResponse send_renewing(BearerCall& call, const std::function<HttpRequest(const QString& token)>& make);

// A JSON POST to url with the standard headers of the token. Throws for a body
// with numbers that are not finite.
HttpRequest bearer_json_request(const ClientState& s, const QString& token, const QString& url,
                                const Json& body, std::optional<double> timeout);

} // namespace orv::llm_ops
