#include "platform/excel/chart_marker_colors.h"

#include "platform/excel/own_properties.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

const QRegularExpression& seriesPattern()
{
    static const QRegularExpression pattern(QStringLiteral("<(\\w+:|)ser>.*?</\\1ser>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression& markerShapePattern()
{
    // A marker's shape properties (group 2), in a marker drawn (not "none").
    static const QRegularExpression pattern(
        QStringLiteral("<(\\w+:|)marker>(?:(?!</\\1marker>).)*?<\\1spPr\\b[^>]*>(.*?)</\\1spPr>"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression& outlinePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<(?:\\w+:)?ln\\b[^>]*/>|<(\\w+:|)ln\\b[^>]*>.*?</\\1ln>"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression& fillPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<(?:\\w+:)?noFill/>|<(\\w+:|)(solidFill|gradFill|pattFill)\\b[^>]*>.*?</\\1\\2>"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The colour a fill spells out: RRGGBB, "none", or empty for another (a theme's colour).
QString colorOf(const QString& fill)
{
    static const QRegularExpression rgb(QStringLiteral(
        "^<(?:\\w+:)?solidFill\\b[^>]*>\\s*<(?:\\w+:)?srgbClr val=\"([0-9A-Fa-f]{6})\"\\s*/>\\s*</"));
    if (fill.contains(QLatin1String("noFill/>")))
        return QStringLiteral("none");
    const auto m = rgb.match(fill);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QString fillOf(const QString& color)
{
    return color == QLatin1String("none")
               ? QStringLiteral("<a:noFill/>")
               : QStringLiteral("<a:solidFill><a:srgbClr val=\"%1\"/></a:solidFill>").arg(color);
}

QString noteName(const char* prefix, const QString& chartName, int series)
{
    return QString::fromLatin1(prefix) + chartName + QLatin1Char(':') + QString::number(series);
}

} // namespace

void noteMarkerColors(const Reference<css::uno::XInterface>& model, const QString& chartName,
                      const QByteArray& chartXml)
{
    int series = 0;
    for (auto it = seriesPattern().globalMatch(QString::fromUtf8(chartXml)); it.hasNext();) {
        ++series;
        const auto shape = markerShapePattern().match(it.next().captured(0));
        if (!shape.hasMatch())
            continue;
        QString rest = shape.captured(2);
        const auto outline = outlinePattern().match(rest);
        if (outline.hasMatch()) {
            const auto lineFill = fillPattern().match(outline.captured(0));
            if (const QString border = lineFill.hasMatch() ? colorOf(lineFill.captured(0)) : QString();
                !border.isEmpty())
                setOwnProperty(model, noteName(markerBorderPropertyPrefix, chartName, series), border);
            rest.remove(outline.capturedStart(0), outline.capturedLength(0));
        }
        const auto fill = fillPattern().match(rest);
        if (const QString color = fill.hasMatch() ? colorOf(fill.captured(0)) : QString(); !color.isEmpty())
            setOwnProperty(model, noteName(markerFillPropertyPrefix, chartName, series), color);
    }
}

std::optional<QByteArray> withMarkerColors(const OwnNotes& notes, const QString& chartName,
                                           const QByteArray& chartXml)
{
    const QString xml = QString::fromUtf8(chartXml);
    QString out;
    qsizetype copied = 0;
    int series = 0;
    for (auto it = seriesPattern().globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        ++series;
        const QString fill =
            notes.value(noteName(markerFillPropertyPrefix, chartName, series)).value_or(QString());
        const QString border =
            notes.value(noteName(markerBorderPropertyPrefix, chartName, series)).value_or(QString());
        if (fill.isEmpty() && border.isEmpty())
            continue;
        const QString ser = m.captured(0);
        const auto shape = markerShapePattern().match(ser);
        if (!shape.hasMatch())
            continue;
        // The shape's fill, then its outline, then whatever else it holds (schema order).
        QString rest = shape.captured(2);
        QString outline;
        if (const auto o = outlinePattern().match(rest); o.hasMatch()) {
            outline = o.captured(0);
            rest.remove(o.capturedStart(0), o.capturedLength(0));
        }
        QString ownFill;
        if (const auto f = fillPattern().match(rest); f.hasMatch()) {
            ownFill = f.captured(0);
            rest.remove(f.capturedStart(0), f.capturedLength(0));
        }
        if (!fill.isEmpty())
            ownFill = fillOf(fill);
        if (!border.isEmpty())
            outline = QStringLiteral("<a:ln w=\"9525\">%1</a:ln>").arg(fillOf(border));
        out +=
            xml.mid(copied, m.capturedStart(0) + shape.capturedStart(2) - copied) + ownFill + outline + rest;
        copied = m.capturedStart(0) + shape.capturedEnd(2);
    }
    if (copied == 0)
        return std::nullopt;
    return (out + xml.mid(copied)).toUtf8();
}

} // namespace xl::detail
