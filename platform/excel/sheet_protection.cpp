/*
 * Carries what a protected sheet still allows through a load and a save. At a load,
 * keepProtectionAllows reads it from the part's protection tag into a document property that ends
 * in the sheet's name; at a save, withNotedProtectionAllows finds that note and
 * withProtectionAllows rewrites the tag from it. Both directions use the one table in
 * attributes(), so an allowance missing there is neither noted nor written.
 */
#include "platform/excel/sheet_protection.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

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
    // The keys must be lower case, because withProtectionAllows lowers each name before looking it
    // up.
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

const QRegularExpression& protectionTag()
{
    // Quoted values are matched whole, so a ">" inside one does not end the tag. The lazy repeat
    // leaves a closing slash to group 1, which is otherwise empty.
    static const QRegularExpression protection(
        QStringLiteral("<sheetProtection\\b(?:[^>\"]|\"[^\"]*\")*?(/?)>"));
    return protection;
}

} // namespace

void keepProtectionAllows(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    if (!sheetXml.contains("<sheetProtection"))
        return;
    const QString tag = protectionTag().match(QString::fromUtf8(sheetXml)).captured();
    if (!isTrueValue(attributeValue(tag, QStringLiteral("sheet"))))
        return;
    QStringList allowed;
    // An attribute that is false means the action is not locked. With sort and autoFilter at "0"
    // the note is "allowfiltering,allowsorting", in the map's key order.
    for (auto it = attributes().cbegin(); it != attributes().cend(); ++it)
        if (isFalseValue(attributeValue(tag, it.value())))
            allowed << it.key();
    setOwnProperty(book.model, QString::fromLatin1(protectionAllowsPropertyPrefix) + sheet,
                   allowed.join(u','));
}

QByteArray withProtectionAllows(const QByteArray& sheetXml, const QString& allows)
{
    QString xml = QString::fromUtf8(sheetXml);
    const auto m = protectionTag().match(xml);
    if (!m.hasMatch())
        return sheetXml;
    // Every choice as the macro made it: the engine keeps those a loaded file had.
    QString tag = m.captured().chopped(m.captured(1).size() + 1);
    // The tag now lacks its end, which the last step puts back. The white space in the pattern
    // makes it match whole attribute names and removes the gap along with the attribute.
    for (const QString& attribute : attributes())
        tag.remove(QRegularExpression(QStringLiteral("\\s%1=\"[^\"]*\"").arg(attribute)));
    QString added;
    // Unknown names give an empty attribute and are dropped; "AllowSorting, AllowFiltering" adds
    // sort="0" and autoFilter="0".
    for (const QString& allow : allows.split(u',', Qt::SkipEmptyParts))
        if (const QString attribute = attributes().value(allow.trimmed().toLower()); !attribute.isEmpty())
            added += QStringLiteral(" %1=\"0\"").arg(attribute);
    return xml.replace(m.capturedStart(), m.capturedLength(), tag + added + m.captured(1) + u'>').toUtf8();
}

QByteArray withNotedProtectionAllows(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(protectionAllowsPropertyPrefix) + sheet);
    return noted ? withProtectionAllows(sheetXml, *noted) : sheetXml;
}

} // namespace xl::detail
