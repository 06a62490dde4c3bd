// SpellChecker: the offline corrector of one language ("en" or "zh") behind
// the local spell check. It owns a frequency dictionary (and for Chinese a
// word segmenter) named by the configuration category "spell". Only word
// tokens of the checker's language are corrected: spaces, digits,
// punctuation and words of other scripts are copied unchanged. Built once by
// its caller and reused; GUI thread only.
#pragma once

#include "data/text_segment/chinese_segmenter.h"
#include "data/spell_checker/sym_spell.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace orv
{

struct WordFinding {
    QString word;
    QStringList suggestions; // empty when nothing is suggested
};

class SpellChecker
{
  public:
    using PiecePair = std::pair<QString, QString>; // text, separator after it
    using RunPair = std::pair<QString, QString>;   // text, language code or empty

    // Throws std::runtime_error for a language without a checker or when no
    // "spell" setting names a dictionary.
    explicit SpellChecker(const QString& lang = QStringLiteral("en"), const QString& region = {},
                          const QString& dict_path = {});

    void load_dictionary(const QString& lang = QStringLiteral("en"), const QString& region = {},
                         const QString& dict_path = {});

    QString check_mix_spelling(const QString& text) const;
    QString check_spelling(const QString& text) const;
    QString check_sentence_spelling(const QString& text) const;
    std::vector<WordFinding> check_words_spelling(const QString& text, int suggest_count = 3) const;
    QStringList check_word_spelling(const QString& word, int suggest_count = 3) const;

    std::vector<PiecePair> split_by_punc(const QString& text) const;
    // These throw std::invalid_argument("不支持的语言类型") for an unknown code.
    std::vector<RunPair> split_by_lang(const QString& text, const QString& lang = {}) const;
    bool contains_language_only(const QString& text, const QString& lang = {}) const;
    bool contains_language(const QString& text, const QString& lang = {}) const;
    QString keep_language(const QString& text, const QString& lang = {}) const;
    bool check_if_sentence(const QString& text) const;

    static QString highlight_error_text(const QString& uncorrected, const QString& corrected);

    QString lang;
    QString punc;

  private:
    // The word tokens of text that this language corrects, with the
    // characters between them kept as they are.
    std::vector<QString> tokens(const QString& text) const;
    bool is_checked_word(const QString& token) const;
    QString correct_word(const QString& word) const;

    std::unique_ptr<SymSpell> sym_spell;
    std::unique_ptr<ChineseSegmenter> segmenter;
};

} // namespace orv
