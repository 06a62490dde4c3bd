// The program's logos as the start-up windows show them: the file of the
// picture folder named by the logo's base name, the edition's region tag and
// ".png", fitted into a box. A missing file gives an empty pixmap.
#pragma once

#include <QPixmap>
#include <QSize>

namespace orv
{

// The square logo (splash window, log-in dialog).
QPixmap square_logo(const QSize& box);
// The wide logo (update window).
QPixmap wide_logo(const QSize& box);

} // namespace orv
