// Colour numbers for Excel's Color and RGB properties.
#pragma once

#include <QString>

namespace orv
{

class ExcelTool
{
  public:
    // "#RRGGBB" (leading "#" optional, characters after the sixth ignored) as
    // red + 256 * green + 65536 * blue; throws std::invalid_argument for text
    // that does not hold three hexadecimal pairs.
    int rgb_color(const QString& hex_color) const;
};

} // namespace orv
