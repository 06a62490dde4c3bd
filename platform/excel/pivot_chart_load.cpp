#include "platform/excel/pivot_chart_load.h"

#include "platform/excel/chart_models.h"
#include "platform/excel/pivot_data_row.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/chart2/ScaleData.hpp>
#include <com/sun/star/chart2/XAxis.hpp>
#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystem.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/chart2/XDataSeriesContainer.hpp>
#include <com/sun/star/chart2/data/XDataProvider.hpp>
#include <com/sun/star/chart2/data/XDataSource.hpp>
#include <com/sun/star/chart2/data/XLabeledDataSequence.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/DataPilotOutputRangeType.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangesAccess.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>

#include <algorithm>
#include <vector>

namespace xl::detail
{

namespace
{

using css::table::CellRangeAddress;

bool inside(const CellRangeAddress& outer, const CellRangeAddress& inner)
{
    return outer.Sheet == inner.Sheet && inner.StartRow >= outer.StartRow && inner.EndRow <= outer.EndRow &&
           inner.StartColumn >= outer.StartColumn && inner.EndColumn <= outer.EndColumn;
}

// Excel's places of the tables the engine heads with its row: the engine's
// table without its last row.
std::vector<CellRangeAddress> excelPlacesOfDataRowTables(const BookState& book)
{
    std::vector<CellRangeAddress> places;
    Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 s = 0; s < sheets->getCount(); ++s) {
        Reference<css::sheet::XDataPilotTablesSupplier> supplier(sheets->getByIndex(s), UNO_QUERY_THROW);
        Reference<css::container::XIndexAccess> tables(supplier->getDataPilotTables(), UNO_QUERY_THROW);
        for (sal_Int32 t = 0; t < tables->getCount(); ++t) {
            Reference<css::sheet::XDataPilotTable2> table(tables->getByIndex(t), UNO_QUERY_THROW);
            if (!hasDataRow(table))
                continue;
            auto place = table->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::TABLE);
            --place.EndRow;
            places.push_back(place);
        }
    }
    return places;
}

class ChartReferences
{
  public:
    ChartReferences(const BookState& book, std::vector<CellRangeAddress> places)
        : book_(book), places_(std::move(places))
    {
    }

    // The chart's sequences and categories one row lower where they lie in
    // one of the tables; whether any moved.
    bool follow(const Reference<css::chart2::XChartDocument>& chart)
    {
        const auto provider = chart->getDataProvider();
        Reference<css::chart2::XCoordinateSystemContainer> systems(chart->getFirstDiagram(), UNO_QUERY);
        if (!provider.is() || !systems.is())
            return false;
        bool moved = false;
        for (const auto& system : systems->getCoordinateSystems()) {
            Reference<css::chart2::XChartTypeContainer> types(system, UNO_QUERY_THROW);
            for (const auto& type : types->getChartTypes()) {
                Reference<css::chart2::XDataSeriesContainer> container(type, UNO_QUERY_THROW);
                for (const auto& series : container->getDataSeries())
                    for (const auto& labeled :
                         Reference<css::chart2::data::XDataSource>(series, UNO_QUERY_THROW)
                             ->getDataSequences())
                        moved = follow(provider, labeled) || moved;
            }
            const auto axis = system->getAxisByDimension(0, 0);
            if (!axis.is())
                continue;
            auto scale = axis->getScaleData();
            if (scale.Categories.is() && follow(provider, scale.Categories)) {
                axis->setScaleData(scale);
                moved = true;
            }
        }
        return moved;
    }

  private:
    bool follow(const Reference<css::chart2::data::XDataProvider>& provider,
                const Reference<css::chart2::data::XLabeledDataSequence>& labeled)
    {
        bool moved = false;
        if (const auto values = lower(provider, labeled->getValues()); values.is()) {
            labeled->setValues(values);
            moved = true;
        }
        if (const auto label = lower(provider, labeled->getLabel()); label.is()) {
            labeled->setLabel(label);
            moved = true;
        }
        return moved;
    }

    // The sequence over the cells one row lower, with the same role; none
    // when it lies in no table.
    Reference<css::chart2::data::XDataSequence>
    lower(const Reference<css::chart2::data::XDataProvider>& provider,
          const Reference<css::chart2::data::XDataSequence>& sequence)
    {
        if (!sequence.is())
            return {};
        const OUString representation = sequence->getSourceRangeRepresentation();
        Reference<css::sheet::XCellRangesAccess> access(book_.document->getSheets(), UNO_QUERY_THROW);
        Sequence<Reference<css::table::XCellRange>> ranges;
        try {
            ranges = access->getCellRangesByName(representation);
        } catch (const css::uno::Exception&) {
            return {}; // not a range of the sheets
        }
        if (ranges.getLength() != 1)
            return {};
        auto address =
            Reference<css::sheet::XCellRangeAddressable>(ranges[0], UNO_QUERY_THROW)->getRangeAddress();
        const bool known = std::any_of(places_.begin(), places_.end(),
                                       [&](const CellRangeAddress& place) { return inside(place, address); });
        if (!known)
            return {};
        Reference<css::container::XIndexAccess> sheets(book_.document->getSheets(), UNO_QUERY_THROW);
        Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(address.Sheet), UNO_QUERY_THROW);
        Reference<css::beans::XPropertySet> cells(
            sheet->getCellRangeByPosition(address.StartColumn, address.StartRow + 1, address.EndColumn,
                                          address.EndRow + 1),
            UNO_QUERY_THROW);
        OUString name;
        cells->getPropertyValue(OUString("AbsoluteName")) >>= name;
        auto lowered = provider->createDataSequenceByRangeRepresentation(name);
        Reference<css::beans::XPropertySet> from(sequence, UNO_QUERY);
        Reference<css::beans::XPropertySet> to(lowered, UNO_QUERY);
        if (from.is() && to.is())
            to->setPropertyValue(OUString("Role"), from->getPropertyValue(OUString("Role")));
        return lowered;
    }

    const BookState& book_;
    std::vector<CellRangeAddress> places_;
};

} // namespace

void chartsFollowDataRows(const BookState& book)
{
    auto places = excelPlacesOfDataRowTables(book);
    if (places.empty())
        return;
    ChartReferences references(book, std::move(places));
    for (const auto& model : chartModels(book))
        if (Reference<css::chart2::XChartDocument> chart(model, UNO_QUERY); chart.is())
            references.follow(chart);
}

} // namespace xl::detail
