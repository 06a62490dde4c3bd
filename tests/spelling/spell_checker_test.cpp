/*
 * Checks spelling correction against small word lists written to a scratch folder, so the expected
 * corrections can be worked out from the lists below. The fixture stores the list paths in the
 * shared configuration, then builds one English and one Chinese checker that its tests share.
 * Those tests cover whole texts, single words, and splitting by punctuation and by language.
 * Highlighting is a static function and needs no checker. The construction test replaces the
 * configuration and expects exceptions from bad settings.
 */
#include "data/spell_checker/spell_checker.h"

#include "app_config/config_store.h"
#include "support/suite_environment.h"

#include <gtest/gtest.h>

#include <QDir>

#include <stdexcept>

namespace orv
{
namespace
{

// One word and its count per line. The corrections expected below rely on what is listed: "ready",
// "items" and "invoice" are present, while "redy", "itmes" and "invoce" are not. Adding a
// misspelling here would make it a correct word and break those cases.
const QByteArray ENGLISH_WORDS = "the 1000\nof 900\ncat 500\nis 800\nready 300\nroom 200\nhello 400\nhi 300\n"
                                 "there 350\nwait 100\ngo 200\ntotal 150\nitems 120\nwell 300\nknown 250\n"
                                 "paper 90\nplease 80\nsend 70\ninvoice 60\nin 950\nline 90\none 400\n";

// Speller and segmenter lists differ: the segmenter knows a misspelt word
// that the speller does not, so the speller is asked about it.
const QByteArray CHINESE_SPELLER = "今天 80\n天气 80\n很 100\n好 100\n的 300\n你好 100\n世界 100\n";
// The same list plus 天汽 with count 1. That entry lets 今天天汽很好 be cut as 今天, 天汽, 很, 好, so the
// speller gets 天汽 as one word and can answer 天气.
const QByteArray CHINESE_WORDS = "今天 80\n天气 80\n天汽 1\n很 100\n好 100\n的 300\n你好 100\n世界 100\n";

// Returns the full path so that a caller can store it straight into a "path" setting.
QString fixture(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(test::scratch_folder()).filePath(name);
    test::write_file(path, bytes);
    return path;
}

class SpellCheckerTest : public testing::Test
{
  protected:
    // Runs once before the suite's first test. The settings must be in place before the two
    // constructors, which take their dictionary paths from them.
    static void SetUpTestSuite()
    {
        replace_config(Json::object());
        setConfig("en", "spell", {{"path", fixture("en-small.txt", ENGLISH_WORDS).toStdString()}});
        setConfig("zh", "spell",
                  {{"path", fixture("zh-speller.txt", CHINESE_SPELLER).toStdString()},
                   {"words_path", fixture("zh-words.txt", CHINESE_WORDS).toStdString()}});
        english = new SpellChecker(QStringLiteral("en"));
        chinese = new SpellChecker(QStringLiteral("zh"), QStringLiteral("CN"));
    }
    static void TearDownTestSuite()
    {
        // The pointers are not cleared, so nothing may use them until SetUpTestSuite assigns new
        // checkers.
        delete english;
        delete chinese;
    }
    static inline SpellChecker* english = nullptr;
    static inline SpellChecker* chinese = nullptr;
};

struct Correction {
    const char* text;
    const char* corrected;
};

// Only word tokens change; digits, spaces and punctuation stay where they were.
TEST_F(SpellCheckerTest, EnglishCorrectsWordsAndKeepsEveryOtherCharacter)
{
    // Casing follows the input: "Teh Cat" gives "The Cat", although the list holds only "the".
    // "thecat" shows that one token may become two words. "SKU", "A4" and "café" are not in the
    // list and still come back unchanged, and the double space in "Wait.  Go" survives.
    const Correction cases[] = {
        {"", ""},
        {"2468", "2468"},
        {"...", "..."},
        {"-", "-"},
        {"Hello...", "Hello..."},
        {"Wait.  Go", "Wait.  Go"},
        {"Hi, there!", "Hi, there!"},
        {"Room 12 is redy", "Room 12 is ready"},
        {"teh cat", "the cat"},
        {"Teh Cat", "The Cat"},
        {"Total: 12 itmes", "Total: 12 items"},
        {"well-known", "well-known"},
        {"A4 papr", "A4 paper"},
        {"café teh", "café the"},
        {"SKU is redy", "SKU is ready"},
        {"thecat", "the cat"},
        {"line one\nteh cat", "line one\nthe cat"},
        {"Plese send the invoce.", "Please send the invoice."},
    };
    for (const Correction& c : cases)
        EXPECT_EQ(english->check_mix_spelling(QString::fromUtf8(c.text)), QString::fromUtf8(c.corrected))
            << c.text;
}

TEST_F(SpellCheckerTest, ChineseLooksUpOnlyChineseWords)
{
    // "teh" stays as typed because this checker leaves Latin words alone; beside it 天汽 is still
    // corrected.
    const Correction cases[] = {
        {"", ""},
        {"今天天汽很好", "今天天气很好"},
        {"Room 12 的天汽", "Room 12 的天气"},
        {"teh 天汽", "teh 天气"},
        {"2468", "2468"},
        {"你好，世界！", "你好，世界！"},
    };
    for (const Correction& c : cases)
        EXPECT_EQ(chinese->check_mix_spelling(QString::fromUtf8(c.text)), QString::fromUtf8(c.corrected))
            << c.text;
}

TEST_F(SpellCheckerTest, WordSuggestionsSkipCorrectWordsAndRespectTheCount)
{
    // An empty list means the word is correct; the capital in "Hello" does not matter, though the
    // list has "hello".
    EXPECT_TRUE(english->check_word_spelling(QStringLiteral("Hello")).isEmpty());
    EXPECT_EQ(english->check_word_spelling(QStringLiteral("teh"), 1), QStringList{QStringLiteral("the")});
    // The second argument is an upper limit, so fewer suggestions than two also pass.
    EXPECT_LE(english->check_word_spelling(QStringLiteral("ths"), 2).size(), 2);

    // Correct words are reported too, with no suggestions, which is why two findings are expected
    // for one mistake. The size is asserted first because the lines below index into the vector.
    const std::vector<WordFinding> findings = english->check_words_spelling(QStringLiteral("teh cat"));
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].word, QStringLiteral("teh"));
    EXPECT_FALSE(findings[0].suggestions.isEmpty());
    EXPECT_EQ(findings[1].word, QStringLiteral("cat"));
    EXPECT_TRUE(findings[1].suggestions.isEmpty());
}

TEST_F(SpellCheckerTest, SplitsByPunctuationAndLanguage)
{
    using Pairs = std::vector<std::pair<QString, QString>>;
    // Each pair is a piece of text and the punctuation run after it, spaces included. Text ending
    // in punctuation gets a last pair of two empty strings, and joining all pairs restores the
    // input.
    EXPECT_EQ(english->split_by_punc(QStringLiteral("Hi, there!")),
              (Pairs{{"Hi", ", "}, {"there", "!"}, {"", ""}}));
    // Empty input still gives one empty pair here, whereas split_by_lang gives no pairs at all.
    EXPECT_EQ(english->split_by_punc(QString()), (Pairs{{"", ""}}));
    // The second member is the language code, or empty for a run outside the checker's language.
    // Spaces count as part of the language: the one after the colon forms its own "en" run, and
    // the one after 12 opens " items".
    EXPECT_EQ(english->split_by_lang(QStringLiteral("Total: 12 items")),
              (Pairs{{"Total", "en"}, {":", ""}, {" ", "en"}, {"12", ""}, {" items", "en"}}));
    EXPECT_EQ(chinese->split_by_lang(QStringLiteral("你好 world")), (Pairs{{"你好 ", "zh"}, {"world", ""}}));
    EXPECT_TRUE(english->split_by_lang(QString()).empty());
    EXPECT_THROW(english->split_by_lang(QStringLiteral("x"), QStringLiteral("fr")), std::invalid_argument);
}

TEST_F(SpellCheckerTest, TellsTextsOfOneLanguageFromMixedOnes)
{
    struct Case {
        const char* text;
        const char* lang;
        bool only;
    };
    // Punctuation and spaces do not spoil a match but digits do, so "Hello 2024" is not English
    // only. Text with nothing to object to, such as "" or "...", counts as true. The language is
    // passed in, so the English checker can answer for "zh" too.
    const Case cases[] = {
        {"Hello, world!", "en", true}, {"你好，世界", "zh", true}, {"Hello 2024", "en", false},
        {"你好 world", "zh", false},   {"", "en", true},           {"...", "en", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(english->contains_language_only(QString::fromUtf8(c.text), QString::fromUtf8(c.lang)),
                  c.only)
            << c.text;
    EXPECT_TRUE(english->contains_language(QStringLiteral("12 a")));
    // The spaces go along with the foreign word, so the two Chinese parts end up joined.
    EXPECT_EQ(chinese->keep_language(QStringLiteral("你好 world 世界")), QStringLiteral("你好世界"));
    // Three words make a sentence and two do not, which pins the threshold from both sides.
    EXPECT_TRUE(english->check_if_sentence(QStringLiteral("one two three")));
    EXPECT_FALSE(english->check_if_sentence(QStringLiteral("one two")));
}

TEST(SpellCheckerHighlight, MarksChangedWordsByPosition)
{
    // Words are compared by index, not aligned. For "a b c" against "ab c", a meets ab and b meets
    // c, while the third word has no partner and is dropped. Words are joined again by single
    // spaces, so "  x  " becomes "x".
    const struct {
        const char* before;
        const char* after;
        const char* shown;
    } cases[] = {
        {"teh cat", "the cat", "teh【the】 cat"},
        {"a b c", "ab c", "a【ab】 b【c】"},
        {"", "", ""},
        {"  x  ", "x", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellChecker::highlight_error_text(QString::fromUtf8(c.before), QString::fromUtf8(c.after)),
                  QString::fromUtf8(c.shown));
}

TEST(SpellCheckerConstruction, FailsClearlyWithoutALanguageOrDictionary)
{
    replace_config(Json::object());
    EXPECT_THROW(SpellChecker(QStringLiteral("en")), std::runtime_error); // no setting at all
    setConfig("en", "spell", {{"path", "/nonexistent/dictionary.txt"}});
    EXPECT_THROW(SpellChecker(QStringLiteral("en")), std::runtime_error); // unreadable file
    // From here "en" has a readable dictionary, so the two throws that follow are not caused by a
    // missing file.
    const QString dictionary = fixture("en-construct.txt", ENGLISH_WORDS);
    setConfig("en", "spell", {{"path", dictionary.toStdString()}});
    EXPECT_THROW(SpellChecker(QStringLiteral("ja")), std::runtime_error);
    EXPECT_THROW(SpellChecker(QStringLiteral("jp")), std::runtime_error);
    // A language without its own setting falls back to "en".
    EXPECT_NO_THROW(SpellChecker(QStringLiteral("en"), QStringLiteral("GB")));
    setConfig("en", "spell", {{"path", dictionary.toStdString()}, {"max_dictionary_edit_distance", 1}});
    const SpellChecker narrow(QStringLiteral("en"));
    // A maximum edit distance of 1 is accepted by the constructor; the exception comes only when a
    // text is checked.
    EXPECT_THROW(narrow.check_mix_spelling(QStringLiteral("teh")), std::invalid_argument);
}

} // namespace
} // namespace orv
