// Integer division rounded toward negative infinity: the widgets centre and
// crop with it, so that an odd surplus always leaves its extra pixel on the
// right (bottom) side, also when the surplus is negative.
#pragma once

namespace orv
{

constexpr int floor_div(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace orv
