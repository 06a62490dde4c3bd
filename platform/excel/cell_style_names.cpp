#include "platform/excel/cell_style_names.h"

#include <algorithm>

#include <QHash>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QString>

namespace xl::detail
{

namespace
{

// Excel's built-in cell styles by name, with their numbers.
const QMap<QString, int>& builtInStyles()
{
    static const QMap<QString, int> styles = [] {
        QMap<QString, int> s = {{QStringLiteral("Normal"), 0},
                                {QStringLiteral("Comma"), 3},
                                {QStringLiteral("Currency"), 4},
                                {QStringLiteral("Percent"), 5},
                                {QStringLiteral("Comma [0]"), 6},
                                {QStringLiteral("Currency [0]"), 7},
                                {QStringLiteral("Hyperlink"), 8},
                                {QStringLiteral("Followed Hyperlink"), 9},
                                {QStringLiteral("Note"), 10},
                                {QStringLiteral("Warning Text"), 11},
                                {QStringLiteral("Title"), 15},
                                {QStringLiteral("Heading 1"), 16},
                                {QStringLiteral("Heading 2"), 17},
                                {QStringLiteral("Heading 3"), 18},
                                {QStringLiteral("Heading 4"), 19},
                                {QStringLiteral("Input"), 20},
                                {QStringLiteral("Output"), 21},
                                {QStringLiteral("Calculation"), 22},
                                {QStringLiteral("Check Cell"), 23},
                                {QStringLiteral("Linked Cell"), 24},
                                {QStringLiteral("Total"), 25},
                                {QStringLiteral("Good"), 26},
                                {QStringLiteral("Bad"), 27},
                                {QStringLiteral("Neutral"), 28},
                                {QStringLiteral("Explanatory Text"), 53}};
        // Accent1 29, 20% - Accent1 30, 40% - Accent1 31, 60% - Accent1 32, Accent2 33, …
        for (int accent = 1; accent <= 6; ++accent) {
            const int first = 29 + (accent - 1) * 4;
            s.insert(QStringLiteral("Accent%1").arg(accent), first);
            for (int share = 1; share <= 3; ++share)
                s.insert(QStringLiteral("%1% - Accent%2").arg(share * 20).arg(accent), first + share);
        }
        return s;
    }();
    return styles;
}

// Excel's number styles: Comma, Currency, Percent, Comma [0], Currency [0].
const QSet<int>& numberStyles()
{
    static const QSet<int> numbers = {3, 4, 5, 6, 7};
    return numbers;
}

// The styles part with its cell styles counted anew, after some were left out.
QString withCellStylesCounted(QString xml)
{
    static const QRegularExpression list(QStringLiteral("<cellStyles\\b[^>]*>(.*?)</cellStyles>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression counted(QStringLiteral("(<cellStyles\\b[^>]*\\bcount=\")\\d+\""));
    const auto styles = list.match(xml);
    if (styles.hasMatch())
        xml.replace(counted,
                    QStringLiteral("\\1%1\"").arg(styles.captured(1).count(QLatin1String("<cellStyle "))));
    return xml;
}

// The styles part with the cell formats of the style records in `merged` in
// the records they map to, and the cell styles counted anew.
QString withMergedStyles(QString xml, const QHash<QString, QString>& merged)
{
    static const QRegularExpression formats(QStringLiteral("<cellXfs\\b.*?</cellXfs>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression record(QStringLiteral("(<xf\\b[^>]*\\bxfId=\")(\\d+)\""));
    const auto block = formats.match(xml);
    if (block.hasMatch()) {
        QString cells = block.captured();
        QString out;
        qsizetype copied = 0;
        for (auto it = record.globalMatch(cells); it.hasNext();) {
            const auto m = it.next();
            if (!merged.contains(m.captured(2)))
                continue;
            out += QStringView(cells).mid(copied, m.capturedStart(2) - copied);
            out += merged.value(m.captured(2));
            copied = m.capturedEnd(2);
        }
        out += QStringView(cells).mid(copied);
        xml.replace(block.capturedStart(), block.capturedLength(), out);
    }
    return withCellStylesCounted(xml);
}

// The Normal style's tag (`builtinId="0"`) and its name's place in it.
std::optional<std::pair<QRegularExpressionMatch, QRegularExpressionMatch>> normalStyleTag(const QString& xml)
{
    static const QRegularExpression cellStyle(QStringLiteral("<cellStyle\\b[^>]*\\bbuiltinId=\"0\"[^>]*>"));
    static const QRegularExpression named(QStringLiteral("\\bname=\"([^\"]*)\""));
    const auto tag = cellStyle.match(xml);
    if (!tag.hasMatch())
        return std::nullopt;
    const auto name = named.match(xml, tag.capturedStart());
    if (!name.hasMatch() || name.capturedEnd() > tag.capturedEnd())
        return std::nullopt;
    return std::pair{tag, name};
}

} // namespace

std::optional<QByteArray> withExcelStyleNames(const QByteArray& stylesXml)
{
    static constexpr const char* prefix = "Excel Built-in ";
    static constexpr const char* unknown = "*unknown*";
    if (!stylesXml.contains(prefix) && !stylesXml.contains(unknown))
        return std::nullopt;
    static const QRegularExpression numbered(QStringLiteral("\\bbuiltinId=\"(\\d+)\""));
    static const QRegularExpression cellStyle(QStringLiteral("<cellStyle\\b[^>]*>"));
    static const QRegularExpression named(QStringLiteral("\\bname=\"([^\"]*)\""));
    static const QRegularExpression styleRecord(QStringLiteral("\\bxfId=\"(\\d+)\""));
    QString xml = QString::fromUtf8(stylesXml);
    QStringList names;
    // The number styles the engine writes of its own, Excel's definitions, by name: their records.
    QHash<QString, QString> ownNumberStyles;
    for (auto it = cellStyle.globalMatch(xml); it.hasNext();) {
        const QString tag = it.next().captured();
        names << named.match(tag).captured(1);
        const auto number = numbered.match(tag);
        if (number.hasMatch() && numberStyles().contains(number.captured(1).toInt()) &&
            builtInStyles().value(names.last(), -1) == number.captured(1).toInt())
            ownNumberStyles.insert(names.last(), styleRecord.match(tag).captured(1));
    }
    // A macro's number style of a loaded workbook, which had none, is that one.
    QHash<QString, QString> merged; // style record -> the engine's
    QString out;
    qsizetype copied = 0;
    for (auto it = cellStyle.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const auto name = named.match(m.captured());
        QString tag = m.captured();
        const auto number = numbered.match(tag);
        const QString unprefixed = name.captured(1).mid(int(qstrlen(prefix)));
        if (name.captured(1).startsWith(QLatin1String(prefix)) && ownNumberStyles.contains(unprefixed) &&
            !number.hasMatch() && tag.endsWith(QLatin1String("/>"))) {
            merged.insert(styleRecord.match(tag).captured(1), ownNumberStyles.value(unprefixed));
            out += QStringView(xml).mid(copied, m.capturedStart() - copied);
            copied = m.capturedEnd();
            continue;
        }
        if (name.captured(1) == QLatin1String(unknown) && number.hasMatch()) {
            // The engine numbers a style of Excel's it made itself (the links'
            // "Hyperlink") but names it "*unknown*", which Excel's gallery shows.
            const QString excelName = builtInStyles().key(number.captured(1).toInt());
            if (excelName.isEmpty() || names.contains(excelName))
                continue;
            tag.replace(name.capturedStart(1), name.capturedLength(1), excelName);
        } else {
            const QString excelName = name.captured(1).mid(int(qstrlen(prefix)));
            if (!name.captured(1).startsWith(QLatin1String(prefix)) || !builtInStyles().contains(excelName) ||
                names.contains(excelName) || number.hasMatch())
                continue;
            tag.replace(name.capturedStart(1), name.capturedLength(1), excelName);
            tag.insert(tag.indexOf(QLatin1String("/>")) >= 0 ? tag.indexOf(QLatin1String("/>"))
                                                             : tag.size() - 1,
                       QStringLiteral(" builtinId=\"%1\"").arg(builtInStyles().value(excelName)));
        }
        out += QStringView(xml).mid(copied, m.capturedStart() - copied);
        out += tag;
        copied = m.capturedEnd();
    }
    if (copied == 0)
        return std::nullopt;
    out += QStringView(xml).mid(copied);
    if (!merged.isEmpty())
        out = withMergedStyles(out, merged);
    return out.toUtf8();
}

std::optional<QByteArray> withoutOwnStyles(const QByteArray& stylesXml)
{
    if (!stylesXml.contains("name=\"XlC_Condition") && !stylesXml.contains("name=\"Pivot Table "))
        return std::nullopt;
    static const QRegularExpression condition(
        QStringLiteral("<cellStyle\\b[^>]*\\bname=\"(?:XlC_Condition\\d+|Pivot Table "
                       "(?:Corner|Value|Field|Category|Title|Result))\"[^>]*?(/>|>.*?</cellStyle>)"),
        QRegularExpression::DotMatchesEverythingOption);
    QString xml = QString::fromUtf8(stylesXml);
    const qsizetype before = xml.size();
    xml.remove(condition);
    if (xml.size() == before)
        return std::nullopt;
    return withCellStylesCounted(xml).toUtf8();
}

std::optional<QString> normalStyleName(const QByteArray& stylesXml)
{
    const auto normal = normalStyleTag(QString::fromUtf8(stylesXml));
    if (!normal || normal->second.captured(1) == QLatin1String("Normal"))
        return std::nullopt;
    return normal->second.captured(1);
}

std::optional<QByteArray> withNormalStyleNamed(const QByteArray& stylesXml, const QString& name)
{
    QString xml = QString::fromUtf8(stylesXml);
    const auto normal = normalStyleTag(xml);
    if (!normal || normal->second.captured(1) == name)
        return std::nullopt;
    xml.replace(normal->second.capturedStart(1), normal->second.capturedLength(1), name);
    return xml.toUtf8();
}

std::optional<QByteArray> withNamedStyleRecordsOnly(const QByteArray& stylesXml)
{
    static const QRegularExpression recordsBlock(
        QStringLiteral("(<cellStyleXfs\\b[^>]*>)(.*?)</cellStyleXfs>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression record(QStringLiteral("<xf\\b[^>]*?(?:/>|>.*?</xf>)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression namesBlock(QStringLiteral("<cellStyles\\b.*?</cellStyles>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression formatsBlock(QStringLiteral("<cellXfs\\b.*?</cellXfs>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression named(QStringLiteral("<cellStyle\\b[^>]*>"));
    static const QRegularExpression xfId(QStringLiteral("(\\bxfId=\")(\\d+)\""));
    static const QRegularExpression count(QStringLiteral("\\scount=\"\\d*\""));
    QString xml = QString::fromUtf8(stylesXml);
    const auto records = recordsBlock.match(xml);
    const auto names = namesBlock.match(xml);
    if (!records.hasMatch() || !names.hasMatch())
        return std::nullopt;
    QStringList all;
    for (auto it = record.globalMatch(records.captured(2)); it.hasNext();)
        all << it.next().captured();
    QSet<int> kept{0};
    for (auto it = named.globalMatch(names.captured()); it.hasNext();)
        kept.insert(xfId.match(it.next().captured()).captured(2).toInt());
    QList<int> order(kept.begin(), kept.end());
    std::sort(order.begin(), order.end());
    order.erase(std::remove_if(order.begin(), order.end(), [&](int i) { return i >= all.size(); }),
                order.end());
    if (order.size() == all.size())
        return std::nullopt;
    QHash<int, int> renumbered;
    QString keptRecords;
    for (int i = 0; i < order.size(); ++i) {
        renumbered.insert(order[i], i);
        keptRecords += all[order[i]];
    }
    // Each block's xfId attributes renumbered; an unnamed record's cells take Normal's.
    const auto renumber = [&](const QString& block) {
        QString out;
        qsizetype copied = 0;
        for (auto it = xfId.globalMatch(block); it.hasNext();) {
            const auto m = it.next();
            out += QStringView(block).mid(copied, m.capturedStart(2) - copied);
            out += QString::number(renumbered.value(m.captured(2).toInt(), 0));
            copied = m.capturedEnd(2);
        }
        out += QStringView(block).mid(copied);
        return out;
    };
    // From the back, so that the blocks found before stay where they were.
    const auto formats = formatsBlock.match(xml);
    if (formats.hasMatch() && formats.capturedStart() > names.capturedStart())
        xml.replace(formats.capturedStart(), formats.capturedLength(), renumber(formats.captured()));
    xml.replace(names.capturedStart(), names.capturedLength(), renumber(names.captured()));
    if (formats.hasMatch() && formats.capturedStart() < names.capturedStart())
        xml.replace(formats.capturedStart(), formats.capturedLength(), renumber(formats.captured()));
    QString head = records.captured(1);
    head.remove(count);
    head.insert(qsizetype(qstrlen("<cellStyleXfs")), QStringLiteral(" count=\"%1\"").arg(order.size()));
    xml.replace(records.capturedStart(), records.capturedLength(),
                head + keptRecords + QStringLiteral("</cellStyleXfs>"));
    return xml.toUtf8();
}

} // namespace xl::detail
