// MeCab with Debian's IPA dictionary: known analyses with their first-level
// parts of speech, and a dictionary folder that does not exist.
#include "data/text_segment/japanese_analyser.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orv
{
namespace
{

using Pairs = std::vector<std::pair<QString, QString>>;

Pairs pairs(const std::vector<MorphToken>& tokens)
{
    Pairs out;
    for (const MorphToken& token : tokens)
        out.emplace_back(token.surface, token.feature.pos1);
    return out;
}

TEST(JapaneseAnalyser, KnownAnalysesWithTheirPartsOfSpeech)
{
    QString error;
    const std::unique_ptr<JapaneseAnalyser> analyser =
        JapaneseAnalyser::open(JapaneseAnalyser::DEFAULT_DICTIONARY, error);
    ASSERT_TRUE(analyser) << "scripts/install-deps installs mecab-ipadic-utf8: " << error.toStdString();
    const std::vector<std::pair<QString, Pairs>> cases{
        {"", {}},
        // Verbs with their endings.
        {"データを分析してください",
         {{"データ", "名詞"},
          {"を", "助詞"},
          {"分析", "名詞"},
          {"し", "動詞"},
          {"て", "助詞"},
          {"ください", "動詞"}}},
        {"新しいグラフを作りました",
         {{"新しい", "形容詞"},
          {"グラフ", "名詞"},
          {"を", "助詞"},
          {"作り", "動詞"},
          {"まし", "助動詞"},
          {"た", "助動詞"}}},
        // Adjectives, inflected.
        {"この表は美しくない",
         {{"この", "連体詞"}, {"表", "名詞"}, {"は", "助詞"}, {"美しく", "形容詞"}, {"ない", "助動詞"}}},
        {"早く書いて、高かった",
         {{"早く", "形容詞"},
          {"書い", "動詞"},
          {"て", "助詞"},
          {"、", "記号"},
          {"高かっ", "形容詞"},
          {"た", "助動詞"}}},
        // Katakana loan words.
        {"コンピューターでエクセルを使う",
         {{"コンピューター", "名詞"},
          {"で", "助詞"},
          {"エクセル", "名詞"},
          {"を", "助詞"},
          {"使う", "動詞"}}},
        // Numbers, and blanks that are no tokens.
        {"東京都の人口は約1400万人です",
         {{"東京", "名詞"},
          {"都", "名詞"},
          {"の", "助詞"},
          {"人口", "名詞"},
          {"は", "助詞"},
          {"約", "接頭詞"},
          {"1400", "名詞"},
          {"万", "名詞"},
          {"人", "名詞"},
          {"です", "助動詞"}}},
        {"Excel 2024年、グラフ",
         {{"Excel", "名詞"}, {"2024", "名詞"}, {"年", "名詞"}, {"、", "記号"}, {"グラフ", "名詞"}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(pairs(analyser->analyse(text)), expected) << text.toStdString();
}

TEST(JapaneseAnalyser, AMissingDictionaryIsReportedNotOpened)
{
    QString error;
    EXPECT_FALSE(JapaneseAnalyser::open(QStringLiteral("/nonexistent/mecab/ipadic-utf8"), error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace orv
