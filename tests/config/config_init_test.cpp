// Start-up initialisation: the values init() derives from the configuration,
// its failures, its output lines, the shipped default configuration, and the
// quit-time clean-up of the temporary folder that refuses foreign folders.
#include "config/config_fixture.h"

#include "app_config/config_files.h"
#include "app_config/config_init.h"
#include "app_config/config_keys.h"
#include "app_config/config_tree.h"
#include "app_config/tmp_folder_hold.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{

using testing::HasSubstr;

// Each test edits the in-memory tree, lets run_init() write it out and call init(), then reads the
// global settings that init() filled in. Those globals outlive a single run, so a test that calls
// run_init() twice sees what a second start keeps and what it replaces. A start that throws leaves
// its printed text in output_, which shows how far it got.
class ConfigInit : public ConfigFixture
{
  protected:
    // A complete configuration that starts without error. Tests change or erase one entry before
    // the run; googletest builds a new fixture object for each test, so the edits do not carry
    // over.
    Json tree = Json::parse(R"({
        "file": {"tmp_folder": "tmp"},
        "app": {"env": {"region": "chn", "info": {"app_name": "Orvantel Global"}},
                "profile": {"lang": "zh", "region": "CN"}},
        "settings": {"general": {"ui_locale": "zh_CN"}},
        "service": {"url": "http://127.0.0.1:8765/", "web_url": "http://127.0.0.1:8765/web/"}
    })");

    // Writes the tree as the plain file and runs init(); returns the output.
    std::string run_init()
    {
        // The file wraps the tree under "config", while config_snapshot() gives the inner tree.
        // That is why tests compare the snapshot with tree itself.
        write_plain(Json{{"config", tree}});
        // The capture has to end on both ways out of this method, since googletest allows only one
        // stdout capture at a time.
        testing::internal::CaptureStdout();
        try {
            init();
        } catch (...) {
            // A throw loses the return value, so the text goes into output_ before the exception
            // travels on to the test's EXPECT_THROW.
            output_ = testing::internal::GetCapturedStdout();
            throw;
        }
        return testing::internal::GetCapturedStdout();
    }

    // Filled only when init() throws; after a successful run the text is in the return value
    // instead.
    std::string output_;
};

TEST_F(ConfigInit, DerivesValuesAndPrintsThreeLinesWithoutTheIdentity)
{
    const std::string output = run_init();
    // The folder is printed as configured ("tmp"), although TMP_FOLDER holds the full path. Of the
    // identity only the first four characters appear: "machine-one" becomes "mach****".
    EXPECT_EQ(output, "Base DIR:" + BASE_DIR.toStdString() +
                          "\nTMP Folder:tmp\n当前机器ID：mach****, UI Locale:zh_CN\n");
    EXPECT_THAT(output, testing::Not(HasSubstr(IDENTITY)));
    EXPECT_EQ(config_snapshot(), tree);
    EXPECT_EQ(TMP_FOLDER, path(QStringLiteral("tmp")));
    EXPECT_TRUE(QFileInfo(TMP_FOLDER).isDir());
    EXPECT_EQ(LOCALE, QStringLiteral("zh_CN"));
    EXPECT_EQ(LANG, QStringLiteral("zh"));
    EXPECT_EQ(REGION, QStringLiteral("CN"));
    EXPECT_EQ(UI_LANG, QStringLiteral("zh"));
    EXPECT_EQ(UI_REGION, QStringLiteral("CN"));
    EXPECT_EQ(SERVICE_URL, QStringLiteral("http://127.0.0.1:8765/"));
    EXPECT_EQ(MACHINE_ID, QString::fromLatin1(IDENTITY));
    EXPECT_EQ(APP_REGION, QStringLiteral("chn"));
    EXPECT_EQ(REGION_TAG, QString());
    // The name follows the region and not the configured app_name: the tree says "Orvantel
    // Global", yet region "chn" gives "Orvantel".
    EXPECT_EQ(APP_NAME, QStringLiteral("Orvantel"));
}

TEST_F(ConfigInit, AbsoluteTmpFolderIsUsedUnchanged)
{
    // Neither "elsewhere" nor "elsewhere/tmp" exists yet, so init() has to create the parent level
    // as well.
    const QString absolute = path(QStringLiteral("elsewhere/tmp"));
    tree["file"]["tmp_folder"] = absolute.toStdString();
    run_init();
    EXPECT_EQ(TMP_FOLDER, absolute);
    EXPECT_TRUE(QFileInfo(absolute).isDir());
}

// The search goes from the full locale to its language part and then to the picture folder itself.
// With only a "zh" folder present, "zh_CN" ends at "/zh"; with no folder at all it ends at the
// picture folder.
TEST_F(ConfigInit, PictureFolderFollowsTheInterfaceLocale)
{
    struct Case {
        const char* ui_locale;
        QStringList folders;
        const char* expected; // relative to the picture folder, "" for itself
        std::optional<QString> region;
    };
    const Case cases[] = {
        {"zh_CN", {"zh_CN", "zh"}, "/zh_CN", QStringLiteral("CN")},
        {"zh_CN", {"zh"}, "/zh", QStringLiteral("CN")},
        {"zh_CN", {}, "", QStringLiteral("CN")},
        {"en", {"en"}, "/en", std::nullopt},
    };
    for (const Case& c : cases) {
        // Folders of the previous case must go first: a "zh_CN" folder left from the first case
        // would win over "zh" in the second.
        QDir(SYS_RESOURCES_PIC_PATH).removeRecursively();
        for (const QString& folder : c.folders)
            QDir().mkpath(SYS_RESOURCES_PIC_PATH + QLatin1Char('/') + folder);
        tree["settings"]["general"]["ui_locale"] = c.ui_locale;
        run_init();
        EXPECT_EQ(SYS_RESOURCES_PIC_LOCALE_PATH, SYS_RESOURCES_PIC_PATH + QString::fromLatin1(c.expected))
            << c.ui_locale;
        // The last case runs after three with region "CN", so it also shows that a locale without
        // a region part, "en", clears the region instead of keeping the old one.
        EXPECT_EQ(UI_REGION, c.region) << c.ui_locale;
    }
}

TEST_F(ConfigInit, MissingInterfaceLocaleKeepsPreviousValues)
{
    run_init();
    // The second start reads a file without the key, so the value can only come from the first
    // start.
    tree["settings"]["general"].erase("ui_locale");
    run_init();
    EXPECT_EQ(UI_LOCALE, QStringLiteral("zh_CN"));
}

TEST_F(ConfigInit, RegionSelectsEditionNames)
{
    // Upper case in the file is folded to lower case: "CHN" gives "chn", as "US" gives "us" below.
    tree["app"]["env"]["region"] = "CHN";
    run_init();
    EXPECT_EQ(APP_REGION, QStringLiteral("chn"));
    EXPECT_EQ(REGION_TAG, QString());

    tree["app"]["env"]["region"] = "";
    run_init();
    EXPECT_EQ(APP_REGION, QStringLiteral("chn"));

    tree["app"]["env"]["region"] = "US";
    run_init();
    EXPECT_EQ(APP_REGION, QStringLiteral("us"));
    EXPECT_EQ(REGION_TAG, QStringLiteral(".us"));
    EXPECT_EQ(APP_NAME, QStringLiteral("Orvantel Global"));
    EXPECT_EQ(APP_LOCALE_NAME, QStringLiteral("Orvantel"));
    EXPECT_EQ(ORGNIZATION_NAME, QStringLiteral("Tarvelquinam"));
}

TEST_F(ConfigInit, ServiceAddressesAreTakenOnlyOnce)
{
    run_init();
    // The second start reads a file with another address, but an address that is already set is
    // not replaced.
    tree["service"]["url"] = "http://changed/";
    run_init();
    EXPECT_EQ(SERVICE_URL, QStringLiteral("http://127.0.0.1:8765/"));
}

TEST_F(ConfigInit, MissingServiceAddressBecomesNone)
{
    // A missing address is no error, unlike a missing temporary folder or region, which stop the
    // start.
    tree["service"].erase("url");
    run_init();
    EXPECT_EQ(SERVICE_URL, std::nullopt);
}

TEST_F(ConfigInit, MissingTmpFolderFailsAfterTwoLines)
{
    tree["file"].erase("tmp_folder");
    EXPECT_THROW(run_init(), std::runtime_error);
    EXPECT_EQ(output_, "Base DIR:" + BASE_DIR.toStdString() + "\nTMP Folder:None\n");
    // The locale is still unset because the folder is handled before it, which is also why the
    // third output line is absent.
    EXPECT_EQ(LOCALE, std::nullopt);
}

TEST_F(ConfigInit, MissingRegionFailsAfterMachineIdentity)
{
    tree["app"]["env"].erase("region");
    EXPECT_THROW(run_init(), std::runtime_error);
    // The identity is settled before the region is read, so it is set even though the start fails.
    EXPECT_EQ(MACHINE_ID, QString::fromLatin1(IDENTITY));
}

TEST_F(ConfigInit, NoConfigurationFileStopsTheStart)
{
    // run_init() would write a configuration file, so init() is called directly here and the
    // output is captured by hand.
    testing::internal::CaptureStdout();
    EXPECT_THROW(init(), std::runtime_error);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("TMP Folder:None\n"));
}

TEST_F(ConfigInit, ShippedConfigurationStartsAndHoldsEveryNeededKeyButNoSecret)
{
    // The shipped file is copied to the test's own CONFIG_FILE, so the start works on the copy.
    const QByteArray shipped = read_file(QStringLiteral(ORV_PACKAGE_DIR "/conf/config.json"));
    ASSERT_FALSE(shipped.isEmpty());
    write_file(CONFIG_FILE, shipped);
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(init());
    testing::internal::GetCapturedStdout();
    const Json loaded = config_snapshot();
    // tree_find() gives a null pointer for a missing key. Needed keys must be found and secret
    // keys must not, so a new entry in either list is checked without a change here.
    for (const ConfigKey& needed : KEYS_NEEDED_BY_FEATURES)
        EXPECT_NE(tree_find(loaded, needed.key, needed.category), nullptr)
            << needed.category << " " << needed.key;
    for (const ConfigKey& secret : SECRET_KEYS)
        EXPECT_EQ(tree_find(loaded, secret.key, secret.category), nullptr) << secret.key;
    EXPECT_TRUE(SERVICE_URL->startsWith(QStringLiteral("http://127.0.0.1:")));
}

class TmpCleanUp : public ConfigInit
{
  protected:
    // Makes a file and dates it back two days, which makes it old enough for the clean-up to
    // delete. Files written during the test without this step count as new.
    QString old_file(const QString& folder, const QString& name)
    {
        const QString file_path = folder + QLatin1Char('/') + name;
        write_file(file_path, "old");
        QFile file(file_path);
        // Qt sets a file time only on an open file.
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
        return file_path;
    }
};

TEST_F(TmpCleanUp, DeletesOnlyOlderFilesOfTheProgramsOwnFolder)
{
    run_init();
    const QString old_path = old_file(TMP_FOLDER, QStringLiteral("old.xlsx"));
    const QString new_path = TMP_FOLDER + QStringLiteral("/new.xlsx");
    write_file(new_path, "new");
    QDir().mkpath(TMP_FOLDER + QStringLiteral("/sub"));
    // The link's target is old too, so its survival shows that the clean-up removes the link and
    // does not follow it.
    const QString outside = old_file(path(QStringLiteral("keep")), QStringLiteral("target.txt"));
    QFile::link(outside, TMP_FOLDER + QStringLiteral("/link.txt"));

    // The two are old.xlsx and the link; the new file, the subfolder and the mark file stay.
    EXPECT_EQ(clean_tmp_folder(), 2);
    EXPECT_FALSE(QFile::exists(old_path));
    // isSymLink() looks at the link itself, whereas exists() would answer for its target.
    EXPECT_FALSE(QFileInfo(TMP_FOLDER + QStringLiteral("/link.txt")).isSymLink());
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(new_path));
    EXPECT_TRUE(QFileInfo(TMP_FOLDER + QStringLiteral("/sub")).isDir());
    EXPECT_TRUE(QFile::exists(TMP_FOLDER + QLatin1Char('/') + TMP_FOLDER_MARK));
}

TEST_F(TmpCleanUp, RefusesFoldersThatAreNotTheProgramsOwn)
{
    QDir().mkpath(path(QStringLiteral("existing-user-folder")));
    QDir().mkpath(path(QStringLiteral("resources/pic")));
    // The last entry looks like a subfolder but leads back to the data folder, so such a detour
    // must be refused as well.
    const char* refused[] = {"", ".", "conf", "resources", "resources/pic", "existing-user-folder/.."};
    for (const char* configured : refused) {
        tree["file"]["tmp_folder"] = configured;
        run_init();
        const QString victim = old_file(TMP_FOLDER, QStringLiteral("victim.txt"));
        // An empty result means the folder was refused; a count of 0 would mean it was accepted
        // and held nothing to delete. The victim is old enough to go, so its survival confirms the
        // refusal.
        EXPECT_EQ(clean_tmp_folder(), std::nullopt) << configured;
        EXPECT_TRUE(QFile::exists(victim)) << configured;
    }

    // An absolute folder that existed before (the user's own) is refused too.
    QTemporaryDir foreign;
    tree["file"]["tmp_folder"] = foreign.path().toStdString();
    run_init();
    const QString victim = old_file(foreign.path(), QStringLiteral("victim.txt"));
    EXPECT_EQ(clean_tmp_folder(), std::nullopt);
    EXPECT_TRUE(QFile::exists(victim));
}

TEST_F(TmpCleanUp, AcceptsAnAbsoluteFolderTheProgramMadeAndAnOwnSubfolder)
{
    QTemporaryDir outside;
    // Only the outer folder exists at this point. init() creates the last level, which makes the
    // folder the program's own, in contrast to the foreign folder in the test above.
    const QString made = outside.path() + QStringLiteral("/made-by-program");
    tree["file"]["tmp_folder"] = made.toStdString();
    run_init();
    old_file(made, QStringLiteral("old.txt"));
    EXPECT_EQ(clean_tmp_folder(), 1);

    // This folder exists before the start too, but it lies below the data folder and is accepted.
    QDir().mkpath(path(QStringLiteral("cache")));
    tree["file"]["tmp_folder"] = "cache";
    run_init();
    old_file(TMP_FOLDER, QStringLiteral("old.txt"));
    EXPECT_EQ(clean_tmp_folder(), 1);
}

} // namespace

// Copies that killed or interrupted runs left are removed by the next run to
// start, unless another run still holds the folder; at the end of a run the
// quit-time clean-up runs.
TEST_F(TmpCleanUp, LeftoversOfEndedRunsGoAtTheNextStart)
{
    run_init();
    // Leftover names end in "_backup_" and a number, with or without an extension, or carry 32
    // hexadecimal digits after "before_run_".
    const QStringList leftovers{QStringLiteral("data_backup_3.xlsx"), QStringLiteral("Book1_backup_12"),
                                QStringLiteral("before_run_0123456789abcdef0123456789abcdef.xlsm")};
    // Near misses: no suffix at all, a word in place of the number, and a word in place of the
    // digits.
    const QStringList kept{QStringLiteral("data.xlsx"), QStringLiteral("report_backup_final.xlsx"),
                           QStringLiteral("before_run_notes.txt")};
    // Gives the names still present in the order asked for, so the result compares directly with
    // the list.
    const auto exists = [](const QStringList& names) {
        QStringList found;
        for (const QString& name : names)
            if (QFileInfo::exists(TMP_FOLDER + QLatin1Char('/') + name))
                found << name;
        return found;
    };
    {
        // The files are written after this hold begins, so its own start cannot have removed them.
        const TmpFolderHold running;
        for (const QString& name : leftovers + kept)
            write_file(TMP_FOLDER + QLatin1Char('/') + name, "copy");
        const QString old_path = old_file(TMP_FOLDER, QStringLiteral("old.xlsx"));
        {
            const TmpFolderHold second;
            EXPECT_EQ(second.removed(), 0) << "another run holds the folder";
        }
        EXPECT_FALSE(QFileInfo::exists(old_path)) << "the quit-time clean-up ran";
        // The clean-up by age spares the leftovers because they were just written; only a start
        // that finds the folder free removes them by name.
        EXPECT_EQ(exists(leftovers), leftovers);
    }
    // The first hold ended with the block above, so this one is alone in the folder.
    const TmpFolderHold next;
    EXPECT_EQ(next.removed(), leftovers.size());
    EXPECT_TRUE(exists(leftovers).isEmpty());
    EXPECT_EQ(exists(kept), kept);
}

} // namespace orv::test
