// What log-ins and token requests tell the service about the user and the machine.
#pragma once

#include "app_config/json.h"

namespace orv::llm_ops
{

// The stored profile's value under key (null when there is none).
Json profile_value(const char* key);

// The "user_info" of a log-in: the profile's language and region and the environment.
Json login_user_info();

} // namespace orv::llm_ops
