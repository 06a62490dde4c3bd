/*
 * Builds small demonstration windows for the switch widgets and runs them. DemoWindow shows three
 * icon switches, and the two make_ functions return windows in which a label follows a widget's
 * signal. Each _example function creates the QApplication, shows one window and blocks in the
 * event loop until it ends. The windows need a living QApplication, so it is created first in
 * every case.
 */
#include "ui/widgets/widget_examples.h"

#include <QApplication>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

#include "ui/widgets/icon_toggle_switch.h"
#include "ui/widgets/option_toggle.h"
#include "ui/widgets/toggle_switch.h"

namespace orv
{

namespace
{

// The icon switches of the demonstration share everything but their colours
// and tips; their icons are looked up from the working folder.
IconToggleSwitch::Options demo_switch(const QString& on_color, const QString& off_color)
{
    // Hover, on and off tips stay empty here; callers fill them in the returned options or through
    // the setters later.
    IconToggleSwitch::Options options;
    options.width = 100;
    options.height = 50;
    options.on_icon_path = QStringLiteral("../resources/pic/think.white.svg");
    options.off_icon_path = QStringLiteral("../resources/pic/action.white.svg");
    options.on_color = on_color;
    options.off_color = off_color;
    options.knob_color = QStringLiteral("#FAFAFA");
    options.border_color = QStringLiteral("#888");
    options.duration = 200;
    return options;
}

void print_state(const char* prefix, bool state)
{
    std::printf("%s%s\n", prefix, state ? "开启" : "关闭");
    // Flushed at once, so the line shows up right after the click even when stdout is buffered.
    std::fflush(stdout);
}

} // namespace

// Shows three ways to supply the tips: all in the options, all through setTips() after
// construction, and a mix of both. Widgets are created without a parent and pass to this window
// when the layout takes them.
DemoWindow::DemoWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("3D Toggle Switch Demo with Enhanced Tooltips"));
    setFixedSize(300, 300);
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(QStringLiteral("带悬停提示和点击浮窗的开关:")));
    auto options1 = demo_switch(QStringLiteral("#55c0eb"), QStringLiteral("#2980b9"));
    options1.hover_tip = QStringLiteral("点击切换模式");
    options1.on_tip = QStringLiteral("已切换到云端模式");
    options1.off_tip = QStringLiteral("已切换到本地模式");
    toggle1 = new IconToggleSwitch(options1);
    toggle1->setObjectName(QStringLiteral("toggle1"));
    layout->addWidget(toggle1);

    // The text has to agree with the switch's initial state, which is off by default, because the
    // label is updated only by toggled().
    label = new QLabel(QStringLiteral("当前状态：本地"));
    layout->addWidget(label);
    connect(toggle1, &IconToggleSwitch::toggled, this, [this](bool state) {
        label->setText(QStringLiteral("当前状态：") +
                       (state ? QStringLiteral("云端") : QStringLiteral("本地")));
    });

    layout->addWidget(new QLabel(QStringLiteral("动态设置提示的开关:")));
    toggle2 = new IconToggleSwitch(demo_switch(QStringLiteral("#FF6B6B"), QStringLiteral("#4ECDC4")));
    toggle2->setObjectName(QStringLiteral("toggle2"));
    // Replaces all three tips in one call; the order is hover, on, off.
    toggle2->setTips(QStringLiteral("悬停提示：点击切换"), QStringLiteral("✅ 已开启"),
                     QStringLiteral("❌ 已关闭"));
    connect(toggle2, &IconToggleSwitch::toggled, this,
            [](bool state) { print_state("Toggle2 状态改变: ", state); });
    layout->addWidget(toggle2);

    layout->addWidget(new QLabel(QStringLiteral("单独设置提示的开关:")));
    auto options3 = demo_switch(QStringLiteral("#9B59B6"), QStringLiteral("#E67E22"));
    options3.hover_tip = QStringLiteral("自定义提示");
    toggle3 = new IconToggleSwitch(options3);
    toggle3->setObjectName(QStringLiteral("toggle3"));
    // Only the on and off tips are set here, so the hover tip given in the options stays.
    toggle3->setOnTip(QStringLiteral("🎯 目标模式已激活"));
    toggle3->setOffTip(QStringLiteral("⏸️ 暂停模式"));
    connect(toggle3, &IconToggleSwitch::toggled, this,
            [](bool state) { print_state("Toggle3 状态改变: ", state); });
    layout->addWidget(toggle3);
}

// The caller owns the returned window, which in turn owns its children through the layout. They
// are reachable from outside by their object names.
std::unique_ptr<QWidget> make_option_toggle_window()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    auto* toggle = new OptionToggle(QStringLiteral("📧 邮箱"), QStringLiteral("📱 手机"));
    toggle->setObjectName(QStringLiteral("optionToggle"));
    // Names the left option, which OptionToggle selects at construction without emitting a signal.
    auto* label = new QLabel(QStringLiteral("当前选择：邮箱"));
    label->setObjectName(QStringLiteral("choiceLabel"));
    layout->addWidget(toggle);
    layout->addWidget(label);
    // The label is the connection's context object, so the connection ends with the label and the
    // lambda cannot run on a deleted one.
    QObject::connect(toggle, &OptionToggle::option_changed, label, [label](int index) {
        label->setText(QStringLiteral("当前选择：") +
                       (index == 0 ? QStringLiteral("邮箱") : QStringLiteral("手机")));
    });
    return window;
}

std::unique_ptr<QWidget> make_toggle_switch_window()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("高级 ToggleSwitch 示例"));
    auto* layout = new QVBoxLayout(window.get());
    // At 80 x 40 the knob is 36 px wide and slides from 2 to 80 - 40 + 2 = 42 in 250 ms.
    auto* toggle = new ToggleSwitch(nullptr, 80, 40, QStringLiteral("#007BFF"), QStringLiteral("#FF8800"),
                                    QStringLiteral("#ffffff"), 250);
    toggle->setObjectName(QStringLiteral("toggleSwitch"));
    auto* label = new QLabel(QStringLiteral("当前状态: 关闭"));
    label->setObjectName(QStringLiteral("stateLabel"));
    layout->addWidget(toggle);
    layout->addWidget(label);
    QObject::connect(toggle, &ToggleSwitch::toggled, label, [label](bool state) {
        label->setText(QStringLiteral("当前状态: ") +
                       (state ? QStringLiteral("开启") : QStringLiteral("关闭")));
    });
    return window;
}

void option_toggle_example()
{
    int argc = 0;
    QApplication app(argc, nullptr);
    // Declared after the application, so it is destroyed before it. This example returns to its
    // caller when the loop ends, unlike the two below, which end the process.
    const auto window = make_option_toggle_window();
    window->show();
    app.exec();
}

void toggle_switch_example(int argc, char** argv)
{
    int exit_code = 0;
    {
        // std::exit() does not destroy local objects, so this inner block closes first: the window
        // goes, then the application, and only the exit code is carried out.
        QApplication app(argc, argv);
        const auto window = make_toggle_switch_window();
        window->show();
        exit_code = app.exec();
    }
    std::exit(exit_code);
}

// Runs DemoWindow in the same way as toggle_switch_example() and does not return: the event loop's
// result becomes the process exit code.
void icon_toggle_example(int argc, char** argv)
{
    int exit_code = 0;
    {
        QApplication app(argc, argv);
        // Lives on the stack and has no parent, so leaving the block destroys it together with the
        // switches and labels it owns.
        DemoWindow window;
        window.show();
        exit_code = app.exec();
    }
    std::exit(exit_code);
}

} // namespace orv
