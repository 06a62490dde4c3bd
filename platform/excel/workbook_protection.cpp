/*
 * Carries a workbook's structure and window protection from the opened file to the saved one as
 * raw XML text. On load, keepWorkbookProtection copies the element out of xl/workbook.xml into a
 * document property; on save, withNotedWorkbookProtection reads that note and has
 * withWorkbookProtection put it into the new workbook part. Both directions find the element with
 * the same pattern.
 */
#include "platform/excel/workbook_protection.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

// The workbook part's protection element, empty or not.
const QRegularExpression& protectionElement()
{
    // A quoted value may hold ">", so quoted text is matched whole. After a plain ">" the match
    // runs on to the end tag, across line breaks.
    static const QRegularExpression element(QStringLiteral(
        "<workbookProtection\\b(?:[^>\"]|\"[^\"]*\")*?(?:/>|>(?:(?!</workbookProtection>).)*</workbookProtection>)"),
        QRegularExpression::DotMatchesEverythingOption);
    return element;
}

bool isOn(const QString& element, const char* lock)
{
    return isTrueValue(attributeValue(element, QLatin1String(lock)));
}

} // namespace

void keepWorkbookProtection(const BookState& book, const ooxml::Package& package)
{
    const QString xml = QString::fromUtf8(package.part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray()));
    const auto m = protectionElement().match(xml);
    // An element with both locks off or absent protects nothing and gets no note.
    if (m.hasMatch() && (isOn(m.captured(), "lockStructure") || isOn(m.captured(), "lockWindows")))
        setOwnProperty(book.model, QString::fromLatin1(workbookProtectionProperty), m.captured());
}

QByteArray withWorkbookProtection(const QByteArray& workbookXml, const QByteArray& element)
{
    QString xml = QString::fromUtf8(workbookXml);
    if (const auto m = protectionElement().match(xml); m.hasMatch())
        return xml.replace(m.capturedStart(), m.capturedLength(), QString::fromUtf8(element)).toUtf8();
    // Its place among the workbook's children: before the views and sheets.
    for (const char* next : {"<bookViews", "<sheets"})
        if (const qsizetype at = workbookXml.indexOf(next); at >= 0)
            return QByteArray(workbookXml).insert(at, element);
    return workbookXml;
}

std::optional<QByteArray> withNotedWorkbookProtection(const OwnNotes& notes, const QByteArray& workbookXml)
{
    const auto noted = notes.value(QString::fromLatin1(workbookProtectionProperty));
    if (!noted)
        return std::nullopt;
    const QByteArray repaired = withWorkbookProtection(workbookXml, noted->toUtf8());
    // An empty note on a part without the element changes nothing, which counts as no repair.
    if (repaired == workbookXml)
        return std::nullopt;
    return repaired;
}

} // namespace xl::detail
