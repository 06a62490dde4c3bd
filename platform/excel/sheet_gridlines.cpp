/*
 * Rewrites the first sheetView start tag of a sheet part so that it states showGridLines, when a
 * note exists for that sheet.
 */
#include "platform/excel/sheet_gridlines.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"

#include <QRegularExpression>

namespace xl::detail
{

QByteArray withGridlines(const QByteArray& sheetXml, bool shown)
{
    // A quoted value may itself hold a closing angle bracket, so quoted runs are matched whole.
    // The word boundary keeps the enclosing sheetViews element from matching.
    static const QRegularExpression view(QStringLiteral("<sheetView\\b(?:[^>\"]|\"[^\"]*\")*>"));
    static const QRegularExpression attribute(QStringLiteral("\\sshowGridLines=\"[^\"]*\""));
    QString xml = QString::fromUtf8(sheetXml);
    const auto m = view.match(xml);
    if (!m.hasMatch())
        return sheetXml;
    QString tag = m.captured();
    tag.remove(attribute);
    // Inserting right after the element name works for self-closing and open tags alike.
    tag.insert(QStringLiteral("<sheetView").size(),
               QStringLiteral(" showGridLines=\"%1\"")
                   .arg(shown ? QStringLiteral("true") : QStringLiteral("false")));
    return xml.replace(m.capturedStart(), m.capturedLength(), tag).toUtf8();
}

QByteArray withNotedGridlines(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(gridlinesPropertyPrefix) + sheet);
    return noted ? withGridlines(sheetXml, *noted != QLatin1String("0")) : sheetXml;
}

} // namespace xl::detail
