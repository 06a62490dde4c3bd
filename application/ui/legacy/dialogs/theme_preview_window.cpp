/*
 * Hands its arguments unchanged to the shared gallery and sets strips_fill_card, so layout and
 * behaviour stay in the base class.
 */
#include "ui/legacy/dialogs/theme_preview_window.h"

namespace orv::legacy
{

ThemePreviewWindow::ThemePreviewWindow(const QString& action, const Json& themes,
                                       const QString& preview_folder, int window_width, int window_height)
    : orv::ThemePreviewWindow(action, themes, preview_folder, window_width, window_height,
                              {.strips_fill_card = true})
{
}

} // namespace orv::legacy
