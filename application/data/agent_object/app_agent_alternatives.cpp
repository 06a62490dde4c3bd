// The matcher's other ways to find commands: by tokens, by fuzzy keyword
// similarity, by containment and by fuzzy similarity of the whole text.
#include "data/agent_object/app_agent.h"

#include "data/agent_object/fuzzy_ratio.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace orv
{

namespace
{

// Anything but a JSON string gives an empty QString, so a record with a malformed field is
// compared as if its text were empty instead of raising a type error.
QString to_q(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Hands back the same slot by reference once it is known to be set. An unset one raises a
// logic_error that names the missing tokenizer, at the moment of use and not when the matcher is
// made.
template <typename Slot> const Slot& filled(const Slot& slot, const char* name)
{
    if (!slot)
        throw std::logic_error(std::string("the matcher has no ") + name);
    return slot;
}

// The kept words, then the runs of two or more ASCII letters that stand as
// words of their own in the cleaned text.
QStringList with_ascii_words(QStringList words, const QString& cleaned)
{
    // With Unicode properties on, \b treats Chinese characters and kana as word characters too. "用
    // Excel 打开" therefore yields "Excel", while "用Excel打开" yields nothing here because no boundary
    // stands next to the letters.
    static const QRegularExpression ascii_word(QStringLiteral("\\b[a-zA-Z]{2,}\\b"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    // A word that the tagger already kept is appended a second time; callers that need distinct
    // words must drop the repeats themselves.
    for (const QRegularExpressionMatch& found : ascii_word.globalMatch(cleaned))
        words.append(found.captured());
    return words;
}

// A candidate holds the index of its command, not the record, so that only the entries that
// survive the cut to length are copied.
struct Scored {
    size_t command;
    double score;
    QStringList matched;
};

// The sort has to be stable: commands with equal scores stay in the order of commands_, which also
// decides which of them fall within length.
void sort_best_first(std::vector<Scored>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Scored& a, const Scored& b) { return a.score > b.score; });
}

// Starting from Json::array() makes an empty list come out as [] and not as null.
Json to_list(const QStringList& words)
{
    Json list = Json::array();
    for (const QString& word : words)
        list.push_back(word.toStdString());
    return list;
}

// A command without "keywords", or with something other than an array there, has none and so can't
// match by keyword; entries that are not strings are skipped.
QStringList keywords_of(const Json& command)
{
    QStringList keywords;
    if (const auto found = command.find("keywords"); found != command.end() && found->is_array())
        for (const Json& keyword : *found)
            if (keyword.is_string())
                keywords.append(to_q(keyword));
    return keywords;
}

} // namespace

QStringList AppAgent::_tokenize(const QString& text) const
{
    return filled(tokenizer, "tokenizer")(text);
}

// Punctuation goes without a gap: "Excel,Word" becomes one word.
QStringList AppAgent::_tokenize_zh(const QString& text) const
{
    static const QRegularExpression drop(QStringLiteral("[^\\p{L}\\p{N}_\\s\\x{4e00}-\\x{9fff}]"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const TaggedTokenizer& cut = filled(zh_tokenizer, "Chinese tokenizer");
    const QString cleaned = QString(text).remove(drop);
    QStringList words;
    // Only the first letter of the tag is compared, so finer tags under n, v and a are kept as
    // well, and particles, numerals and the like are dropped.
    for (const TaggedToken& token : cut(cleaned))
        if (token.pos.startsWith(QLatin1Char('n')) || token.pos.startsWith(QLatin1Char('v')) ||
            token.pos.startsWith(QLatin1Char('a')))
            words.append(token.surface);
    return with_ascii_words(words, cleaned);
}

QStringList AppAgent::_tokenize_ja(const QString& text) const
{
    // The kana range also keeps marks that are not letters, such as the middle dot ・, so the
    // analyser still sees them inside katakana names.
    static const QRegularExpression drop(
        QStringLiteral("[^\\p{L}\\p{N}_\\s\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QStringList kept_parts{QStringLiteral("名詞"), QStringLiteral("動詞"),
                                        QStringLiteral("形容詞")};
    const MorphAnalyser& analyse = filled(ja_tokenizer, "Japanese tokenizer");
    const QString cleaned = QString(text).remove(drop);
    QStringList words;
    // The first-level part of speech must equal one of the three names exactly; 助動詞 is not kept
    // although it contains 動詞.
    for (const MorphToken& token : analyse(cleaned))
        if (kept_parts.contains(token.feature.pos1))
            words.append(token.surface);
    return with_ascii_words(words, cleaned);
}

QStringList AppAgent::_tokenize_en(const QString& text) const
{
    return filled(en_tokenizer, "English tokenizer")(text);
}

// Scores a command by how many of its distinct keywords occur as whole tokens of text, 100 for
// each: two hits give 200. The comparison is exact, including case. Empty text or an empty command
// table returns before the tokenizer is asked for, so a missing tokenizer raises only when there
// is something to match.
Json AppAgent::match_by_tokenize(const QString& text, int length) const
{
    Json result = Json::array();
    if (text.isEmpty() || commands_.empty())
        return result;
    const QStringList token_list = _tokenize(text);
    const QSet<QString> tokens(token_list.begin(), token_list.end());
    if (tokens.isEmpty())
        return result;
    std::vector<Scored> entries;
    for (size_t idx = 0; idx < commands_.size(); ++idx) {
        QStringList common;
        // A keyword listed twice in a command counts once, so repeats cannot raise its score.
        for (const QString& keyword : keywords_of(commands_[idx]))
            if (tokens.contains(keyword) && !common.contains(keyword))
                common.append(keyword);
        if (!common.isEmpty())
            entries.push_back({idx, 100.0 * double(common.size()), common});
    }
    sort_best_first(entries);
    // A negative length is raised to 0 before the cast; as a size_t it would become a huge limit
    // and let every entry through.
    for (size_t i = 0; i < entries.size() && i < size_t(std::max(length, 0)); ++i) {
        // The result fields go into a copy, which leaves the records in commands_ without "match"
        // and "score".
        Json copy = commands_[entries[i].command];
        copy["match"] = to_list(entries[i].matched);
        copy["score"] = int(entries[i].score);
        result.push_back(std::move(copy));
    }
    return result;
}

// Adds up the fuzz_ratio values of all pairs of an input token and a keyword token that are more
// than 80 alike. The sum is no percentage: two pairs at 90 give 180. Keywords pass through the
// same _tokenize as the text, so both sides are cut alike, and this is repeated for each command
// on every call.
Json AppAgent::match_by_keyword(const QString& text, int length) const
{
    Json result = Json::array();
    if (text.isEmpty() || commands_.empty())
        return result;
    const QStringList tokens = _tokenize(text);
    if (tokens.isEmpty())
        return result;
    std::vector<Scored> entries;
    for (size_t idx = 0; idx < commands_.size(); ++idx) {
        // The limit of 80 is exclusive. "excel" and "excels" share 5 of 11 characters' worth, 1000
        // / 11 = 90.9, and count; "hello" and "hallo" reach exactly 80 and do not.
        double score = 0;
        QStringList matched;
        // Every resemblance counts: one keyword token may score once per input token.
        for (const QString& keyword : keywords_of(commands_[idx]))
            for (const QString& keyword_token : _tokenize(keyword))
                for (const QString& token : tokens)
                    if (const double similarity = fuzz_ratio(token, keyword_token); similarity > 80) {
                        score += similarity;
                        if (!matched.contains(keyword_token))
                            matched.append(keyword_token);
                    }
        if (score > 0)
            entries.push_back({idx, score, matched});
    }
    sort_best_first(entries);
    for (size_t i = 0; i < entries.size() && i < size_t(std::max(length, 0)); ++i) {
        Json copy = commands_[entries[i].command];
        copy["matched_keywords"] = to_list(entries[i].matched);
        copy["match_score"] = entries[i].score;
        result.push_back(std::move(copy));
    }
    return result;
}

// Returns the first commands, in table order and unscored, whose text contains the given text with
// the same case. Empty text is contained in every string, so it yields the first length commands.
Json AppAgent::match_by_keyword_org(const QString& text, int length) const
{
    Json result = Json::array();
    for (const Json& command : commands_) {
        // Tested before each append, so a length of 0 or less gives an empty array.
        if (int(result.size()) >= length)
            break;
        if (to_q(command["text"]).contains(text))
            result.push_back(command);
    }
    return result;
}

// Returns a pointer into commands_, not a copy, so it must not be used after that table changes.
// It is null when no text reaches threshold, which is itself inclusive.
const Json* AppAgent::match_by(const QString& text, double threshold) const
{
    const Json* best = nullptr;
    // Starts below the lowest possible ratio, so that with a threshold of 0 even a text scoring 0
    // can be chosen.
    double best_score = -1;
    // The earliest of equally similar texts wins, as its record does.
    for (const Json& command : commands_)
        if (const double score = fuzz_ratio(text, to_q(command["text"]));
            score >= threshold && score > best_score) {
            best = &command;
            best_score = score;
        }
    return best;
}

// Compares only the names, position by position: the same names in another order are unequal, and
// differences in other fields go unnoticed. A missing name counts as null, so two nameless
// commands at the same position are equal.
bool AppAgent::compare_commands(const Json& list1, const Json& list2)
{
    const auto names = [](const Json& list) {
        std::vector<Json> names;
        for (const Json& command : list)
            names.push_back(command.value("name", Json()));
        return names;
    };
    return names(list1) == names(list2);
}

} // namespace orv
