#include "platform/excel/condition_stops.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>

#include <functional>

namespace xl::detail
{

namespace
{

// Calls `visit` with each rule's start tag, as "<range>\t<place>\t<type>",
// and its place in the part. The place counts on through the formats of the
// same range: the engine writes each rule a macro added in a format of its own.
void forEachRule(const QString& xml,
                 const std::function<void(const QString&, const QRegularExpressionMatch&)>& visit)
{
    static const QRegularExpression format(
        QStringLiteral(
            "<conditionalFormatting\\b[^>]*\\bsqref=\"([^\"]*)\"[^>]*>(.*?)</conditionalFormatting>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(tagPattern("cfRule"));
    QHash<QString, int> placed;
    for (auto formats = format.globalMatch(xml); formats.hasNext();) {
        const auto f = formats.next();
        int& place = placed[f.captured(1)];
        for (auto rules = rule.globalMatch(xml, f.capturedStart(2)); rules.hasNext();) {
            const auto r = rules.next();
            if (r.capturedStart() >= f.capturedEnd(2))
                break;
            visit(QStringLiteral("%1\t%2\t%3")
                      .arg(f.captured(1))
                      .arg(++place)
                      .arg(attributeValue(r.captured(), QStringLiteral("type"))),
                  r);
        }
    }
}

} // namespace

void keepConditionStops(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    if (!sheetXml.contains("stopIfTrue"))
        return;
    QStringList stops;
    forEachRule(QString::fromUtf8(sheetXml), [&](const QString& key, const QRegularExpressionMatch& r) {
        if (isTrueValue(attributeValue(r.captured(), QStringLiteral("stopIfTrue"))))
            stops << key;
    });
    if (!stops.isEmpty())
        setOwnProperty(book.model, QString::fromLatin1(conditionStopsPropertyPrefix) + sheet,
                       stops.join(u'\n'));
}

QByteArray withNotedConditionStops(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(conditionStopsPropertyPrefix) + sheet);
    if (!noted)
        return sheetXml;
    // Each line "<range>\t<place>\t<type>"; a macro's leaves the type empty (any)
    // and may name the rule's cell style after it.
    QSet<QString> typed, anyType;
    for (const QString& line : noted->split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 3)
            continue;
        const QString at = fields[0] + u'\t' + fields[1] + u'\t';
        if (fields[2].isEmpty())
            anyType.insert(at);
        else
            typed.insert(at + fields[2]);
    }
    const QString xml = QString::fromUtf8(sheetXml);
    QString out;
    qsizetype copied = 0;
    forEachRule(xml, [&](const QString& key, const QRegularExpressionMatch& r) {
        const bool stops = typed.contains(key) || anyType.contains(key.left(key.lastIndexOf(u'\t') + 1));
        if (!stops || isTrueValue(attributeValue(r.captured(), QStringLiteral("stopIfTrue"))))
            return;
        out += QStringView(xml).mid(copied, r.capturedStart() - copied);
        out += withAttribute(r.captured(), QStringLiteral("stopIfTrue"), QStringLiteral("1"));
        copied = r.capturedEnd();
    });
    if (copied == 0)
        return sheetXml;
    out += QStringView(xml).mid(copied);
    return out.toUtf8();
}

} // namespace xl::detail
