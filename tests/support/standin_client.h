// The service client of a test pointed at the service stand-in on loopback:
// the configuration's service section that names the stand-in, and the client
// taking up a configuration put in place.
#pragma once

#include "app_config/json.h"

namespace orv
{
class ServiceStandin;
}

namespace orv::test
{

// The service section for a client of standin: its address, the public
// site's probe answered by the stand-in too (no test reaches the internet),
// 20 s for a call and 10 s for a short one. The settings in more come on top;
// the address stays the stand-in's.
Json standin_service(const ServiceStandin& standin, const Json& more = Json::object());

// Puts tree in place as the configuration and has the service client read it.
void use_config(const Json& tree);

// Has the service client read the configuration in place again: its address
// and time-outs (after start-up code changed it).
void reload_service_client();

} // namespace orv::test
