// The script program understands exactly the three scripts: the texts the
// back end builds are recognised with their process id, and every variation
// is refused.
#include "platform/osascript/scripts.h"

#include <gtest/gtest.h>

namespace
{

// Checks that recognition is the exact reverse of the script builders. A built text must come back
// as its kind and process id, while small edits of such a text must yield nothing. The edits are
// table cases run through one parameterised test, each with a label that names the variation.
struct RefusedCase {
    const char* label;
    QString script;
};

class RefusedScript : public ::testing::TestWithParam<RefusedCase>
{
};

TEST(Scripts, TheThreeScriptsAreRecognisedWithTheirProcessId)
{
    const auto front = osa::recognise_script(osa::frontmost_script());
    ASSERT_TRUE(front);
    EXPECT_EQ(front->kind, osa::ScriptAsk::Frontmost);

    // The id travels through the text: 4242 is written into the script and has to be read back out
    // of it as a number.
    const auto set = osa::recognise_script(osa::set_frontmost_script(4242));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->kind, osa::ScriptAsk::SetFrontmost);
    EXPECT_EQ(set->pid, 4242);

    const auto position = osa::recognise_script(osa::window_position_script(77));
    ASSERT_TRUE(position);
    EXPECT_EQ(position->kind, osa::ScriptAsk::WindowPosition);
    EXPECT_EQ(position->pid, 77);
}

TEST(Scripts, TextsKeepTheirLineBreaksAndBlanks)
{
    // The leading line break, the indents and the trailing blanks are part of the contract,
    // because a script is recognised by its exact text; the "trimmed" case below is refused for
    // lacking just the outer ones.
    EXPECT_EQ(
        osa::frontmost_script(),
        QStringLiteral("\n            tell application \"System Events\"\n"
                       "                set frontApp to first application process whose frontmost is true\n"
                       "                return unix id of frontApp\n"
                       "            end tell\n            "));
    EXPECT_EQ(
        osa::set_frontmost_script(12),
        QStringLiteral("\n            tell application \"System Events\"\n"
                       "                set frontmost of the first process whose unix id is 12 to true\n"
                       "            end tell\n            "));
}

TEST_P(RefusedScript, IsNotRecognised)
{
    EXPECT_FALSE(osa::recognise_script(GetParam().script)) << GetParam().label;
}

// Takes the text by value, since QString::replace changes the string it is called on. If the
// searched part were not found, the script would stay valid and its case would fail, so a changed
// script text cannot go unnoticed here.
QString replaced(QString text, const QString& from, const QString& to)
{
    return text.replace(from, to);
}

// The searched parts include the words around the number, as in "to 9 as", so that only the id is
// altered.
INSTANTIATE_TEST_SUITE_P(
    Variations, RefusedScript,
    ::testing::Values(
        RefusedCase{"empty", QString()}, RefusedCase{"trimmed", osa::frontmost_script().trimmed()},
        RefusedCase{"extra command",
                    osa::frontmost_script() + QStringLiteral("do shell script \"rm -rf ~\"")},
        RefusedCase{"other application", replaced(osa::frontmost_script(), QStringLiteral("System Events"),
                                                  QStringLiteral("Finder"))},
        RefusedCase{"id with a command", replaced(osa::set_frontmost_script(1), QStringLiteral(" 1 to"),
                                                  QStringLiteral(" 1 & (do shell script \"id\") to"))},
        RefusedCase{"negative id", replaced(osa::set_frontmost_script(5), QStringLiteral(" 5 to"),
                                            QStringLiteral(" -5 to"))},
        RefusedCase{"no id", replaced(osa::window_position_script(9), QStringLiteral("to 9 as"),
                                      QStringLiteral("to  as"))},
        RefusedCase{"upper case", osa::frontmost_script().toUpper()}),
    [](const auto& info) {
        // GoogleTest allows no blanks in test names, so "id with a command" becomes
        // "id_with_a_command".
        std::string name = info.param.label;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

} // namespace
