/*
 * Builds the callables that the matcher uses to cut text into words. The Chinese and Japanese ones
 * capture a shared pointer to their loaded data, while the English one needs only a pattern.
 * Loading happens in the factories, not in the calls, but failures differ: the Chinese factory
 * throws at once, the Japanese one returns a callable that throws when used.
 */
#include "data/agent_object/language_tokenizers.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "data/text_segment/chinese_tagger.h"
#include "data/text_segment/utf32_text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <mutex>
#include <set>
#include <stdexcept>

namespace orv
{

namespace
{

// Logs text the first time it is reported for folder.
void report_once(const QString& folder, const QString& text)
{
    static std::mutex mutex;
    static std::set<QString> reported; // guarded by mutex
    const std::lock_guard lock(mutex);
    // insert() reports true only for a folder not seen before, so retries with the same folder do
    // not fill the log.
    if (reported.insert(folder).second)
        setupLogger().error(text);
}

} // namespace

// The tagger must not be null, as every call uses it unchecked. The returned callable shares its
// ownership, so the caller may let go of its own pointer.
TaggedTokenizer chinese_tokenizer(std::shared_ptr<const ChineseTagger> tagger)
{
    return [tagger = std::move(tagger)](const QString& text) {
        std::vector<TaggedToken> tokens;
        // The tagger works on UTF-32, hence the conversion through UTF-8 in both directions.
        for (const TaggedWord& word : tagger->cut(utf8_to_u32(text.toStdString())))
            tokens.push_back(
                {QString::fromStdString(u32_to_utf8(word.word)), QString::fromStdString(word.tag)});
        return tokens;
    };
}

TaggedTokenizer chinese_tokenizer()
{
    const QDir folder(SYS_RESOURCES_DICT_PATH);
    const QString words = folder.filePath(QStringLiteral("zh-words.txt"));
    const QString model = folder.filePath(QStringLiteral("zh-pos-hmm.txt"));
    auto tagger = std::make_shared<ChineseTagger>();
    if (!tagger->load(QFile::encodeName(words).toStdString(), QFile::encodeName(model).toStdString()))
        throw std::runtime_error("cannot read the word list " + words.toStdString() + " or the model " +
                                 model.toStdString());
    return chinese_tokenizer(std::move(tagger));
}

MorphAnalyser japanese_tokenizer(const QString& dictionary_folder)
{
    QString reason;
    std::shared_ptr<const JapaneseAnalyser> analyser = JapaneseAnalyser::open(dictionary_folder, reason);
    if (analyser)
        return [analyser](const QString& text) { return analyser->analyse(text); };
    const QString text =
        QStringLiteral("Japanese analysis is unavailable: the MeCab dictionary at %1 cannot be "
                       "opened (Debian package mecab-ipadic-utf8): %2")
            .arg(dictionary_folder, reason.trimmed());
    report_once(dictionary_folder, text);
    // The message is captured by value, so it outlives this function, and only a request for
    // Japanese tokens fails.
    return [message = text.toStdString()](const QString&) -> std::vector<MorphToken> {
        throw std::runtime_error(message);
    };
}

WordTokenizer english_tokenizer()
{
    return [](const QString& text) {
        // An apostrophe or hyphen joins only when word characters stand on both sides: "don't
        // e-mail, -5" gives "don't", "e-mail", ",", "-" and "5".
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
