/*
 * Conversion goes by the exact stored type, and a QVariantList is converted element by element
 * through the same function, so nested lists become nested arrays.
 */
#include "controller/excel_win/variant_json.h"

#include "platform/excel/types.h"

#include <QDateTime>

namespace orv
{

Json variant_to_json(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return Json();
    // This test stands before the switch because a registered type's id is not a compile-time
    // constant. canConvert alone would also accept types that merely convert to an error value.
    if (value.canConvert<xl::CellError>() && value.metaType() == QMetaType::fromType<xl::CellError>())
        return value.value<xl::CellError>().text().toStdString();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODate).toStdString();
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const QVariant& element : value.toList())
            list.push_back(variant_to_json(element));
        return list;
    }
    case QMetaType::QStringList: {
        Json list = Json::array();
        for (const QString& element : value.toStringList())
            list.push_back(element.toStdString());
        return list;
    }
    default:
        // Types without a case end as text: an unsigned 7 becomes "7".
        return value.toString().toStdString();
    }
}

} // namespace orv
