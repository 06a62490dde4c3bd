#include "platform/excel/pivot_sorts.h"

#include "platform/excel/pivot_captions.h"
#include "platform/excel/pivot_edits.h"
#include "platform/excel/pivot_parts.h"
#include "platform/excel/uno_bridge.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/DataPilotFieldOrientation.hpp>
#include <com/sun/star/sheet/DataPilotFieldSortInfo.hpp>
#include <com/sun/star/sheet/DataPilotFieldSortMode.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>

#include <algorithm>

namespace xl::detail
{

namespace
{

// Excel's scope of a sort by a data field's values.
QString autoSortScope(int dataField)
{
    return QStringLiteral(
               "<autoSortScope><pivotArea dataOnly=\"0\" outline=\"0\" fieldPosition=\"0\">"
               "<references count=\"1\"><reference field=\"4294967294\" count=\"1\" selected=\"0\">"
               "<x v=\"%1\"/></reference></references></pivotArea></autoSortScope>")
        .arg(dataField);
}

QString sortedField(QString field, const FieldSort& sort)
{
    static const QRegularExpression sortType(QStringLiteral("\\ssortType=\"[^\"]*\""));
    static const QRegularExpression scope(QStringLiteral("<autoSortScope>.*?</autoSortScope>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    field.remove(scope);
    if (field.endsWith(QLatin1String("/>")))
        field = field.chopped(2) + QStringLiteral("></pivotField>");
    const qsizetype tagEnd = field.indexOf(QLatin1Char('>'));
    QString tag = field.left(tagEnd);
    tag.remove(sortType);
    tag += sort.ascending ? QStringLiteral(" sortType=\"ascending\"")
                          : QStringLiteral(" sortType=\"descending\"");
    field = tag + field.mid(tagEnd);
    if (sort.dataField >= 0) {
        const qsizetype close = field.lastIndexOf(QLatin1String("</pivotField>"));
        const qsizetype ext = field.indexOf(QLatin1String("<extLst"));
        field.insert(ext >= 0 ? ext : close, autoSortScope(sort.dataField));
    }
    return field;
}

// The sorts of the engine's table `pivot`, by the definition's fields.
std::vector<FieldSort> sortsOf(const BookState& book,
                               const Reference<css::sheet::XDataPilotDescriptor>& pivot,
                               const DataFields& definition, int fieldCount)
{
    std::vector<FieldSort> sorts;
    const Reference<css::container::XIndexAccess> fields(pivot->getDataPilotFields(), UNO_QUERY_THROW);
    for (int i = 0; i < std::min<int>(fieldCount, fields->getCount()); ++i) {
        Reference<css::beans::XPropertySet> field(fields->getByIndex(i), UNO_QUERY_THROW);
        css::sheet::DataPilotFieldOrientation orientation{};
        field->getPropertyValue(OUString("Orientation")) >>= orientation;
        if (orientation != css::sheet::DataPilotFieldOrientation_ROW &&
            orientation != css::sheet::DataPilotFieldOrientation_COLUMN)
            continue;
        css::sheet::DataPilotFieldSortInfo info;
        if (!(field->getPropertyValue(OUString("SortInfo")) >>= info))
            continue;
        // A sort by name laid out in a built-in list's order (months, weekdays)
        // is a manual order that names its own field.
        const bool byName =
            info.Mode == css::sheet::DataPilotFieldSortMode::NAME ||
            (info.Mode == css::sheet::DataPilotFieldSortMode::MANUAL && !info.Field.isEmpty());
        if (byName) {
            sorts.push_back({i, bool(info.IsAscending), -1});
        } else if (info.Mode == css::sheet::DataPilotFieldSortMode::DATA) {
            const int at = dataFieldNamed(definition, sourceColumnNames(book, pivot), toQ(info.Field));
            if (at >= 0)
                sorts.push_back({i, bool(info.IsAscending), at});
        }
    }
    return sorts;
}

} // namespace

QString withSorts(const QString& definition, const std::vector<FieldSort>& sorts)
{
    const auto fields = pivotFields(definition);
    QString xml = definition;
    // From the last field on, so that earlier offsets stay.
    for (auto span = fields.rbegin(); span != fields.rend(); ++span) {
        const int index = int(fields.rend() - span) - 1;
        const auto sort =
            std::find_if(sorts.begin(), sorts.end(), [&](const FieldSort& s) { return s.field == index; });
        if (sort == sorts.end())
            continue;
        xml.replace(span->start, span->end - span->start,
                    sortedField(xml.mid(span->start, span->end - span->start), *sort));
    }
    return xml;
}

bool writePivotSorts(const BookState& book, ooxml::Package& package)
{
    return editPivotParts(
        book, package, [&book](const QString& definition, const QString&, const auto& table) {
            const auto sorts =
                sortsOf(book, table, dataFieldsOf(definition), int(pivotFields(definition).size()));
            return sorts.empty() ? definition : withSorts(definition, sorts);
        });
}

} // namespace xl::detail
