#include "platform/excel/chart_fonts.h"

namespace xl::detail
{

namespace
{

// The font the engine gives chart text of no font of its own on the machines
// the program runs on (the fonts its installation brings).
constexpr const char* kEngineFallbackFont = "<a:latin typeface=\"DejaVu Sans\"/>";

} // namespace

std::optional<QByteArray> withoutEngineFont(const QByteArray& chartXml)
{
    if (!chartXml.contains(kEngineFallbackFont))
        return std::nullopt;
    QByteArray repaired = chartXml;
    repaired.replace(kEngineFallbackFont, "");
    return repaired;
}

} // namespace xl::detail
