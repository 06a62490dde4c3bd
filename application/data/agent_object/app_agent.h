// The command matcher: holds the agent commands of one command table and finds
// the commands whose keywords occur in a typed word, best first. One live
// instance, kept in registered_objects::appAgent; a new table means a new
// instance. Its commands are fixed at construction; the tokenizer slots of
// the other matchers are filled by whoever uses those. GUI thread.
#pragma once

#include "app_config/json.h"
#include "data/agent_object/keyword_automaton.h"
#include "data/agent_object/language_tokenizers.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace orv
{

class AppAgent
{
  public:
    // command_table: category -> list of command records ({"name", "text",
    // "keywords", "hint", ...}). A table that is not of that shape is logged
    // and gives a matcher without commands.
    explicit AppAgent(const Json& command_table, const QString& locale = QStringLiteral("en"));

    // Copies of the matching commands with "match" (the command's distinct
    // keywords found in text) and "score" (100 per keyword occurrence), best
    // first, ties in the order of their first hit; at most length of them.
    Json match(const QString& text, int length = 10) const;

    // The first stored command of that name, or nullptr.
    const Json* get_command(const QString& name) const;
    // Every command (a list), categories in table order.
    const Json& get_all_commands() const { return commands_; }
    const QString& locale() const { return locale_; }

    // ---- other ways to find commands; none is used by the chat.
    // The tokenizers behind them are not made here: a slot left empty makes
    // the operation that needs it throw std::logic_error.
    WordTokenizer tokenizer;
    TaggedTokenizer zh_tokenizer;
    MorphAnalyser ja_tokenizer;
    WordTokenizer en_tokenizer;

    QStringList _tokenize(const QString& text) const;
    // Nouns, verbs and adjectives in order, then the runs of two or more
    // ASCII letters that stand as words of their own; punctuation is dropped
    // without leaving a gap.
    QStringList _tokenize_zh(const QString& text) const;
    QStringList _tokenize_ja(const QString& text) const;
    QStringList _tokenize_en(const QString& text) const;

    // Copies with "match" (keywords equal to an input token) and "score"
    // (100 each), best first, ties in command order.
    Json match_by_tokenize(const QString& text, int length = 10) const;
    // Copies with "matched_keywords" and "match_score": the sum of every
    // similarity above 80 between an input token and a keyword's token.
    Json match_by_keyword(const QString& text, int length = 10) const;
    // The stored commands whose text contains text, in command order.
    Json match_by_keyword_org(const QString& text, int length = 5) const;
    // The first stored command whose text is the most similar to text, when
    // that similarity reaches threshold; nullptr otherwise.
    const Json* match_by(const QString& text, double threshold = 80) const;
    // Whether the two lists hold the same names in the same order.
    static bool compare_commands(const Json& list1, const Json& list2);

  private:
    void load_commands(const Json& command_table);
    void build_index();

    QString locale_;
    Json commands_ = Json::array();
    KeywordAutomaton automaton_;
    std::map<QString, std::set<size_t>> keyword_to_commands_;
};

} // namespace orv
