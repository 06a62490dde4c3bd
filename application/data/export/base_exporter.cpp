/*
 * Normalises an exporter's parameters and picks its font. Anything but a non-empty map becomes an
 * empty object, so later lookups can rely on a map.
 */
#include "data/export/base_exporter.h"

#include <stdexcept>

namespace orv
{

BaseExporter::BaseExporter(const Json& given)
    : params(given.is_object() && !given.empty() ? given : Json::object()),
      font_name(main_font_of(params).value_or(QStringLiteral("微软雅黑")))
{
}

// A missing font map or a "main" that isn't text gives nothing, leaving the default to the caller;
// a non-map "font" throws.
std::optional<QString> BaseExporter::main_font_of(const Json& params)
{
    if (!params.is_object() || !params.contains("font"))
        return std::nullopt;
    const Json& font = params["font"];
    if (!font.is_object())
        throw std::invalid_argument("The report font setting 'font' must be a map");
    if (!font.contains("main") || !font["main"].is_string())
        return std::nullopt;
    return QString::fromStdString(font["main"].get<std::string>());
}

} // namespace orv
