/*
 * Restores on charts what an engine copy or another change to the workbook can lose: notes kept
 * under the chart's name, curve smoothing, the axes' link to their source's number format, and
 * series names typed as text. One entry point runs after a sheet has been copied and pairs the
 * charts of the two sheets by position. The other wraps a change to the workbook, recording the
 * text names before it and putting them back after it, with charts matched by engine name. Both
 * find a series by its place among the flattened chart types, so the helpers that list types and
 * series must keep one stable order.
 */
#include "platform/excel/chart_copies.h"

#include "platform/excel/chart_marker_colors.h"
#include "platform/excel/chart_names.h"
#include "platform/excel/chart_smoothing.h"
#include "platform/excel/chart_trendline_labels.h"
#include "platform/excel/engine_thread.h"
#include "platform/excel/own_properties.h"

#include <QHash>
#include <QList>
#include <QMap>

#include <algorithm>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/chart2/XAxis.hpp>
#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/data/XDataSource.hpp>
#include <com/sun/star/chart2/data/XLabeledDataSequence.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/util/XModifiable.hpp>

namespace xl::detail
{

namespace
{

// A series' name given as text ("\"South\"" to the engine) of a chart: the
// series by its chart type's and its own index, and its sequence by its role.
struct TextSeriesName {
    // Position in the list from chartTypesOf, which runs on across coordinate systems instead of
    // starting again in each.
    int type = 0;
    // Position within that one chart type, so the first series of the second type is type 1,
    // series 0.
    int series = 0;
    // The role of the values sequence that the label belongs to, not the role of the label itself.
    OUString role;
    // Kept with its quotes, because it is handed back to the data provider as a range
    // representation.
    OUString label;
};
using TextSeriesNames = QList<TextSeriesName>;

QList<std::pair<QString, Reference<css::chart2::XChartDocument>>> chartsOf(const BookState& book,
                                                                           const QString& sheet)
{
    QList<std::pair<QString, Reference<css::chart2::XChartDocument>>> charts;
    visitCharts(book, sheet, [&](const Reference<css::beans::XPropertySet>& shape, const QString& name) {
        // A shape whose model is not a chart2 document still gets an entry, with an empty
        // reference. That keeps positions and counts true for pairing, and callers test is()
        // before using the chart.
        charts.push_back({name, Reference<css::chart2::XChartDocument>(
                                    shape->getPropertyValue(OUString("Model")), UNO_QUERY)});
    });
    return charts;
}

// The notes of the chart named `copy` are those of the chart named `original`.
void carryNotes(const OwnNotes& kept, const OwnNotes& had, const QString& original, const QString& copy,
                const Reference<css::uno::XInterface>& to)
{
    // A chart's notes are named by its name, or by its name and a series ("<name>:<series>").
    const auto ofChart = [](const QString& rest, const QString& chart) {
        // The colon matters: "Chart 10" starts with "Chart 1" but not with "Chart 1:", so the
        // notes of one chart are not taken for those of the other.
        return rest == chart || rest.startsWith(chart + QLatin1Char(':'));
    };
    for (const char* prefix :
         {chartNamePropertyPrefix, textAxisPropertyPrefix, axisSkipsPropertyPrefix, markerFillPropertyPrefix,
          markerBorderPropertyPrefix, smoothPropertyPrefix, trendlineLabelPlacesPropertyPrefix}) {
        // Notes already standing under the copy's name go first. Otherwise one that the original
        // has no counterpart for would stay and be applied to the copy.
        const QMap<QString, QString> stale = had.named(prefix);
        for (auto it = stale.cbegin(); it != stale.cend(); ++it)
            if (ofChart(it.key(), copy))
                removeOwnProperty(to, QString::fromLatin1(prefix) + it.key());
        const QMap<QString, QString> notes = kept.named(prefix);
        // Only the chart's name in the key is exchanged. With original "Chart 1" and copy "Chart
        // 4", the key "Chart 1:0" leaves ":0" after mid(7) and becomes "Chart 4:0"; a key that is
        // just the name leaves nothing and becomes "Chart 4".
        for (auto it = notes.cbegin(); it != notes.cend(); ++it)
            if (ofChart(it.key(), original))
                setOwnProperty(to, QString::fromLatin1(prefix) + copy + it.key().mid(original.size()),
                               it.value());
    }
}

QList<Reference<css::chart2::XChartType>> chartTypesOf(const Reference<css::chart2::XChartDocument>& chart)
{
    QList<Reference<css::chart2::XChartType>> types;
    // A chart without a diagram gives an empty reference here and so an empty list, not an
    // exception.
    const Reference<css::chart2::XCoordinateSystemContainer> systems(chart->getFirstDiagram(), UNO_QUERY);
    if (!systems.is())
        return types;
    for (const auto& system : systems->getCoordinateSystems())
        for (const auto& type :
             Reference<css::chart2::XChartTypeContainer>(system, UNO_QUERY_THROW)->getChartTypes())
            types << type;
    return types;
}

OUString labelOf(const Reference<css::chart2::data::XLabeledDataSequence>& labeled)
{
    // A sequence without a label yields an empty string, which fails the leading quote test in
    // textSeriesNames and is passed over.
    const auto label = labeled.is() ? labeled->getLabel() : nullptr;
    return label.is() ? label->getSourceRangeRepresentation() : OUString();
}

OUString roleOf(const Reference<css::chart2::data::XLabeledDataSequence>& labeled)
{
    const Reference<css::beans::XPropertySet> values(labeled.is() ? labeled->getValues() : nullptr,
                                                     UNO_QUERY);
    // Stays empty when there are no values or the property holds no string.
    OUString role;
    if (values.is())
        values->getPropertyValue(OUString("Role")) >>= role;
    return role;
}

QList<Sequence<Reference<css::chart2::XDataSeries>>>
seriesOf(const QList<Reference<css::chart2::XChartType>>& types)
{
    // A chart type without series still adds an empty sequence, so an index here is the same as
    // the index in `types`.
    QList<Sequence<Reference<css::chart2::XDataSeries>>> series;
    for (const auto& type : types)
        series << Reference<css::chart2::XDataSeriesContainer>(type, UNO_QUERY_THROW)->getDataSeries();
    return series;
}

// Whether each axis shows the number format of its source, from the original chart.
void mendAxes(const Reference<css::chart2::XChartDocument>& original,
              const Reference<css::chart2::XChartDocument>& copy)
{
    const Reference<css::chart2::XCoordinateSystemContainer> from(original->getFirstDiagram(), UNO_QUERY);
    const Reference<css::chart2::XCoordinateSystemContainer> to(copy->getFirstDiagram(), UNO_QUERY);
    if (!from.is() || !to.is())
        return;
    const auto originals = from->getCoordinateSystems();
    const auto copies = to->getCoordinateSystems();
    // The copy may have fewer coordinate systems than the original; only those present in both are
    // paired.
    for (sal_Int32 c = 0; c < std::min(originals.getLength(), copies.getLength()); ++c)
        for (sal_Int32 dimension = 0; dimension < originals[c]->getDimension(); ++dimension)
            for (sal_Int32 index = 0; index <= originals[c]->getMaximumAxisIndexByDimension(dimension);
                 ++index) {
                const Reference<css::beans::XPropertySet> axis(
                    originals[c]->getAxisByDimension(dimension, index), UNO_QUERY);
                const Reference<css::beans::XPropertySet> copied(
                    copies[c]->getAxisByDimension(dimension, index), UNO_QUERY);
                if (axis.is() && copied.is())
                    copied->setPropertyValue(OUString("LinkNumberFormatToSource"),
                                             axis->getPropertyValue(OUString("LinkNumberFormatToSource")));
            }
}

// The smoothing of the lines of each chart type, from the original chart.
void mendCurves(const QList<Reference<css::chart2::XChartType>>& original,
                const QList<Reference<css::chart2::XChartType>>& copy)
{
    // Types are paired by position alone, so with differing counts one type could receive
    // another's smoothing. Nothing is changed then.
    if (original.size() != copy.size())
        return;
    for (qsizetype t = 0; t < original.size(); ++t) {
        const Reference<css::beans::XPropertySet> from(original[t], UNO_QUERY_THROW);
        const Reference<css::beans::XPropertySet> to(copy[t], UNO_QUERY_THROW);
        // Not every chart type has this property, and asking for an unknown one throws, so both
        // sides are checked first.
        if (from->getPropertySetInfo()->hasPropertyByName(OUString("CurveStyle")) &&
            to->getPropertySetInfo()->hasPropertyByName(OUString("CurveStyle")))
            to->setPropertyValue(OUString("CurveStyle"), from->getPropertyValue(OUString("CurveStyle")));
    }
}

TextSeriesNames textSeriesNames(const Reference<css::chart2::XChartDocument>& chart)
{
    TextSeriesNames names;
    const auto series = seriesOf(chartTypesOf(chart));
    for (qsizetype t = 0; t < series.size(); ++t)
        for (sal_Int32 s = 0; s < series[t].getLength(); ++s)
            for (const auto& labeled :
                 Reference<css::chart2::data::XDataSource>(series[t][s], UNO_QUERY_THROW)->getDataSequences())
                if (const OUString label = labelOf(labeled); label.startsWith("\""))
                    names << TextSeriesName{int(t), int(s), roleOf(labeled), label};
    return names;
}

void putBackTextSeriesNames(const Reference<css::chart2::XChartDocument>& chart, const TextSeriesNames& names)
{
    if (names.isEmpty())
        return;
    const auto provider = chart->getDataProvider();
    const auto series = seriesOf(chartTypesOf(chart));
    bool put = false;
    for (const TextSeriesName& name : names) {
        // The chart may have lost types or series since the names were read. A name whose place is
        // gone is dropped, as is every name when the chart has no data provider.
        if (!provider.is() || name.type >= series.size() || name.series >= series[name.type].getLength())
            continue;
        // The sequences can come in another order than they were: they are known by their role.
        for (const auto& labeled :
             Reference<css::chart2::data::XDataSource>(series[name.type][name.series], UNO_QUERY_THROW)
                 ->getDataSequences()) {
            // A label that already matches is left alone, so a chart that lost nothing is not
            // marked as modified below.
            if (!labeled.is() || roleOf(labeled) != name.role || labelOf(labeled) == name.label)
                continue;
            const auto text = provider->createDataSequenceByRangeRepresentation(name.label);
            // The new sequence holds the name, so its role is "label"; name.role describes the
            // values beside it and served only to find them.
            if (const Reference<css::beans::XPropertySet> props(text, UNO_QUERY); props.is())
                props->setPropertyValue(OUString("Role"), Any(OUString("label")));
            labeled->setLabel(text);
            put = true;
        }
    }
    // A label set so does not tell the chart's view, which drew the name it had.
    if (const Reference<css::util::XModifiable> modifiable(chart, UNO_QUERY); put && modifiable.is())
        modifiable->setModified(true);
}

// The charts of every sheet of the workbook, by the engine's names.
QList<std::pair<QString, Reference<css::chart2::XChartDocument>>> chartsOfBook(const BookState& book)
{
    QList<std::pair<QString, Reference<css::chart2::XChartDocument>>> charts;
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i)
        charts << chartsOf(
            book, toQ(Reference<css::container::XNamed>(sheets->getByIndex(i), UNO_QUERY_THROW)->getName()));
    return charts;
}

// The series' names given as text of every chart of a workbook, by the
// engine's names of the charts. On the engine's main thread only.
QHash<QString, TextSeriesNames> bookTextSeriesNames(const BookState& book)
{
    // Charts without text names are left out, so an empty result tells the caller that there is
    // nothing to put back.
    QHash<QString, TextSeriesNames> names;
    for (const auto& [name, chart] : chartsOfBook(book))
        if (chart.is())
            if (TextSeriesNames found = textSeriesNames(chart); !found.isEmpty())
                names.insert(name, found);
    return names;
}

} // namespace

// `change` runs on the calling thread, between two separate visits to the engine's thread. If it
// throws, the names are not put back.
void keepingTextSeriesNames(const BookState& book, const std::function<void()>& change)
{
    const auto names = onEngineThread(*book.app, [&] { return bookTextSeriesNames(book); });
    change();
    if (names.isEmpty())
        return;
    onEngineThread(*book.app, [&] {
        // The charts are collected afresh, since the change may have replaced, added or removed
        // some. One that is new or has another name finds no entry and is left as it is.
        for (const auto& [name, chart] : chartsOfBook(book))
            if (chart.is() && names.contains(name))
                putBackTextSeriesNames(chart, names.value(name));
    });
}

// Call it once the engine has made the copy. It works on the charts directly, without
// onEngineThread, so the caller must already be on the engine's main thread.
void keepCopiedCharts(const BookState& from, const QString& fromSheet, const BookState& to,
                      const QString& toSheet)
{
    const auto originals = chartsOf(from, fromSheet);
    const auto copies = chartsOf(to, toSheet);
    // The engine copies a sheet's charts in their order.
    if (originals.size() != copies.size())
        return;
    // Both sets of notes are taken once, before the loop starts writing to the target's model.
    const OwnNotes kept(from.model);
    const OwnNotes had(to.model);
    for (qsizetype i = 0; i < copies.size(); ++i) {
        // Notes depend on the names alone, so they are carried even when a chart's model is empty
        // and the mending below is skipped.
        carryNotes(kept, had, originals[i].first, copies[i].first, to.model);
        if (!originals[i].second.is() || !copies[i].second.is())
            continue;
        mendCurves(chartTypesOf(originals[i].second), chartTypesOf(copies[i].second));
        mendAxes(originals[i].second, copies[i].second);
        putBackTextSeriesNames(copies[i].second, textSeriesNames(originals[i].second));
    }
}

} // namespace xl::detail
