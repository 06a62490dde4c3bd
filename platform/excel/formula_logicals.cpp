#include "platform/excel/formula_logicals.h"

#include <array>
#include <string_view>

namespace xl::detail
{

namespace
{

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Appends the formula text xml[from, to) to `out` with its logical calls bare;
// true when it held one.
bool appendBare(QByteArray& out, const QByteArray& xml, qsizetype from, qsizetype to)
{
    static constexpr std::array<std::string_view, 2> calls{"TRUE()", "FALSE()"};
    static constexpr std::string_view quote = "&quot;";
    const std::string_view text(xml.constData(), std::size_t(to));
    bool inQuotes = false;
    qsizetype copied = from;
    for (qsizetype i = from; i < to; ++i) {
        if (text[std::size_t(i)] == '"' || text.substr(std::size_t(i)).starts_with(quote)) {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes || (i > from && isNameCharacter(text[std::size_t(i - 1)])))
            continue;
        for (const std::string_view call : calls) {
            if (!text.substr(std::size_t(i)).starts_with(call))
                continue;
            const qsizetype name = qsizetype(call.size()) - 2;
            out.append(xml.constData() + copied, i + name - copied);
            i += qsizetype(call.size()) - 1;
            copied = i + 1;
            break;
        }
    }
    out.append(xml.constData() + copied, to - copied);
    return copied != from;
}

} // namespace

std::optional<QByteArray> withBareLogicals(const QByteArray& sheetXml)
{
    if (!sheetXml.contains("TRUE()") && !sheetXml.contains("FALSE()"))
        return std::nullopt;
    QByteArray out;
    out.reserve(sheetXml.size());
    qsizetype copied = 0;
    bool changed = false;
    for (qsizetype at = sheetXml.indexOf("<f", 0); at >= 0; at = sheetXml.indexOf("<f", at + 2)) {
        const char next = at + 2 < sheetXml.size() ? sheetXml[at + 2] : '\0';
        if (next != '>' && next != ' ')
            continue;
        const qsizetype open = sheetXml.indexOf('>', at);
        if (open < 0 || sheetXml[open - 1] == '/')
            continue;
        const qsizetype close = sheetXml.indexOf("</f>", open);
        if (close < 0)
            break;
        out.append(sheetXml.constData() + copied, open + 1 - copied);
        changed = appendBare(out, sheetXml, open + 1, close) || changed;
        copied = close;
        at = close;
    }
    if (!changed)
        return std::nullopt;
    out.append(sheetXml.constData() + copied, sheetXml.size() - copied);
    return out;
}

} // namespace xl::detail
