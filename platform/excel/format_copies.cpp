#include "platform/excel/format_copies.h"

#include <QRegularExpression>
#include <QString>

namespace xl::detail
{

namespace
{

// Where the styles part's cell formats are: from "<cellXfs" to its end tag.
std::pair<qsizetype, qsizetype> cellFormatsBlock(const QByteArray& xml)
{
    const qsizetype at = xml.indexOf("<cellXfs");
    const qsizetype end = at < 0 ? -1 : xml.indexOf("</cellXfs>", at);
    return {at, end};
}

} // namespace

CellFormatCopies::CellFormatCopies(QByteArray stylesXml, FormatEdit edit)
    : xml_(std::move(stylesXml)), edit_(std::move(edit))
{
    const auto [at, end] = cellFormatsBlock(xml_);
    if (at < 0 || end < 0)
        return;
    qsizetype from = at;
    while ((from = xml_.indexOf("<xf", from)) >= 0 && from < end) {
        const char next = xml_.at(from + 3);
        const qsizetype tagEnd = xml_.indexOf('>', from);
        if ((next != ' ' && next != '>' && next != '/') || tagEnd < 0)
            break;
        const qsizetype close = xml_.at(tagEnd - 1) == '/' ? tagEnd + 1 : xml_.indexOf("</xf>", tagEnd) + 5;
        if (close < 5 || close > end)
            break;
        formats_ << xml_.mid(from, close - from);
        from = close;
    }
}

int CellFormatCopies::copyOf(int xf)
{
    if (xf < 0 || xf >= formats_.size())
        return -1;
    if (const auto it = copyOf_.constFind(xf); it != copyOf_.constEnd())
        return *it;
    const QByteArray edited = edit_(formats_[xf]);
    int index = -1;
    if (edited == formats_[xf]) {
        index = xf;
    } else if (!edited.isEmpty()) {
        copies_ << edited;
        index = int(formats_.size() + copies_.size() - 1);
    }
    copyOf_.insert(xf, index);
    return index;
}

QByteArray CellFormatCopies::withCopies() const
{
    if (copies_.isEmpty())
        return {};
    const auto [at, end] = cellFormatsBlock(xml_);
    QByteArray out = xml_;
    out.insert(end, copies_.join());
    const qsizetype tagEnd = out.indexOf('>', at);
    static const QRegularExpression count(QStringLiteral("\\scount=\"\\d*\""));
    QString tag = QString::fromUtf8(out.mid(at, tagEnd - at));
    tag.remove(count);
    tag.insert(qsizetype(qstrlen("<cellXfs")),
               QStringLiteral(" count=\"%1\"").arg(formats_.size() + copies_.size()));
    return out.replace(at, tagEnd - at, tag.toUtf8());
}

bool CellFormatCopies::writeCopies(ooxml::Package& package) const
{
    const QByteArray styles = withCopies();
    if (styles.isEmpty())
        return false;
    package.replace(QStringLiteral("xl/styles.xml"), styles);
    return true;
}

std::optional<QByteArray> withCellsRestyled(const QByteArray& sheetXml,
                                            const std::function<int(const ooxml::CellTag&)>& restyled)
{
    QByteArray out;
    qsizetype copied = 0;
    ooxml::forEachCell(sheetXml, [&](const ooxml::CellTag& cell) {
        if (!cell.hasStyle)
            return;
        const int style = restyled(cell);
        if (style < 0 || style == cell.style)
            return;
        out += QByteArrayView(sheetXml).sliced(copied, cell.styleStart - copied);
        out += QByteArray::number(style);
        copied = cell.styleStart + cell.styleLength;
    });
    if (copied == 0)
        return std::nullopt;
    out += QByteArrayView(sheetXml).sliced(copied);
    return out;
}

} // namespace xl::detail
