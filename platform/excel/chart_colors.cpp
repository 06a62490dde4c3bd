#include "platform/excel/chart_colors.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/workbook_theme.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeries.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/XDiagram.hpp>
#include <com/sun/star/chart2/data/XDataSource.hpp>
#include <com/sun/star/chart2/data/XLabeledDataSequence.hpp>

namespace xl::detail
{

namespace
{

QStringList accents(const Reference<css::uno::XInterface>& book)
{
    if (const auto theme = ownProperty(book, QString::fromLatin1(themeColorsProperty))) {
        const QStringList colors = theme->split(u',');
        if (colors.size() == 12)
            return colors.mid(4, 6);
    }
    return {QStringLiteral("4472C4"), QStringLiteral("ED7D31"), QStringLiteral("A5A5A5"),
            QStringLiteral("FFC000"), QStringLiteral("5B9BD5"), QStringLiteral("70AD47")};
}

int pointCount(const Reference<css::chart2::XDataSeries>& series)
{
    Reference<css::chart2::data::XDataSource> source(series, UNO_QUERY_THROW);
    for (const auto& labeled : source->getDataSequences()) {
        const auto values = labeled.is() ? labeled->getValues() : nullptr;
        if (!values.is())
            continue;
        Reference<css::beans::XPropertySet> props(values, UNO_QUERY);
        OUString role;
        if (props.is())
            props->getPropertyValue("Role") >>= role;
        if (role == "values-y")
            return values->getData().getLength();
    }
    return 0;
}

} // namespace

void themeSeriesColors(const Reference<css::chart::XChartDocument>& chart,
                       const Reference<css::uno::XInterface>& book)
{
    Reference<css::chart2::XChartDocument> document(chart, UNO_QUERY_THROW);
    const auto diagram = document->getFirstDiagram();
    if (!diagram.is())
        return;
    const QStringList colors = accents(book);
    const auto accent = [&](int n) {
        return static_cast<sal_Int32>(colors[n % colors.size()].toInt(nullptr, 16));
    };
    const auto scheme = diagram->getDefaultColorScheme();
    Reference<css::chart2::XCoordinateSystemContainer> systems(diagram, UNO_QUERY_THROW);
    int n = 0;
    for (const auto& system : systems->getCoordinateSystems()) {
        Reference<css::chart2::XChartTypeContainer> types(system, UNO_QUERY_THROW);
        for (const auto& type : types->getChartTypes()) {
            Reference<css::chart2::XDataSeriesContainer> container(type, UNO_QUERY_THROW);
            for (const auto& series : container->getDataSeries()) {
                Reference<css::beans::XPropertySet> props(series, UNO_QUERY_THROW);
                bool vary = false;
                props->getPropertyValue("VaryColorsByPoint") >>= vary;
                sal_Int32 color = 0;
                props->getPropertyValue("Color") >>= color;
                if (color == scheme->getColorByIndex(n))
                    props->setPropertyValue("Color", Any(accent(n)));
                if (vary) {
                    Sequence<sal_Int32> own;
                    props->getPropertyValue("AttributedDataPoints") >>= own;
                    for (int p = 0; p < pointCount(series); ++p)
                        if (std::find(own.begin(), own.end(), p) == own.end())
                            series->getDataPointByIndex(p)->setPropertyValue("Color", Any(accent(p)));
                }
                ++n;
            }
        }
    }
}

} // namespace xl::detail
