#include "main/cli/cli_setup.h"

#include "app_config/environment.h"
#include "controller/service/llm_ops.h"
#include "tool/init/translator.h"

#include <QCoreApplication>

namespace orv
{

void use_service_for_this_run(const QString& url)
{
    SERVICE_URL = url;
    llm_ops::load();
}

std::unique_ptr<QTranslator> install_interface_translation()
{
    std::unique_ptr<QTranslator> translator = load_translator();
    if (translator)
        QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace orv
