// The tokenizers that the command matcher's token-based ways of matching take:
// plain word lists, and words tagged with their part of speech. Each factory
// gives a callable that keeps what it needs alive; any thread may call it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace orv
{

class ChineseSegmenter;

struct TaggedToken {
    QString surface;
    // Chinese: the dictionary's tag ("n...", "v...", "a..."); Japanese: the
    // first-level part of speech ("名詞", "動詞", "形容詞", ...).
    QString pos;
};

using WordTokenizer = std::function<QStringList(const QString& text)>;
using TaggedTokenizer = std::function<std::vector<TaggedToken>(const QString& text)>;

TaggedTokenizer chinese_tokenizer(std::shared_ptr<const ChineseSegmenter> segmenter);
// Reads the segmenter's word list from the resources; throws
// std::runtime_error when it is missing.
TaggedTokenizer chinese_tokenizer();
TaggedTokenizer japanese_tokenizer();
// Words (letters, digits, inner apostrophes and hyphens) and single
// punctuation marks, in order; blanks dropped.
WordTokenizer english_tokenizer();

} // namespace orv
