// Private: the engine keeps colours as 0xRRGGBB, Excel's VBA as 0xBBGGRR
// (red + 256 green + 65536 blue); one turns into the other by swapping red
// and blue, either way.
#pragma once

namespace xl::detail
{

inline int swapRedBlue(int color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

} // namespace xl::detail
