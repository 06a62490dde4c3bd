// The input bar: mode switch (or the two mode buttons), eraser, bookmark
// button and send button under the input box, and the two chat modes.
#include "ui/chat/ai_chat_window.h"

#include "app_config/environment.h"
#include "ui/chat/chat_text_edit.h"
#include "ui/chat/chat_window_text.h"
#include "ui/widgets/icon_toggle_switch.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv
{

namespace
{

// pressed_rule: the look of a press (the mode buttons until the mode first changes).
QString tool_button_style(int button_height, bool pressed_rule, bool selected)
{
    // Half the height rounds a square button into a circle: a height of 28 gives "14.0".
    const QString radius = QString::number(button_height / 2.0, 'f', 1);
    // A selected button differs by a darker ground and a 2px border instead of 1px. The %1 is
    // filled only at the return, once the whole sheet is put together.
    QString style = selected ? QStringLiteral("QToolButton { background: #d0d0d0; border: 2px solid #cccccc; "
                                              "padding: 0px; border-radius: %1px; }"
                                              "QToolButton:hover { background: #e0e0e0; "
                                              "border: 2px solid #888888; }")
                             : QStringLiteral("QToolButton { background: #f0f0f0; border: 1px solid #cccccc; "
                                              "padding: 0px; border-radius: %1px; }"
                                              "QToolButton:hover { background: #e0e0e0; "
                                              "border: 1px solid #888888; }");
    // Appended after the hover rule on purpose: a pressed button is hovered too, and between
    // equally specific rules the later one wins.
    if (pressed_rule)
        style += QStringLiteral("QToolButton:pressed { background: #d0d0d0; border: 2px solid #666666; }");
    return style.arg(radius);
}

} // namespace

// Builds the row and stacks it under the input box. chat_input_window and input_box must exist
// before the call, since the buttons are made as children of the first and the second goes into
// the layout.
void AIChatWindow::add_buttons_to_input_window()
{
    const double icon_height = window_height * 0.15;
    auto* bottom_left_layout = new QHBoxLayout;
    bottom_left_layout->setAlignment(Qt::AlignLeft);
    bottom_left_layout->setSpacing(8);
    bottom_left_layout->setContentsMargins(5, 0, 0, 0);

    // Rounded up to an even number so that half of it, the corner radius, is whole. A
    // window_height of 120 gives an icon height of 18, then 27, then 28; a window_height of 100
    // gives 22, already even.
    button_height = int(icon_height * 1.5);
    if (button_height % 2 == 1)
        button_height += 1;

    // Without this option mode_switcher stays null, which is how the other methods tell the two
    // layouts apart.
    if (options.mode_switch) {
        IconToggleSwitch::Options switch_options;
        switch_options.width = 2 * button_height;
        switch_options.height = button_height;
        switch_options.on_icon_path = chat_picture("/think.white.svg");
        switch_options.off_icon_path = chat_picture("/action.white.svg");
        switch_options.on_color = QStringLiteral("#55c0eb");
        switch_options.off_color = QStringLiteral("#55c0eb");
        switch_options.knob_color = QStringLiteral("#FAFAFA");
        switch_options.border_color = QStringLiteral("#55c0eb");
        switch_options.duration = 300;
        // On stands for action, matching the initial value of ai_mode; the two must start out
        // equal, as nothing here synchronises them.
        switch_options.default_state = true;
        mode_switcher = new IconToggleSwitch(switch_options, chat_input_window);
        mode_switcher->setObjectName(QStringLiteral("modeSwitcher"));
        // Slots run in the order they were connected, so this one sets ai_mode before the handler
        // that retry_with_mode adds later calls send_message, which reads it.
        connect(mode_switcher, &IconToggleSwitch::toggled, this, [this](bool state) { mode_switch(state); });
        mode_switcher->setCursor(Qt::PointingHandCursor);
        bottom_left_layout->addWidget(mode_switcher);
    }

    // Every tool-button picture takes the action picture's proportions.
    const QPixmap action_picture(chat_picture("/action.svg"));
    // A picture that failed to load has height 0; the square ratio avoids dividing by it.
    const double aspect_ratio =
        action_picture.isNull() ? 1.0 : double(action_picture.width()) / action_picture.height();
    // With a ratio of 2 and an icon height of 15, each picture is stretched to 30 by 15, and the
    // button then fits it into the 15 by 15 icon square.
    const QSize picture_size(int(icon_height * aspect_ratio), int(icon_height));
    const int icon_side = int(icon_height);
    const QSize icon_long_size(icon_side, icon_side);
    // Makes the button but does not place it: the caller must add it to the row or hide it, or it
    // would show in the window's corner. chat_input_window owns it.
    const auto tool_button = [&](const char* name, const char* picture, bool pressed_rule) {
        auto* button = new QToolButton(chat_input_window);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(QIcon(QPixmap(chat_picture(picture))
                                  .scaled(picture_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        button->setIconSize(icon_long_size);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(button_height, button_height);
        button->setStyleSheet(tool_button_style(button_height, pressed_rule, false));
        return button;
    };

    // Both mode buttons are made even beside the switch, because toggle_mode and retranslate use
    // them without a null check. The pictures show action as the active mode, as ai_mode starts.
    action_mode_button = tool_button("actionModeButton", "/action.svg", true);
    action_mode_button->setCheckable(true);
    // The mode is named rather than left empty, so a click on the mode already active changes
    // nothing instead of flipping it.
    connect(action_mode_button, &QToolButton::clicked, this,
            [this] { toggle_mode(QStringLiteral("action")); });
    think_mode_button = tool_button("thinkModeButton", "/think.disabled.svg", true);
    think_mode_button->setCheckable(true);
    connect(think_mode_button, &QToolButton::clicked, this, [this] { toggle_mode(QStringLiteral("think")); });
    if (mode_switcher) {
        // Beside the switch the two mode buttons follow the mode but have no place in the row.
        action_mode_button->hide();
        think_mode_button->hide();
    } else {
        bottom_left_layout->addWidget(action_mode_button);
        bottom_left_layout->addWidget(think_mode_button);
    }

    eraser_button = tool_button("eraserButton", "/eraser.svg", false);
    connect(eraser_button, &QToolButton::clicked, this, [this] { clear_chat(); });
    bottom_left_layout->addWidget(eraser_button);

    bookmark_button = tool_button("bookmarkButton", "/bookmarks.svg", false);
    connect(bookmark_button, &QToolButton::clicked, this, [this] { show_bookmark_window(); });
    // Hidden rather than left unmade, since retranslate sets its tooltip in either case.
    if (is_prd() && !options.bookmark_in_released_build)
        bookmark_button->hide();
    else
        bottom_left_layout->addWidget(bookmark_button);

    send_button = new QPushButton(chat_input_window);
    send_button->setObjectName(QStringLiteral("sendButton"));
    send_button->setIcon(QIcon(chat_picture("/send_message.png")));
    send_button->setIconSize(QSize(button_height, button_height));
    send_button->setCursor(Qt::PointingHandCursor);
    connect(send_button, &QPushButton::clicked, this, [this] { send_message(); });
    send_button->setFixedSize(button_height, button_height);
    send_button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; }"));

    auto* bottom_layout = new QHBoxLayout;
    bottom_layout->setSpacing(1);
    bottom_layout->setContentsMargins(5, 5, 5, 5);
    bottom_layout->setAlignment(Qt::AlignBottom);
    bottom_layout->addLayout(bottom_left_layout);
    // The stretch takes up the spare width, keeping the tools at the left and the send button at
    // the right edge.
    bottom_layout->addStretch();
    bottom_layout->addWidget(send_button);

    chat_input_layout = new QVBoxLayout;
    chat_input_layout->setSpacing(10);
    chat_input_layout->setContentsMargins(2, 2, 2, 2);
    chat_input_layout->addWidget(input_box);
    // The row stays the last item: adjust_input_height measures it.
    chat_input_layout->addLayout(bottom_layout);
    // Installing the outer layout gives the window ownership of the nested rows and makes the
    // input box its child.
    chat_input_window->setLayout(chat_input_layout);
    // Comes last because it touches every button made above.
    retranslate();
}

// Holds every text of the bar, so it can run again at any time after the buttons exist. Only the
// switch may be null.
void AIChatWindow::retranslate()
{
    if (mode_switcher)
        mode_switcher->setTips(chat_text("mode_switcher_tip"), chat_text("activate_action_mode"),
                               chat_text("activate_think_mode"));
    action_mode_button->setToolTip(chat_text("action_mode"));
    think_mode_button->setToolTip(chat_text("think_mode"));
    eraser_button->setToolTip(chat_text("eraser"));
    bookmark_button->setToolTip(chat_text("bookmark"));
    send_button->setToolTip(chat_text("send_message"));
    set_placeholder();
}

void AIChatWindow::set_placeholder()
{
    // A closed workbook outranks the mode: workbook_open starts false, so the first hint asks for
    // a workbook although the mode is action.
    input_box->setPlaceholderText(chat_text(!workbook_open                       ? "open_workbook_first"
                                            : ai_mode == QLatin1String("action") ? "input_hint_action_mode"
                                                                                 : "input_hint_think_mode"));
}

// The switch's path into the mode. It leaves the mode buttons as they are, since they are hidden
// whenever a switch exists.
void AIChatWindow::mode_switch(bool is_action)
{
    ai_mode = is_action ? QStringLiteral("action") : QStringLiteral("think");
    set_placeholder();
}

void AIChatWindow::toggle_mode(const QString& mode)
{
    // An empty argument flips: "action" becomes "think", and "think" becomes "action".
    const QString wanted = !mode.isEmpty()                      ? mode
                           : ai_mode == QLatin1String("action") ? QStringLiteral("think")
                                                                : QStringLiteral("action");
    if (ai_mode == wanted)
        return;
    // Stored before the switch is moved, so a toggled signal raised by that move makes mode_switch
    // write the same value again.
    ai_mode = wanted;
    const bool action = wanted == QLatin1String("action");
    if (!action && wanted != QLatin1String("think"))
        return;
    if (mode_switcher)
        mode_switcher->setChecked(action);
    // Once the mode has changed, neither mode button keeps a pressed look.
    action_mode_button->setIcon(QIcon(chat_picture(action ? "/action.svg" : "/action.disabled.svg")));
    // Replaces the whole style sheet, which is what drops the pressed rule. For "think" this
    // button gets the plain 1px look and the other one the selected 2px look.
    action_mode_button->setStyleSheet(tool_button_style(button_height, false, action));
    think_mode_button->setIcon(QIcon(chat_picture(action ? "/think.disabled.svg" : "/think.svg")));
    think_mode_button->setStyleSheet(tool_button_style(button_height, false, !action));
    // Needed for the window without a switch, where mode_switch is never reached through a signal.
    set_placeholder();
}

} // namespace orv
