// A small modal picker of avatar pictures, three to a row; a click gives the
// avatar back. Made anew for each choice.
#pragma once

#include <QDialog>
#include <QPoint>

#include <vector>

#include "data/window_object/app_avatar.h"

namespace orv
{

class AvatarPicker : public QDialog
{
    Q_OBJECT
  public:
    AvatarPicker(const std::vector<AvatarPtr>& avatars, int size, QWidget* parent = nullptr);

    // Runs a picker placed at pos (kept on the screen) and returns the click, or none.
    static AvatarPtr pick(const std::vector<AvatarPtr>& avatars, QPoint pos, int size = 80);

    AvatarPtr selected_avatar;
};

} // namespace orv
