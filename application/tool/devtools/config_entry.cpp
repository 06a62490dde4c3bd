/*
 * Parses a console text as JSON, stores it as a configuration entry and saves. Parsing comes
 * first, so malformed text stops before the configuration is touched.
 */
#include "tool/devtools/config_entry.h"

#include "app_config/config_store.h"

#include <stdexcept>

namespace orv::devtools
{

void set_config_entry(const QString& category, const QString& key, const QString& json_text)
{
    const Json value = Json::parse(json_text.toStdString(), nullptr, false);
    if (value.is_discarded())
        throw std::runtime_error("the value is not JSON (a text needs quotes: \"text\")");
    try {
        setConfig(key.toStdString(), category.toStdString(), value);
    } catch (const std::invalid_argument& e) {
        // Rethrown as the one error type callers are promised; saveConfig is not reached.
        throw std::runtime_error(e.what());
    }
    saveConfig();
}

} // namespace orv::devtools
