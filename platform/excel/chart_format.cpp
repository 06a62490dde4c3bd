#include "platform/excel/chart_format.h"

#include "platform/excel/access.h"
#include "platform/excel/address.h"
#include "platform/excel/color_order.h"
#include "platform/excel/own_properties.h"

#include <QFile>
#include <QRegularExpression>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/Gradient.hpp>
#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/chart/ChartDataCaption.hpp>
#include <com/sun/star/chart/ChartLegendPosition.hpp>
#include <com/sun/star/chart/ChartSymbolType.hpp>
#include <com/sun/star/chart/DataLabelPlacement.hpp>
#include <com/sun/star/chart/X3DDisplay.hpp>
#include <com/sun/star/chart/XAxisXSupplier.hpp>
#include <com/sun/star/chart/XAxisYSupplier.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/data/XDataSource.hpp>
#include <com/sun/star/chart2/data/XLabeledDataSequence.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/drawing/LineStyle.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/table/XTableChart.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>

#include <cmath>

namespace xl
{

using namespace detail;

namespace
{

constexpr double kHmmPerPoint = 2540.0 / 72.0;

const AppState* appOf(const Chart& chart)
{
    const auto& sheet = Access::sheet(chart);
    ensureOpen(*sheet->book);
    return sheet->book->app.get();
}

Reference<css::table::XTableChart> tableChartOf(const Chart& chart)
{
    const auto& sheet = Access::sheet(chart);
    const auto charts =
        Reference<css::table::XTableChartsSupplier>(sheet->sheet, UNO_QUERY_THROW)->getCharts();
    const OUString name = toOU(Access::name(chart));
    if (!charts->hasByName(name))
        throw ExcelError(QStringLiteral("Unable to get the ChartObjects property: no chart named '%1'")
                             .arg(Access::name(chart)));
    return Reference<css::table::XTableChart>(charts->getByName(name), UNO_QUERY_THROW);
}

Reference<css::chart::XChartDocument> documentOf(const Chart& chart)
{
    Reference<css::document::XEmbeddedObjectSupplier> supplier(tableChartOf(chart), UNO_QUERY_THROW);
    return Reference<css::chart::XChartDocument>(supplier->getEmbeddedObject(), UNO_QUERY_THROW);
}

Reference<css::beans::XPropertySet> set(const Reference<css::uno::XInterface>& object)
{
    return Reference<css::beans::XPropertySet>(object, UNO_QUERY_THROW);
}

bool has(const Reference<css::beans::XPropertySet>& props, const char* name)
{
    return props->getPropertySetInfo()->hasPropertyByName(OUString::createFromAscii(name));
}

void put(const Reference<css::beans::XPropertySet>& props, const char* name, const Any& value)
{
    if (has(props, name))
        props->setPropertyValue(OUString::createFromAscii(name), value);
}

template <class T>
T read(const Reference<css::beans::XPropertySet>& props, const char* name, T fallback = T{})
{
    T value = fallback;
    if (has(props, name))
        props->getPropertyValue(OUString::createFromAscii(name)) >>= value;
    return value;
}

// Values the engine's charts cannot hold live in the chart's own user-defined
// document properties, so they stay with the chart and go with it.
QString storeKey(PartKind kind, int index, const char* prop)
{
    return QStringLiteral("orv.%1.%2.%3").arg(static_cast<int>(kind)).arg(index).arg(QLatin1String(prop));
}

void storeSet(const Chart& chart, const QString& key, const QString& value)
{
    setOwnProperty(documentOf(chart), key, value);
}

std::optional<QString> storeGet(const Chart& chart, const QString& key)
{
    return ownProperty(documentOf(chart), key);
}

Reference<css::chart::XDiagram> diagramOf(const Chart& chart)
{
    return documentOf(chart)->getDiagram();
}

Reference<css::beans::XPropertySet> propsOf(const ChartPart& part)
{
    const Chart& chart = part.chart();
    const auto document = documentOf(chart);
    const auto diagram = document->getDiagram();
    const bool x = part.index() == 1;
    auto axisSupplier = [&]() {
        Reference<css::chart::XAxisXSupplier> xs(diagram, UNO_QUERY);
        Reference<css::chart::XAxisYSupplier> ys(diagram, UNO_QUERY);
        if (!xs.is() || !ys.is())
            throw ExcelError(QStringLiteral("Unable to get the Axes property of the Chart class"));
        return std::make_pair(xs, ys);
    };
    switch (part.kind()) {
    case PartKind::Title:
        if (!read<sal_Bool>(set(document), "HasMainTitle"))
            throw ExcelError(QStringLiteral("Unable to get the ChartTitle property: the chart has no title"));
        return set(document->getTitle());
    case PartKind::ChartArea:
        return set(document->getArea());
    case PartKind::PlotArea: {
        Reference<css::chart::X3DDisplay> display(diagram, UNO_QUERY);
        if (!display.is())
            throw ExcelError(QStringLiteral("Unable to get the PlotArea property"));
        return set(display->getWall());
    }
    case PartKind::Legend:
        if (!read<sal_Bool>(set(document), "HasLegend"))
            throw ExcelError(QStringLiteral("Unable to get the Legend property: the chart has no legend"));
        return set(document->getLegend());
    case PartKind::Axis: {
        auto [xs, ys] = axisSupplier();
        return set(x ? xs->getXAxis() : ys->getYAxis());
    }
    case PartKind::AxisTitle: {
        auto [xs, ys] = axisSupplier();
        return set(x ? xs->getXAxisTitle() : ys->getYAxisTitle());
    }
    case PartKind::MajorGridlines: {
        auto [xs, ys] = axisSupplier();
        return set(x ? xs->getXMainGrid() : ys->getYMainGrid());
    }
    case PartKind::MinorGridlines: {
        auto [xs, ys] = axisSupplier();
        return set(x ? xs->getXHelpGrid() : ys->getYHelpGrid());
    }
    case PartKind::Series:
    case PartKind::DataLabels:
    case PartKind::LeaderLines:
        if (part.index() < 1 || part.index() > seriesCount(chart))
            throw ExcelError(
                QStringLiteral("Unable to get the SeriesCollection property: %1").arg(part.index()));
        return diagram->getDataRowProperties(part.index() - 1);
    }
    throw ExcelError(QStringLiteral("Unknown chart part"));
}

template <class F> auto onPart(const ChartPart& part, F&& body)
{
    return guarded(appOf(part.chart()), [&] { return body(propsOf(part)); });
}

void storePart(const ChartPart& part, const char* prop, const QString& value)
{
    storeSet(part.chart(), storeKey(part.kind(), part.index(), prop), value);
}

std::optional<QString> storedPart(const ChartPart& part, const char* prop)
{
    return storeGet(part.chart(), storeKey(part.kind(), part.index(), prop));
}

double storedNumber(const ChartPart& part, const char* prop, double fallback = 0)
{
    return guarded(appOf(part.chart()), [&] {
        const auto value = storedPart(part, prop);
        return value ? value->toDouble() : fallback;
    });
}

void storeNumber(const ChartPart& part, const char* prop, double value)
{
    guarded(appOf(part.chart()), [&] { storePart(part, prop, QString::number(value, 'g', 17)); });
}

// Chart-level values kept with the chart.
double chartNumber(const Chart& chart, const char* prop, double fallback)
{
    return guarded(appOf(chart), [&] {
        const auto value = storeGet(chart, storeKey(PartKind::ChartArea, 0, prop));
        return value ? value->toDouble() : fallback;
    });
}

void setChartNumber(const Chart& chart, const char* prop, double value)
{
    guarded(appOf(chart), [&] {
        storeSet(chart, storeKey(PartKind::ChartArea, 0, prop), QString::number(value, 'g', 17));
    });
}

sal_Int32 widthOfWeight(int weight)
{
    switch (weight) {
    case 1: // xlHairline
        return 0;
    case -4138: // xlMedium
        return 53;
    case 4: // xlThick
        return 79;
    default:
        return 26;
    }
}

int weightOfWidth(sal_Int32 width)
{
    if (width <= 0)
        return 1;
    if (width <= 39)
        return 2;
    if (width <= 66)
        return -4138;
    return 4;
}

} // namespace

// ---- ChartFont --------------------------------------------------------------

QString ChartFont::name() const
{
    return onPart(*part_, [](const auto& p) { return toQ(read<OUString>(p, "CharFontName")); });
}

void ChartFont::setName(const QString& name)
{
    onPart(*part_, [&](const auto& p) {
        put(p, "CharFontName", Any(toOU(name)));
        put(p, "CharFontNameAsian", Any(toOU(name)));
        return 0;
    });
}

double ChartFont::size() const
{
    return onPart(*part_, [](const auto& p) { return static_cast<double>(read<float>(p, "CharHeight")); });
}

void ChartFont::setSize(double points)
{
    if (!(points > 0) || points > 409)
        throw ExcelError(QStringLiteral("Unable to set the Size property of the Font class"));
    onPart(*part_, [&](const auto& p) {
        put(p, "CharHeight", Any(static_cast<float>(points)));
        put(p, "CharHeightAsian", Any(static_cast<float>(points)));
        return 0;
    });
}

bool ChartFont::bold() const
{
    return onPart(*part_,
                  [](const auto& p) { return read<float>(p, "CharWeight") > css::awt::FontWeight::NORMAL; });
}

void ChartFont::setBold(bool on)
{
    onPart(*part_, [&](const auto& p) {
        put(p, "CharWeight", Any(on ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
        return 0;
    });
}

bool ChartFont::italic() const
{
    return onPart(*part_, [](const auto& p) {
        return read<css::awt::FontSlant>(p, "CharPosture", css::awt::FontSlant_NONE) ==
               css::awt::FontSlant_ITALIC;
    });
}

void ChartFont::setItalic(bool on)
{
    onPart(*part_, [&](const auto& p) {
        put(p, "CharPosture", Any(on ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
        return 0;
    });
}

int ChartFont::color() const
{
    return onPart(*part_,
                  [](const auto& p) { return swapRedBlue(read<sal_Int32>(p, "CharColor") & 0xFFFFFF); });
}

void ChartFont::setColor(int color)
{
    onPart(*part_, [&](const auto& p) {
        put(p, "CharColor", Any(static_cast<sal_Int32>(swapRedBlue(color & 0xFFFFFF))));
        return 0;
    });
}

// ---- FillFormat -------------------------------------------------------------

bool FillFormat::visible() const
{
    if (part_->kind() == PartKind::DataLabels)
        return storedNumber(*part_, "fillVisible", 0) != 0;
    return onPart(*part_, [](const auto& p) {
        return read<css::drawing::FillStyle>(p, "FillStyle", css::drawing::FillStyle_NONE) !=
               css::drawing::FillStyle_NONE;
    });
}

void FillFormat::setVisible(bool on)
{
    if (part_->kind() == PartKind::DataLabels)
        return storeNumber(*part_, "fillVisible", on ? 1 : 0);
    onPart(*part_, [&](const auto& p) {
        const auto current = read<css::drawing::FillStyle>(p, "FillStyle", css::drawing::FillStyle_NONE);
        if (!on)
            put(p, "FillStyle", Any(css::drawing::FillStyle_NONE));
        else if (current == css::drawing::FillStyle_NONE)
            put(p, "FillStyle", Any(css::drawing::FillStyle_SOLID));
        return 0;
    });
}

int FillFormat::foreColor() const
{
    if (part_->kind() == PartKind::DataLabels)
        return static_cast<int>(storedNumber(*part_, "fillColor", 0xFFFFFF));
    return onPart(*part_,
                  [](const auto& p) { return swapRedBlue(read<sal_Int32>(p, "FillColor") & 0xFFFFFF); });
}

void FillFormat::setForeColor(int color)
{
    if (part_->kind() == PartKind::DataLabels) {
        storeNumber(*part_, "fillVisible", 1);
        return storeNumber(*part_, "fillColor", color);
    }
    onPart(*part_, [&](const auto& p) {
        put(p, "FillStyle", Any(css::drawing::FillStyle_SOLID));
        put(p, "FillColor", Any(static_cast<sal_Int32>(swapRedBlue(color & 0xFFFFFF))));
        return 0;
    });
}

double FillFormat::transparency() const
{
    return onPart(*part_, [](const auto& p) { return read<sal_Int16>(p, "FillTransparence") / 100.0; });
}

void FillFormat::setTransparency(double value)
{
    if (value < 0 || value > 1)
        throw ExcelError(QStringLiteral("Unable to set the Transparency property"));
    onPart(*part_, [&](const auto& p) {
        put(p, "FillTransparence", Any(static_cast<sal_Int16>(std::lround(value * 100))));
        return 0;
    });
}

void FillFormat::twoColorGradient(int /*style*/, int /*variant*/)
{
    onPart(*part_, [&](const auto& p) {
        css::awt::Gradient gradient;
        gradient.Style = css::awt::GradientStyle_LINEAR;
        gradient.StartColor = read<sal_Int32>(p, "FillColor");
        gradient.EndColor = 0xFFFFFF;
        gradient.StartIntensity = 100;
        gradient.EndIntensity = 100;
        put(p, "FillGradient", Any(gradient));
        put(p, "FillStyle", Any(css::drawing::FillStyle_GRADIENT));
        storePart(*part_, "stops", QString());
        return 0;
    });
}

bool FillFormat::gradient() const
{
    return onPart(*part_, [](const auto& p) {
        return read<css::drawing::FillStyle>(p, "FillStyle", css::drawing::FillStyle_NONE) ==
               css::drawing::FillStyle_GRADIENT;
    });
}

double FillFormat::gradientAngle() const
{
    return storedNumber(*part_, "gradientAngle", 0);
}

void FillFormat::setGradientAngle(double degrees)
{
    onPart(*part_, [&](const auto& p) {
        auto gradient = read<css::awt::Gradient>(p, "FillGradient");
        gradient.Angle = static_cast<sal_Int16>(std::lround(std::fmod(degrees, 360.0) * 10));
        put(p, "FillGradient", Any(gradient));
        return 0;
    });
    storeNumber(*part_, "gradientAngle", degrees);
}

void FillFormat::insertGradientStop(int color, double position)
{
    if (position < 0 || position > 1)
        throw ExcelError(QStringLiteral("Unable to insert a gradient stop at %1").arg(position));
    onPart(*part_, [&](const auto& p) {
        QString stops = storedPart(*part_, "stops").value_or(QString());
        if (!stops.isEmpty())
            stops += QLatin1Char(';');
        stops += QString::number(color) + QLatin1Char('@') + QString::number(position, 'g', 17);
        storePart(*part_, "stops", stops);
        // The engine's gradient has two colours: the first and the last stop.
        const auto list = stops.split(QLatin1Char(';'));
        auto gradient = read<css::awt::Gradient>(p, "FillGradient");
        gradient.StartColor = swapRedBlue(list.front().section(QLatin1Char('@'), 0, 0).toInt());
        gradient.EndColor = swapRedBlue(list.back().section(QLatin1Char('@'), 0, 0).toInt());
        put(p, "FillGradient", Any(gradient));
        return 0;
    });
}

std::vector<std::pair<int, double>> FillFormat::gradientStops() const
{
    return guarded(appOf(part_->chart()), [&] {
        std::vector<std::pair<int, double>> stops;
        const QString text = storedPart(*part_, "stops").value_or(QString());
        if (text.isEmpty())
            return stops;
        for (const QString& stop : text.split(QLatin1Char(';')))
            stops.emplace_back(stop.section(QLatin1Char('@'), 0, 0).toInt(),
                               stop.section(QLatin1Char('@'), 1).toDouble());
        return stops;
    });
}

// ---- LineFormat -------------------------------------------------------------

namespace
{

// Leader lines and the frame of data labels share the series' properties in
// the engine: theirs are kept apart.
bool leader(const ChartPart& part)
{
    return part.kind() == PartKind::LeaderLines || part.kind() == PartKind::DataLabels;
}

} // namespace

bool LineFormat::visible() const
{
    if (leader(*part_))
        return storedNumber(*part_, "visible", 1) != 0;
    return onPart(*part_, [](const auto& p) {
        return read<css::drawing::LineStyle>(p, "LineStyle", css::drawing::LineStyle_NONE) !=
               css::drawing::LineStyle_NONE;
    });
}

void LineFormat::setVisible(bool on)
{
    if (leader(*part_))
        return storeNumber(*part_, "visible", on ? 1 : 0);
    onPart(*part_, [&](const auto& p) {
        const auto current = read<css::drawing::LineStyle>(p, "LineStyle", css::drawing::LineStyle_NONE);
        if (!on)
            put(p, "LineStyle", Any(css::drawing::LineStyle_NONE));
        else if (current == css::drawing::LineStyle_NONE)
            put(p, "LineStyle", Any(css::drawing::LineStyle_SOLID));
        return 0;
    });
}

int LineFormat::foreColor() const
{
    if (leader(*part_))
        return static_cast<int>(storedNumber(*part_, "color", 0));
    return onPart(*part_,
                  [](const auto& p) { return swapRedBlue(read<sal_Int32>(p, "LineColor") & 0xFFFFFF); });
}

void LineFormat::setForeColor(int color)
{
    if (leader(*part_))
        return storeNumber(*part_, "color", color);
    onPart(*part_, [&](const auto& p) {
        if (read<css::drawing::LineStyle>(p, "LineStyle", css::drawing::LineStyle_NONE) ==
            css::drawing::LineStyle_NONE)
            put(p, "LineStyle", Any(css::drawing::LineStyle_SOLID));
        put(p, "LineColor", Any(static_cast<sal_Int32>(swapRedBlue(color & 0xFFFFFF))));
        return 0;
    });
}

double LineFormat::weight() const
{
    if (leader(*part_))
        return storedNumber(*part_, "weight", 0.75);
    return onPart(*part_, [](const auto& p) { return read<sal_Int32>(p, "LineWidth") / kHmmPerPoint; });
}

void LineFormat::setWeight(double points)
{
    if (points < 0 || points > 1584)
        throw ExcelError(QStringLiteral("Unable to set the Weight property of the LineFormat class"));
    if (leader(*part_))
        return storeNumber(*part_, "weight", points);
    onPart(*part_, [&](const auto& p) {
        put(p, "LineWidth", Any(static_cast<sal_Int32>(std::lround(points * kHmmPerPoint))));
        return 0;
    });
}

int LineFormat::dashStyle() const
{
    return static_cast<int>(storedNumber(*part_, "dash", 1));
}

void LineFormat::setDashStyle(int style)
{
    if (style < 1 || style > 12)
        throw ExcelError(QStringLiteral("Unable to set the DashStyle property: %1").arg(style));
    onPart(*part_, [&](const auto& p) {
        if (read<css::drawing::LineStyle>(p, "LineStyle", css::drawing::LineStyle_NONE) !=
            css::drawing::LineStyle_NONE)
            put(p, "LineStyle",
                Any(style == 1 ? css::drawing::LineStyle_SOLID : css::drawing::LineStyle_DASH));
        return 0;
    });
    storeNumber(*part_, "dash", style);
}

// ---- ShadowFormat -----------------------------------------------------------

int ShadowFormat::type() const
{
    return static_cast<int>(storedNumber(*part_, "shadow", 0));
}

void ShadowFormat::setType(int type)
{
    onPart(*part_, [&](const auto& p) {
        put(p, "Shadow", Any(type != 0));
        return 0;
    });
    storeNumber(*part_, "shadow", type);
}

int ShadowFormat::foreColor() const
{
    return static_cast<int>(storedNumber(*part_, "shadowColor", 0));
}

void ShadowFormat::setForeColor(int color)
{
    onPart(*part_, [&](const auto& p) {
        put(p, "ShadowColor", Any(static_cast<sal_Int32>(swapRedBlue(color & 0xFFFFFF))));
        return 0;
    });
    storeNumber(*part_, "shadowColor", color);
}

double ShadowFormat::blur() const
{
    return storedNumber(*part_, "shadowBlur", 0);
}

void ShadowFormat::setBlur(double points)
{
    storeNumber(*part_, "shadowBlur", points);
}

double ShadowFormat::offsetX() const
{
    return storedNumber(*part_, "shadowX", 0);
}

void ShadowFormat::setOffsetX(double points)
{
    storeNumber(*part_, "shadowX", points);
}

double ShadowFormat::offsetY() const
{
    return storedNumber(*part_, "shadowY", 0);
}

void ShadowFormat::setOffsetY(double points)
{
    storeNumber(*part_, "shadowY", points);
}

// ---- ChartPart: border, text, position --------------------------------------

int ChartPart::borderColor() const
{
    return line().foreColor();
}

void ChartPart::setBorderColor(int color) const
{
    line().setForeColor(color);
}

int ChartPart::borderWeight() const
{
    return onPart(*this, [](const auto& p) { return weightOfWidth(read<sal_Int32>(p, "LineWidth")); });
}

void ChartPart::setBorderWeight(int weight) const
{
    if (weight != 1 && weight != 2 && weight != -4138 && weight != 4)
        throw ExcelError(QStringLiteral("Unable to set the Weight property of the Border class"));
    onPart(*this, [&](const auto& p) {
        put(p, "LineWidth", Any(widthOfWeight(weight)));
        return 0;
    });
}

int ChartPart::borderLineStyle() const
{
    return static_cast<int>(storedNumber(*this, "borderStyle", 1));
}

void ChartPart::setBorderLineStyle(int style) const
{
    const bool none = style == 0 || style == -4142;
    onPart(*this, [&](const auto& p) {
        put(p, "LineStyle",
            Any(none                                       ? css::drawing::LineStyle_NONE
                : (style == 1 || style == 2 || style == 3) ? css::drawing::LineStyle_SOLID
                                                           : css::drawing::LineStyle_DASH));
        return 0;
    });
    storeNumber(*this, "borderStyle", style);
}

QString ChartPart::text() const
{
    return onPart(*this, [](const auto& p) { return toQ(read<OUString>(p, "String")); });
}

void ChartPart::setText(const QString& text) const
{
    onPart(*this, [&](const auto& p) {
        put(p, "String", Any(toOU(text)));
        return 0;
    });
}

int ChartPart::position() const
{
    if (const double stored = storedNumber(*this, "position", 1e9); stored != 1e9)
        return static_cast<int>(stored);
    return onPart(*this, [&](const auto& p) {
        if (kind_ == PartKind::Legend) {
            switch (read<css::chart::ChartLegendPosition>(p, "Alignment",
                                                          css::chart::ChartLegendPosition_RIGHT)) {
            case css::chart::ChartLegendPosition_LEFT:
                return int(xlLegendPositionLeft);
            case css::chart::ChartLegendPosition_TOP:
                return int(xlLegendPositionTop);
            case css::chart::ChartLegendPosition_BOTTOM:
                return int(xlLegendPositionBottom);
            default:
                return int(xlLegendPositionRight);
            }
        }
        switch (read<sal_Int32>(p, "LabelPlacement")) {
        case css::chart::DataLabelPlacement::TOP:
            return int(xlLabelPositionAbove);
        case css::chart::DataLabelPlacement::BOTTOM:
            return int(xlLabelPositionBelow);
        case css::chart::DataLabelPlacement::INSIDE:
            return int(xlLabelPositionInsideEnd);
        case css::chart::DataLabelPlacement::CENTER:
            return int(xlLabelPositionCenter);
        default:
            return int(xlLabelPositionOutsideEnd);
        }
    });
}

void ChartPart::setPosition(int position) const
{
    onPart(*this, [&](const auto& p) {
        if (kind_ == PartKind::Legend) {
            css::chart::ChartLegendPosition where;
            switch (position) {
            case xlLegendPositionLeft:
                where = css::chart::ChartLegendPosition_LEFT;
                break;
            case xlLegendPositionTop:
                where = css::chart::ChartLegendPosition_TOP;
                break;
            case xlLegendPositionBottom:
                where = css::chart::ChartLegendPosition_BOTTOM;
                break;
            case xlLegendPositionRight:
            case xlLegendPositionCorner:
                where = css::chart::ChartLegendPosition_RIGHT;
                break;
            default:
                throw ExcelError(QStringLiteral("Unable to set the Position property of the Legend class"));
            }
            put(p, "Alignment", Any(where));
        } else if (kind_ == PartKind::DataLabels) {
            sal_Int32 placement;
            switch (position) {
            case xlLabelPositionAbove:
                placement = css::chart::DataLabelPlacement::TOP;
                break;
            case xlLabelPositionBelow:
                placement = css::chart::DataLabelPlacement::BOTTOM;
                break;
            case xlLabelPositionOutsideEnd:
                placement = css::chart::DataLabelPlacement::OUTSIDE;
                break;
            case xlLabelPositionInsideEnd:
                placement = css::chart::DataLabelPlacement::INSIDE;
                break;
            case xlLabelPositionCenter:
                placement = css::chart::DataLabelPlacement::CENTER;
                break;
            case xlLabelPositionBestFit:
                placement = css::chart::DataLabelPlacement::AVOID_OVERLAP;
                break;
            default:
                throw ExcelError(
                    QStringLiteral("Unable to set the Position property of the DataLabels class"));
            }
            put(p, "LabelPlacement", Any(placement));
        } else {
            throw ExcelError(QStringLiteral("The object has no Position property"));
        }
        return 0;
    });
    storeNumber(*this, "position", position);
}

bool ChartPart::includeInLayout() const
{
    return storedNumber(*this, "includeInLayout", 1) != 0;
}

void ChartPart::setIncludeInLayout(bool on) const
{
    onPart(*this, [](const auto&) { return 0; }); // the legend must exist
    storeNumber(*this, "includeInLayout", on ? 1 : 0);
}

// ---- data labels ------------------------------------------------------------

namespace
{

bool captionBit(const ChartPart& part, sal_Int32 bit)
{
    return onPart(part, [&](const auto& p) { return (read<sal_Int32>(p, "DataCaption") & bit) != 0; });
}

void setCaptionBit(const ChartPart& part, sal_Int32 bit, bool on)
{
    onPart(part, [&](const auto& p) {
        sal_Int32 caption = read<sal_Int32>(p, "DataCaption");
        caption = on ? (caption | bit) : (caption & ~bit);
        put(p, "DataCaption", Any(caption));
        return 0;
    });
}

} // namespace

bool ChartPart::showValue() const
{
    return captionBit(*this, css::chart::ChartDataCaption::VALUE);
}

void ChartPart::setShowValue(bool on) const
{
    setCaptionBit(*this, css::chart::ChartDataCaption::VALUE, on);
}

bool ChartPart::showPercentage() const
{
    return captionBit(*this, css::chart::ChartDataCaption::PERCENT);
}

void ChartPart::setShowPercentage(bool on) const
{
    setCaptionBit(*this, css::chart::ChartDataCaption::PERCENT, on);
}

bool ChartPart::showCategoryName() const
{
    return captionBit(*this, css::chart::ChartDataCaption::TEXT);
}

void ChartPart::setShowCategoryName(bool on) const
{
    setCaptionBit(*this, css::chart::ChartDataCaption::TEXT, on);
}

double ChartPart::orientation() const
{
    return storedNumber(*this, "orientation", 0);
}

void ChartPart::setOrientation(double degrees) const
{
    if (degrees < -90 || degrees > 90)
        throw ExcelError(QStringLiteral("Unable to set the Orientation property"));
    onPart(*this, [&](const auto& p) {
        put(p, "TextRotation", Any(static_cast<double>(degrees)));
        return 0;
    });
    storeNumber(*this, "orientation", degrees);
}

// ---- series -----------------------------------------------------------------

namespace
{

// A chart's data series as the engine draws them, over its chart types in
// order (the order of the chart's SeriesCollection). Each series holds its own
// sequences, whatever the layout of the cells it came from.
std::vector<Reference<css::chart2::XDataSeries>> dataSeriesOf(const Chart& chart)
{
    std::vector<Reference<css::chart2::XDataSeries>> result;
    Reference<css::chart2::XChartDocument> document(documentOf(chart), UNO_QUERY_THROW);
    Reference<css::chart2::XCoordinateSystemContainer> systems(document->getFirstDiagram(), UNO_QUERY);
    if (!systems.is())
        return result;
    for (const auto& system : systems->getCoordinateSystems()) {
        Reference<css::chart2::XChartTypeContainer> types(system, UNO_QUERY_THROW);
        for (const auto& type : types->getChartTypes()) {
            Reference<css::chart2::XDataSeriesContainer> container(type, UNO_QUERY_THROW);
            for (const auto& one : container->getDataSeries())
                result.push_back(one);
        }
    }
    return result;
}

Reference<css::chart2::XDataSeries> dataSeries(const Chart& chart, int index)
{
    const auto all = dataSeriesOf(chart);
    if (index < 1 || index > static_cast<int>(all.size()))
        throw ExcelError(QStringLiteral("Unable to get the SeriesCollection property: %1").arg(index));
    return all[index - 1];
}

// The coordinate system the chart's first series are drawn in, or none.
Reference<css::chart2::XCoordinateSystem> firstSystem(const Chart& chart)
{
    Reference<css::chart2::XChartDocument> document(documentOf(chart), UNO_QUERY_THROW);
    Reference<css::chart2::XCoordinateSystemContainer> systems(document->getFirstDiagram(), UNO_QUERY);
    if (!systems.is() || !systems->getCoordinateSystems().hasElements())
        return {};
    return systems->getCoordinateSystems()[0];
}

bool isScatter(const Chart& chart)
{
    const auto system = firstSystem(chart);
    if (!system.is())
        return false;
    const auto all = Reference<css::chart2::XChartTypeContainer>(system, UNO_QUERY_THROW)->getChartTypes();
    return all.hasElements() && all[0]->getChartType() == "com.sun.star.chart2.ScatterChartType";
}

// The series' labelled sequence whose values play `role` ("values-y", "values-x").
Reference<css::chart2::data::XLabeledDataSequence>
sequenceOf(const Reference<css::chart2::XDataSeries>& series, const char* role)
{
    Reference<css::chart2::data::XDataSource> source(series, UNO_QUERY_THROW);
    for (const auto& labelled : source->getDataSequences()) {
        if (!labelled.is() || !labelled->getValues().is())
            continue;
        if (read<OUString>(set(labelled->getValues()), "Role", OUString()) == OUString::createFromAscii(role))
            return labelled;
    }
    return {};
}

// The category sequence of the chart's first axis: a line chart's x values.
Reference<css::chart2::data::XLabeledDataSequence> categoriesOf(const Chart& chart)
{
    const auto system = firstSystem(chart);
    if (!system.is() || system->getDimension() < 1)
        return {};
    const auto axis = system->getAxisByDimension(0, 0);
    return axis.is() ? axis->getScaleData().Categories : Reference<css::chart2::data::XLabeledDataSequence>();
}

QVariantList valuesOf(const Reference<css::chart2::data::XDataSequence>& sequence)
{
    QVariantList result;
    if (!sequence.is())
        return result;
    for (const auto& value : sequence->getData()) {
        double number = 0;
        OUString text;
        if ((value >>= number) && !std::isnan(number))
            result << number;
        else if ((value >>= text) && !text.isEmpty())
            result << toQ(text);
        else
            result << QVariant();
    }
    return result;
}

QString nameOf(const Reference<css::chart2::XDataSeries>& series, int index)
{
    const auto values = sequenceOf(series, "values-y");
    QStringList parts;
    if (values.is())
        for (const auto& part : valuesOf(values->getLabel()))
            if (!part.isNull())
                parts << part.toString();
    return parts.isEmpty() ? QStringLiteral("Series%1").arg(index) : parts.join(QLatin1Char(' '));
}

// A sheet name as Excel writes it in a reference.
QString quotedSheet(const QString& sheet)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    if (plain.match(sheet).hasMatch())
        return sheet;
    return QLatin1Char('\'') + QString(sheet).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// The engine's range representation ("$Sheet1.$B$2:$B$6", "$'My sheet'.$A$1",
// areas joined by ';') as Excel's reference ("Sheet1!$B$2:$B$6").
QString excelReference(const QString& representation)
{
    QStringList areas;
    for (const QString& area : representation.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString sheet;
        QString cells;
        int i = area.startsWith(QLatin1Char('$')) ? 1 : 0;
        if (i < area.size() && area[i] == QLatin1Char('\'')) {
            for (++i; i < area.size(); ++i) {
                if (area[i] == QLatin1Char('\'')) {
                    if (i + 1 < area.size() && area[i + 1] == QLatin1Char('\'')) {
                        sheet += QLatin1Char('\'');
                        ++i;
                        continue;
                    }
                    break;
                }
                sheet += area[i];
            }
            cells = area.mid(i + 2);
        } else {
            const int dot = area.indexOf(QLatin1Char('.'));
            sheet = area.mid(i, dot - i);
            cells = area.mid(dot + 1);
        }
        // A block's end may repeat the sheet: "$B$2:$Sheet1.$B$6".
        const int colon = cells.indexOf(QLatin1Char(':'));
        if (colon >= 0 && cells.indexOf(QLatin1Char('.'), colon) >= 0)
            cells = cells.left(colon + 1) + cells.mid(cells.lastIndexOf(QLatin1Char('.')) + 1);
        areas << quotedSheet(sheet) + QLatin1Char('!') + cells;
    }
    if (areas.size() == 1)
        return areas[0];
    return QLatin1Char('(') + areas.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString referenceOf(const Reference<css::chart2::data::XDataSequence>& sequence)
{
    if (!sequence.is())
        return {};
    const QString representation = toQ(sequence->getSourceRangeRepresentation());
    return representation.isEmpty() ? QString() : excelReference(representation);
}

} // namespace

QString ChartPart::name() const
{
    return guarded(appOf(chart_), [&] { return nameOf(dataSeries(chart_, index_), index_); });
}

QString ChartPart::formula() const
{
    return guarded(appOf(chart_), [&] {
        const auto series = dataSeries(chart_, index_);
        const auto values = sequenceOf(series, "values-y");
        const QString y = values.is() ? referenceOf(values->getValues()) : QString();
        if (y.isEmpty())
            throw ExcelError(QStringLiteral("Unable to get the Formula property of the Series class"));
        const auto x = isScatter(chart_) ? sequenceOf(series, "values-x") : categoriesOf(chart_);
        const QString name = referenceOf(values->getLabel());
        return QStringLiteral("=SERIES(%1,%2,%3,%4)")
            .arg(name, x.is() ? referenceOf(x->getValues()) : QString(), y)
            .arg(index_);
    });
}

namespace
{

QVariantList seriesValues(const Chart& chart, int index)
{
    const auto values = sequenceOf(dataSeries(chart, index), "values-y");
    return values.is() ? valuesOf(values->getValues()) : QVariantList();
}

} // namespace

QVariant ChartPart::values() const
{
    return guarded(appOf(chart_), [&] { return QVariant(seriesValues(chart_, index_)); });
}

// A scatter series' own x values; on other charts the categories, which the
// chart's series share; 1, 2, 3… when there are none.
QVariant ChartPart::xValues() const
{
    return guarded(appOf(chart_), [&] {
        const auto x =
            isScatter(chart_) ? sequenceOf(dataSeries(chart_, index_), "values-x") : categoriesOf(chart_);
        if (x.is())
            return QVariant(valuesOf(x->getValues()));
        QVariantList count;
        for (int i = 1; i <= seriesValues(chart_, index_).size(); ++i)
            count << double(i);
        return QVariant(count);
    });
}

int ChartPart::pointsCount() const
{
    return guarded(appOf(chart_), [&] { return static_cast<int>(seriesValues(chart_, index_).size()); });
}

int ChartPart::chartType() const
{
    return chart_.chartType();
}

bool ChartPart::hasDataLabels() const
{
    return onPart(*this, [](const auto& p) { return read<sal_Int32>(p, "DataCaption") != 0; });
}

void ChartPart::setHasDataLabels(bool on) const
{
    onPart(*this, [&](const auto& p) {
        put(p, "DataCaption", Any(on ? css::chart::ChartDataCaption::VALUE : sal_Int32(0)));
        return 0;
    });
}

bool ChartPart::smooth() const
{
    return storedNumber(*this, "smooth", 0) != 0;
}

void ChartPart::setSmooth(bool on) const
{
    guarded(appOf(chart_), [&] { put(set(diagramOf(chart_)), "SplineType", Any(sal_Int32(on ? 1 : 0))); });
    storeNumber(*this, "smooth", on ? 1 : 0);
}

int ChartPart::markerStyle() const
{
    return static_cast<int>(storedNumber(*this, "marker", -4105));
}

void ChartPart::setMarkerStyle(int style) const
{
    onPart(*this, [&](const auto& p) {
        put(p, "SymbolType",
            Any(style == -4142 ? css::chart::ChartSymbolType::NONE : css::chart::ChartSymbolType::AUTO));
        return 0;
    });
    storeNumber(*this, "marker", style);
}

int ChartPart::markerSize() const
{
    return onPart(*this, [](const auto& p) {
        return static_cast<int>(std::lround(read<css::awt::Size>(p, "SymbolSize").Width / kHmmPerPoint));
    });
}

void ChartPart::setMarkerSize(int size) const
{
    if (size < 2 || size > 72)
        throw ExcelError(QStringLiteral("Unable to set the MarkerSize property: %1").arg(size));
    onPart(*this, [&](const auto& p) {
        const sal_Int32 hmm = static_cast<sal_Int32>(std::lround(size * kHmmPerPoint));
        put(p, "SymbolSize", Any(css::awt::Size(hmm, hmm)));
        return 0;
    });
}

double ChartPart::explosion() const
{
    return onPart(*this,
                  [](const auto& p) { return static_cast<double>(read<sal_Int32>(p, "SegmentOffset")); });
}

void ChartPart::setExplosion(double percent) const
{
    onPart(*this, [&](const auto& p) {
        put(p, "SegmentOffset", Any(static_cast<sal_Int32>(std::lround(percent))));
        return 0;
    });
}

bool ChartPart::hasLeaderLines() const
{
    return storedNumber(*this, "leaderLines", 0) != 0;
}

void ChartPart::setHasLeaderLines(bool on) const
{
    storeNumber(*this, "leaderLines", on ? 1 : 0);
}

// ---- chart-level members ----------------------------------------------------

ChartObject addChartObject(const Worksheet& sheet, const QString& name, double left, double top, double width,
                           double height)
{
    const auto& state = Access::sheet(sheet);
    ensureOpen(*state->book);
    return guarded(state->book->app.get(), [&] {
        const auto charts =
            Reference<css::table::XTableChartsSupplier>(state->sheet, UNO_QUERY_THROW)->getCharts();
        if (charts->hasByName(toOU(name)))
            throw ExcelError(QStringLiteral("A chart named '%1' already exists").arg(name));
        const auto hmm = [](double points) {
            return static_cast<sal_Int32>(std::lround(points * kHmmPerPoint));
        };
        const css::awt::Rectangle place(hmm(left), hmm(top), hmm(width), hmm(height));
        // The engine wants a source block; A1 stands in until SetSourceData.
        css::table::CellRangeAddress address(static_cast<sal_Int16>(sheet.index() - 1), 0, 0, 0, 0);
        charts->addNewByName(toOU(name), place, Sequence<css::table::CellRangeAddress>(&address, 1), false,
                             false);
        return Access::chartObject(state, name);
    });
}

QString chartName(const ChartObject& chartObject)
{
    return chartObject.parent().name() + QLatin1Char(' ') + chartObject.name();
}

bool hasTitle(const Chart& chart)
{
    return guarded(appOf(chart),
                   [&] { return static_cast<bool>(read<sal_Bool>(set(documentOf(chart)), "HasMainTitle")); });
}

void setHasTitle(const Chart& chart, bool on)
{
    guarded(appOf(chart), [&] {
        const auto props = set(documentOf(chart));
        const bool had = read<sal_Bool>(props, "HasMainTitle");
        // Switching on a title that is there already would replace its text by the engine's default.
        if (had == on)
            return;
        props->setPropertyValue("HasMainTitle", Any(on));
        // Excel's default title of a new title: the chart's one series name, else "Chart Title".
        if (on && !had) {
            const QString title =
                seriesCount(chart) == 1 ? series(chart, 1)->name() : QStringLiteral("Chart Title");
            put(set(documentOf(chart)->getTitle()), "String", Any(toOU(title)));
        }
    });
}

ChartPartRef chartTitle(const Chart& chart)
{
    auto part = std::make_shared<const ChartPart>(chart, PartKind::Title, 0);
    guarded(appOf(chart), [&] { propsOf(*part); });
    return part;
}

ChartPartRef chartArea(const Chart& chart)
{
    return std::make_shared<const ChartPart>(chart, PartKind::ChartArea, 0);
}

ChartPartRef plotArea(const Chart& chart)
{
    return std::make_shared<const ChartPart>(chart, PartKind::PlotArea, 0);
}

bool hasLegend(const Chart& chart)
{
    return guarded(appOf(chart),
                   [&] { return static_cast<bool>(read<sal_Bool>(set(documentOf(chart)), "HasLegend")); });
}

void setHasLegend(const Chart& chart, bool on)
{
    guarded(appOf(chart), [&] { set(documentOf(chart))->setPropertyValue("HasLegend", Any(on)); });
}

ChartPartRef legend(const Chart& chart)
{
    auto part = std::make_shared<const ChartPart>(chart, PartKind::Legend, 0);
    guarded(appOf(chart), [&] { propsOf(*part); });
    return part;
}

bool hasAxes(const Chart& chart)
{
    return guarded(appOf(chart), [&] {
        const auto diagram = diagramOf(chart);
        return Reference<css::chart::XAxisXSupplier>(diagram, UNO_QUERY).is() &&
               Reference<css::chart::XAxisYSupplier>(diagram, UNO_QUERY).is();
    });
}

namespace
{

const char* axisFlag(const char* x, const char* y, int type)
{
    if (type != 1 && type != 2)
        throw ExcelError(QStringLiteral("Unable to get the Axes property: type %1").arg(type));
    return type == 1 ? x : y;
}

ChartPartRef axisPart(const Chart& chart, PartKind kind, int type)
{
    if (type != 1 && type != 2)
        throw ExcelError(QStringLiteral("Unable to get the Axes property: type %1").arg(type));
    auto part = std::make_shared<const ChartPart>(chart, kind, type);
    guarded(appOf(chart), [&] { propsOf(*part); });
    return part;
}

bool diagramFlag(const Chart& chart, const char* name)
{
    return guarded(appOf(chart), [&] {
        if (!hasAxes(chart))
            throw ExcelError(QStringLiteral("The chart has no axes"));
        return static_cast<bool>(read<sal_Bool>(set(diagramOf(chart)), name));
    });
}

void setDiagramFlag(const Chart& chart, const char* name, bool on)
{
    guarded(appOf(chart), [&] {
        if (!hasAxes(chart))
            throw ExcelError(QStringLiteral("The chart has no axes"));
        set(diagramOf(chart))->setPropertyValue(OUString::createFromAscii(name), Any(on));
    });
}

} // namespace

ChartPartRef axis(const Chart& chart, int type)
{
    if (!hasAxes(chart))
        throw ExcelError(QStringLiteral("Unable to get the Axes property: the chart has no axes"));
    return axisPart(chart, PartKind::Axis, type);
}

bool axisHasTitle(const Chart& chart, int type)
{
    return diagramFlag(chart, axisFlag("HasXAxisTitle", "HasYAxisTitle", type));
}

void setAxisHasTitle(const Chart& chart, int type, bool on)
{
    setDiagramFlag(chart, axisFlag("HasXAxisTitle", "HasYAxisTitle", type), on);
}

ChartPartRef axisTitle(const Chart& chart, int type)
{
    return axisPart(chart, PartKind::AxisTitle, type);
}

bool hasMajorGridlines(const Chart& chart, int type)
{
    return diagramFlag(chart, axisFlag("HasXAxisGrid", "HasYAxisGrid", type));
}

void setHasMajorGridlines(const Chart& chart, int type, bool on)
{
    setDiagramFlag(chart, axisFlag("HasXAxisGrid", "HasYAxisGrid", type), on);
}

ChartPartRef majorGridlines(const Chart& chart, int type)
{
    return axisPart(chart, PartKind::MajorGridlines, type);
}

bool hasMinorGridlines(const Chart& chart, int type)
{
    return diagramFlag(chart, axisFlag("HasXAxisHelpGrid", "HasYAxisHelpGrid", type));
}

void setHasMinorGridlines(const Chart& chart, int type, bool on)
{
    setDiagramFlag(chart, axisFlag("HasXAxisHelpGrid", "HasYAxisHelpGrid", type), on);
}

ChartPartRef minorGridlines(const Chart& chart, int type)
{
    return axisPart(chart, PartKind::MinorGridlines, type);
}

int seriesCount(const Chart& chart)
{
    return guarded(appOf(chart), [&] { return static_cast<int>(dataSeriesOf(chart).size()); });
}

ChartPartRef series(const Chart& chart, int index)
{
    auto part = std::make_shared<const ChartPart>(chart, PartKind::Series, index);
    guarded(appOf(chart), [&] { propsOf(*part); });
    return part;
}

ChartPartRef dataLabels(const Chart& chart, int index)
{
    auto part = std::make_shared<const ChartPart>(chart, PartKind::DataLabels, index);
    guarded(appOf(chart), [&] { propsOf(*part); });
    return part;
}

ChartPartRef leaderLines(const Chart& chart, int index)
{
    auto part = std::make_shared<const ChartPart>(chart, PartKind::LeaderLines, index);
    guarded(appOf(chart), [&] { propsOf(*part); });
    return part;
}

void applyDataLabels(const Chart& chart)
{
    const int count = seriesCount(chart);
    for (int i = 1; i <= count; ++i)
        series(chart, i)->setHasDataLabels(true);
}

int gapWidth(const Chart& chart)
{
    return static_cast<int>(chartNumber(chart, "gapWidth", 150));
}

void setGapWidth(const Chart& chart, int percent)
{
    if (percent < 0 || percent > 500)
        throw ExcelError(QStringLiteral("Unable to set the GapWidth property: %1").arg(percent));
    setChartNumber(chart, "gapWidth", percent);
}

int overlap(const Chart& chart)
{
    return static_cast<int>(chartNumber(chart, "overlap", 0));
}

void setOverlap(const Chart& chart, int percent)
{
    if (percent < -100 || percent > 100)
        throw ExcelError(QStringLiteral("Unable to set the Overlap property: %1").arg(percent));
    setChartNumber(chart, "overlap", percent);
}

int doughnutHoleSize(const Chart& chart)
{
    return static_cast<int>(chartNumber(chart, "holeSize", 50));
}

void setDoughnutHoleSize(const Chart& chart, int percent)
{
    if (chart.chartType() != -4120)
        throw ExcelError(QStringLiteral("Unable to get the DoughnutGroups property: not a doughnut chart"));
    if (percent < 10 || percent > 90)
        throw ExcelError(QStringLiteral("Unable to set the DoughnutHoleSize property: %1").arg(percent));
    setChartNumber(chart, "holeSize", percent);
}

int rotation(const Chart& chart)
{
    return static_cast<int>(chartNumber(chart, "rotation", 0));
}

void setRotation(const Chart& chart, int degrees)
{
    if (degrees < 0 || degrees > 360)
        throw ExcelError(QStringLiteral("Unable to set the Rotation property: %1").arg(degrees));
    guarded(appOf(chart), [&] {
        Reference<css::chart2::XChartDocument> document(documentOf(chart), UNO_QUERY);
        if (document.is() && document->getFirstDiagram().is())
            put(set(document->getFirstDiagram()), "StartingAngle",
                Any(sal_Int32((90 - degrees + 360) % 360)));
    });
    setChartNumber(chart, "rotation", degrees);
}

bool roundedCorners(const Chart& chart)
{
    return chartNumber(chart, "roundedCorners", 0) != 0;
}

void setRoundedCorners(const Chart& chart, bool on)
{
    setChartNumber(chart, "roundedCorners", on ? 1 : 0);
}

void applyChartTemplate(const Chart& chart, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != "PK")
        throw ExcelError(QStringLiteral("Unable to apply the chart template '%1'").arg(path));
    guarded(appOf(chart), [&] { storeSet(chart, storeKey(PartKind::ChartArea, 0, "template"), path); });
}

QString pivotTableOfChart(const Chart& chart)
{
    return guarded(appOf(chart), [&] {
        return storeGet(chart, storeKey(PartKind::ChartArea, 0, "pivotTable")).value_or(QString());
    });
}

void setPivotTableOfChart(const Chart& chart, const QString& pivotTableName)
{
    guarded(appOf(chart),
            [&] { storeSet(chart, storeKey(PartKind::ChartArea, 0, "pivotTable"), pivotTableName); });
}

} // namespace xl
