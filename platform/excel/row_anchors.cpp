/*
 * Moves a drawing's vertical anchors from one set of row heights to another. Both versions of the
 * sheet are read into height tables; an anchor's row and offset become a distance from the top
 * through the first table, and a row and offset again through the second. Columns are left alone,
 * and a drawing part is replaced only when its text changes.
 */
#include "platform/excel/row_anchors.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/row_heights.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

#include <map>

namespace xl::detail
{

namespace
{

constexpr qint64 kEmuPerPoint = 12700;
constexpr int kLastRow = 1048575;

// A sheet's row heights in EMU, 0-based: those its rows state (hidden ones
// none), the standard for the others.
class RowHeights
{
  public:
    explicit RowHeights(const QByteArray& sheetXml)
    {
        // Without a stated default height this comes to 0, so rows that state no height of their
        // own count as having none.
        const std::string_view stated = defaultRowHeight(sheetXml);
        standard_ =
            std::llround(QByteArray(stated.data(), qsizetype(stated.size())).toDouble() * kEmuPerPoint);
        static const QRegularExpression row(QStringLiteral("<row\\b[^>]*>"));
        for (auto it = row.globalMatch(QString::fromUtf8(sheetXml)); it.hasNext();) {
            const QString tag = it.next().captured();
            const int number = attributeValue(tag, QStringLiteral("r")).toInt();
            // A row tag without a usable number would otherwise be stored under a negative index.
            if (number < 1)
                continue;
            const QString height = attributeValue(tag, QStringLiteral("ht"));
            if (isTrueValue(attributeValue(tag, QStringLiteral("hidden"))))
                rows_[number - 1] = 0;
            else if (!height.isEmpty())
                rows_[number - 1] = std::llround(height.toDouble() * kEmuPerPoint);
        }
    }

    qint64 of(int row) const
    {
        const auto it = rows_.find(row);
        return it == rows_.end() ? standard_ : it->second;
    }

    // The distance from the top to `offset` into `row`.
    qint64 distance(int row, qint64 offset) const
    {
        qint64 y = 0;
        for (int r = 0; r < row; ++r)
            y += of(r);
        return y + offset;
    }

    // The row and offset at `y` from the top (past rows of no height).
    std::pair<int, qint64> at(qint64 y) const
    {
        // A distance that ends exactly on a row's lower edge gives the next row at offset 0. With
        // rows of 15 points (190500 EMU), 342900 leaves 152400 after row 0, giving row 1 at
        // 152400.
        int row = 0;
        for (; row < kLastRow; ++row) {
            const qint64 height = of(row);
            // The second test stops at a row of no height once nothing is left to walk; without it
            // the walk would go on to the next row that has a height.
            if (height > y || (height == 0 && y == 0))
                break;
            y -= height;
        }
        // If the walk reaches the last row, the remaining distance stays in the offset, even
        // beyond that row's height.
        return {row, y};
    }

  private:
    qint64 standard_ = 0;
    std::map<int, qint64> rows_;
};

} // namespace

std::optional<QByteArray> withAnchorsMoved(const QByteArray& drawingXml, const QByteArray& laidOut,
                                           const QByteArray& saved)
{
    const RowHeights from(laidOut), to(saved);
    static const QRegularExpression anchor(
        QStringLiteral("<xdr:row>(\\d+)</xdr:row>(\\s*)<xdr:rowOff>(-?\\d+)</xdr:rowOff>"));
    const QString xml = QString::fromUtf8(drawingXml);
    const QString out = withMatchesEdited(xml, anchor, [&](const QRegularExpressionMatch& m) {
        const auto [row, offset] = to.at(from.distance(m.captured(1).toInt(), m.captured(3).toLongLong()));
        // The whitespace between the elements is put back as it was, so an anchor that stays put
        // does not make the text differ below.
        return QStringLiteral("<xdr:row>%1</xdr:row>%2<xdr:rowOff>%3</xdr:rowOff>")
            .arg(row)
            .arg(m.captured(2))
            .arg(offset);
    });
    if (out == xml)
        return std::nullopt;
    return out.toUtf8();
}

bool keepDrawingPlaces(ooxml::Package& package, const QString& sheetPart, const QByteArray& laidOut,
                       const QByteArray& saved)
{
    bool changed = false;
    for (const QString& target : package.relationships(sheetPart)) {
        if (!target.startsWith(QLatin1String("xl/drawings/")) || !target.endsWith(QLatin1String(".xml")))
            continue;
        // A part that cannot be read counts as empty, has no anchors and is not replaced.
        if (auto moved = withAnchorsMoved(package.part(target).value_or(QByteArray()), laidOut, saved)) {
            package.replace(target, *moved);
            changed = true;
        }
    }
    return changed;
}

} // namespace xl::detail
