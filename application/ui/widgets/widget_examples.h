// Demonstration windows for the switches of this folder. Each *_example()
// function makes the process's application object itself, shows its window
// and runs the event loop, so it cannot run where an application object
// already exists. The make_* builders give the same windows for embedding
// and tests.
#pragma once

#include <QLabel>
#include <QWidget>

#include <memory>

namespace orv
{

class IconToggleSwitch;

// The icon switch window: three icon switches with their tips.
class DemoWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit DemoWindow(QWidget* parent = nullptr);

    QLabel* label;
    IconToggleSwitch* toggle1;
    IconToggleSwitch* toggle2;
    IconToggleSwitch* toggle3;
};

std::unique_ptr<QWidget> make_option_toggle_window();
std::unique_ptr<QWidget> make_toggle_switch_window();

// Runs the option toggle window; returns when its event loop ends.
void option_toggle_example();
// Run their windows and end the process with the event loop's exit code.
[[noreturn]] void toggle_switch_example(int argc, char** argv);
[[noreturn]] void icon_toggle_example(int argc, char** argv);

} // namespace orv
