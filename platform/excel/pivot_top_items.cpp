#include "platform/excel/pivot_top_items.h"

#include "platform/excel/pivot_captions.h"
#include "platform/excel/pivot_edits.h"
#include "platform/excel/pivot_parts.h"
#include "platform/excel/uno_bridge.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/DataPilotFieldAutoShowInfo.hpp>
#include <com/sun/star/sheet/DataPilotFieldShowItemsMode.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>

#include <algorithm>

namespace xl::detail
{

namespace
{

std::vector<TopItems> topItemsOf(const BookState& book,
                                 const Reference<css::sheet::XDataPilotDescriptor>& pivot,
                                 const QString& definition)
{
    std::vector<TopItems> filters;
    const DataFields dataFields = dataFieldsOf(definition);
    const int fieldCount = int(pivotFields(definition).size());
    const Reference<css::container::XIndexAccess> fields(pivot->getDataPilotFields(), UNO_QUERY_THROW);
    for (int i = 0; i < std::min<int>(fieldCount, fields->getCount()); ++i) {
        Reference<css::beans::XPropertySet> field(fields->getByIndex(i), UNO_QUERY_THROW);
        css::sheet::DataPilotFieldAutoShowInfo info;
        if (!(field->getPropertyValue(OUString("AutoShowInfo")) >>= info) || !info.IsEnabled ||
            info.ItemCount < 1)
            continue;
        const int by = dataFieldNamed(dataFields, sourceColumnNames(book, pivot), toQ(info.DataField));
        if (by >= 0)
            filters.push_back({i, info.ShowItemsMode == css::sheet::DataPilotFieldShowItemsMode::FROM_TOP,
                               info.ItemCount, by});
    }
    return filters;
}

// Where the filters stand among the definition's elements: after its style,
// before the hierarchies' usage and the extensions.
qsizetype filtersPlace(const QString& definition)
{
    static const QRegularExpression style(QStringLiteral("<pivotTableStyleInfo\\b[^>]*>"));
    if (const auto m = style.match(definition); m.hasMatch())
        return m.capturedEnd();
    for (const char* next :
         {"<rowHierarchiesUsage", "<colHierarchiesUsage", "<extLst", "</pivotTableDefinition>"})
        if (const qsizetype at = definition.indexOf(QLatin1String(next)); at >= 0)
            return at;
    return -1;
}

} // namespace

QString withTopItems(const QString& definition, const std::vector<TopItems>& filters)
{
    static const QRegularExpression own(QStringLiteral("<filters\\b.*?</filters>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    QString xml = definition;
    xml.remove(own);
    if (filters.empty())
        return xml;
    const qsizetype at = filtersPlace(xml);
    if (at < 0)
        return definition;
    QString element = QStringLiteral("<filters count=\"%1\">").arg(filters.size());
    int id = 0;
    for (const TopItems& f : filters)
        element +=
            QStringLiteral("<filter fld=\"%1\" type=\"count\" evalOrder=\"-1\" id=\"%2\" iMeasureFld=\"%3\">"
                           "<autoFilter ref=\"A1\"><filterColumn colId=\"0\"><top10%4 val=\"%5\" "
                           "filterVal=\"%5\"/></filterColumn></autoFilter></filter>")
                .arg(f.field)
                .arg(++id)
                .arg(f.dataField)
                .arg(f.top ? QString() : QStringLiteral(" top=\"0\""))
                .arg(f.count);
    element += QStringLiteral("</filters>");
    return xml.insert(at, element);
}

bool writePivotTopItems(const BookState& book, ooxml::Package& package)
{
    return editPivotParts(book, package,
                          [&book](const QString& definition, const QString&, const auto& table) {
                              const auto filters = topItemsOf(book, table, definition);
                              return filters.empty() ? definition : withTopItems(definition, filters);
                          });
}

} // namespace xl::detail
