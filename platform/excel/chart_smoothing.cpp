#include "platform/excel/chart_smoothing.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/xml_attributes.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace xl::detail
{

namespace
{

constexpr auto across = QRegularExpression::DotMatchesEverythingOption;

const QRegularExpression& seriesPattern()
{
    static const QRegularExpression series(QStringLiteral("<(\\w+:|)ser>.*?</\\1ser>"), across);
    return series;
}

// A series' own smoothing element (a trend line's comes before it, inside its own element).
const QRegularExpression& smoothPattern()
{
    static const QRegularExpression smooth(
        QStringLiteral("<(?:\\w+:)?smooth\\b[^>]*/>\\s*(?=(?:<(?:\\w+:)?extLst>.*)?</(?:\\w+:)?ser>$)"),
        across);
    return smooth;
}

// Whether a series is smoothed: an element without a value says so; without
// the element a line's is, as Excel reads it, and a scatter's is not.
bool isSmoothed(const QString& series, bool line)
{
    const auto m = smoothPattern().match(series);
    if (!m.hasMatch())
        return line;
    const QString value = attributeValue(m.captured(), QStringLiteral("val"));
    return value.isEmpty() || isTrueValue(value);
}

QString noteName(const QString& chartName, int series)
{
    return QString::fromLatin1(smoothPropertyPrefix) + chartName + QLatin1Char(':') + QString::number(series);
}

} // namespace

void noteSmoothing(const Reference<css::uno::XInterface>& model, const QString& chartName,
                   const QByteArray& chartXml)
{
    static const QRegularExpression lines(
        QStringLiteral("<(\\w+:|)(lineChart|line3DChart|scatterChart)>.*?</\\1\\2>"), across);
    const QString xml = QString::fromUtf8(chartXml);
    // Series are counted over the whole chart, in the order of its chart types.
    QList<qsizetype> starts;
    for (auto it = seriesPattern().globalMatch(xml); it.hasNext();)
        starts << it.next().capturedStart();
    for (auto it = lines.globalMatch(xml); it.hasNext();) {
        const auto type = it.next();
        QList<std::pair<int, bool>> smoothed;
        for (auto s = seriesPattern().globalMatch(type.captured()); s.hasNext();) {
            const auto series = s.next();
            const int number = int(starts.indexOf(type.capturedStart() + series.capturedStart())) + 1;
            smoothed.push_back(
                {number, isSmoothed(series.captured(), type.captured(2) != QLatin1String("scatterChart"))});
        }
        const bool alike = std::all_of(smoothed.cbegin(), smoothed.cend(),
                                       [&](const auto& s) { return s.second == smoothed.front().second; });
        if (alike)
            continue;
        for (const auto& [number, on] : smoothed)
            setOwnProperty(model, noteName(chartName, number),
                           on ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

std::optional<QByteArray> withSmoothing(const OwnNotes& notes, const QString& chartName,
                                        const QByteArray& chartXml)
{
    if (notes.named(smoothPropertyPrefix).isEmpty())
        return std::nullopt;
    int number = 0;
    bool changed = false;
    const QString out = withMatchesEdited(
        QString::fromUtf8(chartXml), seriesPattern(), [&](const QRegularExpressionMatch& m) {
            QString series = m.captured();
            const QString noted = notes.value(noteName(chartName, ++number)).value_or(QString());
            if (noted.isEmpty())
                return series;
            const QString element = QStringLiteral("<%1smooth val=\"%2\"/>").arg(m.captured(1), noted);
            if (const auto smooth = smoothPattern().match(series); smooth.hasMatch()) {
                if (smooth.captured().trimmed() == element)
                    return series;
                series.replace(smooth.capturedStart(), smooth.capturedLength(), element);
            } else {
                // Last of the series' own elements, before its extensions.
                static const QRegularExpression end(
                    QStringLiteral("(?:<(?:\\w+:)?extLst>.*)?</(?:\\w+:)?ser>$"), across);
                series.insert(end.match(series).capturedStart(), element);
            }
            changed = true;
            return series;
        });
    if (!changed)
        return std::nullopt;
    return out.toUtf8();
}

} // namespace xl::detail
