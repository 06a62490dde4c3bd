/*
 * Turns hexadecimal colour text into one number with red in the lowest byte: "#FF8000" gives 255 +
 * 256 * 128 + 65536 * 0 = 33023.
 */
#include "controller/excel_object/excel_tool.h"

#include <stdexcept>

namespace orv
{

int ExcelTool::rgb_color(const QString& hex_color) const
{
    QString digits = hex_color;
    while (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    // Reads two digits from position at; mid() past the end yields an empty text, which is
    // rejected too.
    auto pair = [&](int at) {
        bool ok = false;
        const int value = digits.mid(at, 2).toInt(&ok, 16);
        if (!ok || digits.mid(at, 2).isEmpty())
            throw std::invalid_argument("invalid literal for int() with base 16: '" +
                                        digits.mid(at, 2).toStdString() + "'");
        return value;
    };
    if (digits.size() < 5)
        throw std::invalid_argument("invalid colour text: '" + hex_color.toStdString() + "'");
    return pair(0) + 256 * pair(2) + 65536 * pair(4);
}

} // namespace orv
