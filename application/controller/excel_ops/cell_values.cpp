/*
 * Converts cell values to text or JSON by the type the QVariant holds. cell_json maps a value as
 * it stands, and json_safe_value handles empty cells, date-times, non-finite numbers and lists
 * itself before passing the rest to cell_json. ExcelHandler::get_formated_data applies
 * json_safe_value to a single value, a flat list, a list of rows or a map.
 */
#include "controller/excel_ops/cell_values.h"

#include "controller/excel_ops/excel_handler.h"
#include "platform/excel/types.h"
#include "tool/utility/python_json.h"

#include <cmath>
#include <stdexcept>

namespace orv
{

QString cell_text(const QVariant& value)
{
    // Error values are a custom type, so they are picked out before the general conversion.
    if (value.metaType() == QMetaType::fromType<xl::CellError>())
        return value.value<xl::CellError>().text();
    return QString::fromStdString(py_str(value));
}

Json cell_json(const QVariant& value)
{
    if (!value.isValid())
        return Json();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QDateTime:
        return iso_datetime(value.toDateTime(), QLatin1Char('T')).toStdString();
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const auto& item : value.toList())
            list.push_back(cell_json(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json map = Json::object();
        const QVariantMap items = value.toMap();
        // Values inside a map go through cell_json again, even when json_safe_value was the entry
        // point, so an empty cell in it stays null rather than "".
        for (auto it = items.begin(); it != items.end(); ++it)
            map[it.key().toStdString()] = cell_json(it.value());
        return map;
    }
    default:
        break;
    }
    // The id of a custom type is assigned at run time and cannot be a case label, hence the test
    // after the switch.
    if (value.metaType() == QMetaType::fromType<xl::CellError>())
        return value.value<xl::CellError>().text().toStdString();
    return value.toString().toStdString();
}

Json json_safe_value(const QVariant& value)
{
    if (!value.isValid())
        return "";
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return iso_datetime(value.toDateTime(), QLatin1Char('T')).toStdString();
    case QMetaType::Double:
    case QMetaType::Float:
        // JSON has no notation for NaN or infinity; finite numbers leave the switch and are
        // converted by cell_json.
        if (!std::isfinite(value.toDouble()))
            return Json();
        break;
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const auto& item : value.toList())
            list.push_back(json_safe_value(item));
        return list;
    }
    default:
        break;
    }
    return cell_json(value);
}

qsizetype character_count(const QString& text)
{
    qsizetype count = 0;
    for (const QChar ch : text)
        if (!ch.isLowSurrogate())
            ++count;
    return count;
}

Json ExcelHandler::get_formated_data(const QVariant& data_list)
{
    if (data_list.metaType().id() == QMetaType::QVariantList) {
        const QVariantList items = data_list.toList();
        Json result = Json::array();
        // [[1, 2], [3]] is read as rows, and [[1], 2] throws. [1, [2, 3]] counts as a flat list
        // whose inner list json_safe_value still walks. An empty list gives an empty array.
        const bool rows = !items.isEmpty() && items.front().metaType().id() == QMetaType::QVariantList;
        for (const auto& item : items) {
            if (!rows) {
                result.push_back(json_safe_value(item));
                continue;
            }
            // Only the first element decides the shape; every element must then be a row.
            if (item.metaType().id() != QMetaType::QVariantList)
                throw std::invalid_argument("get_formated_data: an element of a list of rows is not a row");
            Json row = Json::array();
            for (const auto& cell : item.toList())
                row.push_back(json_safe_value(cell));
            result.push_back(std::move(row));
        }
        return result;
    }
    if (data_list.metaType().id() == QMetaType::QVariantMap) {
        Json result = Json::object();
        const QVariantMap items = data_list.toMap();
        for (auto it = items.begin(); it != items.end(); ++it)
            result[it.key().toStdString()] = json_safe_value(it.value());
        return result;
    }
    return json_safe_value(data_list);
}

} // namespace orv
