// Avatars: loading a folder by file names, lookups, random draws and text forms.
#include "data/window_object/app_avatar.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace orv
{
namespace
{

// Gives each test an empty folder of its own, which is removed with the fixture.
class AvatarFolder : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // An empty file: loading reads names only.
    void touch(const QString& name)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Creates the named files and then loads the folder. The result is checked with EXPECT because
    // ASSERT can only be used in functions that return void.
    AppAvatars load(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            touch(QString::fromUtf8(n));
        AppAvatars avatars;
        EXPECT_TRUE(avatars.load(dir_.path()));
        return avatars;
    }

    QTemporaryDir dir_;
};

// Five of the ten files count. The ending must be png or jpg in any case, and the name needs an
// underscore. "my_best_cat" splits into "my" and "best_cat"; "_lonely" has an empty category and
// "empty_" an empty name, and both are kept.
TEST_F(AvatarFolder, LoadsOnlyNamedPicturesAndSplitsAtTheFirstUnderscore)
{
    AppAvatars a =
        load({"user_panda.png", "my_best_cat.PNG", "Positive_sun.JpG", "nounderscore.png", "user_x.jpeg",
              "user_y.gif", "user_z.webp", "_lonely.png", "empty_.jpg", "notes.txt"});
    QStringList categories = a.get_all_categories();
    // Sorted so that the check does not depend on the order of loading. Capitals sort before small
    // letters, which puts "Positive" ahead of "empty".
    std::sort(categories.begin(), categories.end());
    EXPECT_EQ(categories, (QStringList{"", "Positive", "empty", "my", "user"}));

    const AvatarPtr cat = a.get("best_cat");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->category, "my");
    EXPECT_EQ(cat->file, "my_best_cat.PNG");
    EXPECT_EQ(cat->path, path("my_best_cat.PNG"));
    EXPECT_EQ(cat->label, "best_cat");
    // The description is put together from the category and the name.
    EXPECT_EQ(cat->desc, "my类别的best_cat头像");

    EXPECT_TRUE(a.get_all_by_category("positive").empty()); // case-sensitive
    EXPECT_EQ(a.get_all_by_category("Positive").size(), 1u);
    EXPECT_EQ(a.get_all_by_category("")[0]->name, "lonely");
    EXPECT_EQ(a.get("")->category, "empty");
    EXPECT_EQ(a.get_all_avatars().size(), 5u);
}

// A failed load returns false, for a missing folder as for a null path, and leaves avatars added
// earlier in place.
TEST_F(AvatarFolder, MissingFolderLeavesTheCollectionEmpty)
{
    AppAvatars a;
    a.add(std::make_shared<AppAvatar>("panda", "/x/user_panda.png", "user", "panda"));
    EXPECT_FALSE(a.load(path("no_such_folder")));
    EXPECT_FALSE(a.load(QString()));
    EXPECT_EQ(a.get_all_avatars().size(), 1u);
    EXPECT_EQ(a.get_all_categories(), QStringList{"user"});
}

// Avatars are held by category and also in an index by name. The second "sun" replaces the first
// in the index but keeps its place ahead of "moon", while the category "positive" still lists the
// replaced one.
TEST(AvatarCollection, SameNameInTwoCategoriesKeepsTheLaterAtTheFirstPosition)
{
    AppAvatars a;
    a.add(std::make_shared<AppAvatar>("sun", "/p/positive_sun.png", "positive"));
    a.add(std::make_shared<AppAvatar>("moon", "/p/neutral_moon.png", "neutral"));
    a.add(std::make_shared<AppAvatar>("sun", "/p/neutral_sun.png", "neutral"));

    EXPECT_EQ(a.get_all_by_category("positive").size(), 1u);
    EXPECT_EQ(a.get_all_by_category("neutral").size(), 2u);
    EXPECT_EQ(a.get("sun")->path, "/p/neutral_sun.png");
    const auto all = a.get_all_avatars();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->path, "/p/neutral_sun.png");
    EXPECT_EQ(all[1]->name, "moon");
    EXPECT_EQ(a.get_by_path("positive_sun.png"), nullptr); // replaced in the index
    // The lookup matches the end of the path, so part of a file name is enough.
    EXPECT_EQ(a.get_by_path("sun.png")->path, "/p/neutral_sun.png");
}

TEST(AvatarCollection, GetByPathMatchesSuffixesInNameOrder)
{
    AppAvatars empty;
    EXPECT_EQ(empty.get_by_path(""), nullptr);

    AppAvatars a;
    a.add(std::make_shared<AppAvatar>("panda", "/a/user_panda.png", "user"));
    a.add(std::make_shared<AppAvatar>("panda2", "/b/old/user_panda.png", "user"));
    // Every path ends with an empty text, so the first avatar is found. A null string is treated
    // differently and finds nothing.
    EXPECT_EQ(a.get_by_path("")->name, "panda");
    EXPECT_EQ(a.get_by_path(QString()), nullptr);
    EXPECT_EQ(a.get_by_path("user_panda.png")->name, "panda");
    // Both paths end in "user_panda.png", where the first avatar added wins; the longer ending
    // picks out the second.
    EXPECT_EQ(a.get_by_path("old/user_panda.png")->name, "panda2");
    EXPECT_EQ(a.get_by_path("USER_PANDA.png"), nullptr);
    // A backslash is not taken for a slash, so a path in the Windows style does not match here.
    EXPECT_EQ(a.get_by_path("\\user_panda.png"), nullptr);
}

TEST(AvatarCollection, ChoosingPrefersANameAndDrawsWithinCategories)
{
    AppAvatars a;
    for (const char* n : {"n1", "n2", "n3"})
        a.add(std::make_shared<AppAvatar>(n, QStringLiteral("/p/negative_%1.png").arg(n), "negative"));
    a.add(std::make_shared<AppAvatar>("p1", "/p/positive_p1.png", "positive"));

    std::set<QString> drawn;
    // With an even draw, the chance that 200 draws miss one of three avatars is about 3 *
    // (2/3)^200, which is practically zero.
    for (int i = 0; i < 200; ++i) {
        const AvatarPtr pick = a.choose_one(QStringLiteral("negative"));
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->category, "negative");
        drawn.insert(pick->name);
    }
    EXPECT_EQ(drawn.size(), 3u);

    // From here on "negative" is an avatar's name as well as a category, and the name wins each
    // time over the three avatars in the category.
    a.add(std::make_shared<AppAvatar>("negative", "/p/special_negative.png", "special"));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.choose_one(QStringLiteral("negative"))->path, "/p/special_negative.png");

    // Neither entry in the list is an avatar's name, so the draw works by category and must reach
    // both.
    std::set<QString> over;
    for (int i = 0; i < 300; ++i)
        over.insert(a.choose_one(QStringList{"positive", "special"})->category);
    EXPECT_EQ(over, (std::set<QString>{"positive", "special"}));

    // An empty list and unknown categories give null, with no fallback to another avatar.
    EXPECT_EQ(a.get_one_by_categories({}), nullptr);
    EXPECT_EQ(a.get_one_by_categories({"unknown", "other"}), nullptr);
    EXPECT_EQ(a.get_one_by_category("unknown"), nullptr);
    EXPECT_EQ(a.choose_one(QStringLiteral("unknown")), nullptr);
}

TEST(AvatarCollection, DictionaryRoundTripAndTextForms)
{
    AppAvatars empty;
    EXPECT_EQ(empty.to_dict(), Json::object());
    EXPECT_TRUE(empty.get_all_categories().isEmpty());
    EXPECT_EQ(empty.text(), "AppAvatars(categories=[])");
    EXPECT_EQ(empty.full_text(), "AppAvatars(avatars={})");
    EXPECT_TRUE(AppAvatars::from_dict(Json::object()).get_all_avatars().empty());

    AppAvatars a;
    // The path holds single backslashes; the full text below must show them doubled, as in a
    // quoted string.
    a.add(std::make_shared<AppAvatar>("panda", "C:\\pics\\user_panda.png", "user", "panda",
                                      "user类别的panda头像"));
    a.add(std::make_shared<AppAvatar>("sun", "/p/positive_sun.png", "positive", "sun", "d"));

    // The short form leaves out the path and the description, which the full form includes.
    EXPECT_EQ(a.get("panda")->text(), "AppAvatar(name='panda', category='user', label='panda')");
    EXPECT_EQ(
        a.get("sun")->full_text(),
        "AppAvatar(name='sun', path='/p/positive_sun.png', category='positive', label='sun', desc='d')");
    EXPECT_EQ(a.text(), "AppAvatars(categories=['user', 'positive'])");
    EXPECT_EQ(a.full_text(),
              "AppAvatars(avatars={'user': [{'name': 'panda', 'path': 'C:\\\\pics\\\\user_panda.png', "
              "'category': 'user', 'label': 'panda', 'desc': 'user类别的panda头像'}], "
              "'positive': [{'name': 'sun', 'path': '/p/positive_sun.png', 'category': 'positive', "
              "'label': 'sun', 'desc': 'd'}]})");

    const Json dict = a.to_dict();
    const AppAvatars back = AppAvatars::from_dict(dict);
    // Comparing the dictionaries covers all the avatars and their order within each category at
    // once.
    EXPECT_EQ(back.to_dict(), dict);
    // The file name is the last part of the path.
    EXPECT_EQ(back.get("sun")->file, "positive_sun.png");
    // The category is read from the entry itself, not from the key "any" it is filed under, and is
    // empty when the entry has none.
    EXPECT_EQ(AppAvatars::from_dict(Json{{"any", Json::array({Json{{"name", "x"}}})}}).get("x")->category,
              "");
}

TEST_F(AvatarFolder, PictureIsReadOnceAndAMissingFileGivesANullPicture)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path("user_red.png")));
    AppAvatar avatar("red", path("user_red.png"), "user");
    const QPixmap& first = avatar.get_image();
    EXPECT_EQ(first.size(), QSize(8, 8));
    // With the file gone, a second read from disk would fail. The same address and size show that
    // the avatar keeps its picture and hands out a reference to it, which is valid only as long as
    // the avatar.
    ASSERT_TRUE(QFile::remove(path("user_red.png")));
    EXPECT_EQ(&avatar.get_image(), &first);
    EXPECT_EQ(avatar.get_image().size(), QSize(8, 8));

    AppAvatar missing("gone", path("user_gone.png"), "user");
    // A missing file gives a null picture and no exception, so callers have to check isNull().
    EXPECT_TRUE(missing.get_image().isNull());
    EXPECT_TRUE(AppAvatar().file.isEmpty());
}

// Reads the real resource folders, so it fails when a picture is removed, renamed or cannot be
// decoded.
TEST(AvatarResources, ShippedFoldersHoldTheAvatarsStartUpAsksFor)
{
    AppAvatars sys, usr;
    ASSERT_TRUE(sys.load(QStringLiteral(ORV_PACKAGE_DIR "/resources/pic/sys_avatar")));
    ASSERT_TRUE(usr.load(QStringLiteral(ORV_PACKAGE_DIR "/resources/pic/usr_avatar")));
    for (const char* category : {"positive", "neutral", "negative"})
        EXPECT_FALSE(sys.get_all_by_category(category).empty()) << category;
    // "panda" is found as a name here, since the loop below requires the category "user" for each
    // of these avatars.
    ASSERT_TRUE(usr.choose_one(QStringLiteral("panda")));
    EXPECT_EQ(usr.get_by_path("user_panda.png")->name, "panda");
    for (const AvatarPtr& avatar : usr.get_all_avatars()) {
        EXPECT_EQ(avatar->category, "user");
        EXPECT_FALSE(avatar->get_image().isNull()) << qPrintable(avatar->path);
    }
}

// USER_AVATAR is a global that the settings load fills, so this holds only while nothing in the
// same process has loaded the settings before.
TEST(AvatarResources, UserAvatarSlotStartsEmpty)
{
    EXPECT_EQ(USER_AVATAR, nullptr);
}

} // namespace
} // namespace orv
