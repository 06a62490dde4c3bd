/*
 * Tags Japanese text from the script of its characters and a few ordered rules. split_japanese
 * first groups the code points into runs of one script, then turns the runs into tokens from left
 * to right. A kanji run looks one run ahead: stem_ending says how much of the hiragana there is
 * its ending, and split_hiragana cuts up the remainder. Both the rules and the word table are
 * tried in order, so moving an entry can change the tokens.
 */
#include "data/agent_object/japanese_splitter.h"

#include <QList>

#include <array>
#include <utility>

namespace orv
{

namespace
{

const QString noun = QStringLiteral("名詞");
const QString verb = QStringLiteral("動詞");
const QString adjective = QStringLiteral("形容詞");
const QString particle = QStringLiteral("助詞");
const QString auxiliary = QStringLiteral("助動詞");
const QString symbol = QStringLiteral("記号");
const QString unknown = QStringLiteral("その他");

enum class Script { Kanji, Hiragana, Katakana, Letter, Digit, Blank, Other };

// Kanji and kana are tested before isLetter, which would accept them as letters too.
Script script_of(char32_t c)
{
    // The last two are the signs 々 and 〆, which lie outside the ideograph blocks; with them 人々
    // stays one run.
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005 || c == 0x3006)
        return Script::Kanji;
    if (c >= 0x3041 && c <= 0x309F)
        return Script::Hiragana;
    // The middle dot ・ is left out, so it separates the parts of a katakana compound, while the
    // long mark ー stays inside words such as データ.
    if ((c >= 0x30A0 && c <= 0x30FF && c != 0x30FB) || (c >= 0xFF66 && c <= 0xFF9F))
        return Script::Katakana;
    if (QChar::isDigit(c))
        return Script::Digit;
    if (QChar::isLetter(c))
        return Script::Letter;
    if (QChar::isSpace(c))
        return Script::Blank;
    return Script::Other;
}

// Hiragana words, longest first where one begins another.
const std::array<std::pair<const char*, const QString*>, 47> function_words{{
    {"しました", &verb},    {"しません", &verb},    {"できます", &verb},    {"ください", &verb},
    {"される", &verb},      {"させる", &verb},      {"できる", &verb},      {"します", &verb},
    {"でした", &auxiliary}, {"だった", &auxiliary}, {"ました", &auxiliary}, {"ません", &auxiliary},
    {"から", &particle},    {"まで", &particle},    {"より", &particle},    {"など", &particle},
    {"だけ", &particle},    {"ので", &particle},    {"のに", &particle},    {"けど", &particle},
    {"ずつ", &particle},    {"する", &verb},        {"して", &verb},        {"した", &verb},
    {"ます", &auxiliary},   {"です", &auxiliary},   {"たい", &auxiliary},   {"ない", &auxiliary},
    {"これ", &noun},        {"それ", &noun},        {"あれ", &noun},        {"どれ", &noun},
    {"ここ", &noun},        {"そこ", &noun},        {"を", &particle},      {"が", &particle},
    {"は", &particle},      {"に", &particle},      {"で", &particle},      {"と", &particle},
    {"の", &particle},      {"も", &particle},      {"へ", &particle},      {"や", &particle},
    {"か", &particle},      {"て", &particle},      {"た", &auxiliary},
}};

// The function word at position i of text, as (length, tag); length 0 when none.
std::pair<qsizetype, const QString*> function_word_at(const QString& text, qsizetype i)
{
    // The first entry that fits wins, which is why ので stands before の; otherwise it would be cut
    // into の and で. Near the end of the text mid() returns fewer characters, so a longer word
    // simply does not match.
    for (const auto& [word, tag] : function_words) {
        const QString w = QString::fromUtf8(word);
        if (text.mid(i, w.size()) == w)
            return {w.size(), tag};
    }
    return {0, nullptr};
}

// A position at or past the end matches none of the words, so callers need no length check.
bool starts_with_any(const QString& text, qsizetype i, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text.mid(i, QString::fromUtf8(word).size()) == QString::fromUtf8(word))
            return true;
    return false;
}

// How many characters of the hiragana run after a kanji stem belong to the
// stem as its verb or adjective ending, and the word's tag; (0, noun) when the
// stem stands alone. One-kanji stems take endings (書く, 高い); longer stems
// are nouns that a light verb may follow (分析する).
std::pair<qsizetype, const QString*> stem_ending(const QString& run, qsizetype stem_length)
{
    if (run.isEmpty() || stem_length > 1)
        return {0, &noun};
    // Must come before the rules below: し is one of their characters but い is not an ending they
    // accept, so 新しい would end up as a bare noun.
    if (run.startsWith(QStringLiteral("しい")))
        return {2, &adjective};
    const QChar first = run.front();
    const qsizetype rest = 1;
    // い followed by て or た is a verb form: 書いて gives 書い, with て left for split_hiragana. Otherwise
    // it closes an adjective, as in 高い.
    if (first == QChar(u'い'))
        return {1, starts_with_any(run, rest, {"て", "た"}) ? &verb : &adjective};
    // One character is enough here: 書く is taken whole, and 読んで becomes 読ん and で.
    if (QStringLiteral("うくぐすつぬぶむるっん").contains(first))
        return {1, &verb};
    // These characters count as an ending only when a verb ending follows. In 本に nothing follows
    // に, so 本 stays a noun and に remains a particle.
    if (QStringLiteral("きぎしちにびみりえけせねべめれ").contains(first) &&
        starts_with_any(run, rest, {"ます", "ました", "ません", "て", "た", "る"}))
        return {starts_with_any(run, rest, {"る"}) ? 2 : 1, &verb};
    return {0, &noun};
}

// Characters that begin no known word gather in pending, which is emitted before the next function
// word to keep the order: ゆっくりと gives ゆっくり as その他, then と as 助詞.
void split_hiragana(const QString& run, std::vector<TaggedToken>& tokens)
{
    QString pending;
    for (qsizetype i = 0; i < run.size();) {
        const auto [length, tag] = function_word_at(run, i);
        if (length == 0) {
            pending += run[i++];
            continue;
        }
        if (!pending.isEmpty())
            tokens.push_back({std::exchange(pending, {}), unknown});
        tokens.push_back({run.mid(i, length), *tag});
        i += length;
    }
    if (!pending.isEmpty())
        tokens.push_back({pending, unknown});
}

} // namespace

std::vector<TaggedToken> split_japanese(const QString& text)
{
    // Runs of one script each; other characters stand alone.
    struct Run {
        Script script;
        QString text;
    };
    std::vector<Run> runs;
    for (const char32_t c : text.toUcs4()) {
        const Script script = script_of(c);
        const QString piece = QString::fromUcs4(&c, 1);
        // Characters of script Other are never joined, so "。。" gives two symbol tokens. Letters
        // and digits are different scripts, so "mp3" gives "mp" and "3".
        if (!runs.empty() && runs.back().script == script && script != Script::Other)
            runs.back().text += piece;
        else
            runs.push_back({script, piece});
    }

    std::vector<TaggedToken> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        switch (run.script) {
        case Script::Kanji: {
            QString next;
            if (r + 1 < runs.size() && runs[r + 1].script == Script::Hiragana)
                next = runs[r + 1].text;
            const auto [taken, tag] = stem_ending(next, run.text.size());
            // 分析する has a stem of two kanji, so nothing is taken: 分析 is a noun and する then comes
            // out as a verb.
            tokens.push_back({run.text + next.left(taken), *tag});
            if (!next.isEmpty()) {
                split_hiragana(next.mid(taken), tokens);
                // The hiragana run has been used up here; without the skip its characters would be
                // emitted a second time.
                ++r;
            }
            break;
        }
        case Script::Hiragana:
            split_hiragana(run.text, tokens);
            break;
        case Script::Katakana:
        case Script::Letter:
        case Script::Digit:
            tokens.push_back({run.text, noun});
            break;
        // Blanks give no token but still part the runs, so kanji followed by a blank takes no
        // ending from hiragana after it.
        case Script::Blank:
            break;
        case Script::Other:
            tokens.push_back({run.text, symbol});
            break;
        }
    }
    return tokens;
}

} // namespace orv
