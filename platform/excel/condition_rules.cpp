#include "platform/excel/condition_rules.h"

#include "platform/excel/xml_attributes.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <map>
#include <set>

namespace xl::detail
{

namespace
{

// Excel's formula for a date rule's period, over the cell `c`.
QString periodFormula(const QString& period, const QString& c)
{
    static const QMap<QString, QString> formulas = {
        {QStringLiteral("today"), QStringLiteral("FLOOR(%1,1)=TODAY()")},
        {QStringLiteral("yesterday"), QStringLiteral("FLOOR(%1,1)=TODAY()-1")},
        {QStringLiteral("tomorrow"), QStringLiteral("FLOOR(%1,1)=TODAY()+1")},
        {QStringLiteral("last7Days"), QStringLiteral("AND(TODAY()-FLOOR(%1,1)<=6,FLOOR(%1,1)<=TODAY())")},
        {QStringLiteral("thisMonth"), QStringLiteral("AND(MONTH(%1)=MONTH(TODAY()),YEAR(%1)=YEAR(TODAY()))")},
        {QStringLiteral("lastMonth"),
         QStringLiteral("AND(MONTH(%1)=MONTH(EDATE(TODAY(),0-1)),YEAR(%1)=YEAR(EDATE(TODAY(),0-1)))")},
        {QStringLiteral("nextMonth"),
         QStringLiteral("AND(MONTH(%1)=MONTH(EDATE(TODAY(),0+1)),YEAR(%1)=YEAR(EDATE(TODAY(),0+1)))")},
        {QStringLiteral("thisWeek"), QStringLiteral("AND(TODAY()-ROUNDDOWN(%1,0)<=WEEKDAY(TODAY())-1,"
                                                    "ROUNDDOWN(%1,0)-TODAY()<=7-WEEKDAY(TODAY()))")},
        {QStringLiteral("lastWeek"), QStringLiteral("AND(TODAY()-ROUNDDOWN(%1,0)>=(WEEKDAY(TODAY())),"
                                                    "TODAY()-ROUNDDOWN(%1,0)<(WEEKDAY(TODAY())+7))")},
        {QStringLiteral("nextWeek"), QStringLiteral("AND(ROUNDDOWN(%1,0)-TODAY()>(7-WEEKDAY(TODAY())),"
                                                    "ROUNDDOWN(%1,0)-TODAY()<(15-WEEKDAY(TODAY())))")}};
    const auto found = formulas.find(period);
    return found == formulas.end() ? QString() : found->arg(c);
}

} // namespace

std::optional<QByteArray> withExcelConditionRules(const QByteArray& sheetXml)
{
    if (!sheetXml.contains("timePeriod") && !sheetXml.contains("LEN(TRIM(") &&
        !sheetXml.contains("aboveAverage"))
        return std::nullopt;
    // A format's range and its rules; a rule's opening tag and what it holds.
    static const QRegularExpression format(
        QStringLiteral("<conditionalFormatting\\b[^>]*\\bsqref=\"([A-Z]+[0-9]+)[^\"]*\"[^>]*>(.*?)</"
                       "conditionalFormatting>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(QStringLiteral("<cfRule\\b([^>]*?)(/>|>(.*?)</cfRule>)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression period(QStringLiteral("\\btimePeriod=\"([^\"]*)\""));
    const QString xml = QString::fromUtf8(sheetXml);
    QString out;
    qsizetype copied = 0;
    for (auto formats = format.globalMatch(xml); formats.hasNext();) {
        const auto f = formats.next();
        const QString cell = f.captured(1);
        for (auto rules = rule.globalMatch(xml, f.capturedStart(2)); rules.hasNext();) {
            const auto r = rules.next();
            if (r.capturedStart() >= f.capturedEnd(2))
                break;
            const QString attributes = r.captured(1);
            QString written;
            if (attributes.contains(QLatin1String("type=\"timePeriod\"")) &&
                !r.captured(3).contains(QLatin1String("<formula>"))) {
                const QString formula = periodFormula(period.match(attributes).captured(1), cell);
                if (formula.isEmpty())
                    continue;
                written = QStringLiteral("<cfRule%1><formula>%2</formula>%3</cfRule>")
                              .arg(attributes, formula.toHtmlEscaped(), r.captured(3));
            } else if (attributes.contains(QLatin1String("type=\"expression\""))) {
                const QString blanks = QStringLiteral("<formula>LEN(TRIM(%1))=0</formula>").arg(cell);
                const QString filled = QStringLiteral("<formula>LEN(TRIM(%1))&gt;0</formula>").arg(cell);
                if (r.captured(3) != blanks && r.captured(3) != filled)
                    continue;
                written = r.captured().replace(QLatin1String("type=\"expression\""),
                                               r.captured(3) == blanks
                                                   ? QLatin1String("type=\"containsBlanks\"")
                                                   : QLatin1String("type=\"notContainsBlanks\""));
            } else if (attributes.contains(QLatin1String("type=\"aboveAverage\"")) &&
                       r.captured(3) == QLatin1String("<formula>0</formula>")) {
                written = QStringLiteral("<cfRule%1/>").arg(attributes);
            } else {
                continue;
            }
            out += QStringView(xml).mid(copied, r.capturedStart() - copied);
            out += written;
            copied = r.capturedEnd();
        }
    }
    if (copied == 0)
        return std::nullopt;
    out += QStringView(xml).mid(copied);
    return out.toUtf8();
}

std::optional<QByteArray> withoutOtherKindsAttributes(const QByteArray& sheetXml)
{
    if (!sheetXml.contains("cfRule"))
        return std::nullopt;
    // Each attribute with the kinds of rule it belongs to.
    static const std::pair<const char*, QStringList> owned[] = {
        {"aboveAverage", {QStringLiteral("aboveAverage")}},
        {"equalAverage", {QStringLiteral("aboveAverage")}},
        {"stdDev", {QStringLiteral("aboveAverage")}},
        {"bottom", {QStringLiteral("top10")}},
        {"percent", {QStringLiteral("top10")}},
        {"rank", {QStringLiteral("top10")}},
        {"text",
         {QStringLiteral("containsText"), QStringLiteral("notContainsText"), QStringLiteral("beginsWith"),
          QStringLiteral("endsWith")}},
    };
    const QString xml = QString::fromUtf8(sheetXml);
    const QString out = withTagsEdited(xml, "cfRule", [](QString tag) {
        const QString type = attributeValue(tag, QStringLiteral("type"));
        for (const auto& [name, kinds] : owned)
            if (!kinds.contains(type))
                tag = withoutAttribute(tag, QLatin1String(name));
        return tag;
    });
    if (out == xml)
        return std::nullopt;
    return out.toUtf8();
}

std::optional<QByteArray> withRulePrioritiesFromOne(const QByteArray& sheetXml)
{
    if (!sheetXml.contains("cfRule"))
        return std::nullopt;
    static const QRegularExpression priority(
        QStringLiteral("(<(?:x14:)?cfRule\\b[^>]*\\bpriority=\")(\\d+)\""));
    const QString xml = QString::fromUtf8(sheetXml);
    std::set<int> stored;
    for (auto it = priority.globalMatch(xml); it.hasNext();)
        stored.insert(it.next().captured(2).toInt());
    if (stored.empty() || (*stored.begin() == 1 && *stored.rbegin() == static_cast<int>(stored.size())))
        return std::nullopt;
    std::map<int, int> rank;
    for (const int p : stored)
        rank.emplace(p, static_cast<int>(rank.size()) + 1);
    return withMatchesEdited(xml, priority,
                             [&](const QRegularExpressionMatch& m) {
                                 return m.captured(1) + QString::number(rank.at(m.captured(2).toInt())) +
                                        QLatin1Char('"');
                             })
        .toUtf8();
}

} // namespace xl::detail
