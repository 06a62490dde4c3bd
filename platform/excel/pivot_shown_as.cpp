#include "platform/excel/pivot_shown_as.h"

#include "platform/excel/pivot_captions.h"
#include "platform/excel/pivot_edits.h"
#include "platform/excel/xml_attributes.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/DataPilotFieldReference.hpp>
#include <com/sun/star/sheet/DataPilotFieldReferenceItemType.hpp>
#include <com/sun/star/sheet/DataPilotFieldReferenceType.hpp>

#include <algorithm>

namespace xl::detail
{

namespace
{

// Excel's names of the engine's reference types, NONE first.
const char* const kShowDataAs[] = {"normal",       "difference",     "percent",
                                   "percentDiff",  "runTotal",       "percentOfRow",
                                   "percentOfCol", "percentOfTotal", "index"};

std::vector<DataShownAs> shownAsOf(const BookState& book,
                                   const Reference<css::sheet::XDataPilotDescriptor>& pivot)
{
    const QStringList sources = sourceColumnNames(book, pivot);
    std::vector<DataShownAs> shown;
    const Reference<css::container::XIndexAccess> fields(pivot->getDataFields(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < fields->getCount(); ++i) {
        const Reference<css::beans::XPropertySet> field(fields->getByIndex(i), UNO_QUERY_THROW);
        css::sheet::DataPilotFieldReference reference;
        if (!(field->getPropertyValue(OUString("Reference")) >>= reference) ||
            reference.ReferenceType == css::sheet::DataPilotFieldReferenceType::NONE ||
            showDataAsName(reference.ReferenceType).isEmpty())
            continue;
        DataShownAs entry;
        entry.dataField = toQ(Reference<css::container::XNamed>(field, UNO_QUERY_THROW)->getName());
        entry.showDataAs = showDataAsName(reference.ReferenceType);
        entry.baseField = std::max<int>(0, int(sources.indexOf(toQ(reference.ReferenceField))));
        // Only a difference from (a share of) an item has one.
        const bool fromItem =
            reference.ReferenceType >= css::sheet::DataPilotFieldReferenceType::ITEM_DIFFERENCE &&
            reference.ReferenceType <= css::sheet::DataPilotFieldReferenceType::ITEM_PERCENTAGE_DIFFERENCE;
        if (fromItem && reference.ReferenceItemType == css::sheet::DataPilotFieldReferenceItemType::PREVIOUS)
            entry.baseItem = kPreviousItem;
        else if (fromItem && reference.ReferenceItemType == css::sheet::DataPilotFieldReferenceItemType::NEXT)
            entry.baseItem = kNextItem;
        shown.push_back(entry);
    }
    return shown;
}

} // namespace

QString showDataAsName(int referenceType)
{
    return referenceType >= 0 && referenceType < int(std::size(kShowDataAs))
               ? QLatin1String(kShowDataAs[referenceType])
               : QString();
}

int referenceTypeNamed(const QString& showDataAs)
{
    for (int t = 0; t < int(std::size(kShowDataAs)); ++t)
        if (showDataAs == QLatin1String(kShowDataAs[t]))
            return t;
    return -1;
}

QString withShownAs(const QString& definition, const std::vector<DataShownAs>& shown)
{
    return withTagsEdited(definition, "dataField", [&](QString tag) {
        const QString name = unescaped(attributeValue(tag, QStringLiteral("name")));
        const auto entry = std::find_if(shown.begin(), shown.end(),
                                        [&](const DataShownAs& s) { return s.dataField == name; });
        if (entry == shown.end())
            return tag;
        tag = withAttribute(tag, QStringLiteral("showDataAs"), entry->showDataAs);
        tag = withAttribute(tag, QStringLiteral("baseField"), QString::number(entry->baseField));
        return withAttribute(tag, QStringLiteral("baseItem"), QString::number(entry->baseItem));
    });
}

bool writePivotShownAs(const BookState& book, ooxml::Package& package)
{
    return editPivotParts(book, package,
                          [&book](const QString& definition, const QString&, const auto& table) {
                              const auto shown = shownAsOf(book, table);
                              return shown.empty() ? definition : withShownAs(definition, shown);
                          });
}

} // namespace xl::detail
