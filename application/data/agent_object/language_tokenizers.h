// The tokenizers that the command matcher's token-based ways of matching take:
// plain word lists, Chinese words tagged with their part of speech, and
// Japanese morphemes. Each factory gives a callable that keeps what it needs
// alive; any thread may call it.
#pragma once

#include "data/text_segment/japanese_analyser.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace orv
{

class ChineseTagger;

struct TaggedToken {
    QString surface;
    // The word list's tag: nouns begin with "n", verbs with "v", adjectives with "a".
    QString pos;
};

using WordTokenizer = std::function<QStringList(const QString& text)>;
using TaggedTokenizer = std::function<std::vector<TaggedToken>(const QString& text)>;
using MorphAnalyser = std::function<std::vector<MorphToken>(const QString& text)>;

TaggedTokenizer chinese_tokenizer(std::shared_ptr<const ChineseTagger> tagger);
// Reads the word list and the tagging model from the resources; throws
// std::runtime_error when either is missing.
TaggedTokenizer chinese_tokenizer();
// MeCab over the dictionary folder. When the folder cannot be opened, the
// log says so once per folder and every call throws std::runtime_error with
// the same text; nothing else fails.
MorphAnalyser japanese_tokenizer(const QString& dictionary_folder = JapaneseAnalyser::DEFAULT_DICTIONARY);
// Words (letters, digits, inner apostrophes and hyphens) and single
// punctuation marks, in order; blanks dropped.
WordTokenizer english_tokenizer();

} // namespace orv
