/*
 * Runs an invisible spreadsheet engine just long enough to read its version, then quits it.
 */
#include "tool/init/engine_probe.h"

#include "platform/excel/application.h"

namespace orv
{

QString probe_engine()
{
    xl::Application::Options options;
    options.visible = false;
    xl::Application engine(options);
    const QString version = engine.version();
    engine.quit();
    return version;
}

} // namespace orv
