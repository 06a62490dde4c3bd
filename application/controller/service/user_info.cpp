/*
 * Builds the "user_info" map of a log-in from profile values, read anew from the configuration on
 * each call, and environment constants.
 */
#include "controller/service/user_info.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/client_state.h"

namespace orv::llm_ops
{

Json profile_value(const char* key)
{
    return getConfig(key, "app/profile");
}

Json login_user_info()
{
    // A profile value that is not set stays in the map as null.
    return {{"profile", {{"lang", profile_value("lang")}, {"region", profile_value("region")}}},
            {"environment",
             {{"os", OS_TYPE.toStdString()},
              {"os_version", OS_VERSION.toStdString()},
              {"machine_id", text_or_null(MACHINE_ID)},
              {"app_version", APP_VERSION.toStdString()}}}};
}

} // namespace orv::llm_ops
