// The opening every call that needs the bearer token shares: the shared client,
// then the token, and without one the log line that tells the user to check the
// credentials. What a call does without a token (return the refusal, raise)
// stays with the call.
#pragma once

#include <QString>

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

// A JSON POST to url with the standard headers of the token. Throws for a body
// with numbers that are not finite.
HttpRequest bearer_json_request(const ClientState& s, const QString& token, const QString& url,
                                const Json& body, std::optional<double> timeout);

} // namespace orv::llm_ops
