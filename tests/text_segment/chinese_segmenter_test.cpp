// The Chinese segmenters against the word list package's own cuts, token for
// token: names, places and new words that only the models of unknown words
// find, Latin letters and digits, punctuation and whitespace; then a wider
// table of the program's texts and of mixed random text.
#include "data/text_segment/chinese_segmenter.h"
#include "data/text_segment/chinese_tagger.h"
#include "data/text_segment/utf32_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace orv
{
namespace
{

using Words = std::vector<std::string>;
using Tagged = std::vector<std::pair<std::string, std::string>>;

std::string dictionary(const char* name)
{
    return std::string(ORV_RESOURCES_DIR "/dict/") + name;
}

const ChineseSegmenter& segmenter()
{
    static const ChineseSegmenter loaded = [] {
        ChineseSegmenter s;
        EXPECT_TRUE(s.load(dictionary("zh-words.txt"), dictionary("zh-hmm.txt")))
            << "the build derives the word list and the model from python3-jieba";
        return s;
    }();
    return loaded;
}

const ChineseTagger& tagger()
{
    static const ChineseTagger loaded = [] {
        ChineseTagger t;
        EXPECT_TRUE(t.load(dictionary("zh-words.txt"), dictionary("zh-pos-hmm.txt")))
            << "the build derives the word list and the model from python3-jieba";
        return t;
    }();
    return loaded;
}

Words cut(const std::string& text)
{
    Words words;
    for (const std::u32string& word : segmenter().cut(utf8_to_u32(text)))
        words.push_back(u32_to_utf8(word));
    return words;
}

Tagged tag_cut(const std::string& text)
{
    Tagged words;
    for (const TaggedWord& word : tagger().cut(utf8_to_u32(text)))
        words.emplace_back(u32_to_utf8(word.word), word.tag);
    return words;
}

TEST(ChineseSegmenter, CutsAsThePackageDoes)
{
    const std::vector<std::pair<std::string, Words>> cases{
        {"", {}},
        // Names, places and new words come from the model, not one character each.
        {"他来到了网易杭研大厦", {"他", "来到", "了", "网易", "杭研", "大厦"}},
        {"王小二和李大嘴在乌鲁木齐吃烤包子",
         {"王小二", "和", "李大嘴", "在", "乌鲁木齐", "吃", "烤", "包子"}},
        {"杭州亚运会的吉祥物叫琮琮", {"杭州", "亚运会", "的", "吉祥物", "叫琮琮"}},
        {"这个网红打卡地真是绝绝子", {"这个", "网红", "打卡", "地", "真是", "绝绝子"}},
        {"小明硕士毕业于中国科学院计算所，后在日本京都大学深造",
         {"小明", "硕士", "毕业", "于", "中国科学院", "计算所", "，", "后", "在", "日本京都大学", "深造"}},
        // A run of single characters that is itself a word stays in characters.
        {"结婚的和尚未结婚的", {"结婚", "的", "和", "尚未", "结婚", "的"}},
        // Latin letters and digits, decimals and per cent signs.
        {"用Excel2019做的表格有100.5%的增长",
         {"用", "Excel2019", "做", "的", "表格", "有", "100.5%", "的", "增长"}},
        {"iPhone15Pro的价格是7999元", {"iPhone15Pro", "的", "价格", "是", "7999", "元"}},
        {"第3季度销售额达到1,234.56万元", {"第", "3", "季度", "销售额", "达到", "1", ",", "234.56", "万元"}},
        {"Python3.11和C++20都支持", {"Python3.11", "和", "C++", "20", "都", "支持"}},
        {"请把A1:B10的数据求和", {"请", "把", "A1", ":", "B10", "的", "数据", "求和"}},
        {"合计-小计+调整#备注&说明", {"合计", "-", "小计", "+", "调整", "#", "备注", "&", "说明"}},
        {".5元和5.元以及...", {".", "5", "元", "和", "5", ".", "元", "以及", "..."}},
        {"邮箱是test_user@example.com", {"邮箱", "是", "test", "_", "user", "@", "example", ".", "com"}},
        // Full-width letters and digits are not ASCII: one token each.
        {"ＡＢＣ全角字母与１２３全角数字",
         {"Ａ", "Ｂ", "Ｃ", "全角字", "母", "与", "１", "２", "３", "全角", "数字"}},
        // Whitespace and punctuation: one token per character, "\r\n" as one.
        {"今天  天气 很好", {"今天", " ", " ", "天气", " ", "很", "好"}},
        {"第一行\r\n第二行\n第三行\t制表", {"第一行", "\r\n", "第二行", "\n", "第三行", "\t", "制表"}},
        {"你好！世界？“引号”（括号）", {"你好", "！", "世界", "？", "“", "引号", "”", "（", "括号", "）"}},
        {"他说：“欧阳娜娜是演员。”", {"他", "说", "：", "“", "欧阳", "娜娜", "是", "演员", "。", "”"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(cut(text), expected) << text;
}

TEST(ChineseTagger, TagsAsThePackageDoes)
{
    const std::vector<std::pair<std::string, Tagged>> cases{
        {"", {}},
        {"我爱北京天安门", {{"我", "r"}, {"爱", "v"}, {"北京", "ns"}, {"天安门", "ns"}}},
        // Unknown words get the tagging model's cut and tag, which can differ
        // from the plain cut.
        {"他来到了网易杭研大厦",
         {{"他", "r"}, {"来到", "v"}, {"了", "ul"}, {"网易", "n"}, {"杭", "j"}, {"研", "vn"}, {"大厦", "n"}}},
        {"王小二和李大嘴在乌鲁木齐",
         {{"王小二", "nr"}, {"和", "c"}, {"李大嘴", "nr"}, {"在", "p"}, {"乌鲁木齐", "ns"}}},
        {"杭州亚运会的吉祥物叫琮琮",
         {{"杭州", "ns"},
          {"亚运会", "j"},
          {"的", "uj"},
          {"吉祥物", "nr"},
          {"叫", "v"},
          {"琮", "g"},
          {"琮", "g"}}},
        {"帮我把表格加粗并生成图表",
         {{"帮", "v"},
          {"我", "r"},
          {"把", "p"},
          {"表格", "n"},
          {"加粗", "nr"},
          {"并", "c"},
          {"生成", "v"},
          {"图表", "n"}}},
        // Numbers are "m", Latin words "eng"; "%" and "-" are outside the blocks.
        {"汇总2024年", {{"汇总", "n"}, {"2024", "m"}, {"年", "m"}}},
        {"价格上涨了12.5%，比去年同期高",
         {{"价格上涨", "l"},
          {"了", "ul"},
          {"12.5", "m"},
          {"%", "x"},
          {"，", "x"},
          {"比", "p"},
          {"去年同期", "n"},
          {"高", "a"}}},
        {"Python3.11和C++20都支持",
         {{"Python3", "eng"},
          {".11", "m"},
          {"和", "c"},
          {"C++", "nz"},
          {"20", "m"},
          {"都", "d"},
          {"支持", "v"}}},
        {"第3季度达到1,234.56万元",
         {{"第", "m"},
          {"3", "m"},
          {"季度", "n"},
          {"达到", "v"},
          {"1", "x"},
          {",", "x"},
          {"234.56", "m"},
          {"万元", "m"}}},
        {"x1 ab_c AB",
         {{"x1", "eng"}, {" ", "x"}, {"ab", "eng"}, {"_", "x"}, {"c", "eng"}, {" ", "x"}, {"AB", "eng"}}},
        {"数据 Excel 汇总 a",
         {{"数据", "n"}, {" ", "x"}, {"Excel", "eng"}, {" ", "x"}, {"汇总", "n"}, {" ", "x"}, {"a", "x"}}},
        {"第一行\r\n合计-小计",
         {{"第一行", "m"}, {"\r\n", "x"}, {"合计", "vn"}, {"-", "x"}, {"小", "a"}, {"计", "n"}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(tag_cut(text), expected) << text;
}

// The program's own Chinese texts and mixed random text (rare characters,
// ASCII runs, full-width forms, punctuation), with the package's cuts.
TEST(ChineseSegmenters, WiderTableMatchesThePackage)
{
    std::ifstream in(ORV_TEST_DATA_DIR "/text_segment/zh_cuts.json");
    ASSERT_TRUE(in);
    const nlohmann::json table = nlohmann::json::parse(in);
    ASSERT_GT(table["cases"].size(), 400u);
    for (const nlohmann::json& c : table["cases"]) {
        const std::string text = c["text"];
        EXPECT_EQ(cut(text), c["cut"].get<Words>()) << text;
        EXPECT_EQ(tag_cut(text), c["tagged"].get<Tagged>()) << text;
    }
}

TEST(ChineseSegmenters, TokensJoinedGiveBackTheText)
{
    const std::string text = "销售额 2024年：\r\n增长12.5%（同比）, 李大嘴说 OK!\t完";
    std::string joined;
    for (const std::string& word : cut(text))
        joined += word;
    EXPECT_EQ(joined, text);
    joined.clear();
    for (const auto& [word, tag] : tag_cut(text))
        joined += word;
    EXPECT_EQ(joined, text);
}

} // namespace
} // namespace orv
