#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app_config/environment.h"
#include "ui/widgets/default_style_table.h"
#include "ui/widgets/style_manager.h"

namespace orv
{
namespace
{

// The registry's state lasts for the process, so the fresh-process behaviour
// is checked first, in one test, before any other test selects a table.
TEST(StyleManagerTest, A_FreshProcessSelectsDefaultTableLazily)
{
    StyleManager::set_stylesheets(QStringLiteral("other"));
    const auto entry =
        StyleManager::get_stylesheet(QStringLiteral("mini_button"), QStringLiteral("MessageWidget"));
    const auto builtin = default_style_table();
    ASSERT_FALSE(builtin.isEmpty());
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(*entry, builtin.value(QStringLiteral("MessageWidget.mini_button")));
    EXPECT_TRUE(entry->contains(QStringLiteral("QToolButton")));

    // No fallback from the container key to the element alone; an empty container is no container.
    EXPECT_FALSE(StyleManager::get_stylesheet(QStringLiteral("mini_button")).has_value());
    EXPECT_FALSE(StyleManager::get_stylesheet(QStringLiteral("mini_button"), QString()).has_value());
    EXPECT_FALSE(
        StyleManager::get_stylesheet(QStringLiteral("nothing"), QStringLiteral("MessageWidget")).has_value());

    StyleManager::set_stylesheets(QStringLiteral("default"));
    StyleManager::set_stylesheets(QStringLiteral("default"));
    EXPECT_EQ(StyleManager::get_stylesheet(QStringLiteral("mini_button"), QStringLiteral("MessageWidget")),
              entry);
}

// Style files in a temporary resources folder.
class StyleFilesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saved = SYS_RESOURCES_PATH;
        SYS_RESOURCES_PATH = dir.path();
        QDir().mkpath(dir.filePath(QStringLiteral("style")));
        // Names unique to this test run, since the cache lives for the process.
        prefix = QStringLiteral("t%1_").arg(++run);
    }
    void TearDown() override { SYS_RESOURCES_PATH = saved; }

    void write(const QString& name, const QByteArray& text)
    {
        QFile file(dir.filePath(QStringLiteral("style/") + name + QStringLiteral(".qss")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir dir;
    QString saved;
    QString prefix;
    static inline int run = 0;
};

TEST_F(StyleFilesTest, JoinsInOrderAndReadsEachFileOnce)
{
    EXPECT_EQ(StyleManager::load_styles({}), QString());
    write(prefix + "a", "QLabel { color: red; }");
    write(prefix + "b", "QPushButton { color: 蓝; }\n");
    EXPECT_EQ(StyleManager::load_styles({prefix + "a", prefix + "b", prefix + "a"}),
              QStringLiteral("QLabel { color: red; }\nQPushButton { color: 蓝; }\n\nQLabel { color: red; }"));

    // Changed on disk: the cached text is kept.
    write(prefix + "a", "QLabel { color: green; }");
    EXPECT_EQ(StyleManager::load_styles({prefix + "a"}), QStringLiteral("QLabel { color: red; }"));
}

TEST_F(StyleFilesTest, MissingOrInvalidFileFailsAndKeepsEarlierTexts)
{
    write(prefix + "ok", "QLabel { color: red; }");
    write(prefix + "bad", QByteArray("QLabel { content: \"\xff\xfe\"; }"));
    EXPECT_THROW(StyleManager::load_styles({prefix + "ok", prefix + "missing"}), StyleFileError);
    EXPECT_THROW(StyleManager::load_styles({prefix + "bad"}), StyleFileError);

    // The file read before the failure stays cached, even once it is gone.
    QFile::remove(dir.filePath(QStringLiteral("style/") + prefix + QStringLiteral("ok.qss")));
    EXPECT_EQ(StyleManager::load_styles({prefix + "ok"}), QStringLiteral("QLabel { color: red; }"));
}

TEST_F(StyleFilesTest, ApplyToAppSetsSheetOrNothing)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const QString before = app->styleSheet();
    write(prefix + "app", "QToolTip { color: #333333; }");
    StyleManager::apply_to_app(app, {prefix + "app"});
    EXPECT_EQ(app->styleSheet(), QStringLiteral("QToolTip { color: #333333; }"));
    EXPECT_THROW(StyleManager::apply_to_app(app, {prefix + "nope"}), StyleFileError);
    EXPECT_EQ(app->styleSheet(), QStringLiteral("QToolTip { color: #333333; }"));
    app->setStyleSheet(before);
}

} // namespace
} // namespace orv
