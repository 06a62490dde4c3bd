/*
 * Carries marker fill and border colours between a chart part's XML and named notes, by pattern
 * matching on the text. One pass reads each series and stores the colours it finds as properties
 * of the model. The other looks the same names up and splices the colours into the chart part's
 * marker shape properties. Both count series from 1 in the order of the XML, and that count is
 * part of the note's name, so the two passes must number alike.
 */
#include "platform/excel/chart_marker_colors.h"

#include "platform/excel/own_properties.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

// The parts of a chart the markers' colours are found in, made at the first use.
struct ChartPatterns {
    // The closing tag must repeat the prefix captured at the opening, so "<c:ser>" ends at
    // "</c:ser>".
    QRegularExpression series;
    // A marker's shape properties (group 2), in a marker drawn (not "none").
    QRegularExpression markerShape;
    QRegularExpression outline;
    QRegularExpression fill;
};

const ChartPatterns& patterns()
{
    // Lets a lazy ".*?" run over line breaks, since an element may span several lines.
    constexpr auto across = QRegularExpression::DotMatchesEverythingOption;
    static const ChartPatterns made{
        QRegularExpression(QStringLiteral("<(\\w+:|)ser>.*?</\\1ser>"), across),
        QRegularExpression(
            QStringLiteral("<(\\w+:|)marker>(?:(?!</\\1marker>).)*?<\\1spPr\\b[^>]*>(.*?)</\\1spPr>"),
            across),
        QRegularExpression(QStringLiteral("<(?:\\w+:)?ln\\b[^>]*/>|<(\\w+:|)ln\\b[^>]*>.*?</\\1ln>"), across),
        QRegularExpression(
            QStringLiteral("<(?:\\w+:)?noFill/>|<(\\w+:|)(solidFill|gradFill|pattFill)\\b[^>]*>.*?</\\1\\2>"),
            across)};
    return made;
}

// A marker's shape properties taken apart: its fill, its outline and whatever else they hold.
struct MarkerShape {
    QString fill;
    QString outline;
    QString rest;
};

MarkerShape markerShapeOf(const QString& properties)
{
    MarkerShape shape{{}, {}, properties};
    // The outline goes first because it holds a fill of its own: with "<a:ln>" still in the text,
    // a marker without a fill would be given its outline's.
    if (const auto outline = patterns().outline.match(shape.rest); outline.hasMatch()) {
        shape.outline = outline.captured(0);
        shape.rest.remove(outline.capturedStart(0), outline.capturedLength(0));
    }
    if (const auto fill = patterns().fill.match(shape.rest); fill.hasMatch()) {
        shape.fill = fill.captured(0);
        shape.rest.remove(fill.capturedStart(0), fill.capturedLength(0));
    }
    return shape;
}

// The colour a fill spells out: RRGGBB, "none", or empty for another (a theme's colour).
QString colorOf(const QString& fill)
{
    // Only a plain srgbClr matches: one with child elements, such as a transparency, yields an
    // empty string and so no note.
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

// For the fill of the second series of "Chart 1" this gives "OrvMarkerFill:Chart 1:2".
QString noteName(const char* prefix, const QString& chartName, int series)
{
    return QString::fromLatin1(prefix) + chartName + QLatin1Char(':') + QString::number(series);
}

} // namespace

void noteMarkerColors(const Reference<css::uno::XInterface>& model, const QString& chartName,
                      const QByteArray& chartXml)
{
    int series = 0;
    for (auto it = patterns().series.globalMatch(QString::fromUtf8(chartXml)); it.hasNext();) {
        // Counted before any skip, so a series without marker properties still uses up its number.
        ++series;
        const auto properties = patterns().markerShape.match(it.next().captured(0));
        if (!properties.hasMatch())
            continue;
        const MarkerShape shape = markerShapeOf(properties.captured(2));
        const auto outlineFill = patterns().fill.match(shape.outline);
        if (const QString border = outlineFill.hasMatch() ? colorOf(outlineFill.captured(0)) : QString();
            !border.isEmpty())
            setOwnProperty(model, noteName(markerBorderPropertyPrefix, chartName, series), border);
        if (const QString fill = colorOf(shape.fill); !fill.isEmpty())
            setOwnProperty(model, noteName(markerFillPropertyPrefix, chartName, series), fill);
    }
}

std::optional<QByteArray> withMarkerColors(const OwnNotes& notes, const QString& chartName,
                                           const QByteArray& chartXml)
{
    const QString xml = QString::fromUtf8(chartXml);
    QString out;
    qsizetype copied = 0;
    int series = 0;
    for (auto it = patterns().series.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        ++series;
        const QString fill =
            notes.value(noteName(markerFillPropertyPrefix, chartName, series)).value_or(QString());
        const QString border =
            notes.value(noteName(markerBorderPropertyPrefix, chartName, series)).value_or(QString());
        // A series with neither note keeps its text as it stands; with one note, only that part of
        // the marker is replaced.
        if (fill.isEmpty() && border.isEmpty())
            continue;
        const auto properties = patterns().markerShape.match(m.captured(0));
        if (!properties.hasMatch())
            continue;
        MarkerShape shape = markerShapeOf(properties.captured(2));
        if (!fill.isEmpty())
            shape.fill = fillOf(fill);
        // Replaces the whole outline, its width included; 9525 EMU is 0.75 point.
        if (!border.isEmpty())
            shape.outline = QStringLiteral("<a:ln w=\"9525\">%1</a:ln>").arg(fillOf(border));
        // The fill, then the outline, then the rest: the schema's order.
        out += xml.mid(copied, m.capturedStart(0) + properties.capturedStart(2) - copied) + shape.fill +
               shape.outline + shape.rest;
        // The inner match counts from the start of the series, so the series' own start is added:
        // with a series at 500 and properties from 40 to 90, text is copied up to 540 and resumes
        // at 590.
        copied = m.capturedStart(0) + properties.capturedEnd(2);
    }
    // Still 0 only when no marker was rewritten, as a replaced stretch ends inside a series and so
    // past 0.
    if (copied == 0)
        return std::nullopt;
    return (out + xml.mid(copied)).toUtf8();
}

} // namespace xl::detail
