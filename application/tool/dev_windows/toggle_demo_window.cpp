/*
 * Builds a fixed-size window with an icon switch above a text label. The switch's toggled signal
 * is the only link between the two: its bool picks the cloud wording when true and the local
 * wording when false. The label starts with the local wording, written separately from the
 * handler's text, so a change of wording has to be made in both places.
 */
#include "tool/dev_windows/toggle_demo_window.h"

#include "app_config/environment.h"
#include "tool/dev_windows/earlier_toggle_switch.h"

#include <QVBoxLayout>

namespace orv::dev
{

DemoWindow::DemoWindow() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("toggleDemoWindow"));
    setWindowTitle(QStringLiteral("3D Toggle Switch Demo"));
    setFixedSize(300, 200);
    auto* layout = new QVBoxLayout;

    label = new QLabel(QStringLiteral("当前状态：本地"));
    label->setObjectName(QStringLiteral("stateLabel"));
    toggle = new IconToggleSwitch(100, 50, get_resource_path(QStringLiteral("resources/pic/think.white1.svg")),
                                  get_resource_path(QStringLiteral("resources/pic/action.white.svg")),
                                  QStringLiteral("#67A7FC"),
                                  QStringLiteral("#67A7FC"), QStringLiteral("#FAFAFA"),
                                  QStringLiteral("#888"), 200);
    toggle->setObjectName(QStringLiteral("modeToggle"));
    connect(toggle, &IconToggleSwitch::toggled, label, [this](bool cloud) {
        label->setText(QStringLiteral("当前状态：") +
                       (cloud ? QStringLiteral("云端") : QStringLiteral("本地")));
    });

    layout->addWidget(toggle);
    layout->addWidget(label);
    // The switch and label were made without a parent; installing the layout makes them children
    // of this window, which then deletes them.
    setLayout(layout);
}

} // namespace orv::dev
