// Model files that are missing or not what a segmenter needs are refused,
// so a segmenter never runs on half a model.
#include "data/text_segment/chinese_segmenter.h"
#include "data/text_segment/chinese_tagger.h"
#include "data/text_segment/tag_hmm.h"
#include "data/text_segment/word_hmm.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace orv
{
namespace
{

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder and files
// cannot leak between tests.
class HmmModelFile : public testing::Test
{
  protected:
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a load opens it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    QTemporaryDir folder;
};

// Each character can be emitted in one state only, which leaves a single sensible path through the
// three of them.
const std::string WORD_MODEL = "start B -0.5\nstart E -3.14e+100\nstart M -3.14e+100\nstart S -1.0\n"
                               "trans B E -0.5\ntrans B M -0.9\ntrans E B -0.6\ntrans E S -0.8\n"
                               "trans M E -0.3\ntrans M M -1.2\ntrans S B -0.7\ntrans S S -0.6\n"
                               "emit B 甲 -1.0\nemit E 乙 -1.0\nemit S 丙 -1.0\n";

TEST_F(HmmModelFile, AWellFormedModelLoadsAndCuts)
{
    WordHmm model;
    ASSERT_TRUE(model.load(write("word.txt", WORD_MODEL)));
    std::vector<std::u32string> words;
    model.cut(U"甲乙丙ab1.5%+", [&words](std::u32string_view word) { words.emplace_back(word); });
    // Along B, E, S the figures sum to -0.5 - 1.0 - 0.5 - 1.0 - 0.8 - 1.0 = -4.8, giving a
    // two-character word and a single one. The ASCII run keeps its decimal point and per cent
    // sign, while "+" stands alone.
    EXPECT_EQ(words, (std::vector<std::u32string>{U"甲乙", U"丙", U"ab1.5%", U"+"}));
}

TEST_F(HmmModelFile, MissingAndMalformedModelsAreRefused)
{
    const std::string missing = folder.filePath(QStringLiteral("none.txt")).toStdString();
    // A word list that exists, so the loads below that pair it with a missing model test the
    // model's absence.
    const std::string words = write("words.txt", "甲乙 10 n\n");
    // Three cases add one bad line to the model that loads in the test above, so that line alone
    // explains the refusal.
    const struct {
        const char* name;
        std::string text;
    } broken[] = {
        {"empty", ""},
        {"bad number", "start B x\n"},
        {"unknown state", WORD_MODEL + "trans B Q -1\n"},
        {"two characters", WORD_MODEL + "emit B 甲乙 -1\n"},
        {"unknown line", WORD_MODEL + "stop B -1\n"},
        {"other states", "start B/n -1\nstart E/n -1\nstates 甲 B/n\n"},
    };
    // One object takes all the files in turn, so each refusal also has to hold after earlier
    // failed loads.
    WordHmm word_model;
    EXPECT_FALSE(word_model.load(missing));
    for (const auto& [name, text] : broken)
        EXPECT_FALSE(word_model.load(write(name, text))) << name;

    // The tagging model needs tagged states and the characters' states.
    TagHmm tag_model;
    EXPECT_FALSE(tag_model.load(missing));
    // Good for WordHmm, but its states carry no tags and it has no "states" lines.
    EXPECT_FALSE(tag_model.load(write("plain.txt", WORD_MODEL)));

    ChineseSegmenter segmenter;
    EXPECT_FALSE(segmenter.load(words, missing));
    EXPECT_FALSE(segmenter.load(missing, write("model.txt", WORD_MODEL)));
    ChineseTagger tagger;
    EXPECT_FALSE(tagger.load(words, missing));
}

} // namespace
} // namespace orv
