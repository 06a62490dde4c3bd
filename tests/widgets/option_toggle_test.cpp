/*
 * Tests OptionToggle, a pair of joined buttons of which one is selected: index 0 for the left, 1
 * for the right. Clicks and set_selected_index() both end in the same visible state, with the
 * checked flags and style sheets of the two buttons following the index, and both emit
 * option_changed. The tests read the buttons directly and collect the signal in a Recorder, which
 * sees only what is emitted after it is connected.
 */
#include <gtest/gtest.h>

#include "ui/widgets/option_toggle.h"
#include "support/gui_test_base.h"

namespace orv
{
namespace
{

using test::Recorder;

TEST(OptionToggleTest, StartsLeftWithPillStyles)
{
    OptionToggle toggle;
    EXPECT_EQ(toggle.left_btn->text(), QStringLiteral("选项1"));
    EXPECT_EQ(toggle.right_btn->text(), QStringLiteral("选项2"));
    EXPECT_EQ(toggle.selected_index(), 0);
    EXPECT_TRUE(toggle.left_btn->isChecked());
    EXPECT_FALSE(toggle.right_btn->isChecked());
    EXPECT_EQ(toggle.left_btn->minimumHeight(), 36);

    // Compared as a whole, so whitespace and the order of the declarations count too. The order
    // matters to the style itself: border-radius: 0 comes first, and the later corner lines
    // override it for the two outer corners.
    const QString left = QStringLiteral("\n            QPushButton {\n"
                                        "                background-color: #0078D4;\n"
                                        "                color: #ffffff;\n"
                                        "                border: 1px solid #0078D4;\n"
                                        "                padding: 2px 2px;\n"
                                        "                font-size: 16px;\n"
                                        "                border-radius: 0;\n"
                                        "                border-right: none;\n"
                                        "                border-top-left-radius: 8px;\n"
                                        "                border-bottom-left-radius: 8px;\n"
                                        "                border-top-right-radius: 0;\n"
                                        "                border-bottom-right-radius: 0;\n"
                                        "            }\n        ");
    EXPECT_EQ(toggle.left_btn->styleSheet(), left);
    // The right half mirrors the left: it drops its left border where the halves meet, rounds only
    // its outer corners and, being unselected, takes the grey colours.
    const QString right = toggle.right_btn->styleSheet();
    EXPECT_TRUE(right.contains(QStringLiteral("background-color: #e0e0e0;")));
    EXPECT_TRUE(right.contains(QStringLiteral("color: #333333;")));
    EXPECT_TRUE(right.contains(QStringLiteral("border-left: none;")));
    EXPECT_TRUE(right.contains(QStringLiteral("border-top-right-radius: 8px;")));
    EXPECT_TRUE(right.contains(QStringLiteral("border-top-left-radius: 0;")));
}

TEST(OptionToggleTest, ClicksEmitEvenForSelectedHalf)
{
    OptionToggle toggle;
    toggle.show();
    Recorder<int> changed(&toggle, &OptionToggle::option_changed);
    // The left half is selected already, yet the click still emits 0.
    toggle.left_btn->click();
    EXPECT_EQ(toggle.selected_index(), 0);
    EXPECT_TRUE(toggle.left_btn->isChecked());
    toggle.right_btn->click();
    EXPECT_EQ(toggle.selected_index(), 1);
    EXPECT_FALSE(toggle.left_btn->isChecked());
    // A lone checkable button would uncheck itself on a second click; the selected half has to
    // stay checked.
    toggle.right_btn->click();
    EXPECT_TRUE(toggle.right_btn->isChecked());
    EXPECT_EQ(changed.values, (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(toggle.right_btn->styleSheet().contains(QStringLiteral("background-color: #0078D4;")));
    EXPECT_TRUE(toggle.left_btn->styleSheet().contains(QStringLiteral("background-color: #e0e0e0;")));
}

TEST(OptionToggleTest, SetSelectedIndexTreatsNonZeroAsRight)
{
    OptionToggle toggle;
    Recorder<int> changed(&toggle, &OptionToggle::option_changed);
    // Zero means left and any other value means right, negative ones included. The index is
    // normalised before it is stored and emitted, so 2 and -1 both arrive as 1. The second of them
    // changes nothing but is still reported, which gives 1, 1, 0.
    toggle.set_selected_index(2);
    EXPECT_EQ(toggle.selected_index(), 1);
    toggle.set_selected_index(-1);
    toggle.set_selected_index(0);
    EXPECT_EQ(toggle.selected_index(), 0);
    EXPECT_EQ(changed.values, (std::vector<int>{1, 1, 0}));
}

TEST(OptionToggleTest, LabelsFontAndHeightChangeNothingElse)
{
    OptionToggle toggle;
    // Selecting the right half comes before the Recorder, because this call emits as well and
    // would otherwise leave a 1 in the list that must stay empty.
    toggle.set_selected_index(1);
    Recorder<int> changed(&toggle, &OptionToggle::option_changed);
    const QString before = toggle.right_btn->styleSheet();
    // New labels leave the style sheet untouched, down to the character.
    toggle.set_labels(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(toggle.left_btn->text(), QStringLiteral("A"));
    EXPECT_EQ(toggle.right_btn->styleSheet(), before);

    // The font size is part of the style sheet, so both sheets change; the selected half must keep
    // its blue in the process.
    toggle.set_font_size(20);
    EXPECT_TRUE(toggle.left_btn->styleSheet().contains(QStringLiteral("font-size: 20px;")));
    EXPECT_TRUE(toggle.right_btn->styleSheet().contains(QStringLiteral("font-size: 20px;")));
    EXPECT_TRUE(toggle.right_btn->styleSheet().contains(QStringLiteral("background-color: #0078D4;")));

    // The height goes to the minimum height of both buttons and is kept in btn_height. Neither the
    // selection nor the signal is involved.
    toggle.set_height(50);
    EXPECT_EQ(toggle.btn_height, 50);
    EXPECT_EQ(toggle.left_btn->minimumHeight(), 50);
    EXPECT_EQ(toggle.right_btn->minimumHeight(), 50);
    EXPECT_EQ(toggle.selected_index(), 1);
    EXPECT_TRUE(changed.values.empty());
}

} // namespace
} // namespace orv
