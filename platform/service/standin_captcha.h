// The stand-in's captcha picture: the expected characters drawn as a small
// PNG (120 x 40) that a person can read, on a lightly speckled background.
// Digits and upper-case Latin letters are drawn; other characters leave a gap.
#pragma once

#include <string>

namespace orv::standin
{

std::string captcha_png(const std::string& text);

} // namespace orv::standin
