#include "data/agent_object/language_tokenizers.h"

#include "app_config/environment.h"
#include "data/agent_object/japanese_splitter.h"
#include "data/text_segment/chinese_segmenter.h"
#include "data/text_segment/utf32_text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace orv
{

TaggedTokenizer chinese_tokenizer(std::shared_ptr<const ChineseSegmenter> segmenter)
{
    return [segmenter = std::move(segmenter)](const QString& text) {
        std::vector<TaggedToken> tokens;
        for (const TaggedWord& word : segmenter->tag_cut(utf8_to_u32(text.toStdString())))
            tokens.push_back(
                {QString::fromStdString(u32_to_utf8(word.word)), QString::fromStdString(word.tag)});
        return tokens;
    };
}

TaggedTokenizer chinese_tokenizer()
{
    const QString path = QDir(SYS_RESOURCES_DICT_PATH).filePath(QStringLiteral("zh-words.txt"));
    auto segmenter = std::make_shared<ChineseSegmenter>();
    if (!segmenter->load(QFile::encodeName(path).toStdString()))
        throw std::runtime_error("cannot read the word list " + path.toStdString());
    return chinese_tokenizer(std::move(segmenter));
}

TaggedTokenizer japanese_tokenizer()
{
    return split_japanese;
}

WordTokenizer english_tokenizer()
{
    return [](const QString& text) {
        static const QRegularExpression token(
            QStringLiteral("[\\p{L}\\p{N}_]+(?:['’-][\\p{L}\\p{N}_]+)*|[^\\s]"),
            QRegularExpression::UseUnicodePropertiesOption);
        QStringList tokens;
        for (const QRegularExpressionMatch& found : token.globalMatch(text))
            tokens.append(found.captured());
        return tokens;
    };
}

} // namespace orv
