// JapaneseAnalyser: Japanese morphological analysis by MeCab with a
// dictionary folder of the IPA dictionary in UTF-8 (Debian's
// mecab-ipadic-utf8). Each token carries its text and the first field of its
// features, the first-level part of speech ("名詞", "動詞", "形容詞", "助詞",
// ...). Blanks between tokens are not tokens. Read-only once open; any thread
// may analyse (each call has its own lattice).
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace MeCab
{
class Model;
class Tagger;
} // namespace MeCab

namespace orv
{

struct MorphFeature {
    QString pos1;
};

struct MorphToken {
    QString surface;
    MorphFeature feature;
};

class JapaneseAnalyser
{
  public:
    // Where Debian's mecab-ipadic-utf8 puts the dictionary.
    static const QString DEFAULT_DICTIONARY;

    // Opens the dictionary folder; nothing, with MeCab's reason in error,
    // when it cannot be opened.
    static std::unique_ptr<JapaneseAnalyser> open(const QString& dictionary_folder, QString& error);
    ~JapaneseAnalyser();

    // Throws std::runtime_error when MeCab fails on the text.
    std::vector<MorphToken> analyse(const QString& text) const;

  private:
    JapaneseAnalyser(MeCab::Model* model, MeCab::Tagger* tagger);

    std::unique_ptr<MeCab::Model> model_;
    std::unique_ptr<MeCab::Tagger> tagger_;
};

} // namespace orv
