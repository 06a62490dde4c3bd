// The earlier copy's theme gallery: the program's gallery, with each card's
// pictures and caption sharing the card's height, each centred in its share.
// Nothing in the program makes one. GUI thread only.
#pragma once

#include "ui/dialogs/theme_preview_window.h"

namespace orv::legacy
{

class ThemePreviewWindow final : public orv::ThemePreviewWindow
{
    Q_OBJECT

  public:
    ThemePreviewWindow(const QString& action, const Json& themes, const QString& preview_folder,
                       int window_width = 1200, int window_height = 800);
};

} // namespace orv::legacy
