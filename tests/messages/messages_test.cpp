// Translated messages: lookups by key in the installed translations, and the
// translation sources that hold every key the program looks up.
#include "data/window_object/messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace orv
{
namespace
{

// The build has to define ORV_PACKAGE_DIR as a string literal, because it is joined to the rest of
// the path at compile time.
const QString kLangDir = QStringLiteral(ORV_PACKAGE_DIR "/resources/lang");

// Installs a compiled translation for the life of the object.
class InstalledTranslation
{
  public:
    explicit InstalledTranslation(const QString& file)
    {
        loaded_ = translator_.load(kLangDir + QLatin1Char('/') + file);
        // A file that could not be loaded is not installed; the test then learns of it through
        // loaded() instead of seeing untranslated keys.
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    // The application keeps only a pointer to the translator, so it is withdrawn here, before the
    // member is destroyed. Removing one that was never installed just returns false.
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded() const { return loaded_; }

  private:
    // QTranslator cannot be copied, so this class cannot be either, and the pointer given to the
    // application stays valid for the life of the object.
    QTranslator translator_;
    bool loaded_ = false;
};

TEST(MessagesTest, WithoutTranslatorTheKeyComesBack)
{
    // The keys serve as source texts, and Qt hands back the source text when no translator has an
    // entry. This needs a process with no translation installed, which is why the other tests
    // install theirs only through the scoped class above.
    EXPECT_EQ(Messages::get_message("system_error"), "system_error");
    EXPECT_EQ(ExcelMessages::text("#DIV/0!"), "#DIV/0!");
    EXPECT_EQ(Messages::get_text("SettingsWindow", "login"), "login");
}

TEST(MessagesTest, OneInstancePerClass)
{
    // Both instances are fetched before the threads start and compared afterwards, so the test
    // notices if lookups from several threads put another object in their place.
    Messages* first = Messages::instance();
    ExcelMessages* excel = ExcelMessages::instance();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) {
                (void)Messages::get_message("status_ready");
                (void)ExcelMessages::get_message("blank_row");
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Messages::instance(), first);
    EXPECT_EQ(ExcelMessages::instance(), excel);
    // The two classes are different types, so both pointers are converted to their common base
    // QObject before they are compared.
    EXPECT_NE(static_cast<QObject*>(first), static_cast<QObject*>(excel));
}

TEST(MessagesTest, LooksUpTheInstalledTranslationByContext)
{
    InstalledTranslation zh(QStringLiteral("translate_zh_CN.qm"));
    // Stops here on failure, since every lookup below would only give its key back.
    ASSERT_TRUE(zh.loaded());

    EXPECT_EQ(Messages::get_message("status_ready"), "就绪");
    // text(), tr() and get_tr_text() are other ways to the same entry and must agree with
    // get_message(). The literal in the line before matters: two lookups that both fell back to
    // the key would also be equal.
    EXPECT_EQ(Messages::text("status_ready"), Messages::get_message("status_ready"));
    EXPECT_EQ(Messages::tr("status_ready"), Messages::get_message("status_ready"));
    EXPECT_EQ(Messages::instance()->get_tr_text("status_ready"), "就绪");
    // Another context: the Messages entry is not found there.
    EXPECT_EQ(ExcelMessages::get_message("status_ready"), "status_ready");
    EXPECT_EQ(ExcelMessages::get_message("blank_row"), "空行");
    EXPECT_EQ(ExcelMessages::instance()->get_tr_text("blank_row"), "空行");
    // get_text() takes the context as an argument and so reaches entries of classes other than the
    // two message classes.
    EXPECT_EQ(Messages::get_text("SettingsWindow", "login"),
              QCoreApplication::translate("SettingsWindow", "login"));
    EXPECT_EQ(Messages::get_text("SettingsWindow", "login"), "登录");

    // Placeholders and link markers come back for the caller to fill.
    const QString styled = Messages::get_message("beautify_sheet_complete");
    EXPECT_TRUE(styled.contains("【VAR1】"));
    EXPECT_TRUE(styled.contains("【a】") && styled.contains("【/a】"));

    // A rule type the translations do not know shows as itself.
    EXPECT_EQ(ExcelMessages::text("uuid"), "uuid");
    // The error value of a cell is itself the key, and its translation keeps the value in brackets
    // after the explanation.
    EXPECT_EQ(ExcelMessages::text("#N/A"), "值不可用 (#N/A)");
}

TEST(MessagesTest, TheTranslatorInstalledLastWins)
{
    InstalledTranslation zh(QStringLiteral("translate_zh_CN.qm"));
    {
        // Qt asks the translator installed last first, so Japanese hides Chinese inside this
        // block. Leaving the block removes it, and the Chinese one, installed all along, answers
        // again.
        InstalledTranslation ja(QStringLiteral("translate_ja.qm"));
        ASSERT_TRUE(ja.loaded());
        EXPECT_EQ(Messages::get_message("status_ready"), "準備完了");
    }
    EXPECT_EQ(Messages::get_message("status_ready"), "就绪");
}

// Every key the program looks up, by context, with the placeholders and link
// markers that the caller fills and that each translation must therefore keep.
struct Key {
    // These pointers refer to string literals, which live as long as the program, so the table can
    // keep them without copying.
    const char* context;
    const char* name;
    // Each token must occur exactly once in every translation of the key; an empty list means that
    // no marker is checked.
    QStringList tokens;
};

const std::vector<Key>& expected_keys()
{
    // Built once, at the first call, and then shared: each parameter of the test walks the same
    // list through the returned reference.
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        const QStringList link{"【a】", "【/a】"};
        const QStringList var{"【VAR1】"};
        // Adds one entry per name, all with the same tokens, so keys are grouped below by the
        // markers they need and not by topic.
        auto add = [&](const char* ctx, std::initializer_list<const char*> names,
                       const QStringList& tokens = {}) {
            for (const char* n : names)
                k.push_back({ctx, n, tokens});
        };
        add("Messages", {"system_error",
                         "AppName",
                         "save_dialog",
                         "status_start",
                         "status_request",
                         "status_excel",
                         "status_finish",
                         "status_error",
                         "status_ready",
                         "status_connecting",
                         "status_connected",
                         "status_connection_failed",
                         "check_sheet_warning",
                         "check_all_complete",
                         "switch_think_prompt",
                         "beautify_sheet_bg_start",
                         "beautify_sheet_failure",
                         "beautify_failed",
                         "beautify_chart_add",
                         "save_report_complete",
                         "check_spell_complete",
                         "save_report_type_title",
                         "save_report_type_choice",
                         "retry_think_mode",
                         "service_no_answer_in_time",
                         "feedback_workbook_sent"});
        // A key whose text gains or loses a marker has to move to the matching group, or the count
        // check fails for it in all languages.
        add("Messages", {"service_answer_too_large", "service_error_status"}, var);
        // Two links in one text need numbered markers to be told apart; the plain pair could not
        // say which link is which.
        add("Messages", {"status_connection_error"}, {"【a1】", "【/a1】", "【a2】", "【/a2】"});
        add("Messages", {"run_code_failure", "analyze_sheet_complete", "beautify_chart_added"}, link);
        add("Messages",
            {"beautify_sheet_complete", "beautify_chart_exist", "beautify_chart_beautified",
             "check_spell_stored"},
            var + link);
        add("Messages",
            {"beautify_sheet_complete_nochoice", "beautify_sheet_bg_replace", "beautify_chart_only",
             "open_none_excel_reminder", "save_file_title"},
            var);
        // One placeholder and one numbered link. The plain 【a】 would not be found here, since the
        // token is matched with its brackets.
        add("Messages", {"beautify_sheet_bg_complete"}, var + QStringList{"【a1】", "【/a1】"});
        // Apart from the labels, these keys are the error values and type names themselves, so
        // their spelling has to stay exactly as it is looked up, signs included.
        add("ExcelMessages", {"invalid_category",
                              "invalid_type",
                              "range_position",
                              "cell_value",
                              "error_desc",
                              "none_text",
                              "blank_row",
                              "blank_col",
                              "range_label",
                              "missing_cells",
                              "error_cells",
                              "data_valid_cols",
                              "format_valid_cols",
                              "data_range_cols",
                              "matching_cells",
                              "duplicated_rows",
                              "duplicated_cols",
                              "blank_rows_cols",
                              "non_unique_cols",
                              "sum_cells",
                              "#NULL!",
                              "#DIV/0!",
                              "#VALUE!",
                              "#REF!",
                              "#NAME?",
                              "#NUM!",
                              "#N/A",
                              "#GETTING_DATA",
                              "#SPILL!",
                              "#CALC!",
                              "#FIELD!",
                              "#UNKNOWN!",
                              "#FORMULA!",
                              "#WARN_NONE!",
                              "int",
                              "decimal",
                              "float",
                              "number",
                              "digital",
                              "date",
                              "time",
                              "datetime",
                              "special",
                              "str",
                              "text",
                              "string"});
        add("SettingsWindow", {"login", "account_email", "account_password", "account_captcha"});
        // The dot is an ordinary character of the key, not a second level of context.
        add("WelcomeWindow", {"auth.split_login", "auth.wechat_login"});
        add("MainWindow", {"exit"});
        return k;
    }();
    return keys;
}

struct Entry {
    QString translation;
    bool finished = true;
};

// context + "\n" + source -> translation, read from a translation source.
QMap<QString, Entry> read_ts(const QString& path)
{
    QMap<QString, Entry> entries;
    QFile file(path);
    // A file that cannot be opened gives an empty map, which the caller reports as a failure
    // together with the path.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        // Only start tags matter here, as readElementText() reads on to the matching end tag by
        // itself.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // In a translation source the name comes before the messages of its context, and a source
        // before its translation. Both variables therefore hold the right values when a
        // translation is reached, and context stays for all messages that follow.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Entry e;
            // A finished translation has no type attribute; "unfinished" and the like mark the
            // others. It has to be read before the text, because readElementText() moves the
            // reader to the end tag, where the attributes are gone.
            e.finished = xml.attributes().value("type").isEmpty();
            // By default a child element inside the text is an error for the reader, so a
            // translation with plural forms would show up in the check after the loop.
            e.translation = xml.readElementText();
            // The line break keeps context and source apart in the key. If a pair occurs twice,
            // the later one replaces the earlier.
            entries.insert(context + QLatin1Char('\n') + source, e);
        }
    }
    // atEnd() is also true after an XML error, so the loop ends on a damaged file, and only this
    // check tells that from a complete reading.
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return entries;
}

// The parameter is the file name without its ending, because the test opens both the .ts and the
// .qm file of that name.
class TranslationSourceTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TranslationSourceTest, HoldsEveryKeyWithAFinishedTranslationKeepingItsMarkers)
{
    const QString ts = kLangDir + QLatin1Char('/') + QLatin1String(GetParam()) + QStringLiteral(".ts");
    const QMap<QString, Entry> entries = read_ts(ts);
    ASSERT_FALSE(entries.isEmpty()) << qPrintable(ts);
    for (const Key& key : expected_keys()) {
        // Has to be put together just as read_ts() builds its keys, or no entry is found.
        const QString id = QLatin1String(key.context) + QLatin1Char('\n') + QString::fromUtf8(key.name);
        ASSERT_TRUE(entries.contains(id)) << GetParam() << ": " << key.context << "/" << key.name;
        // On a const map this operator returns a value, whose life the reference extends. A
        // missing key would give a default Entry with finished set to true, hence the ASSERT
        // before it.
        const Entry& e = entries[id];
        EXPECT_TRUE(e.finished) << key.name;
        EXPECT_FALSE(e.translation.trimmed().isEmpty()) << key.name;
        // Exactly one: 0 means the translator dropped the marker and 2 that it was doubled, and in
        // both cases the caller would fill the text wrongly.
        for (const QString& token : key.tokens)
            EXPECT_EQ(e.translation.count(token), 1)
                << GetParam() << ": " << key.name << " " << qPrintable(token);
    }

    // The compiled file beside it loads.
    QTranslator translator;
    // Loaded but not installed, so the other tests of the process do not see this language.
    EXPECT_TRUE(
        translator.load(kLangDir + QLatin1Char('/') + QLatin1String(GetParam()) + QStringLiteral(".qm")));
    // A file can load and still hold no messages, so this is checked separately.
    EXPECT_FALSE(translator.isEmpty());
}

// The ".int" files are held to the same full list of keys as the others, so a new key has to be
// added to all six.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationSourceTest,
                         ::testing::Values("translate_en", "translate_zh_CN", "translate_ja",
                                           "translate_en.int", "translate_zh_CN.int", "translate_ja.int"));

} // namespace
} // namespace orv
