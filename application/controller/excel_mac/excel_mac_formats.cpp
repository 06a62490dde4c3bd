// Range formats with text alignment, borders, sheet objects, header cells
// outside tables and the shape placement freeze.
#include "controller/excel_mac/excel_mac_handler.h"

#include "app_config/logger.h"
#include "controller/excel_ops/range_format_pass.h"
#include "controller/excel_win/shared_operations.h"

namespace orv
{

namespace
{

// Falsy values as the header filter drops them: nothing, false, zero, an
// empty text or an empty collection.
bool is_empty_value(const QVariant& value)
{
    // This test comes before the type switch, because a typed but null QVariant would otherwise be
    // judged by its type's default value.
    if (!value.isValid() || value.isNull())
        return true;
    // The type decides what empty means: the number 0 is dropped, while the text "0" is kept
    // because it has a character. A type outside the list, a date for instance, counts as filled.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        // One comparison serves every numeric type: a nonzero 64-bit integer may lose digits as a
        // double but never becomes zero.
        return value.toDouble() == 0.0;
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QVariantList:
        return value.toList().isEmpty();
    case QMetaType::QVariantMap:
        return value.toMap().isEmpty();
    default:
        return false;
    }
}

} // namespace

void ExcelMacHandler::set_range_format(const Json& range_formats, bool auto_fit)
{
    // The shared pass works on a copy, so the caller's object stays as it was; the alignment loop
    // then reads that same copy.
    Json formats = range_formats;
    apply_range_formats(*this, formats, auto_fit);
    const xl::Worksheet ws = current_sheet();
    for (const auto& [address, list] : formats.items()) {
        osa::RangeObject range(ws.range(QString::fromStdString(address)));
        for (const auto& format : list)
            for (const auto& [key, value] : format.items()) {
                // Only the alignment is handled in this loop, after the shared pass has run over
                // the whole set of formats.
                if (key != "text-align")
                    continue;
                // A value that is not a text is read as an empty one, since get<std::string> would
                // throw on it and abandon the remaining ranges.
                const TextAlignment align =
                    text_alignment(value.is_string() ? value.get<std::string>() : std::string());
                // The two directions are tested separately, and the one code goes to whichever
                // direction is flagged; with neither flag set the range keeps its alignment.
                if (align.horizontal)
                    range.set_horizontal_alignment(align.code);
                if (align.vertical)
                    range.set_vertical_alignment(align.code);
            }
    }
}

void ExcelMacHandler::set_range_borders(const xl::Range& range_obj, const Json& border_dict)
{
    draw_range_borders(range_obj, border_dict);
}

Json ExcelMacHandler::get_sheet_objects(const QString& type)
{
    const osa::SheetObject api(current_sheet());
    // Starting from an array makes a sheet without such objects answer [] and not null.
    Json names = Json::array();
    if (type == QLatin1String("table")) {
        for (const auto& table : api.tables())
            names.push_back(table.name.toStdString());
    } else if (type == QLatin1String("chart")) {
        for (const auto& chart : api.charts())
            names.push_back(chart.name().toStdString());
    } else if (type == QLatin1String("pivot_table")) {
        for (const auto& name : api.pivot_tables())
            names.push_back(name.toStdString());
    } else if (type == QLatin1String("pivot_chart")) {
        for (const auto& name : api.pivot_charts())
            names.push_back(name.toStdString());
    } else {
        throw std::invalid_argument("Unknown sheet object type: " + type.toStdString());
    }
    return names;
}

HeaderMap ExcelMacHandler::remove_table_and_pivot_data(const xl::Worksheet& sheet,
                                                       const HeaderMap& header_dict)
{
    // With no headers there is nothing to filter, so the sheet is not asked for its tables.
    if (header_dict.empty())
        return {};
    // Pivot tables are not collected here: only the tables count.
    const std::vector<osa::TableObject> tables = osa::SheetObject(sheet).tables();
    HeaderMap kept;
    for (const HeaderEntry& entry : header_dict) {
        const auto [row, column] = entry.position;
        bool inside = false;
        // The bounds are inclusive on all four sides. For a table over rows 2 to 10 and columns 1
        // to 4, a header at (10, 4) is inside and one at (11, 4) is not.
        for (const auto& table : tables)
            if (table.first_row <= row && row <= table.last_row && table.first_column <= column &&
                column <= table.last_column) {
                inside = true;
                break;
            }
        if (!inside && !is_empty_value(entry.title))
            kept.push_back(entry);
    }
    return kept;
}

Json ExcelMacHandler::freeze_shapes_placement(bool is_freeze, const Json& org_placement)
{
    std::vector<osa::ShapeObject> all = osa::SheetObject(current_sheet()).shapes();
    if (is_freeze) {
        Json placements = Json::object();
        for (auto& shape : all) {
            // The old placement has to be read before the next statement overwrites it, as this
            // mapping is what a later restore works from.
            placements[shape.name().toStdString()] = shape.placement();
            shape.set_placement(3); // free floating: neither moved nor sized with the cells
        }
        return placements;
    }
    // The loop follows the shapes on the sheet, not the mapping, so an entry for a shape deleted
    // since the freeze is simply passed over.
    for (auto& shape : all) {
        const std::string name = shape.name().toStdString();
        // A shape added meanwhile has nothing to go back to: the rest are restored.
        if (!org_placement.is_object() || !org_placement.contains(name) ||
            !org_placement[name].is_number_integer()) {
            setupLogger().warning(QStringLiteral("No placement to restore for the shape ") + shape.name());
            continue;
        }
        shape.set_placement(org_placement[name].get<int>());
    }
    return true;
}

} // namespace orv
