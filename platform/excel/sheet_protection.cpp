/*
 * Turns a noted, comma-separated list of argument names into attributes of the sheetProtection
 * start tag. The noted list replaces the permissions already in the tag instead of adding to them,
 * and the tag's other attributes stay.
 */
#include "platform/excel/sheet_protection.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"

#include <QMap>
#include <QRegularExpression>

namespace xl::detail
{

namespace
{

// Excel's argument and the attribute of `sheetProtection` that it clears (each
// is "1", protected, by default).
const QMap<QString, QString>& attributes()
{
    // Keys are lower case because the lookup lowers each given name first; a key with a capital
    // would never be found.
    static const QMap<QString, QString> map = {
        {QStringLiteral("allowformattingcells"), QStringLiteral("formatCells")},
        {QStringLiteral("allowformattingcolumns"), QStringLiteral("formatColumns")},
        {QStringLiteral("allowformattingrows"), QStringLiteral("formatRows")},
        {QStringLiteral("allowinsertingcolumns"), QStringLiteral("insertColumns")},
        {QStringLiteral("allowinsertingrows"), QStringLiteral("insertRows")},
        {QStringLiteral("allowinsertinghyperlinks"), QStringLiteral("insertHyperlinks")},
        {QStringLiteral("allowdeletingcolumns"), QStringLiteral("deleteColumns")},
        {QStringLiteral("allowdeletingrows"), QStringLiteral("deleteRows")},
        {QStringLiteral("allowsorting"), QStringLiteral("sort")},
        {QStringLiteral("allowfiltering"), QStringLiteral("autoFilter")},
        {QStringLiteral("allowusingpivottables"), QStringLiteral("pivotTables")},
    };
    return map;
}

} // namespace

QByteArray withProtectionAllows(const QByteArray& sheetXml, const QString& allows)
{
    // The lazy repeat leaves a closing slash to the capture group; a greedy one would swallow it,
    // and the tag could not be rebuilt as it was.
    static const QRegularExpression protection(
        QStringLiteral("<sheetProtection\\b(?:[^>\"]|\"[^\"]*\")*?(/?)>"));
    QString xml = QString::fromUtf8(sheetXml);
    const auto m = protection.match(xml);
    if (!m.hasMatch())
        return sheetXml;
    // Every choice as the macro made it: the engine keeps those a loaded file had.
    QString tag = m.captured().chopped(m.captured(1).size() + 1);
    // The leading whitespace in the pattern makes it match whole attribute names only.
    for (const QString& attribute : attributes())
        tag.remove(QRegularExpression(QStringLiteral("\\s%1=\"[^\"]*\"").arg(attribute)));
    QString added;
    // Names that are not in the table are skipped silently.
    for (const QString& allow : allows.split(u',', Qt::SkipEmptyParts))
        if (const QString attribute = attributes().value(allow.trimmed().toLower()); !attribute.isEmpty())
            added += QStringLiteral(" %1=\"0\"").arg(attribute);
    // For example, sheet="1" sort="0" with AllowFiltering becomes sheet="1" autoFilter="0", and
    // the captured slash goes back before the bracket.
    return xml.replace(m.capturedStart(), m.capturedLength(), tag + added + m.captured(1) + u'>').toUtf8();
}

QByteArray withNotedProtectionAllows(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(protectionAllowsPropertyPrefix) + sheet);
    return noted ? withProtectionAllows(sheetXml, *noted) : sheetXml;
}

} // namespace xl::detail
