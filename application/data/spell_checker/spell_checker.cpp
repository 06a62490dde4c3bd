/*
 * Corrects the spelling of a text in one language: the text is cut into tokens, the checked words
 * are looked up in a SymSpell dictionary, and the pieces are joined again. A dictionary must be
 * loaded before any check, which the constructor does; load_dictionary can later switch the
 * language. check_spelling and check_words_spelling share tokens, is_checked_word and
 * check_word_spelling, the first rebuilding the text and the second listing findings. Chinese
 * differs throughout, because a segmenter finds its words. The language tests work from a table of
 * character classes and can be asked about languages that have no checker.
 */
#include "data/spell_checker/spell_checker.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>
#include <stdexcept>

namespace orv
{

namespace
{

// Each field is a regular-expression class for a single character. characters covers the script
// itself, while run_characters may also admit the blanks and punctuation that can stand inside a
// run. characters must start with "[", because keep_language replaces that first character to
// negate the class.
struct LanguageTable {
    QString characters;
    QString run_characters;
    QString punctuation; // empty: no checker for the language
};

// jp and ko have no punctuation class, so load_dictionary refuses them, yet functions that take a
// language code still accept them.
const std::map<QString, LanguageTable>& language_tables()
{
    static const std::map<QString, LanguageTable> tables{
        {QStringLiteral("en"),
         {QStringLiteral("[a-zA-Z]"), QStringLiteral("[a-zA-Z\\s\\.,!?;\\'\"]"), QStringLiteral("[.,!?]")}},
        {QStringLiteral("zh"),
         {QStringLiteral("[\\x{4e00}-\\x{9fff}]"),
          QStringLiteral("[\\x{4e00}-\\x{9fff}\\s\\.,!?;\\':\\x{ff0c}\\x{3002}\\x{ff01}\\x{ff1f}]"),
          QStringLiteral("[,.?!\\x{ff1a}:\\x{ff0c}\\x{3002}\\x{ff01}\\x{ff1f}]")}},
        {QStringLiteral("jp"),
         {QStringLiteral("[\\x{3040}-\\x{309f}\\x{30a0}-\\x{30ff}\\x{4e00}-\\x{9fff}]"),
          QStringLiteral("[\\x{3040}-\\x{309f}\\x{30a0}-\\x{30ff}\\x{4e00}-\\x{9fff}]"),
          {}}},
        {QStringLiteral("ko"),
         {QStringLiteral("[\\x{ac00}-\\x{d7af}]"), QStringLiteral("[\\x{ac00}-\\x{d7af}]"), {}}},
    };
    return tables;
}

const LanguageTable& table_of(const QString& lang)
{
    const auto found = language_tables().find(lang);
    if (found == language_tables().end())
        throw std::invalid_argument("不支持的语言类型");
    return found->second;
}

QRegularExpression unicode_pattern(const QString& pattern)
{
    // The option makes \w and \s follow Unicode; without it they would cover ASCII only, and
    // contains_language_only would strip Chinese letters as if they were symbols.
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// The first non-empty setting of category "spell" under lang_region, lang, then "en".
Json spell_setting(const QString& lang, const QString& region)
{
    // For zh and CN the keys tried are zh_CN, zh and en. An empty object is passed over like a
    // missing one, and a null value comes back when none fits.
    for (const QString& key : {lang + QLatin1Char('_') + region, lang, QStringLiteral("en")}) {
        const Json setting = getConfig(key.toStdString(), "spell");
        if (setting.is_object() && !setting.empty())
            return setting;
    }
    return Json();
}

QString resolve_path(const QString& path)
{
    return QFileInfo(path).isRelative() ? get_resource_path(path) : path;
}

bool is_cjk(QChar c)
{
    // Full-width punctuation such as U+FF0C lies outside this range, so tokens holding it are not
    // checked as Chinese words.
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
}

bool is_ascii_letter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool is_word_char(QChar c)
{
    // Digits and the underscore count, so "A4" stays one token that is_checked_word can then
    // reject as a whole; the apostrophe keeps "don't" together.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('\'');
}

} // namespace

SpellChecker::SpellChecker(const QString& lang, const QString& region, const QString& dict_path)
{
    load_dictionary(lang, region, dict_path);
}

void SpellChecker::load_dictionary(const QString& new_lang, const QString& region, const QString& dict_path)
{
    // A language without a punctuation class has no checker, so it is refused here before any file
    // is read.
    const auto table = language_tables().find(new_lang);
    if (table == language_tables().end() || table->second.punctuation.isEmpty())
        throw std::runtime_error("no spell checker for the language " + new_lang.toStdString());
    const Json setting = spell_setting(new_lang, region);
    QString path = dict_path;
    // A path given by the caller wins over the configured one.
    if (path.isEmpty() && setting.is_object() && setting.value(SPELL_PATH, Json()).is_string())
        path = QString::fromStdString(setting[SPELL_PATH].get<std::string>());
    if (path.isEmpty())
        throw std::runtime_error("no spelling dictionary configured for " + new_lang.toStdString());
    path = resolve_path(path);

    // A setting that is missing or not an integer gives the fallback. The object test comes first
    // because value() throws on a null setting.
    const auto number = [&setting](const char* key, int fallback) {
        return setting.is_object() && setting.value(key, Json()).is_number_integer() ? setting[key].get<int>()
                                                                                     : fallback;
    };
    auto speller =
        std::make_unique<SymSpell>(number(SPELL_MAX_EDIT_DISTANCE, DEFAULT_SPELL_MAX_EDIT_DISTANCE),
                                   number(SPELL_PREFIX_LENGTH, DEFAULT_SPELL_PREFIX_LENGTH));
    // A checker without its dictionary would pass every text as correct.
    if (!speller->load_dictionary(QFile::encodeName(path).toStdString()))
        throw std::runtime_error("cannot read the spelling dictionary " + path.toStdString());

    std::unique_ptr<ChineseSegmenter> words;
    if (new_lang == QLatin1String("zh")) {
        // Without a word list of its own, the segmenter reads the same file as the speller.
        QString words_path = path;
        if (setting.is_object() && setting.value(SPELL_WORDS_PATH, Json()).is_string())
            words_path = resolve_path(QString::fromStdString(setting[SPELL_WORDS_PATH].get<std::string>()));
        // The model of unknown words belongs to the program, not to the configured lists.
        const QString model_path = QDir(SYS_RESOURCES_DICT_PATH).filePath(QStringLiteral("zh-hmm.txt"));
        words = std::make_unique<ChineseSegmenter>();
        if (!words->load(QFile::encodeName(words_path).toStdString(),
                         QFile::encodeName(model_path).toStdString()))
            throw std::runtime_error("cannot read the word list " + words_path.toStdString() +
                                     " or the model " + model_path.toStdString());
    }
    // The members change only here, after all loading has succeeded, so a throw above leaves a
    // working checker with its former language and dictionary.
    sym_spell = std::move(speller);
    segmenter = std::move(words);
    lang = new_lang;
    punc = table->second.punctuation;
}

QString SpellChecker::check_mix_spelling(const QString& text) const
{
    // The whole text goes to the check: only whole words of this language are
    // corrected there, so the other runs stay as they are, and a word is not
    // cut where a digit or a letter of another script touches it ("A4").
    return check_spelling(text);
}

QString SpellChecker::check_spelling(const QString& text) const
{
    // Chinese text goes to the segmenter in one piece, with no cut at punctuation first.
    if (lang == QLatin1String("zh"))
        return check_sentence_spelling(text);
    QString result;
    // Separators are put back as they were found, so only words inside the pieces can change.
    for (const auto& [piece, separator] : split_by_punc(text))
        result += check_sentence_spelling(piece) + separator;
    return result;
}

QString SpellChecker::check_sentence_spelling(const QString& text) const
{
    QString result;
    // Blanks, codes and other unchecked tokens are copied through, which keeps the spacing of the
    // text.
    for (const QString& token : tokens(text))
        result += is_checked_word(token) ? correct_word(token) : token;
    return result;
}

std::vector<WordFinding> SpellChecker::check_words_spelling(const QString& text, int suggest_count) const
{
    std::vector<WordFinding> findings;
    for (const QString& token : tokens(text)) {
        // Outside Chinese, the runs between words are skipped. Tokens made there are never empty,
        // so front() is valid.
        if (lang != QLatin1String("zh") && !is_word_char(token.front()))
            continue;
        // A word that is not checked is still reported, with an empty list of suggestions.
        findings.push_back(
            {token, is_checked_word(token) ? check_word_spelling(token, suggest_count) : QStringList()});
    }
    return findings;
}

QStringList SpellChecker::check_word_spelling(const QString& word, int suggest_count) const
{
    const std::u32string input = utf8_to_u32(word.toStdString());
    const std::vector<SuggestItem> found = sym_spell->lookup(input, 2);
    QStringList terms;
    // An empty result means either that the word is known or that nothing close was found.
    // correct_word has to tell the two apart with contains.
    if (found.empty() || found.front().distance == 0 || found.front().term == input)
        return terms;
    for (int i = 0; i < int(found.size()) && i < suggest_count; ++i)
        terms << QString::fromStdString(u32_to_utf8(found[std::size_t(i)].term));
    return terms;
}

std::vector<QString> SpellChecker::tokens(const QString& text) const
{
    std::vector<QString> result;
    // The segmenter exists only while the language is zh; load_dictionary clears it for the
    // others.
    if (segmenter) {
        for (const std::u32string& token : segmenter->cut(utf8_to_u32(text.toStdString())))
            result.push_back(QString::fromStdString(u32_to_utf8(token)));
        return result;
    }
    // Runs of word characters and runs of everything else, in order.
    for (qsizetype i = 0; i < text.size();) {
        // "It's A4, ok" gives "It's", " ", "A4", ", " and "ok". Each pass takes at least one
        // character, so the loop ends, and joining the tokens restores the text.
        const bool word = is_word_char(text[i]);
        qsizetype end = i;
        while (end < text.size() && is_word_char(text[end]) == word)
            ++end;
        result.push_back(text.mid(i, end - i));
        i = end;
    }
    return result;
}

bool SpellChecker::is_checked_word(const QString& token) const
{
    if (token.isEmpty())
        return false;
    // One digit or Latin letter in a token is enough to leave the whole token alone.
    if (lang == QLatin1String("zh"))
        return std::all_of(token.begin(), token.end(), is_cjk);
    // Letters with apostrophes inside; codes such as "A4" or "SKU" are left alone.
    if (!is_ascii_letter(token.front()) || !is_ascii_letter(token.back()))
        return false;
    if (!std::all_of(token.begin(), token.end(),
                     [](QChar c) { return is_ascii_letter(c) || c == QLatin1Char('\''); }))
        return false;
    // "USA" has no lower-case letter and is left alone, while "Usa" is checked. The size test
    // keeps the single letter "I" from counting as an acronym.
    const bool acronym =
        token.size() > 1 && std::none_of(token.begin(), token.end(), [](QChar c) { return c.isLower(); });
    return !acronym;
}

QString SpellChecker::correct_word(const QString& word) const
{
    const QStringList suggestions = check_word_spelling(word, 1);
    if (!suggestions.isEmpty())
        return suggestions.front();
    const std::u32string input = utf8_to_u32(word.toStdString());
    // Reached when there was no suggestion. A word the dictionary contains is right as it stands
    // and must not be split; Chinese words are not split either, as a blank would be put between
    // the halves.
    if (lang == QLatin1String("zh") || sym_spell->contains(input))
        return word;
    const std::vector<std::u32string> halves = sym_spell->split_word(input);
    // Anything but exactly two parts means no usable split. If the parts are "in" and "the",
    // "inthe" becomes "in the".
    if (halves.size() != 2)
        return word;
    return QString::fromStdString(u32_to_utf8(halves[0])) + QLatin1Char(' ') +
           QString::fromStdString(u32_to_utf8(halves[1]));
}

std::vector<SpellChecker::PiecePair> SpellChecker::split_by_punc(const QString& text) const
{
    // The blank after a mark belongs to the separator, so "Helo, wrld." gives "Helo" with ", ",
    // then "wrld" with ".", then an empty closing pair.
    const QRegularExpression pattern = unicode_pattern(QLatin1Char('(') + punc + QStringLiteral("\\s?)"));
    std::vector<PiecePair> pairs;
    qsizetype start = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        pairs.emplace_back(text.mid(start, match.capturedStart() - start), match.captured(1));
        start = match.capturedEnd();
    }
    // The rest after the last mark is added even when empty, so there is at least one pair and
    // joining all pairs gives the text back.
    pairs.emplace_back(text.mid(start), QString());
    return pairs;
}

std::vector<SpellChecker::RunPair> SpellChecker::split_by_lang(const QString& text, const QString& code) const
{
    const QString language = code.isEmpty() ? lang : code;
    // The anchors belong to a test of one character at a time, as done in the loop below.
    const QRegularExpression run_class =
        unicode_pattern(QStringLiteral("^") + table_of(language).run_characters + QStringLiteral("$"));
    std::vector<RunPair> runs;
    // Working on code points keeps characters beyond U+FFFF whole instead of splitting them into
    // surrogate halves.
    const QList<uint> points = text.toUcs4();
    for (const uint point : points) {
        const char32_t c = char32_t(point);
        const QString character = QString::fromUcs4(&c, 1);
        const QString tag = run_class.match(character).hasMatch() ? language : QString();
        // A new run starts when the tag changes. For en, "ab中c" gives "ab" tagged en, "中" with an
        // empty tag, and "c" tagged en.
        if (runs.empty() || runs.back().second != tag)
            runs.emplace_back(QString(), tag);
        runs.back().first += character;
    }
    return runs;
}

bool SpellChecker::contains_language_only(const QString& text, const QString& code) const
{
    const QString language = code.isEmpty() ? lang : code;
    const LanguageTable& table = table_of(language);
    QString rest = text;
    // Symbols and blanks are dropped first, so they never count against the language, and a text
    // made only of them passes, as does an empty one. Digits are word characters and remain, so
    // "A4" fails for en.
    rest.remove(unicode_pattern(QStringLiteral("[^\\w\\s]")));
    rest.remove(QLatin1Char(' '));
    rest.remove(unicode_pattern(table.run_characters));
    return rest.isEmpty();
}

bool SpellChecker::contains_language(const QString& text, const QString& code) const
{
    const QString language = code.isEmpty() ? lang : code;
    // One character is enough. The narrower class is used so that a lone blank or comma does not
    // count as the language.
    return unicode_pattern(table_of(language).characters).match(text).hasMatch();
}

QString SpellChecker::keep_language(const QString& text, const QString& code) const
{
    const QString language = code.isEmpty() ? lang : code;
    QString outside = table_of(language).characters;
    // Turns "[a-zA-Z]" into "[^a-zA-Z]", so the removal below deletes whatever is not in the
    // script: "ab 12c" becomes "abc".
    outside.replace(0, 1, QStringLiteral("[^"));
    QString kept = text;
    return kept.remove(unicode_pattern(outside));
}

bool SpellChecker::check_if_sentence(const QString& text) const
{
    // One punctuation mark of the current language settles it, however short the text is.
    if (unicode_pattern(punc).match(text).hasMatch())
        return true;
    // Without punctuation, English needs three parts between blanks, as in "one two three"; other
    // languages need six characters, counted as code points.
    if (lang == QLatin1String("en"))
        return text.split(QLatin1Char(' ')).size() >= 3;
    return text.toUcs4().size() >= 6;
}

QString SpellChecker::highlight_error_text(const QString& uncorrected, const QString& corrected)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    // Words are compared by position, so "teh cat" against "the cat" gives "teh【the】 cat". Blanks
    // of any length come out as one space, and the result ends with the shorter of the two lists.
    const QStringList before = uncorrected.split(blanks, Qt::SkipEmptyParts);
    const QStringList after = corrected.split(blanks, Qt::SkipEmptyParts);
    QStringList shown;
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i)
        shown << (before[i] == after[i] ? before[i]
                                        : before[i] + QStringLiteral("【") + after[i] + QStringLiteral("】"));
    return shown.join(QLatin1Char(' '));
}

} // namespace orv
