#include "platform/excel/chart_trendline_labels.h"

#include "platform/excel/own_properties.h"

#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/chart2/RelativePosition.hpp>
#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/XRegressionCurveContainer.hpp>
#include <com/sun/star/drawing/Alignment.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

namespace xl::detail
{

namespace
{

// The equations of the chart's trend lines in the order the engine saves them:
// its chart types' series in turn, each series' curves (a mean value line is
// not a trend line of Excel's).
QList<Reference<css::beans::XPropertySet>> equationsOf(const Reference<css::uno::XInterface>& chartModel)
{
    QList<Reference<css::beans::XPropertySet>> out;
    const Reference<css::chart2::XChartDocument> document(chartModel, UNO_QUERY);
    const auto diagram = document.is() ? document->getFirstDiagram() : nullptr;
    const Reference<css::chart2::XCoordinateSystemContainer> systems(diagram, UNO_QUERY);
    if (!systems.is())
        return out;
    for (const auto& system : systems->getCoordinateSystems()) {
        const Reference<css::chart2::XChartTypeContainer> types(system, UNO_QUERY);
        if (!types.is())
            continue;
        for (const auto& type : types->getChartTypes()) {
            const Reference<css::chart2::XDataSeriesContainer> container(type, UNO_QUERY);
            if (!container.is())
                continue;
            for (const auto& series : container->getDataSeries()) {
                const Reference<css::chart2::XRegressionCurveContainer> curves(series, UNO_QUERY);
                if (!curves.is())
                    continue;
                for (const auto& curve : curves->getRegressionCurves()) {
                    const Reference<css::lang::XServiceInfo> info(curve, UNO_QUERY);
                    if (info.is() &&
                        info->supportsService(OUString("com.sun.star.chart2.MeanValueRegressionCurve")))
                        continue;
                    out << curve->getEquationProperties();
                }
            }
        }
    }
    return out;
}

Reference<css::util::XNumberFormats> numberFormatsOf(const Reference<css::uno::XInterface>& chartModel)
{
    const Reference<css::util::XNumberFormatsSupplier> supplier(chartModel, UNO_QUERY);
    return supplier.is() ? supplier->getNumberFormats() : nullptr;
}

bool isShown(const Reference<css::beans::XPropertySet>& equation)
{
    bool equationShown = false, squareShown = false;
    equation->getPropertyValue(OUString("ShowEquation")) >>= equationShown;
    equation->getPropertyValue(OUString("ShowCorrelationCoefficient")) >>= squareShown;
    return equationShown || squareShown;
}

// The label's characters a file or a macro can set.
constexpr const char* kCharacterProperties[] = {"CharHeight", "CharWeight", "CharPosture", "CharColor",
                                                "CharFontName"};

// The characters set on the label, as the label's txPr; empty where none is.
QString characters(const Reference<css::beans::XPropertySet>& equation)
{
    const Reference<css::beans::XPropertyState> state(equation, UNO_QUERY);
    const auto set = [&](const char* name) {
        return state.is() && state->getPropertyState(OUString::createFromAscii(name)) ==
                                 css::beans::PropertyState_DIRECT_VALUE;
    };
    QString attributes, content;
    float height = 0;
    if (set("CharHeight") && (equation->getPropertyValue(OUString("CharHeight")) >>= height) && height > 0)
        attributes += QStringLiteral(" sz=\"%1\"").arg(std::lround(height * 100));
    float weight = 0;
    if (set("CharWeight") && (equation->getPropertyValue(OUString("CharWeight")) >>= weight))
        attributes += QStringLiteral(" b=\"%1\"").arg(weight > 100 ? 1 : 0);
    css::awt::FontSlant slant = css::awt::FontSlant_NONE;
    if (set("CharPosture") && (equation->getPropertyValue(OUString("CharPosture")) >>= slant))
        attributes += QStringLiteral(" i=\"%1\"").arg(slant == css::awt::FontSlant_NONE ? 0 : 1);
    sal_Int32 color = -1;
    if (set("CharColor") && (equation->getPropertyValue(OUString("CharColor")) >>= color) && color >= 0)
        content += QStringLiteral("<a:solidFill><a:srgbClr val=\"%1\"/></a:solidFill>")
                       .arg(QString::number(color & 0xFFFFFF, 16).rightJustified(6, u'0').toUpper());
    OUString font;
    if (set("CharFontName") && (equation->getPropertyValue(OUString("CharFontName")) >>= font) &&
        !font.isEmpty())
        content += QStringLiteral("<a:latin typeface=\"%1\"/>").arg(toQ(font).toHtmlEscaped());
    if (attributes.isEmpty() && content.isEmpty())
        return {};
    return QStringLiteral("<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr%1>%2</a:defRPr></a:pPr>"
                          "<a:endParaRPr lang=\"en-US\"/></a:p></c:txPr>")
        .arg(attributes, content);
}

// A trend line's label in a chart part: whether it shows the equation and R
// squared, its number format and place.
struct FileLabel {
    bool equation = false;
    bool square = false;
    QSet<QString> characters; // the engine's names of the characters the file sets
    QString format;
    QString place; // "x,y,xMode,yMode", empty for the automatic place
};

// The labels of the chart part's trend lines in their order, of any namespace prefix.
QList<FileLabel> fileLabels(const QByteArray& chartXml)
{
    QList<FileLabel> out;
    QXmlStreamReader r(chartXml);
    bool inLabel = false, inLayout = false, inCharacters = false;
    QString x, y, xMode, yMode;
    while (!r.atEnd()) {
        r.readNext();
        const QStringView name = r.name();
        if (r.isEndElement()) {
            if (name == QLatin1String("trendlineLbl"))
                inLabel = false;
            else if (name == QLatin1String("manualLayout") && inLabel && !x.isEmpty() && !y.isEmpty())
                out.back().place = QStringList{x, y, xMode.isEmpty() ? QStringLiteral("factor") : xMode,
                                               yMode.isEmpty() ? QStringLiteral("factor") : yMode}
                                       .join(u',');
            if (name == QLatin1String("manualLayout"))
                inLayout = false;
            if (name == QLatin1String("defRPr"))
                inCharacters = false;
            continue;
        }
        if (!r.isStartElement())
            continue;
        const QString val = r.attributes().value(QLatin1String("val")).toString();
        const bool on = val.isEmpty() || val == QLatin1String("1") || val == QLatin1String("true");
        if (name == QLatin1String("trendline")) {
            out << FileLabel{};
        } else if (name == QLatin1String("dispEq") && !out.isEmpty() && !inLabel) {
            out.back().equation = on;
        } else if (name == QLatin1String("dispRSqr") && !out.isEmpty() && !inLabel) {
            out.back().square = on;
        } else if (name == QLatin1String("trendlineLbl") && !out.isEmpty()) {
            inLabel = true;
        } else if (!inLabel) {
            continue;
        } else if (name == QLatin1String("manualLayout")) {
            inLayout = true;
            x.clear(), y.clear(), xMode.clear(), yMode.clear();
        } else if (inLayout && name == QLatin1String("x")) {
            x = val;
        } else if (inLayout && name == QLatin1String("y")) {
            y = val;
        } else if (inLayout && name == QLatin1String("xMode")) {
            xMode = val;
        } else if (inLayout && name == QLatin1String("yMode")) {
            yMode = val;
        } else if (name == QLatin1String("defRPr")) {
            inCharacters = true;
            const auto attributes = r.attributes();
            for (const auto& [attribute, property] :
                 {std::pair{"sz", "CharHeight"}, std::pair{"b", "CharWeight"}, std::pair{"i", "CharPosture"}})
                if (attributes.hasAttribute(QLatin1String(attribute)))
                    out.back().characters.insert(QLatin1String(property));
        } else if (inCharacters && name == QLatin1String("solidFill")) {
            out.back().characters.insert(QStringLiteral("CharColor"));
        } else if (inCharacters && name == QLatin1String("latin")) {
            out.back().characters.insert(QStringLiteral("CharFontName"));
        } else if (name == QLatin1String("numFmt")) {
            const QString linked = r.attributes().value(QLatin1String("sourceLinked")).toString();
            if (linked != QLatin1String("1") && linked != QLatin1String("true"))
                out.back().format = r.attributes().value(QLatin1String("formatCode")).toString();
        }
    }
    return out;
}

QString manualLayout(const QString& x, const QString& y, const QString& xMode, const QString& yMode)
{
    return QStringLiteral("<c:xMode val=\"%1\"/><c:yMode val=\"%2\"/><c:x val=\"%3\"/><c:y val=\"%4\"/>")
        .arg(xMode, yMode, x, y);
}

} // namespace

QList<TrendlineLabel> trendlineLabels(const Reference<css::uno::XInterface>& chartModel)
{
    QList<TrendlineLabel> out;
    const auto formats = numberFormatsOf(chartModel);
    for (const auto& equation : equationsOf(chartModel)) {
        TrendlineLabel label;
        label.shown = isShown(equation);
        if (label.shown) {
            css::chart2::RelativePosition corner;
            if (equation->getPropertyValue(OUString("RelativePosition")) >>= corner)
                label.place = manualLayout(QString::number(corner.Primary), QString::number(corner.Secondary),
                                           QStringLiteral("edge"), QStringLiteral("edge"));
            sal_Int32 key = 0;
            equation->getPropertyValue(OUString("NumberFormat")) >>= key;
            OUString code;
            if (key != 0 && formats.is())
                formats->getByKey(key)->getPropertyValue(OUString("FormatString")) >>= code;
            if (!code.isEmpty())
                label.look = QStringLiteral("<c:numFmt formatCode=\"%1\" sourceLinked=\"0\"/>")
                                 .arg(toQ(code).toHtmlEscaped());
            label.look += characters(equation);
        }
        out << label;
    }
    return out;
}

void keepTrendlineLabels(const Reference<css::uno::XInterface>& book,
                         const Reference<css::uno::XInterface>& chartModel, const QString& chartName,
                         const QByteArray& chartXml)
{
    const QList<FileLabel> file = fileLabels(chartXml);
    const auto equations = equationsOf(chartModel);
    // With another count the formats could go to the wrong trend lines.
    if (file.isEmpty() || file.size() != equations.size())
        return;
    const auto formats = numberFormatsOf(chartModel);
    QStringList places;
    for (qsizetype i = 0; i < file.size(); ++i) {
        // A trend line without dispEq or dispRSqr shows neither in Excel; the
        // engine read them as shown.
        equations[i]->setPropertyValue(OUString("ShowEquation"), css::uno::Any(file[i].equation));
        equations[i]->setPropertyValue(OUString("ShowCorrelationCoefficient"), css::uno::Any(file[i].square));
        // The engine gives a label the characters of its text defaults where
        // the file sets none, which the save would write as the label's.
        if (const Reference<css::beans::XPropertyState> state(equations[i], UNO_QUERY); state.is())
            for (const char* name : kCharacterProperties)
                if (!file[i].characters.contains(QLatin1String(name)))
                    state->setPropertyToDefault(OUString::createFromAscii(name));
        // A place from the chart's corner is the engine's own kind; one off the
        // label's automatic place, as Excel writes it, is noted.
        const QStringList place = file[i].place.split(u',');
        if (place.size() == 4 && place[2] == QLatin1String("edge") && place[3] == QLatin1String("edge")) {
            css::chart2::RelativePosition corner;
            corner.Primary = place[0].toDouble();
            corner.Secondary = place[1].toDouble();
            corner.Anchor = css::drawing::Alignment_TOP_LEFT;
            equations[i]->setPropertyValue(OUString("RelativePosition"), css::uno::Any(corner));
            places << QString();
        } else {
            places << file[i].place;
        }
        if (file[i].format.isEmpty() || !formats.is())
            continue;
        const css::lang::Locale locale;
        sal_Int32 key = formats->queryKey(toOU(file[i].format), locale, false);
        if (key < 0)
            key = formats->addNew(toOU(file[i].format), locale);
        equations[i]->setPropertyValue(OUString("NumberFormat"), css::uno::Any(key));
    }
    if (places.join(QString()).isEmpty())
        return;
    setOwnProperty(book, QString::fromLatin1(trendlineLabelPlacesPropertyPrefix) + chartName,
                   places.join(u';'));
}

std::optional<QByteArray> withTrendlineLabels(const OwnNotes& notes, const QString& chartName,
                                              const QList<TrendlineLabel>& labels, const QByteArray& chartXml)
{
    QList<std::pair<qsizetype, qsizetype>> lines;
    for (qsizetype at = chartXml.indexOf("<c:trendline>"); at >= 0;
         at = chartXml.indexOf("<c:trendline>", at)) {
        const qsizetype end = chartXml.indexOf("</c:trendline>", at);
        if (end < 0)
            return std::nullopt;
        lines.push_back({at, end});
        at = end;
    }
    if (lines.isEmpty() || lines.size() != labels.size())
        return std::nullopt;
    const QStringList noted = notes.value(QString::fromLatin1(trendlineLabelPlacesPropertyPrefix) + chartName)
                                  .value_or(QString())
                                  .split(u';');
    QByteArray out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TrendlineLabel& label = labels[i];
        QString place = label.place;
        if (place.isEmpty() && i < noted.size()) {
            const QStringList parts = noted[i].split(u',');
            if (parts.size() == 4)
                place = manualLayout(parts[0], parts[1], parts[2], parts[3]);
        }
        if (!label.shown || (place.isEmpty() && label.look.isEmpty()))
            continue;
        const QString written =
            QStringLiteral("<c:trendlineLbl>%1%2</c:trendlineLbl>")
                .arg(place.isEmpty()
                         ? QStringLiteral("<c:layout/>")
                         : QStringLiteral("<c:layout><c:manualLayout>%1</c:manualLayout></c:layout>")
                               .arg(place),
                     label.look);
        // The label comes last in a trend line, but for its extensions.
        const auto [start, end] = lines[i];
        const qsizetype extensions = chartXml.indexOf("<c:extLst>", start);
        const qsizetype at = extensions >= 0 && extensions < end ? extensions : end;
        out += chartXml.mid(copied, at - copied) + written.toUtf8();
        copied = at;
    }
    if (copied == 0)
        return std::nullopt;
    return out + chartXml.mid(copied);
}

} // namespace xl::detail
