/*
 * Turns the cells of a used range into a numbered list of distinct texts, puts that list into JSON
 * or into a file of one line per text, and matches the service's answer to it again. The sequence
 * number holds this together: it is the text's index in the list plus one, and so also its line in
 * the upload. Corrections read back point into the SpellContent, which must outlive them and keep
 * its list unchanged.
 */
#include "controller/excel_ops/spelling_content.h"

#include <QFileInfo>

#include <unordered_map>

namespace orv
{

const SpellText* SpellContent::find(int seq) const
{
    return seq >= 1 && seq <= int(texts.size()) ? &texts[std::size_t(seq - 1)] : nullptr;
}

SpellContent collect_spell_content(const xl::Rows& values, const std::vector<std::vector<QString>>& formulas)
{
    SpellContent content;
    std::unordered_map<QString, std::size_t> index;
    for (int row = 0; row < int(values.size()); ++row) {
        const xl::Row& cells = values[std::size_t(row)];
        for (int column = 0; column < int(cells.size()); ++column) {
            const QVariant& value = cells[std::size_t(column)];
            if (value.typeId() != QMetaType::QString)
                continue;
            const QString text = value.toString();
            if (text.trimmed().isEmpty())
                continue;
            // The formula grid may be smaller than the value grid; a cell it does not reach counts
            // as having no formula.
            if (std::size_t(row) < formulas.size() &&
                std::size_t(column) < formulas[std::size_t(row)].size() &&
                !formulas[std::size_t(row)][std::size_t(column)].isEmpty())
                continue;
            // The list's size is the index a new text is about to get, so one call both looks up
            // and registers. With "teh" in (0,0) and (2,1) and "adn" in (1,0), "teh" gets number 1
            // with two positions and "adn" number 2.
            const auto [found, added] = index.try_emplace(text, content.texts.size());
            if (added)
                content.texts.push_back({text, {}, int(content.texts.size()) + 1});
            content.texts[found->second].positions.emplace_back(row, column);
        }
    }
    return content;
}

Json content_dict(const SpellContent& content)
{
    Json dict = Json::object();
    for (const SpellText& text : content.texts) {
        Json positions = Json::array();
        for (const auto& [row, column] : text.positions)
            positions.push_back(Json::array({row, column}));
        dict[text.text.toStdString()] = Json{{"position", positions}, {"seq", text.seq}};
    }
    return dict;
}

QString escape_line(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // Backslashes are doubled too; otherwise a text holding a real backslash and an n would
        // read back as a line break.
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString unescape_line(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing after it to escape and is kept.
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const QChar next = text[++i];
        // Any character but n and r stands for itself, which turns a doubled backslash into one.
        plain += next == QLatin1Char('n') ? QChar(u'\n') : next == QLatin1Char('r') ? QChar(u'\r') : next;
    }
    return plain;
}

QByteArray upload_text(const SpellContent& content)
{
    QByteArray bytes;
    for (const SpellText& text : content.texts)
        bytes += escape_line(text.text).toUtf8() + '\n';
    return bytes;
}

QString upload_file_name(const QString& workbook_name)
{
    // Backslashes become slashes first, so that fileName() also cuts a Windows path where the
    // backslash is no separator.
    QString base = QFileInfo(QString(workbook_name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    // A dot in first place starts no extension: "report.v2.xlsx" gives "report.v2", while ".xlsx"
    // stays whole.
    if (dot > 0)
        base.truncate(dot);
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        base = QStringLiteral("workbook");
    return base + QStringLiteral("_spellcheck.txt");
}

std::vector<SpellCorrection> read_spell_answer(const Json& result, const SpellContent& content, bool escaped)
{
    std::vector<SpellCorrection> corrections;
    if (!result.is_object())
        return corrections;
    for (const auto& [key, value] : result.items()) {
        // At most nine digits pass, so std::stoi cannot overflow; an empty key, "-1" or "12a" is
        // left out.
        bool digits = !key.empty() && key.size() < 10;
        for (const char c : key)
            digits = digits && c >= '0' && c <= '9';
        const SpellText* text = digits ? content.find(std::stoi(key)) : nullptr;
        if (!text || !value.is_string())
            continue;
        const QString correction = QString::fromStdString(value.get<std::string>());
        corrections.push_back({text, escaped ? unescape_line(correction) : correction});
    }
    return corrections;
}

} // namespace orv
