// JapaneseSplitter: cuts Japanese text into tagged tokens without a
// dictionary. Text splits where the script changes (kanji, hiragana,
// katakana, Latin letters, digits); a kanji stem takes its verb or adjective
// ending from the hiragana after it; hiragana runs are cut into a fixed list
// of particles, auxiliaries and light verbs. Tags are first-level parts of
// speech: 名詞, 動詞, 形容詞, 助詞, 助動詞, 記号, or その他 for hiragana it
// does not know. Blanks are dropped. Stateless.
#pragma once

#include "data/agent_object/language_tokenizers.h"

#include <QString>

#include <vector>

namespace orv
{

std::vector<TaggedToken> split_japanese(const QString& text);

} // namespace orv
