#include "platform/excel/icon_thresholds.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace xl::detail
{

namespace
{

// Each icon set of the part, of the rules' own elements and of the
// extension's (Excel 2010's sets), passed through `edit` with its range.
QString withEachIconSet(const QString& xml,
                        const std::function<QString(const QString&, const QString&)>& edit)
{
    static const QRegularExpression formats(
        QStringLiteral(
            "<conditionalFormatting\\b[^>]*\\bsqref=\"([^\"]*)\"[^>]*>.*?</conditionalFormatting>|"
            "<x14:conditionalFormatting\\b.*?<xm:sqref>([^<]*)</xm:sqref>\\s*</x14:conditionalFormatting>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression sets(QStringLiteral("<(?:x14:)?iconSet\\b.*?</(?:x14:)?iconSet>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    return withMatchesEdited(xml, formats, [&](const QRegularExpressionMatch& f) {
        const QString range = f.captured(1).isEmpty() ? f.captured(2) : f.captured(1);
        return withMatchesEdited(f.captured(), sets,
                                 [&](const QRegularExpressionMatch& s) { return edit(s.captured(), range); });
    });
}

const QRegularExpression& thresholdPattern()
{
    static const QRegularExpression cfvo(QStringLiteral("<(?:x14:)?cfvo\\b(?:[^>\"]|\"[^\"]*\")*>"));
    return cfvo;
}

} // namespace

void keepIconThresholds(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    if (!sheetXml.contains("gte="))
        return;
    QStringList entries;
    withEachIconSet(QString::fromUtf8(sheetXml), [&entries](const QString& set, const QString& range) {
        QStringList greater;
        int n = 0;
        for (auto it = thresholdPattern().globalMatch(set); it.hasNext();) {
            ++n;
            if (isFalseValue(attributeValue(it.next().captured(), QStringLiteral("gte"))))
                greater << QString::number(n);
        }
        if (!greater.isEmpty())
            entries << range + u'|' + greater.join(u',');
        return set;
    });
    if (!entries.isEmpty())
        setOwnProperty(book.model, QString::fromLatin1(iconThresholdsPropertyPrefix) + sheet,
                       entries.join(u';'));
}

QByteArray withIconThresholds(const QByteArray& sheetXml, const QString& note)
{
    QHash<QString, QStringList> greater;
    for (const QString& entry : note.split(u';', Qt::SkipEmptyParts)) {
        const QStringList fields = entry.split(u'|');
        if (fields.size() == 2)
            greater.insert(fields[0], fields[1].split(u',', Qt::SkipEmptyParts));
    }
    const QString xml = QString::fromUtf8(sheetXml);
    const QString out = withEachIconSet(xml, [&greater](const QString& set, const QString& range) {
        const auto noted = greater.constFind(range);
        if (noted == greater.constEnd())
            return set;
        int n = 0;
        return withMatchesEdited(set, thresholdPattern(), [&](const QRegularExpressionMatch& m) {
            return noted->contains(QString::number(++n))
                       ? withAttribute(m.captured(), QStringLiteral("gte"), QStringLiteral("0"))
                       : m.captured();
        });
    });
    return out == xml ? sheetXml : out.toUtf8();
}

QByteArray withNotedIconThresholds(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(iconThresholdsPropertyPrefix) + sheet);
    return noted ? withIconThresholds(sheetXml, *noted) : sheetXml;
}

} // namespace xl::detail
