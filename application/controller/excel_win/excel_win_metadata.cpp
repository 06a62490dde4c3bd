// Descriptions of the sheet's charts, shapes, pivot tables and pivot charts
// for the workbook snapshot.
#include "controller/excel_win/excel_win_handler.h"

#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "controller/excel_win/variant_json.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/pivot.h"
#include "platform/excel/shapes.h"
#include "tool/utility/python_json.h"

#include <cstdio>

namespace orv
{

namespace
{

// Passes the line as an argument and not as the format, so a percent sign in a chart or shape name
// is printed as it stands.
void out(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
}

// Turns a JSON value of whatever kind into one string, so that numbers, lists and null can follow
// a label in the printed lines.
QString text(const Json& value)
{
    return QString::fromStdString(py_str(value));
}

const QString kRule = QString(50, QLatin1Char('-'));

// Keeps the order in which the collection gives the fields. A pivot table without fields in an
// area gets an empty array, not null.
Json fieldNames(const std::vector<xl::PivotField>& fields)
{
    Json names = Json::array();
    for (const auto& field : fields)
        names.push_back(field.name().toStdString());
    return names;
}

// The pivot table part shared by both records, with its diagnostic lines.
void describePivot(const xl::PivotTable& pivot, Json& record)
{
    record["source_data_range"] = pivot.sourceData().toStdString();
    // In Excel, TableRange1 leaves out the page filter cells, so the address covers the body of
    // the pivot table without its filters.
    record["table_range"] = pivot.tableRange1().address().toStdString();
    record["row_fields"] = fieldNames(pivot.rowFields());
    record["column_fields"] = fieldNames(pivot.columnFields());
    record["data_fields"] = fieldNames(pivot.dataFields());
    record["page_fields"] = fieldNames(pivot.pageFields());
    record["cache_index"] = pivot.cacheIndex();
}

// Needs a record that describePivot has already filled: the record is const here, and reading a
// key that it lacks is not allowed. The refresh date is read from the pivot table itself, because
// the record does not hold it. The closing rule ends the block that the caller began.
void printFields(const xl::PivotTable& pivot, const Json& record)
{
    out(QStringLiteral("行字段: ") + text(record["row_fields"]));
    out(QStringLiteral("列字段: ") + text(record["column_fields"]));
    out(QStringLiteral("值字段: ") + text(record["data_fields"]));
    out(QStringLiteral("筛选字段: ") + text(record["page_fields"]));
    out(QStringLiteral("最后刷新时间: ") +
        pivot.refreshDate().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    out(QStringLiteral("缓存索引: ") + text(record["cache_index"]));
    out(kRule);
}

// Runs the body at once and swallows exceptions derived from std::exception, so one unreadable
// property does not cost the whole record. A body that returns early ends its own group and
// nothing else.
template <class F> void optionalGroup(F&& body)
{
    try {
        body();
    } catch (const std::exception&) {
        // A group that cannot be read is left out; what it added stays.
    }
}

// Types without a case share the text "Unknown", so the result cannot tell them apart.
QString shapeTypeName(int type)
{
    switch (type) {
    case xl::msoAutoShape:
        return QStringLiteral("msoAutoShape");
    case xl::msoChart:
        return QStringLiteral("msoChart");
    case xl::msoFreeform:
        return QStringLiteral("msoFreeform");
    case xl::msoGroup:
        return QStringLiteral("msoGroup");
    case xl::msoEmbeddedOLEObject:
        return QStringLiteral("msoEmbeddedOLEObject");
    case xl::msoFormControl:
        return QStringLiteral("msoFormControl");
    case xl::msoLine:
        return QStringLiteral("msoLine");
    case xl::msoPicture:
        return QStringLiteral("msoPicture");
    case xl::msoTextBox:
        return QStringLiteral("msoTextBox");
    default:
        return QStringLiteral("Unknown");
    }
}

} // namespace

// Describes the current sheet's ordinary charts, keyed by chart name; get_pivot_chart_metadata
// takes those tied to a pivot table. If two charts give the same name, the later record replaces
// the earlier. Apart from the guarded reads, an error here ends the whole call and not just the
// one chart.
Json ExcelWinHandler::get_chart_metadata()
{
    Json charts = Json::object();
    for (const auto& chartObject : current_sheet().chartObjects().all()) {
        const xl::Chart chart = chartObject.chart();
        bool pivot = false;
        try {
            // A chart whose pivot link cannot be read counts as an ordinary chart, so it is still
            // described.
            pivot = !xl::pivotTableOfChart(chart).isEmpty();
        } catch (const std::exception&) {
        }
        if (pivot)
            continue;
        const QString name = xl::chartName(chartObject);
        Json record = Json::object();
        record["chart_name"] = name.toStdString();
        record["chart_object_name"] = chartObject.name().toStdString();
        // The title is asked for only after hasTitle, since the result is dereferenced at once; an
        // untitled chart gets an empty text.
        record["chart_title"] =
            xl::hasTitle(chart) ? xl::chartTitle(chart)->text().toStdString() : std::string();
        record["chart_type"] = ExcelConstants::get_chart_type_name(chart.chartType()).toStdString();
        Json series = Json::array();
        const int count = xl::seriesCount(chart);
        // Excel counts series from 1, so the loop runs up to and including count, and
        // series_number is that same index.
        for (int i = 1; i <= count; ++i) {
            const auto part = xl::series(chart, i);
            Json one = Json::object();
            one["series_number"] = i;
            one["series_name"] = part->name().toStdString();
            // These start as null so that the keys exist even when a read below fails. The
            // printing loop further down relies on finding them.
            one["series_formula"] = Json();
            one["series_values"] = Json();
            one["series_x_values"] = Json();
            // Each property has its own group: a series whose formula cannot be read may still
            // give its values and its axis labels.
            optionalGroup([&] { one["series_formula"] = part->formula().toStdString(); });
            optionalGroup([&] { one["series_values"] = variant_to_json(part->values()); });
            optionalGroup([&] { one["series_x_values"] = variant_to_json(part->xValues()); });
            series.push_back(one);
        }
        record["series_info"] = series;

        out(QStringLiteral("图表名称: ") + name);
        out(QStringLiteral("图表对象名称: ") + chartObject.name());
        out(QStringLiteral("图表标题: ") + text(record["chart_title"]));
        out(QStringLiteral("图表类型: ") + text(record["chart_type"]));
        for (const auto& one : series) {
            out(QStringLiteral("图例项（系列）") + text(one["series_number"]) + QLatin1Char(':'));
            out(QStringLiteral("  系列名称: ") + text(one["series_name"]));
            out(QStringLiteral("  系列公式: ") + text(one["series_formula"]));
            out(QStringLiteral("  数据区域: ") + text(one["series_values"]));
            out(QStringLiteral("  水平（分类）轴标签区域: ") + text(one["series_x_values"]));
        }
        out(kRule);
        charts[name.toStdString()] = record;
    }
    return charts;
}

// Describes each shape of the current sheet except charts, keyed by shape name. Every shape has
// its own try block, so a failing one is logged and left out while the loop goes on.
Json ExcelWinHandler::get_shape_metadata()
{
    Json shapes = Json::object();
    for (const auto& shape : xl::shapes(current_sheet()).all()) {
        // Read outside the try block because the error message needs it. A failure to read the
        // name itself therefore ends the whole call.
        const QString name = shape.name();
        try {
            const int type = shape.type();
            // Charts also appear among Excel's shapes; the two chart methods describe them.
            if (type == xl::msoChart)
                continue;
            const QString typeName = shapeTypeName(type);
            Json record = Json::object();
            record["shape_name"] = name.toStdString();
            record["shape_type"] = typeName.toStdString();
            // The properties from here to z_order are required: if one cannot be read, the shape
            // gets no record at all. Those in the groups below are optional.
            record["left"] = shape.left();
            record["top"] = shape.top();
            record["width"] = shape.width();
            record["height"] = shape.height();
            record["visible"] = shape.visible();
            record["locked"] = shape.locked();
            record["placement"] = shape.placement();
            record["rotation"] = shape.rotation();
            record["z_order"] = shape.zOrderPosition();
            // The text keys exist only for shapes with text, so a reader has to test for them, as
            // the printing below does.
            optionalGroup([&] {
                if (!shape.hasText())
                    return;
                const xl::ShapeText t = shape.text();
                record["text"] = t.text.toStdString();
                record["text_font"] = t.fontName.toStdString();
                record["text_size"] = t.fontSize;
                record["text_color"] = t.fontColor;
            });
            // Fill, line and shadow follow one pattern: an invisible one adds no keys, and a
            // failure halfway keeps the keys already written.
            optionalGroup([&] {
                if (!shape.fillVisible())
                    return;
                record["fill_color"] = shape.fillColor();
                record["fill_transparency"] = shape.fillTransparency();
            });
            optionalGroup([&] {
                if (!shape.lineVisible())
                    return;
                record["line_color"] = shape.lineColor();
                record["line_weight"] = shape.lineWeight();
                record["line_style"] = shape.lineDashStyle();
            });
            optionalGroup([&] {
                if (!shape.shadowVisible())
                    return;
                record["shadow_color"] = shape.shadowColor();
                record["shadow_transparency"] = shape.shadowTransparency();
                record["shadow_blur"] = shape.shadowBlur();
                record["shadow_offset_x"] = shape.shadowOffsetX();
                record["shadow_offset_y"] = shape.shadowOffsetY();
            });
            optionalGroup([&] {
                // The key is added only when the shape has a link; there is no null entry for the
                // others.
                if (const auto link = shape.hyperlink())
                    record["hyperlink"] = link->toStdString();
            });
            optionalGroup([&] {
                if (type != xl::msoPicture)
                    return;
                // Format and crop are both read before either is stored, so a failed read leaves
                // neither key behind.
                const int format = shape.pictureFormatType();
                const xl::ShapeCrop crop = shape.pictureCrop();
                record["picture_format"] = format;
                record["picture_crop"] = Json{
                    {"left", crop.left}, {"right", crop.right}, {"top", crop.top}, {"bottom", crop.bottom}};
            });
            out(QStringLiteral("形状名称: ") + name);
            out(QStringLiteral("形状类型: ") + typeName);
            out(QStringLiteral("位置: 左=") + text(record["left"]) + QStringLiteral(", 上=") +
                text(record["top"]));
            out(QStringLiteral("尺寸: 宽=") + text(record["width"]) + QStringLiteral(", 高=") +
                text(record["height"]));
            if (record.contains("text"))
                out(QStringLiteral("文本内容: ") + text(record["text"]));
            out(kRule);
            // Stored as the last step, so a shape that failed earlier leaves no half-filled record
            // in the result.
            shapes[name.toStdString()] = record;
        } catch (const std::exception& error) {
            setupLogger().error(QStringLiteral("处理形状 ") + name + QStringLiteral(" 时出错: ") +
                                QString::fromUtf8(error.what()));
        }
    }
    return shapes;
}

// Describes the current sheet's pivot tables, keyed by name. There is no try block here, so an
// error on one pivot table reaches the caller and no result is returned.
Json ExcelWinHandler::get_pivot_table_metadata()
{
    Json tables = Json::object();
    for (const auto& pivot : xl::pivotTables(current_sheet()).all()) {
        Json record = Json::object();
        record["pivot_table_name"] = pivot.name().toStdString();
        // Has to come before the printing, which takes its texts from the record.
        describePivot(pivot, record);
        out(QStringLiteral("数据透视表名称: ") + pivot.name());
        out(QStringLiteral("源数据范围: ") + text(record["source_data_range"]));
        out(QStringLiteral("数据透视表位置范围: ") + text(record["table_range"]));
        printFields(pivot, record);
        tables[pivot.name().toStdString()] = record;
    }
    return tables;
}

// Describes the charts that get_chart_metadata skips, each together with the pivot table behind
// it. An error is printed and costs only the chart at hand.
Json ExcelWinHandler::get_pivot_chart_metadata()
{
    Json charts = Json::object();
    for (const auto& chartObject : current_sheet().chartObjects().all()) {
        try {
            const xl::Chart chart = chartObject.chart();
            const QString pivotName = xl::pivotTableOfChart(chart);
            if (pivotName.isEmpty())
                continue;
            const QString name = xl::chartName(chartObject);
            // The chart gives just the name of its pivot table; the object is looked up among the
            // pivot tables of the current sheet.
            const xl::PivotTable pivot = xl::pivotTables(current_sheet()).item(pivotName);
            Json record = Json::object();
            record["pivot_chart_name"] = name.toStdString();
            record["pivot_chart_object_name"] = chartObject.name().toStdString();
            // Half a point is added so that the lookup falls inside the cell and not on its
            // border. A chart whose left edge sits on a column edge at 48 points is looked up at
            // 48.5.
            const auto cell = get_column_from_position(chartObject.left() + 0.5);
            const auto row = get_row_from_position(chartObject.top() + 0.5);
            // The address needs both a row and a column; if either is not found, the position
            // falls back to the sheet's first cell.
            const QString position = cell && row ? current_sheet().cells(row->row(), cell->column()).address()
                                                 : QStringLiteral("$A$1");
            record["pivot_chart_position"] = position.toStdString();
            record["pivot_table_name"] = pivot.name().toStdString();
            describePivot(pivot, record);
            out(QStringLiteral("数据透视图名称: ") + name);
            out(QStringLiteral("数据透视图对象名称: ") + chartObject.name());
            out(QStringLiteral("数据透视图位置: ") + position);
            out(QStringLiteral("关联的数据透视表名称: ") + pivot.name());
            out(QStringLiteral("源数据范围: ") + text(record["source_data_range"]));
            out(QStringLiteral("数据透视表位置范围: ") + text(record["table_range"]));
            printFields(pivot, record);
            charts[name.toStdString()] = record;
        } catch (const std::exception& error) {
            out(QStringLiteral("处理图表 ") + chartObject.name() + QStringLiteral(" 时出错: ") +
                QString::fromUtf8(error.what()));
        }
    }
    return charts;
}

} // namespace orv
