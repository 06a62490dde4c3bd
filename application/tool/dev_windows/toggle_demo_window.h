// The developers' demo of the earlier icon toggle switch: the switch above a
// label naming the mode it selects. Pictures are read from the working folder.
#pragma once

#include <QLabel>
#include <QWidget>

namespace orv::dev
{

class IconToggleSwitch;

class DemoWindow : public QWidget
{
    Q_OBJECT
  public:
    DemoWindow();

    QLabel* label;
    IconToggleSwitch* toggle;
};

} // namespace orv::dev
