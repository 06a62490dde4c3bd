// The earlier form of the icon toggle switch, kept for the developers' demo:
// always starts unchecked, has no tips, and outlines its knob in grey.
#pragma once

#include "ui/widgets/icon_toggle_switch.h"

namespace orv::dev
{

class IconToggleSwitch : public orv::IconToggleSwitch
{
    Q_OBJECT
  public:
    explicit IconToggleSwitch(int width = 100, int height = 40,
                              const QString& on_icon_path = QStringLiteral("on.png"),
                              const QString& off_icon_path = QStringLiteral("off.png"),
                              const QString& on_color = QStringLiteral("#4CAF50"),
                              const QString& off_color = QStringLiteral("#9E9E9E"),
                              const QString& knob_color = QStringLiteral("#FFFFFF"),
                              const QString& border_color = QStringLiteral("#CCCCCC"), int duration = 200,
                              QWidget* parent = nullptr);
};

} // namespace orv::dev
