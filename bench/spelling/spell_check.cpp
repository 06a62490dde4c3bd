/*
 * Measures how fast the spell checker loads its dictionary and corrects text, in English or, with
 * "zh" as the first argument, in Chinese. The same dictionary file feeds the checker and the word
 * list from which the test sentences are drawn. About one word in ten is damaged on purpose, then
 * each sentence goes through check_mix_spelling. The generator starts from a fixed seed, so the
 * same dictionary gives the same sentences and two runs can be compared.
 */
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "data/spell_checker/spell_checker.h"

#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace
{

// Common words of the dictionary longer than shortest, in its frequency order.
QStringList common_words(const QString& path, int count, int shortest)
{
    // A file that cannot be opened gives an empty list, which main reports as an error.
    QFile file(path);
    QStringList words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    while (!file.atEnd() && words.size() < count) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed().remove(QChar(0xFEFF));
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        if (word.size() > shortest)
            words << word;
    }
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    // Chinese text is segmented before its words are looked up.
    const bool chinese = argc > 1 && QLatin1String(argv[1]) == QLatin1String("zh");
    // A leading "zh" moves the optional dictionary path from the first argument to the second.
    const int path_arg = chinese ? 2 : 1;
    const QString dictionary =
        argc > path_arg ? QString::fromLocal8Bit(argv[path_arg])
                        : QStringLiteral(ORV_DICT_DIR) +
                              QLatin1String(chinese ? "/zh-50k.txt" : "/frequency_dictionary_en_82_765.txt");
    constexpr int total_words = 100000;
    constexpr int words_per_text = 8;

    if (chinese) {
        orv::SYS_RESOURCES_DICT_PATH = QStringLiteral(ORV_DICT_DIR);
        orv::setConfig("zh", "spell",
                       {{"path", dictionary.toStdString()}, {"words_path", ORV_DICT_DIR "/zh-words.txt"}});
    }
    const auto load_start = std::chrono::steady_clock::now();
    const orv::SpellChecker checker(chinese ? QStringLiteral("zh") : QStringLiteral("en"),
                                    chinese ? QStringLiteral("CN") : QString(), dictionary);
    const double load_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - load_start).count();

    const QStringList words = common_words(dictionary, 5000, chinese ? 1 : 2);
    // Also keeps the modulo by words.size() below from dividing by zero.
    if (words.isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(dictionary));
        return 1;
    }
    std::uint32_t state = 12345;
    // The high bits: the low bits of this generator repeat in short cycles.
    const auto next = [&state] { return (state = state * 1664525u + 1013904223u) >> 16; };
    QStringList texts;
    for (int i = 0; i < total_words; i += words_per_text) {
        QStringList text;
        for (int w = 0; w < words_per_text; ++w) {
            // A copy, so that the damage below does not spread to the word list.
            QString word = words[int(next() % std::uint32_t(words.size()))];
            if (next() % 10 == 0) {
                // Words here have at least two characters in Chinese and three in English, so the
                // index is valid and a dropped letter leaves at least two.
                const int at = int(next() % std::uint32_t(word.size()));
                if (chinese) // a wrong character
                    word[at] = words[int(next() % std::uint32_t(words.size()))].front();
                else // a dropped letter
                    word.remove(at, 1);
            }
            text << word;
        }
        texts << (chinese ? text.join(QString()) + QStringLiteral("。")
                          : text.join(QLatin1Char(' ')) + QLatin1Char('.'));
    }

    // The sentences are ready by now, so only the checking and the comparison are timed. The count
    // is of changed sentences, not of changed words.
    const auto start = std::chrono::steady_clock::now();
    int changed = 0;
    for (const QString& text : texts)
        changed += checker.check_mix_spelling(text) != text ? 1 : 0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("dictionary loaded in %.2f s\n", load_seconds);
    std::printf("%d words in %d texts (%d changed) in %.2f s: %.0f words per second\n", total_words,
                int(texts.size()), changed, seconds, total_words / seconds);
    return 0;
}
