// Choosing the translation file, the interface font of a locale and the guide steps.
#include "init/init_fixture.h"
#include "data/error_object/app_errors.h"
#include "tool/init/guide_steps.h"
#include "tool/init/translator.h"

#include <QFontInfo>

namespace orv::test
{
namespace
{

// Checks which translation file a locale ends up with, what is stored when no locale was chosen,
// which font families a locale gets, and how the guide steps are read and filtered. The translator
// tests first put files into SYS_RESOURCES_LANG_PATH, then call load_translator and judge it by
// the name of the file it loaded. Where a setting matters, it is written with store and init runs
// before the load. The guide tests steer init_first_guide through the globals SYS_RESOURCES_PATH
// and UI_LOCALE.
class TranslatorTest : public InitFixture
{
  protected:
    // A real compiled translation under `name` in the program's translations folder.
    static void install(const QString& name, const QString& from = QStringLiteral("translate_en.qm"))
    {
        // QFile::copy does not overwrite, so a name installed twice keeps its first file.
        QFile::copy(QStringLiteral(ORV_LANG_DIR "/") + from,
                    SYS_RESOURCES_LANG_PATH + QStringLiteral("/translate_") + name + QStringLiteral(".qm"));
    }
    // The file exists but holds plain text, so loading it fails; that is a different case from a
    // file that is absent.
    static void install_broken(const QString& name)
    {
        write_file(SYS_RESOURCES_LANG_PATH + QStringLiteral("/translate_") + name + QStringLiteral(".qm"),
                   "not a translation");
    }
    static QString loaded(const QTranslator& translator)
    {
        // A translator that loaded nothing has an empty path, which gives "" here and matches the
        // ko_KR case.
        return QFileInfo(translator.filePath()).fileName();
    }
};

// The names are the middle part of the file name: "ja" stands for translate_ja.qm. Each real file
// is a copy of the English translation, so only the file name tells which one was chosen, not its
// texts.
struct LocaleCase {
    const char* locale;
    std::vector<const char*> files;  // installed, real
    std::vector<const char*> broken; // installed, unreadable
    const char* expected_file;       // "" when nothing loads
    // Follows the file that was loaded, not the locale asked for: ja_JP gives "ja" and zh_TW gives
    // "en".
    const char* error_language;
};

// TranslatorTest already is a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class TranslatorFallback : public TranslatorTest, public testing::WithParamInterface<LocaleCase>
{
};

TEST_P(TranslatorFallback, LoadsTheBestFileAndSetsTheErrorLanguage)
{
    const LocaleCase c = GetParam();
    for (const char* name : c.files)
        install(QString::fromLatin1(name));
    for (const char* name : c.broken)
        install_broken(QString::fromLatin1(name));
    const auto translator = load_translator(QString::fromLatin1(c.locale));
    EXPECT_EQ(loaded(*translator), QString::fromLatin1(c.expected_file));
    EXPECT_EQ(AppErrors::locale(), QString::fromLatin1(c.error_language));
}

// zh_TW finds neither a file of its own nor one for its language, and zh_CN is not taken in its
// place, so it goes on to English.
INSTANTIATE_TEST_SUITE_P(
    Locales, TranslatorFallback,
    testing::Values(LocaleCase{"zh_CN", {"zh_CN", "ja", "en"}, {}, "translate_zh_CN.qm", "zh_CN"},
                    LocaleCase{"ja_JP", {"zh_CN", "ja", "en"}, {}, "translate_ja.qm", "ja"},
                    LocaleCase{"zh_TW", {"zh_CN", "ja", "en"}, {}, "translate_en.qm", "en"},
                    LocaleCase{"en", {"en"}, {}, "translate_en.qm", "en"},
                    // A file that exists but cannot load gives way to the language's file.
                    LocaleCase{"ja_JP", {"ja", "en"}, {"ja_JP"}, "translate_ja.qm", "ja"},
                    LocaleCase{"fr_FR", {"en"}, {"fr_FR"}, "translate_en.qm", "en"},
                    // Not even English: an empty translator shows the keys.
                    LocaleCase{"ko_KR", {}, {}, "", "en"}));

TEST_F(TranslatorTest, TheRegionTagPicksTheRegionsFile)
{
    install(QStringLiteral("zh_CN"));
    install(QStringLiteral("zh_CN.int"));
    // The region has to be stored before init, which turns "int" into the tag ".int". Both the
    // plain and the tagged file are installed, so loading the tagged one shows that it is
    // preferred.
    store([](Json& tree) { tree["app"]["env"]["region"] = "int"; });
    init();
    ASSERT_EQ(REGION_TAG, QStringLiteral(".int"));
    EXPECT_EQ(loaded(*load_translator(QStringLiteral("zh_CN"))), QStringLiteral("translate_zh_CN.int.qm"));
}

TEST_F(TranslatorTest, WithoutAStoredLocaleTheSystemsIsStoredAsBoth)
{
    install(QStringLiteral("en"));
    // Called for what it stores; the returned translator is dropped.
    load_translator();
    // The expected value is asked from the system, so the test holds on a machine of any language.
    const QString system = get_sys_locale();
    EXPECT_EQ(config_at("settings/general", "ui_locale"), system.toStdString());
    EXPECT_EQ(config_at("settings/general", "locale"), system.toStdString());
    EXPECT_EQ(UI_LOCALE, system);
}

TEST_F(TranslatorTest, AnEmptyStoredLocaleIsUsedAsItIs)
{
    install(QStringLiteral("en"));
    // This value is stored before init, and load_translator must neither change it nor write
    // "locale" beside it. In the test above, where nothing was stored, both were filled in.
    store([](Json& tree) { tree["settings"]["general"]["ui_locale"] = ""; });
    init();
    EXPECT_EQ(loaded(*load_translator()), QStringLiteral("translate_en.qm"));
    EXPECT_EQ(config_at("settings/general", "ui_locale"), "");
    EXPECT_TRUE(config_at("settings/general", "locale").is_null());
}

TEST_F(TranslatorTest, TheLoadedTranslatorTranslates)
{
    // The real Japanese file is needed here; the default would be the English one under a Japanese
    // name.
    install(QStringLiteral("ja"), QStringLiteral("translate_ja.qm"));
    const auto translator = load_translator(QStringLiteral("ja_JP"));
    // QTranslator returns an empty string for a text it does not know, so any other result shows
    // that the entry was found. The wording itself is left open.
    EXPECT_NE(translator->translate("ConfirmDialog", "Confirm"), QString());
}

// The families stand in order of preference, and the comparison includes that order.
struct FontCase {
    const char* locale;
    QStringList families;
};

class LocalizedFont : public testing::TestWithParam<FontCase>
{
};

// QFont::families returns the names asked for, not the fonts found, so the result does not depend
// on what is installed. The size of 12.5 shows that a fraction is not rounded away.
TEST_P(LocalizedFont, HasTheLocalesFamiliesAndSize)
{
    const QFont font = get_localized_font(QString::fromLatin1(GetParam().locale), 12.5);
    EXPECT_EQ(font.families(), GetParam().families);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.5);
}

// The locale is matched with its case: "zh_CN" gets its own families, while "zh_cn" gets the same
// fallback as ko_KR, which has no entry of its own.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocalizedFont,
    testing::Values(FontCase{"zh_CN", {"Microsoft YaHei", "SimHei", "sans-serif"}},
                    FontCase{"zh_HK", {"Microsoft JhengHei", "MingLiU_HKSCS", "sans-serif"}},
                    FontCase{"ja_JP", {"Meiryo", "Yu Gothic", "MS Gothic", "sans-serif"}},
                    FontCase{"de_DE", {"Segoe UI", "Arial", "sans-serif"}},
                    FontCase{"ko_KR", {"Segoe UI", "sans-serif"}},
                    FontCase{"zh_cn", {"Segoe UI", "sans-serif"}}));

// Leaving out both the locale and the size must give the families of an unlisted locale and 10
// points.
TEST(LocalizedFontDefaults, NoLocaleGivesTheFallbackAtTenPoints)
{
    const QFont font = get_localized_font(std::nullopt);
    EXPECT_EQ(font.families(), (QStringList{"Segoe UI", "sans-serif"}));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.0);
}

class GuideStepsTest : public InitFixture
{
  protected:
    void SetUp() override
    {
        // The base goes first, so the path set below is the one in force when the test body
        // starts.
        InitFixture::SetUp();
        SYS_RESOURCES_PATH = QStringLiteral(ORV_GUIDE_DIR "/..");
    }
};

TEST_F(GuideStepsTest, EveryLocaleReadsItsOwnStepsWhateverTheType)
{
    for (const char* locale : {"en_US", "zh_CN", "ja_JP", "ko_KR"}) {
        UI_LOCALE = QString::fromLatin1(locale);
        const Json steps = init_first_guide();
        ASSERT_TRUE(steps.is_array());
        EXPECT_EQ(steps.size(), 7u) << locale;
        // The type argument must make no difference to the steps.
        EXPECT_EQ(init_first_guide(QStringLiteral("anything")), steps);
        EXPECT_EQ(steps[0]["widget"], "file_open_button");
    }
    // The count and the first widget are the same in the four locales, so only a text can show
    // that a locale's own file was read.
    UI_LOCALE = QStringLiteral("ja_JP");
    EXPECT_EQ(init_first_guide()[0]["text"], "ここでブックを開くか、隣のボタンで新しく作成します。");
}

// The three stages are no file at all, valid JSON without steps, and text that is not JSON. Each
// must surface as std::runtime_error, so a caller needs only one handler. The locale en_US reads
// from the folder "en".
TEST_F(GuideStepsTest, AFileWithoutStepsOrNotJsonRaises)
{
    SYS_RESOURCES_PATH = dir_.path();
    UI_LOCALE = QStringLiteral("en_US");
    EXPECT_THROW(init_first_guide(), std::runtime_error);
    write_file(dir_.filePath(QStringLiteral("doc/en/guide_step.json")), "{\"other\": []}");
    EXPECT_THROW(init_first_guide(), std::runtime_error);
    write_file(dir_.filePath(QStringLiteral("doc/en/guide_step.json")), "not json");
    EXPECT_THROW(init_first_guide(), std::runtime_error);
}

TEST(UsableGuideSteps, UnknownWidgetsAreSkippedAndLogged)
{
    // Five entries, of which two are usable: "a" and "d" name known widgets, "b" names an unknown
    // one, "c" names none, and the fourth is not an object.
    const Json steps = Json::parse(R"([{"widget": "start_button", "text": "a"},
                                       {"widget": "no_such_button", "text": "b"},
                                       {"text": "c"}, "not a step",
                                       {"widget": "ai_button", "text": "d", "arrow": "top"}])");
    const Json usable =
        usable_guide_steps(steps, {QStringLiteral("start_button"), QStringLiteral("ai_button")});
    // The order is kept, so the fifth entry becomes usable[1], and its further field "arrow" comes
    // along unchanged.
    ASSERT_EQ(usable.size(), 2u);
    EXPECT_EQ(usable[0]["text"], "a");
    EXPECT_EQ(usable[1]["arrow"], "top");
    EXPECT_TRUE(
        read_file(log_path()).contains("Guide step skipped, no such widget: {\"widget\":\"no_such_button\""));
    // Steps that are not an array give an empty array instead of an exception.
    EXPECT_EQ(usable_guide_steps(Json::object(), {}), Json::array());
}

} // namespace
} // namespace orv::test
