#include "platform/excel/ooxml/cell_scan.h"

#include <algorithm>
#include <charconv>

namespace xl::ooxml
{

namespace
{

// The value of attribute `name` inside the tag text; empty when absent.
std::string_view attribute(std::string_view tag, std::string_view name)
{
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const std::size_t after = at + name.size();
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' ||
                                       tag[at - 1] == '\r');
        if (starts && after + 1 < tag.size() && tag[after] == '=' &&
            (tag[after + 1] == '"' || tag[after + 1] == '\'')) {
            const char quote = tag[after + 1];
            const std::size_t end = tag.find(quote, after + 2);
            if (end == std::string_view::npos)
                return {};
            return tag.substr(after + 2, end - after - 2);
        }
        at = after;
    }
    return {};
}

} // namespace

bool parseCellReference(std::string_view text, int& column, int& row)
{
    std::size_t i = 0;
    long c = 0;
    while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z' && i < 4)
        c = c * 26 + (text[i++] - 'A' + 1);
    long r = 0;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digits < 8)
        r = r * 10 + (text[i++] - '0');
    if (c == 0 || r == 0 || i != text.size())
        return false;
    column = int(c - 1);
    row = int(r - 1);
    return true;
}

qsizetype dataStart(const QByteArray& sheetXml)
{
    const qsizetype data = sheetXml.indexOf("<sheetData");
    return data < 0 ? sheetXml.size() : data;
}

RowSpan rowSpan(const QByteArray& sheetXml)
{
    const qsizetype data = sheetXml.indexOf("<sheetData");
    if (data < 0)
        return {};
    const qsizetype end = sheetXml.indexOf("</sheetData>", data);
    const qsizetype first = sheetXml.indexOf("<row", data);
    if (end < 0 || first < 0 || first > end)
        return {};
    return {first, end};
}

std::vector<RowSpan> splitAtRows(const QByteArray& sheetXml, RowSpan span, int count)
{
    std::vector<RowSpan> pieces;
    const qsizetype step = std::max<qsizetype>(1, (span.to - span.from) / std::max(1, count));
    qsizetype from = span.from;
    while (from < span.to) {
        qsizetype to = from + step < span.to ? sheetXml.indexOf("<row", from + step) : -1;
        if (to < 0 || to > span.to)
            to = span.to;
        pieces.push_back({from, to});
        from = to;
    }
    return pieces;
}

void forEachCell(const QByteArray& sheetXml, const std::function<void(const CellTag&)>& visit)
{
    forEachCell(sheetXml, rowSpan(sheetXml), visit);
}

void forEachCell(const QByteArray& sheetXml, RowSpan span, const std::function<void(const CellTag&)>& visit)
{
    const std::string_view xml(sheetXml.constData(), std::size_t(sheetXml.size()));
    std::size_t at = std::size_t(span.from);
    const std::size_t dataEnd = std::size_t(span.to);
    while ((at = xml.find("<c", at)) != std::string_view::npos && at < dataEnd) {
        const char next = at + 2 < xml.size() ? xml[at + 2] : '\0';
        if (next != ' ' && next != '>' && next != '/') {
            at += 2;
            continue;
        }
        const std::size_t tagEnd = xml.find('>', at);
        if (tagEnd == std::string_view::npos)
            return;
        const std::string_view tag = xml.substr(at + 2, tagEnd - at - 2);
        CellTag cell;
        if (!parseCellReference(attribute(tag, "r"), cell.column, cell.row)) {
            at = tagEnd;
            continue;
        }
        const std::string_view style = attribute(tag, "s");
        cell.hasStyle = !style.empty();
        std::from_chars(style.data(), style.data() + style.size(), cell.style);
        if (cell.hasStyle) {
            cell.styleStart = qsizetype(style.data() - xml.data());
            cell.styleLength = qsizetype(style.size());
        }
        cell.type = attribute(tag, "t");
        std::size_t end = tagEnd + 1;
        if (xml[tagEnd - 1] != '/') {
            const std::size_t close = xml.find("</c>", tagEnd);
            if (close == std::string_view::npos)
                return;
            cell.contentStart = qsizetype(tagEnd + 1);
            cell.contentLength = qsizetype(close - tagEnd - 1);
            const std::size_t v = xml.find("<v>", tagEnd);
            if (v != std::string_view::npos && v < close) {
                const std::size_t vEnd = xml.find("</v>", v);
                cell.valueStart = qsizetype(v + 3);
                cell.valueLength = qsizetype(vEnd - v - 3);
            }
            end = close + 4;
        }
        visit(cell);
        at = end;
    }
}

std::vector<CellRun> runsOfStyles(const QByteArray& sheetXml, const QList<int>& styles)
{
    std::vector<CellRun> runs;
    forEachCell(sheetXml, [&](const CellTag& cell) {
        if (!styles.contains(cell.style))
            return;
        if (!runs.empty() && runs.back().row == cell.row && runs.back().last == cell.column - 1)
            runs.back().last = cell.column;
        else
            runs.push_back({cell.row, cell.column, cell.column});
    });
    return runs;
}

} // namespace xl::ooxml
