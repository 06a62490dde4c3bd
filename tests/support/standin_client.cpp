#include "support/standin_client.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/llm_ops.h"
#include "platform/service/service_standin.h"

namespace orv::test
{

Json standin_service(const ServiceStandin& standin, const Json& more)
{
    // No separator is added before "captcha", so the base address has to bring its own trailing
    // slash.
    Json section = {{"url", standin.base_url()},
                    {"timeout", 20},
                    {"timeout_short", 10},
                    {"internet_url", standin.base_url() + "captcha"}};
    for (const auto& [key, value] : more.items())
        if (key != "url")
            section[key] = value;
    return section;
}

void use_config(const Json& tree)
{
    replace_config(tree);
    reload_service_client();
}

void reload_service_client()
{
    // Empty: taken from the configuration, as the program's start does.
    SERVICE_URL = QString();
    llm_ops::load();
}

} // namespace orv::test
