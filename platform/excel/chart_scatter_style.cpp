#include "platform/excel/chart_scatter_style.h"

#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

std::optional<QByteArray> withExcelScatterStyle(const QByteArray& chartXml)
{
    if (!chartXml.contains("<c:scatterStyle "))
        return std::nullopt;
    const QString xml = QString::fromUtf8(chartXml);
    static const QRegularExpression chart(QStringLiteral("<c:scatterChart>.*?</c:scatterChart>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression style(QStringLiteral("<c:scatterStyle [^>]*>"));
    const QString out = withMatchesEdited(xml, chart, [](const QRegularExpressionMatch& m) {
        QString block = m.captured();
        const bool smooth = block.contains(QLatin1String("<c:smooth val=\"1\"/>"));
        const auto tag = style.match(block);
        if (tag.hasMatch())
            block.replace(
                tag.capturedStart(), tag.capturedLength(),
                withAttribute(tag.captured(), QStringLiteral("val"),
                              smooth ? QStringLiteral("smoothMarker") : QStringLiteral("lineMarker")));
        return block;
    });
    if (out == xml)
        return std::nullopt;
    return out.toUtf8();
}

} // namespace xl::detail
