/*
 * Opens calls with a bearer token, builds their JSON requests and sends them, with at most one
 * repeat. The client and token travel together in BearerCall, so a renewal is visible to the
 * caller afterwards.
 */
#include "controller/service/bearer_call.h"

#include "controller/service/llm_ops.h"

namespace orv::llm_ops
{

BearerCall open_bearer_call()
{
    auto s = client();
    auto [token, refusal] = request_token();
    if (!token)
        log().error(QStringLiteral("Please check your username and password."));
    return {std::move(s), std::move(token), std::move(refusal)};
}

HttpResponse send_renewing(BearerCall& call, const std::function<HttpRequest(const QString& token)>& make)
{
    // The token must be set; callers check it before they come here.
    HttpResponse response = call.s->session.send(make(*call.token));
    if (response.status != 401)
        return response;
    auto [token, refusal] = renew_refused_token(*call.token);
    if (!token)
        return response;
    call.token = std::move(token);
    // Whatever this second send brings is returned, even another 401, so there is no endless loop.
    return call.s->session.send(make(*call.token));
}

HttpRequest bearer_json_request(const ClientState& s, const QString& token, const QString& url,
                                const Json& body, std::optional<double> timeout)
{
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.url = url;
    request.headers = standard_headers(s, token);
    request.body_kind = HttpRequest::Body::Json;
    request.body = json_body(body);
    request.timeout = timeout;
    return request;
}

} // namespace orv::llm_ops
