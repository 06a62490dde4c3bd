/*
 * Tests PasswordInputField, a line edit with an eye action that switches between hidden and clear
 * text. The fixture fills a temporary picture folder with a red open eye and a blue closed one,
 * and a guard makes the program's picture folder point there before a test builds its field. The
 * colour of the action's icon then tells which eye is in place.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/widgets/password_input_field.h"
#include "support/gui_test_base.h"

namespace orv
{
namespace
{

// The two eyes as distinct one-colour pictures, so that the icon in place can be told.
class PasswordInputFieldTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        write_svg(QStringLiteral("eye_open.svg"), QStringLiteral("#ff0000"));
        write_svg(QStringLiteral("eye_close.svg"), QStringLiteral("#0000ff"));
    }

    // The ASSERT returns from this helper only, not from the caller. The file is closed, and so
    // written out, when it goes out of scope.
    void write_svg(const QString& name, const QString& colour)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
                                  "<rect width='16' height='16' fill='%1'/></svg>")
                       .arg(colour)
                       .toUtf8());
    }

    // The picture is one flat colour, so a single pixel from the middle is enough.
    static QColor icon_colour(const PasswordInputField& field)
    {
        return field.toggle_action->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
    }

    // Must stay above pics: members are built in order and the guard takes its path from dir. On
    // the way out the guard goes first, while the folder still exists.
    QTemporaryDir dir;
    test::PicFolderGuard pics{dir.path()};
};

TEST_F(PasswordInputFieldTest, NewFieldIsHiddenWithOpenEye)
{
    PasswordInputField field;
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
    EXPECT_EQ(field.placeholderText(), QStringLiteral("请输入密码"));
    EXPECT_EQ(field.toggle_action->toolTip(), QStringLiteral("显示/隐藏密码"));
    EXPECT_TRUE(field.toggle_action->text().isEmpty());
    // The field is the action's parent and so deletes it.
    EXPECT_EQ(field.toggle_action->parent(), &field);
    EXPECT_TRUE(field.actions().contains(field.toggle_action));
    EXPECT_EQ(icon_colour(field), QColor(255, 0, 0));
}

TEST_F(PasswordInputFieldTest, EyeClicksShowAndHideKeepingText)
{
    PasswordInputField field;
    field.setText(QStringLiteral("s3cret pass"));
    // Hidden text goes with the open eye and clear text with the closed one, so each click swaps
    // both together.
    field.toggle_action->trigger();
    EXPECT_EQ(field.echoMode(), QLineEdit::Normal);
    EXPECT_EQ(icon_colour(field), QColor(0, 0, 255));
    EXPECT_EQ(field.text(), QStringLiteral("s3cret pass"));
    field.toggle_action->trigger();
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
    EXPECT_EQ(icon_colour(field), QColor(255, 0, 0));
    EXPECT_EQ(field.text(), QStringLiteral("s3cret pass"));
}

TEST_F(PasswordInputFieldTest, OtherEchoModesCountAsNotHidden)
{
    for (auto mode : {QLineEdit::Normal, QLineEdit::NoEcho, QLineEdit::PasswordEchoOnEdit}) {
        PasswordInputField field;
        // Setting the mode directly doesn't touch the icon, which stays the open eye from
        // construction.
        field.setEchoMode(mode);
        EXPECT_EQ(icon_colour(field), QColor(255, 0, 0));
        // Only Password counts as hidden. From any of these three modes the first toggle therefore
        // hides the text, and the open eye is the right one afterwards.
        field.toggle_password_visibility();
        EXPECT_EQ(field.echoMode(), QLineEdit::Password);
        EXPECT_EQ(icon_colour(field), QColor(255, 0, 0));
    }
}

// With no eye files in the folder both icons are null, but the echo mode still switches.
TEST(PasswordInputFieldMissingPictures, EmptyIconsStillToggle)
{
    QTemporaryDir empty;
    test::PicFolderGuard pics(empty.path());
    PasswordInputField field;
    EXPECT_TRUE(field.toggle_action->icon().isNull());
    field.show();
    field.toggle_password_visibility();
    EXPECT_EQ(field.echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(field.toggle_action->icon().isNull());
}

} // namespace
} // namespace orv
