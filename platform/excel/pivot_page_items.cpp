#include "platform/excel/pivot_page_items.h"

#include "platform/excel/pivot_parts.h"

#include <QRegularExpression>

namespace xl::detail
{

QString withPageItems(const QString& definition)
{
    static const QRegularExpression pageField(QStringLiteral("<pageField\\b(?:[^>\"]|\"[^\"]*\")*>"));
    static const QRegularExpression fieldIndex(QStringLiteral("\\sfld=\"(\\d+)\""));
    static const QRegularExpression item(QStringLiteral("<item\\b(?:[^>\"]|\"[^\"]*\")*>"));
    static const QRegularExpression hidden(QStringLiteral("\\sh=\"(?:1|true)\""));
    QString xml = definition;
    // From the last page field on, so that earlier offsets stay.
    std::vector<QRegularExpressionMatch> pages;
    for (auto it = pageField.globalMatch(xml); it.hasNext();)
        pages.push_back(it.next());
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        const QString tag = page->captured();
        const auto index = fieldIndex.match(tag);
        if (tag.contains(QLatin1String(" item=")) || !index.hasMatch())
            continue;
        const auto fields = pivotFields(xml);
        const size_t f = index.captured(1).toUInt();
        if (f >= fields.size())
            continue;
        const Span span = fields[f];
        const QString field = xml.mid(span.start, span.end - span.start);
        int shown = -1;
        int count = 0;
        int position = 0;
        for (auto it = item.globalMatch(field); it.hasNext(); ++position) {
            const QString one = it.next().captured();
            if (one.contains(QLatin1String(" t=")))
                continue; // a subtotal, no item of the data
            ++count;
            if (!one.contains(hidden)) {
                if (shown >= 0)
                    shown = -2; // several shown: Excel's "(Multiple Items)" as well
                else if (shown == -1)
                    shown = position;
            }
        }
        if (shown == -2 && field.contains(hidden) &&
            !field.contains(QLatin1String("multipleItemSelectionAllowed"))) {
            // Several shown of a field with hidden items: Excel's file allows
            // choosing several, else its list offers one item at a time.
            QString allowing = field;
            allowing.insert(QStringLiteral("<pivotField").size(),
                            QStringLiteral(" multipleItemSelectionAllowed=\"1\""));
            xml.replace(span.start, span.end - span.start, allowing);
            continue;
        }
        if (shown < 0 || count < 2)
            continue;
        QString unhidden = field;
        unhidden.remove(hidden);
        // The page field comes after the fields: replace it first.
        QString named = tag;
        named.insert(index.capturedEnd(), QStringLiteral(" item=\"%1\"").arg(shown));
        xml.replace(page->capturedStart(), page->capturedLength(), named);
        xml.replace(span.start, span.end - span.start, unhidden);
    }
    return xml;
}

bool writePageItems(ooxml::Package& package)
{
    bool changed = false;
    for (const auto& part : pivotParts(package)) {
        const QString xml = QString::fromUtf8(package.part(part.part).value_or(QByteArray()));
        if (!xml.contains(QLatin1String("<pageField")))
            continue;
        const QString named = withPageItems(xml);
        if (named != xml) {
            package.replace(part.part, named.toUtf8());
            changed = true;
        }
    }
    return changed;
}

} // namespace xl::detail
