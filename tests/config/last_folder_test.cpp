#include "tool/utility/last_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace
{

// The remembered folder lives for the whole process, so these tests run in the
// order written; the first one sees the folder as the program starts.
TEST(LastFolder, StartsAtTheHomeFolder)
{
    EXPECT_EQ(orv::get_last_folder(), QDir::homePath());
}

TEST(LastFolder, RemembersWhatExists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/books");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile workbook(folder + QStringLiteral("/sales 2024.xlsx"));
    ASSERT_TRUE(workbook.open(QIODevice::WriteOnly));
    workbook.close();

    orv::set_last_folder(workbook.fileName());
    EXPECT_EQ(orv::get_last_folder(), folder);

    orv::set_last_folder(dir.path() + QStringLiteral("/new name.xlsx"));
    EXPECT_EQ(orv::get_last_folder(), folder) << "a path that does not exist changes nothing";

    orv::set_last_folder(dir.path());
    EXPECT_EQ(orv::get_last_folder(), dir.path());
}

TEST(LastFolder, FallsBackToHomeWhileTheFolderIsGone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/moving");
    ASSERT_TRUE(QDir().mkpath(folder));
    orv::set_last_folder(folder);

    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(orv::get_last_folder(), QDir::homePath());

    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(orv::get_last_folder(), folder) << "still remembered once it reappears";
}

TEST(LastFolder, WithoutHomeInTheEnvironmentUsesTheAccountsFolder)
{
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        orv::set_last_folder(dir.path());
    }
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    const QString folder = orv::get_last_folder();
    qputenv("HOME", home);

    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(folder, QFile::decodeName(entry->pw_dir));
}

} // namespace
