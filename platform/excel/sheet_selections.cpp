/*
 * Edits the selection tags in the views of a sheet part as text and passes the cells' data through
 * as bytes. At a load, keepRangeSelection notes what rangeSelection finds; at a save,
 * withNotedRangeSelection hands that note to withRangeSelection. Separately, withOwnSelections
 * trims the views of sheets that are not selected. Both editing functions return an empty optional
 * when nothing changed.
 */
#include "platform/excel/sheet_selections.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

// A view of the part's head, the part before the cells' data.
const QRegularExpression& viewPattern()
{
    // The word boundary keeps the surrounding sheetViews element from matching. The lazy body
    // stops at the first closing tag, so several views match one by one, and the dot must match
    // line breaks for a view written over several lines.
    static const QRegularExpression view(
        QStringLiteral("<sheetView\\b(?:[^>\"]|\"[^\"]*\")*>.*?</sheetView>"),
        QRegularExpression::DotMatchesEverythingOption);
    return view;
}

// A selection's pane: "topLeft" where none is named.
QString paneOf(const QString& selection)
{
    const QString pane = attributeValue(selection, QStringLiteral("pane"));
    return pane.isEmpty() ? QStringLiteral("topLeft") : pane;
}

} // namespace

std::optional<QByteArray> withOwnSelections(const QByteArray& sheetXml)
{
    // The views stand before the cells' data: a sheet of many rows is not read whole.
    const qsizetype end = ooxml::dataStart(sheetXml);
    const QString head = QString::fromUtf8(sheetXml.left(end));
    bool changed = false;
    const QString mended = withMatchesEdited(head, viewPattern(), [&](const QRegularExpressionMatch& m) {
        const QString text = m.captured();
        if (isTrueValue(attributeValue(text.left(text.indexOf(u'>') + 1), QStringLiteral("tabSelected"))))
            return text;
        return withTagsEdited(text, "selection", [&](const QString& tag) {
            // A space in sqref means more than one range: "A1:B17 F19" with F19 active becomes
            // "F19", while a single range "A1:B17" is left as it is.
            const QString cell = attributeValue(tag, QStringLiteral("activeCell"));
            if (cell.isEmpty() || !attributeValue(tag, QStringLiteral("sqref")).contains(u' '))
                return tag;
            changed = true;
            // activeCellId is the place, from 0, of the range in sqref that holds the active cell;
            // with one range left it has to be 0.
            return withAttribute(withAttribute(tag, QStringLiteral("activeCellId"), QStringLiteral("0")),
                                 QStringLiteral("sqref"), cell);
        });
    });
    if (!changed)
        return std::nullopt;
    return mended.toUtf8() + sheetXml.mid(end);
}

std::optional<QString> rangeSelection(const QByteArray& sheetXml)
{
    const auto view = viewPattern().match(QString::fromUtf8(sheetXml.left(ooxml::dataStart(sheetXml))));
    if (!view.hasMatch())
        return std::nullopt;
    static const QRegularExpression paneTag(tagPattern("pane"));
    static const QRegularExpression selectionTag(tagPattern("selection"));
    const QString text = view.captured();
    // A view without a pane element, or without an active pane named, falls back to the same
    // default as paneOf, so the two compare equal below.
    QString active = attributeValue(paneTag.match(text).captured(), QStringLiteral("activePane"));
    if (active.isEmpty())
        active = QStringLiteral("topLeft");
    for (auto it = selectionTag.globalMatch(text); it.hasNext();) {
        const QString tag = it.next().captured();
        const QString ranges = attributeValue(tag, QStringLiteral("sqref"));
        QString cell = attributeValue(tag, QStringLiteral("activeCell"));
        if (cell.isEmpty()) // Excel's active cell is then the first range's first cell
            cell = ranges.section(u' ', 0, 0).section(u':', 0, 0);
        // Passes over other panes and over a cell selected alone: "A1:B122" with A5 active is
        // taken, "A5" with A5 active is not.
        if (paneOf(tag) != active || cell.isEmpty() || ranges.isEmpty() || ranges == cell)
            continue;
        const QString id = attributeValue(tag, QStringLiteral("activeCellId"));
        // That example gives "topLeft|A5|0|A1:B122". The bar can separate the fields because sqref
        // itself uses spaces between ranges.
        return QStringList{active, cell, id.isEmpty() ? QStringLiteral("0") : id, ranges}.join(u'|');
    }
    return std::nullopt;
}

std::optional<QByteArray> withRangeSelection(const QByteArray& sheetXml, const QString& noted)
{
    const QStringList parts = noted.split(u'|');
    if (parts.size() != 4)
        return std::nullopt;
    const qsizetype end = ooxml::dataStart(sheetXml);
    const QString head = QString::fromUtf8(sheetXml.left(end));
    const auto view = viewPattern().match(head);
    if (!view.hasMatch())
        return std::nullopt;
    bool changed = false;
    const QString mended = withTagsEdited(view.captured(), "selection", [&](const QString& tag) {
        const QString cell = attributeValue(tag, QStringLiteral("activeCell"));
        const QString ranges = attributeValue(tag, QStringLiteral("sqref"));
        // Only the first fitting tag is edited. If the active cell has moved from the noted A5 to
        // B7, the old range is not brought back. An empty sqref counts as the cell alone.
        if (changed || paneOf(tag) != parts[0] || cell != parts[1] || (!ranges.isEmpty() && ranges != cell))
            return tag;
        changed = true;
        return withAttribute(withAttribute(tag, QStringLiteral("activeCellId"), parts[2]),
                             QStringLiteral("sqref"), parts[3]);
    });
    if (!changed)
        return std::nullopt;
    // The match's positions count characters of `head`, so the pieces are joined as text before
    // the conversion to UTF-8; `end` counts bytes and cuts the original array.
    return (head.left(view.capturedStart()) + mended + head.mid(view.capturedEnd())).toUtf8() +
           sheetXml.mid(end);
}

void keepRangeSelection(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    if (const auto selection = rangeSelection(sheetXml))
        setOwnProperty(book.model, QString::fromLatin1(selectionPropertyPrefix) + sheet, *selection);
}

QByteArray withNotedRangeSelection(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(selectionPropertyPrefix) + sheet);
    if (!noted)
        return sheetXml;
    return withRangeSelection(sheetXml, *noted).value_or(sheetXml);
}

} // namespace xl::detail
