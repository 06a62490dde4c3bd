#include "platform/excel/pivot_data_fields.h"

#include "platform/excel/pivot_captions.h"
#include "platform/excel/pivot_edits.h"
#include "platform/excel/pivot_parts.h"
#include "platform/excel/pivot_shown_as.h"

#include <QXmlStreamReader>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/DataPilotFieldReference.hpp>
#include <com/sun/star/sheet/DataPilotFieldReferenceItemType.hpp>
#include <com/sun/star/sheet/GeneralFunction.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>

#include <map>

namespace xl::detail
{

namespace
{

struct FileDataField {
    QString name;
    int source = 0;
    QString subtotal;
    QString showDataAs;
    int baseField = 0;
    int baseItem = 0;
};

struct FileDefinition {
    QString name;
    std::vector<FileDataField> dataFields;
    std::map<int, int> uses; // source field -> its row, column, page and data roles
};

FileDefinition readDefinition(const QByteArray& part)
{
    FileDefinition definition;
    QXmlStreamReader xml(part);
    QString within;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        const auto name = xml.name();
        if (name == QLatin1String("pivotTableDefinition")) {
            definition.name = a.value(QLatin1String("name")).toString();
        } else if (name == QLatin1String("rowFields") || name == QLatin1String("colFields")) {
            within = name.toString();
        } else if (name == QLatin1String("field") && !within.isEmpty()) {
            if (const int x = a.value(QLatin1String("x")).toInt(); x >= 0)
                ++definition.uses[x];
        } else if (name == QLatin1String("pageField")) {
            ++definition.uses[a.value(QLatin1String("fld")).toInt()];
        } else if (name == QLatin1String("dataField")) {
            FileDataField field{a.value(QLatin1String("name")).toString(),
                                a.value(QLatin1String("fld")).toInt(),
                                a.value(QLatin1String("subtotal")).toString(),
                                a.value(QLatin1String("showDataAs")).toString(),
                                a.value(QLatin1String("baseField")).toInt(),
                                a.value(QLatin1String("baseItem")).toInt()};
            ++definition.uses[field.source];
            definition.dataFields.push_back(field);
        } else if (name != QLatin1String("field")) {
            within.clear();
        }
    }
    return definition;
}

css::sheet::GeneralFunction engineFunction(const QString& subtotal)
{
    using namespace css::sheet;
    static const std::map<QString, GeneralFunction> functions = {
        {QStringLiteral("count"), GeneralFunction_COUNT},
        {QStringLiteral("average"), GeneralFunction_AVERAGE},
        {QStringLiteral("max"), GeneralFunction_MAX},
        {QStringLiteral("min"), GeneralFunction_MIN},
        {QStringLiteral("product"), GeneralFunction_PRODUCT},
        {QStringLiteral("countNums"), GeneralFunction_COUNTNUMS},
        {QStringLiteral("stdDev"), GeneralFunction_STDEV},
        {QStringLiteral("stdDevp"), GeneralFunction_STDEVP},
        {QStringLiteral("var"), GeneralFunction_VAR},
        {QStringLiteral("varp"), GeneralFunction_VARP},
    };
    const auto found = functions.find(subtotal);
    return found == functions.end() ? GeneralFunction_SUM : found->second;
}

// The engine's reference of the file's calculation; a base item named by
// its place is left to the engine.
std::optional<css::sheet::DataPilotFieldReference>
engineReference(const BookState& book, const css::table::CellRangeAddress& source, const FileDataField& field)
{
    css::sheet::DataPilotFieldReference reference;
    const int type = referenceTypeNamed(field.showDataAs);
    if (type <= 0)
        return reference;
    reference.ReferenceType = type;
    reference.ReferenceField = toOU(sourceColumnName(book, source, field.baseField));
    if (field.baseItem == kPreviousItem)
        reference.ReferenceItemType = css::sheet::DataPilotFieldReferenceItemType::PREVIOUS;
    else if (field.baseItem == kNextItem)
        reference.ReferenceItemType = css::sheet::DataPilotFieldReferenceItemType::NEXT;
    else if (type >= 1 && type <= 3)
        return std::nullopt;
    return reference;
}

bool servesThrice(const FileDefinition& definition)
{
    for (const auto& [source, uses] : definition.uses)
        if (uses > 2)
            return true;
    return false;
}

} // namespace

void keepRepeatedDataFields(const BookState& book, const ooxml::Package& package)
{
    for (const auto& part : pivotParts(package)) {
        const FileDefinition definition = readDefinition(package.part(part.part).value_or(QByteArray()));
        if (!servesThrice(definition))
            continue;
        const auto table = openPivotTable(book, part.sheet, definition.name);
        if (!table.is())
            continue;
        const Reference<css::container::XIndexAccess> fields(table->getDataFields(), UNO_QUERY_THROW);
        if (fields->getCount() != sal_Int32(definition.dataFields.size()))
            continue;
        const auto source = table->getSourceRange();
        for (sal_Int32 d = 0; d < fields->getCount(); ++d) {
            const FileDataField& file = definition.dataFields[size_t(d)];
            const Reference<css::beans::XPropertySet> field(fields->getByIndex(d), UNO_QUERY_THROW);
            field->setPropertyValue(OUString("Function"), Any(engineFunction(file.subtotal)));
            Reference<css::container::XNamed>(field, UNO_QUERY_THROW)->setName(toOU(file.name));
            if (const auto reference = engineReference(book, source, file))
                field->setPropertyValue(OUString("Reference"), Any(*reference));
        }
    }
}

} // namespace xl::detail
