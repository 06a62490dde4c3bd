// The shipped dictionaries: the English one from the resources and the
// Chinese ones derived at build time.
#include "data/spell_checker/spell_checker.h"

#include "app_config/config_store.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace orv
{
namespace
{

// The string literals join at compile time, so ORV_RESOURCES_DIR must be defined as a string
// literal, not as a variable.
QString resource(const char* name)
{
    return QStringLiteral(ORV_RESOURCES_DIR "/dict/") + QLatin1String(name);
}

TEST(ShippedDictionaries, EnglishCorrectsCommonMistakes)
{
    replace_config(Json::object());
    // The third argument names the dictionary file directly; the configuration was just emptied
    // and has no "spell" path to offer for "en".
    const SpellChecker checker(QStringLiteral("en"), {}, resource("frequency_dictionary_en_82_765.txt"));
    const struct {
        const char* text;
        const char* corrected;
    } cases[] = {
        {"Room 12 is availble", "Room 12 is available"},
        {"Plese send the invoce by Friday.", "Please send the invoice by Friday."},
        {"Quantity", "Quantity"},
        {"Unit price (USD)", "Unit price (USD)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checker.check_mix_spelling(QString::fromUtf8(c.text)).toStdString(), c.corrected);
}

TEST(ShippedDictionaries, ChineseKeepsCorrectTextAndSegmentsWords)
{
    // Stops the test here with a hint about the build, rather than letting the constructor below
    // throw over a dictionary that is not there.
    ASSERT_TRUE(QFileInfo::exists(resource("zh-50k.txt"))) << "the build derives it from python3-jieba";
    replace_config(Json::object());
    setConfig("zh", "spell",
              {{"path", resource("zh-50k.txt").toStdString()},
               {"words_path", resource("zh-words.txt").toStdString()}});
    const SpellChecker checker(QStringLiteral("zh"), QStringLiteral("CN"));
    // Each text is its own expected result, so a single changed character fails, including the
    // full-width stop, the space and the digits.
    for (const char* text : {"我们今天去北京。", "销售额 2024年", "合计"})
        EXPECT_EQ(checker.check_mix_spelling(QString::fromUtf8(text)).toStdString(), text);
}

// The words looked up are the segmenter's: names and new words that the word
// list lacks are one word each, not one lookup per character.
TEST(ShippedDictionaries, ChineseLooksUpWholeUnknownWords)
{
    replace_config(Json::object());
    setConfig("zh", "spell",
              {{"path", resource("zh-50k.txt").toStdString()},
               {"words_path", resource("zh-words.txt").toStdString()}});
    const SpellChecker checker(QStringLiteral("zh"), QStringLiteral("CN"));
    const std::vector<std::pair<const char*, QStringList>> cases{
        {"他来到了网易杭研大厦", {"他", "来到", "了", "网易", "杭研", "大厦"}},
        {"王小二和李大嘴在乌鲁木齐", {"王小二", "和", "李大嘴", "在", "乌鲁木齐"}},
        {"销售额增长12.5%，好", {"销售额", "增长", "12.5%", "，", "好"}},
    };
    for (const auto& [text, expected] : cases) {
        // A finding comes back for correct words as well as misspelt ones, so collecting their
        // words in order shows how the text was cut. "销售额增长12.5%，好" must give five: the number
        // keeps its point and percent sign, and the comma stands alone.
        QStringList words;
        for (const WordFinding& finding : checker.check_words_spelling(QString::fromUtf8(text)))
            words << finding.word;
        EXPECT_EQ(words, expected) << text;
    }
}

} // namespace
} // namespace orv
