#include "platform/excel/sheet_selections.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

std::optional<QByteArray> withOwnSelections(const QByteArray& sheetXml)
{
    // The views stand before the cells' data: a sheet of many rows is not read whole.
    const qsizetype end = ooxml::dataStart(sheetXml);
    const QString head = QString::fromUtf8(sheetXml.left(end));
    static const QRegularExpression view(
        QStringLiteral("<sheetView\\b(?:[^>\"]|\"[^\"]*\")*>.*?</sheetView>"),
        QRegularExpression::DotMatchesEverythingOption);
    bool changed = false;
    const QString mended = withMatchesEdited(head, view, [&](const QRegularExpressionMatch& m) {
        const QString text = m.captured();
        if (isTrueValue(attributeValue(text.left(text.indexOf(u'>') + 1), QStringLiteral("tabSelected"))))
            return text;
        return withTagsEdited(text, "selection", [&](const QString& tag) {
            const QString cell = attributeValue(tag, QStringLiteral("activeCell"));
            if (cell.isEmpty() || !attributeValue(tag, QStringLiteral("sqref")).contains(u' '))
                return tag;
            changed = true;
            return withAttribute(withAttribute(tag, QStringLiteral("activeCellId"), QStringLiteral("0")),
                                 QStringLiteral("sqref"), cell);
        });
    });
    if (!changed)
        return std::nullopt;
    return mended.toUtf8() + sheetXml.mid(end);
}

} // namespace xl::detail
