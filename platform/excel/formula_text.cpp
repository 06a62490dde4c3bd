#include "platform/excel/formula_text.h"

#include <array>
#include <map>
#include <string_view>

namespace xl::detail
{

namespace
{

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Where the call whose "(" stands at `open` in text[.., to) ends (its ")"),
// and where its second argument begins; -1 for none. Quoted text is skipped.
struct CallSpan {
    qsizetype second = -1;
    qsizetype close = -1;
    int arguments = 1;
};

CallSpan callSpan(std::string_view text, qsizetype open, qsizetype to)
{
    static constexpr std::string_view quote = "&quot;";
    CallSpan span;
    int depth = 0;
    bool inQuotes = false;
    for (qsizetype i = open; i < to; ++i) {
        const char c = text[std::size_t(i)];
        if (c == '"' || text.substr(std::size_t(i)).starts_with(quote))
            inQuotes = !inQuotes;
        else if (inQuotes)
            continue;
        else if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return span.close = i, span;
        else if (c == ',' && depth == 1 && ++span.arguments == 2)
            span.second = i + 1;
    }
    return CallSpan{};
}

// Appends the formula text xml[from, to) to `out` in Excel's text; true when
// it changed.
bool appendExcelText(QByteArray& out, const QByteArray& xml, qsizetype from, qsizetype to)
{
    static constexpr std::array<std::string_view, 2> calls{"TRUE()", "FALSE()"};
    static constexpr std::string_view weeknum = "WEEKNUM(";
    static constexpr std::string_view quote = "&quot;";
    static constexpr std::string_view loneItem = "[[#";
    static constexpr std::string_view futureFunction = "_xlfn.";
    static constexpr std::string_view worksheetFunction = "_xlws.";
    const std::string_view text(xml.constData(), std::size_t(to));
    // The default week types to leave out, by where they begin (their ",").
    std::map<qsizetype, qsizetype> dropped;
    bool inQuotes = false;
    qsizetype copied = from;
    for (qsizetype i = from; i < to; ++i) {
        if (const auto drop = dropped.find(i); drop != dropped.end()) {
            out.append(xml.constData() + copied, i - copied);
            copied = drop->second;
            i = drop->second - 1;
            continue;
        }
        if (text[std::size_t(i)] == '"' || text.substr(std::size_t(i)).starts_with(quote)) {
            inQuotes = !inQuotes;
            continue;
        }
        if (!inQuotes && text.substr(std::size_t(i)).starts_with(loneItem)) {
            const std::size_t close = text.find("]]", std::size_t(i));
            const std::string_view item = text.substr(std::size_t(i) + 2, close - std::size_t(i) - 2);
            if (close != std::string_view::npos && item.find_first_of("[],") == std::string_view::npos) {
                out.append(xml.constData() + copied, i - copied);
                if (QByteArray(item.data(), qsizetype(item.size())).compare("#Data", Qt::CaseInsensitive) !=
                    0)
                    out.append('[').append(item.data(), qsizetype(item.size())).append(']');
                copied = qsizetype(close) + 2;
                i = copied - 1;
                continue;
            }
        }
        if (inQuotes || (i > from && isNameCharacter(text[std::size_t(i - 1)])))
            continue;
        if (text.substr(std::size_t(i)).starts_with(futureFunction)) {
            // Excel's newer functions the engine lacks, whose names (after
            // "_xlfn." and "_xlws.") it writes in lower case.
            qsizetype name = i + qsizetype(futureFunction.size());
            if (text.substr(std::size_t(name)).starts_with(worksheetFunction))
                name += qsizetype(worksheetFunction.size());
            qsizetype end = name;
            while (end < to && isNameCharacter(text[std::size_t(end)]))
                ++end;
            const QByteArray written = xml.mid(name, end - name);
            if (written != written.toUpper()) {
                out.append(xml.constData() + copied, name - copied).append(written.toUpper());
                copied = end;
            }
            i = end - 1;
            continue;
        }
        for (const std::string_view call : calls) {
            if (!text.substr(std::size_t(i)).starts_with(call))
                continue;
            const qsizetype name = qsizetype(call.size()) - 2;
            out.append(xml.constData() + copied, i + name - copied);
            i += qsizetype(call.size()) - 1;
            copied = i + 1;
            break;
        }
        if (text.substr(std::size_t(i)).starts_with(weeknum)) {
            const CallSpan span = callSpan(text, i + qsizetype(weeknum.size()) - 1, to);
            if (span.arguments == 2 && span.close > 0 &&
                text.substr(std::size_t(span.second), std::size_t(span.close - span.second)) == "1")
                dropped.emplace(span.second - 1, span.close);
        }
    }
    out.append(xml.constData() + copied, to - copied);
    return copied != from;
}

// Whether the formula xml[at…close) is a plain `TRUE()` or `FALSE()` of a
// boolean cell: the engine loads Excel's TRUE and FALSE cells (`t="b"`) as
// such formulas.
bool isBooleanConstant(const QByteArray& xml, qsizetype at, qsizetype open, qsizetype close)
{
    const QByteArrayView text(xml.constData() + open + 1, close - open - 1);
    // Not a shared or array formula's (`t="shared"`).
    if (QByteArrayView(xml.constData() + at, open - at).contains(" t=") ||
        (text != "TRUE()" && text != "FALSE()"))
        return false;
    const qsizetype cell = xml.lastIndexOf("<c ", at);
    const qsizetype cellEnd = cell < 0 ? -1 : xml.indexOf('>', cell);
    return cellEnd > 0 && cellEnd < at &&
           QByteArrayView(xml.constData() + cell, cellEnd - cell).contains(" t=\"b\"");
}

} // namespace

std::optional<QByteArray> withExcelFormulaText(const QByteArray& sheetXml)
{
    if (!sheetXml.contains("TRUE()") && !sheetXml.contains("FALSE()") && !sheetXml.contains("WEEKNUM(") &&
        !sheetXml.contains("[[#") && !sheetXml.contains("_xlfn."))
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
        if (isBooleanConstant(sheetXml, at, open, close)) {
            out.append(sheetXml.constData() + copied, at - copied);
            copied = close + 4;
            at = close;
            changed = true;
            continue;
        }
        out.append(sheetXml.constData() + copied, open + 1 - copied);
        changed = appendExcelText(out, sheetXml, open + 1, close) || changed;
        copied = close;
        at = close;
    }
    if (!changed)
        return std::nullopt;
    out.append(sheetXml.constData() + copied, sheetXml.size() - copied);
    return out;
}

} // namespace xl::detail
