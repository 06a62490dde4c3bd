/*
 * Sets the address before reloading, because load builds the client from SERVICE_URL.
 */
#include "controller/one_request/service_for_run.h"

#include "app_config/environment.h"
#include "controller/service/llm_ops.h"

namespace orv
{

void use_service_for_this_run(const QString& url)
{
    SERVICE_URL = url;
    llm_ops::load();
}

} // namespace orv
