/*
 * Builds pivot tables, charts and shapes on live sheets and checks the JSON records the handler
 * gives back for them. The pivot tests turn drag steps into a table, then compare its layout on
 * the sheet with the metadata, the header filter, the pivot chart record and the exported rows.
 * The metadata tests place charts and shapes through the xl wrappers and look up their records by
 * object name. Both the values and, where it matters, the exact set and order of keys are held
 * fixed.
 */
#include "excel_win/win_fixture.h"

#include "platform/excel/chart_format.h"
#include "platform/excel/pivot.h"
#include "platform/excel/shapes.h"

namespace orv::test
{
namespace
{

// SummerSales: Date, Month, Week, Promotion, Sales Channel, Product, Revenue ($) in A1:G30.
class PivotTest : public WinHandlerTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first, then the handler, then the sheet that is taken from it.
        WinHandlerTest::SetUp();
        h = handler(QStringLiteral("win_SummerSales.xlsx"));
        ws = h->active_sheet();
    }
    static Json drag(const char* column, const char* area, const char* action = "Drag")
    {
        // Pairs that start with a string become JSON objects, so this gives {"action": ...,
        // "params": {"column_name": ..., "target_area": ...}}.
        return Json{{"action", action}, {"params", {{"column_name", column}, {"target_area", area}}}};
    }
    std::unique_ptr<ExcelWinHandler> h;
    std::optional<xl::Worksheet> ws;
};

TEST_F(PivotTest, StepsArrangeTheFieldsRightOfTheData)
{
    // Product goes to the filter, then to the rows, then back to the filter, so its last place
    // must be the only one left. "VALUE" in capitals is accepted, while Promotion dropped on
    // "Values" shows up in none of the field lists checked below.
    const Json steps =
        Json::array({drag("Month", "row"), drag("Sales Channel", "column"), drag("Revenue ($)", "VALUE"),
                     drag("Promotion", "Values"), drag("Product", "filter", "drag"), drag("Product", "row"),
                     drag("Product", "filter")});
    const Json made = h->insert_pivot_table(steps);
    EXPECT_EQ(made["name"], "SalesPivotTable");
    const xl::PivotTable pivot = xl::pivotTables(*ws).item(QStringLiteral("SalesPivotTable"));
    // tableRange2 includes the page field and so starts at row 1; tableRange1 is the table alone
    // and starts at row 3, with a blank row between them.
    EXPECT_EQ(pivot.tableRange2().row(), 1);
    EXPECT_EQ(pivot.tableRange2().column(), 8); // H: one right of the used range A:G
    // The open sheet shows Excel's table: the page field at H1, the table from
    // H3 with Excel's captions, none of the engine's own texts.
    EXPECT_EQ(pivot.tableRange1().row(), 3);
    EXPECT_EQ(ws->range(QStringLiteral("H1")).value().toString(), QStringLiteral("Product"));
    EXPECT_EQ(ws->range(QStringLiteral("H3")).value().toString(), QStringLiteral("Sum of Revenue ($)"));
    EXPECT_EQ(ws->range(QStringLiteral("I3")).value().toString(), QStringLiteral("Column Labels"));
    EXPECT_EQ(ws->range(QStringLiteral("H4")).value().toString(), QStringLiteral("Row Labels"));
    // Gathers the text of each cell in the table, page field included, so that a caption can be
    // looked for without knowing its place.
    QStringList shown;
    for (const auto& row : pivot.tableRange2().values())
        for (const auto& cell : row)
            shown << cell.toString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Grand Total"))) << shown.join(QLatin1Char('|')).toStdString();
    // Month and Sales Channel are field names; Excel shows "Row Labels" and "Column Labels" in
    // their place.
    for (const char* engineText : {"Filter", "Total Result", "Month", "Sales Channel"})
        EXPECT_FALSE(shown.contains(QString::fromUtf8(engineText))) << engineText;

    const Json tables = h->get_pivot_table_metadata();
    // Has to stop the test here, because operator[] on a const Json must not be given a missing
    // key.
    ASSERT_TRUE(tables.contains("SalesPivotTable")) << tables.dump();
    const Json& record = tables["SalesPivotTable"];
    EXPECT_EQ(record["row_fields"], Json::array({"Month"}));
    EXPECT_EQ(record["column_fields"], Json::array({"Sales Channel"}));
    // Data fields are listed by their caption, the other fields by their column name.
    EXPECT_EQ(record["data_fields"], Json::array({"Sum of Revenue ($)"}));
    EXPECT_EQ(record["page_fields"], Json::array({"Product"})); // the later step wins
    // In R1C1 notation, rows 1 to 30 and columns 1 to 7, which is A1:G30.
    EXPECT_EQ(record["source_data_range"], "Sheet1!R1C1:R30C7");
    EXPECT_EQ(record["cache_index"], 1);
    EXPECT_EQ(QString::fromStdString(record["table_range"].get<std::string>()),
              pivot.tableRange1().address());
    const std::vector<std::string> keys = {"pivot_table_name", "source_data_range", "table_range",
                                           "row_fields",       "column_fields",     "data_fields",
                                           "page_fields",      "cache_index"};
    std::vector<std::string> order;
    for (const auto& [key, value] : record.items())
        order.push_back(key);
    // The order of the keys is compared too: an object sorted by name would start with cache_index
    // and fail here.
    EXPECT_EQ(order, keys);

    // The pivot table's cells are dropped from the header candidates, and untitled ones too.
    const xl::Range whole = pivot.tableRange2();
    // Four candidates: a real title at A1, the pivot table's top left cell H1, an empty text and a
    // number. Only the first may survive, so 0.0 counts as untitled as well.
    const HeaderMap headers = {{{1, 1}, QStringLiteral("Date")},
                               {{whole.row(), whole.column()}, QStringLiteral("inside")},
                               {{2, 2}, QString()},
                               {{3, 3}, 0.0}};
    const HeaderMap kept = h->remove_table_and_pivot_data(*ws, headers);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].position, std::make_pair(1, 1));
    EXPECT_TRUE(h->remove_table_and_pivot_data(*ws, {}).empty());
    // The address variant drops a header only where a table is that one cell.
    EXPECT_EQ(h->remove_table_and_pivot_data2(*ws, headers).size(), 4u);

    // A pivot chart is described with its table and left out of the chart map.
    xl::ChartObject chart = ws->chartObjects().add(ws->range(QStringLiteral("J20")).left() + 2,
                                                   ws->range(QStringLiteral("J20")).top() + 2, 300, 200);
    // Using the table's cells as source is followed by an explicit link by name, which the
    // record's pivot_table_name is then checked against.
    chart.chart().setSourceData(pivot.tableRange1());
    xl::setPivotTableOfChart(chart.chart(), pivot.name());
    const Json pivotCharts = h->get_pivot_chart_metadata();
    // Guards the begin() below, which may not be dereferenced on an empty object.
    ASSERT_EQ(pivotCharts.size(), 1u) << pivotCharts.dump();
    const Json& pc = pivotCharts.begin().value();
    EXPECT_EQ(pc["pivot_chart_object_name"], chart.name().toStdString());
    // The chart was placed two points inside J20, so that cell is the one under its top left
    // corner.
    EXPECT_EQ(pc["pivot_chart_position"], "$J$20");
    EXPECT_EQ(pc["pivot_table_name"], "SalesPivotTable");
    EXPECT_EQ(pc["row_fields"], Json::array({"Month"}));
    EXPECT_TRUE(h->get_chart_metadata().empty());

    // Its data as rows under the first row's captions.
    const Json data = h->export_pivot_table();
    EXPECT_EQ(data["range"], pivot.tableRange1().address().toStdString());
    // One row fewer than the table, because the first row serves as the captions.
    EXPECT_EQ(data["data"].size(), static_cast<size_t>(pivot.tableRange1().rowsCount() - 1));
}

TEST_F(PivotTest, EmptyStepsAndBadSteps)
{
    // No steps still make a table, only one without row fields.
    h->insert_pivot_table(Json::array());
    EXPECT_EQ(xl::pivotTables(*ws).count(), 1);
    EXPECT_TRUE(h->get_pivot_table_metadata()["SalesPivotTable"]["row_fields"].empty());
    // A second table of that name is refused; a caption that is no field fails.
    EXPECT_ANY_THROW(h->insert_pivot_table(Json::array()));
    // Fetching the first table again would throw and fail the test if the refused second insert
    // had removed it.
    xl::pivotTables(*ws).item(1);
    // A fresh workbook, so that the failures come from the steps and not from the name already
    // taken in h.
    auto other = handler(QStringLiteral("win_WeeklySales.xlsx"));
    EXPECT_ANY_THROW(other->insert_pivot_table(Json::array({drag("Nope", "row")})));
    // A step without params throws as well.
    EXPECT_ANY_THROW(other->insert_pivot_table(Json::array({Json{{"action", "Drag"}}})));
}

TEST_F(PivotTest, SheetsWithoutPivotTables)
{
    EXPECT_TRUE(h->get_pivot_table_metadata().empty());
    EXPECT_TRUE(h->get_pivot_chart_metadata().empty());
    // The metadata calls answer with empty objects when there is no pivot table, but the export
    // has nothing to return and throws.
    EXPECT_ANY_THROW(h->export_pivot_table());
}

class MetadataTest : public WinHandlerTest
{
};

TEST_F(MetadataTest, ChartsWithTheirSeries)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    xl::Worksheet ws = h->active_sheet();
    xl::ChartObject chart = ws.chartObjects().add(300, 10, 400, 250);
    // 51 is xlColumnClustered, the name expected in the record below.
    chart.chart().setChartType(51);
    // Column A gives the categories and B and C one series each, with names from row 1 and ten
    // points from rows 2 to 11.
    chart.chart().setSourceData(ws.range(QStringLiteral("A1:C11")));
    xl::setHasTitle(chart.chart(), true);
    xl::chartTitle(chart.chart())->setText(QStringLiteral("Revenue"));
    xl::ChartObject untitled = ws.chartObjects().add(300, 300, 300, 200);
    untitled.chart().setSourceData(ws.range(QStringLiteral("A1:B11")));
    // Turned off explicitly, since Excel can title a chart with a single series by that series'
    // name.
    xl::setHasTitle(untitled.chart(), false);

    const Json charts = h->get_chart_metadata();
    ASSERT_EQ(charts.size(), 2u) << charts.dump();
    // Records are keyed by sheet name, a space and the chart object's name.
    const std::string key = (ws.name() + QLatin1Char(' ') + chart.name()).toStdString();
    ASSERT_TRUE(charts.contains(key));
    const Json& record = charts[key];
    EXPECT_EQ(record["chart_object_name"], chart.name().toStdString());
    EXPECT_EQ(record["chart_title"], "Revenue");
    EXPECT_EQ(record["chart_type"], "xlColumnClustered");
    ASSERT_EQ(record["series_info"].size(), 2u);
    const Json& first = record["series_info"][0];
    EXPECT_EQ(first["series_number"], 1);
    EXPECT_EQ(first["series_name"], "Sales");
    // The arguments are name, categories, values and plot order.
    EXPECT_EQ(first["series_formula"], "=SERIES(Sheet1!$B$1,Sheet1!$A$2:$A$11,Sheet1!$B$2:$B$11,1)");
    EXPECT_EQ(first["series_values"].size(), 10u);
    EXPECT_EQ(first["series_x_values"][0], "Week 1");
    // A chart without a title gets an empty text, not a missing key.
    EXPECT_EQ(charts[(ws.name() + QLatin1Char(' ') + untitled.name()).toStdString()]["chart_title"], "");
}

TEST_F(MetadataTest, ShapesWithTheirGroups)
{
    auto h = handler();
    xl::Worksheet ws = h->active_sheet();
    EXPECT_TRUE(h->get_shape_metadata().empty());
    auto shapes = xl::shapes(ws);
    xl::Shape plain = shapes.addShape(xl::msoShapeRectangle, 10, 20, 100, 50);
    // With fill and line hidden, the record must carry no keys for them, which the exact key list
    // below confirms.
    plain.setFillVisible(false);
    plain.setLineVisible(false);
    xl::Shape box = shapes.addTextbox(200, 20, 120, 40);
    box.setText(QStringLiteral("Note"));
    box.setHyperlink(QStringLiteral("https://example.org/"));
    ws.chartObjects().add(10, 200, 200, 100); // charts are not shapes here

    const Json records = h->get_shape_metadata();
    ASSERT_EQ(records.size(), 2u) << records.dump();
    const Json& rect = records[plain.name().toStdString()];
    std::vector<std::string> keys;
    for (const auto& [key, value] : rect.items())
        keys.push_back(key);
    // The list is complete and in order, so a new key in the record of a plain shape has to be
    // added here.
    EXPECT_EQ(keys, (std::vector<std::string>{"shape_name", "shape_type", "left", "top", "width", "height",
                                              "visible", "locked", "placement", "rotation", "z_order"}));
    EXPECT_EQ(rect["shape_type"], "msoAutoShape");
    EXPECT_NEAR(rect["left"].get<double>(), 10, 0.1);
    EXPECT_NEAR(rect["width"].get<double>(), 100, 0.1);
    const Json& text = records[box.name().toStdString()];
    EXPECT_EQ(text["shape_type"], "msoTextBox");
    EXPECT_EQ(text["text"], "Note");
    EXPECT_TRUE(text.contains("text_font"));
    EXPECT_EQ(text["hyperlink"], "https://example.org/");
    // Keys that apply to one kind of shape are left out of the others' records, not written as
    // null.
    EXPECT_FALSE(text.contains("picture_crop"));
}

} // namespace
} // namespace orv::test
