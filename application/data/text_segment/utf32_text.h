// Text as code points, for the dictionary work that counts characters.
#pragma once

#include <string>

namespace orv
{

std::u32string utf8_to_u32(const std::string& text);
std::string u32_to_utf8(const std::u32string& text);

} // namespace orv
