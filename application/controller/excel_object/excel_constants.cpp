/*
 * Translates between Excel's numeric chart types and their constant names, brings localized chart
 * sheet names to one English form, and judges whether a number of rows fits a token limit. The
 * chart lookups all read one constant table, so a type added there is known to each of them at
 * once. The functions keep no other state than that table and the compiled patterns, both built on
 * first use, and they can be called in any order. Unknown input gives a fallback value, not an
 * exception.
 */
#include "controller/excel_object/excel_constants.h"

#include <QRegularExpression>

namespace orv
{

const std::map<int, std::pair<QString, QString>>& ExcelConstants::CHART_TYPE()
{
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid and the lookups can hold it without copying. The key is Excel's number
    // for the type; the pair holds the constant's name first and a short description, ending in a
    // full stop, second. The map keeps its keys in ascending order, negative ones first, whatever
    // the order of the lines here. A repeated key would be ignored without an error, as the first
    // entry stays, so a new line needs a number of its own.
    static const std::map<int, std::pair<QString, QString>> table{
        {-4169, {QStringLiteral("xlXYScatter"), QStringLiteral("Scatter.")}},
        {-4152, {QStringLiteral("xlCombo"), QStringLiteral("Custom Combination.")}},
        {-4151, {QStringLiteral("xlRadar"), QStringLiteral("Radar.")}},
        {-4120, {QStringLiteral("xlDoughnut"), QStringLiteral("Doughnut.")}},
        {-4102, {QStringLiteral("xl3DPie"), QStringLiteral("3-D Pie.")}},
        {-4101, {QStringLiteral("xl3DLine"), QStringLiteral("3-D Line.")}},
        {-4100, {QStringLiteral("xl3DColumn"), QStringLiteral("3-D Column.")}},
        {-4098, {QStringLiteral("xl3DArea"), QStringLiteral("3-D Area.")}},
        {-2, {QStringLiteral("xlSuggestedChart"), QStringLiteral("Suggested.")}},
        {1, {QStringLiteral("xlArea"), QStringLiteral("Area.")}},
        {4, {QStringLiteral("xlLine"), QStringLiteral("Line.")}},
        {5, {QStringLiteral("xlPie"), QStringLiteral("Pie.")}},
        {15, {QStringLiteral("xlBubble"), QStringLiteral("Bubble.")}},
        {51, {QStringLiteral("xlColumnClustered"), QStringLiteral("Clustered Column.")}},
        {52, {QStringLiteral("xlColumnStacked"), QStringLiteral("Column Stacked.")}},
        {53, {QStringLiteral("xlColumnStacked100"), QStringLiteral("Column Stacked 100%.")}},
        {54, {QStringLiteral("xl3DColumnClustered"), QStringLiteral("3-D Column Clustered.")}},
        {55, {QStringLiteral("xl3DColumnStacked"), QStringLiteral("3-D Column Stacked.")}},
        {56, {QStringLiteral("xl3DColumnStacked100"), QStringLiteral("3-D Column Stacked 100%.")}},
        {57, {QStringLiteral("xlBarClustered"), QStringLiteral("Bar Clustered.")}},
        {58, {QStringLiteral("xlBarStacked"), QStringLiteral("Bar Stacked.")}},
        {59, {QStringLiteral("xlBarStacked100"), QStringLiteral("Bar Stacked 100%.")}},
        {60, {QStringLiteral("xl3DBarClustered"), QStringLiteral("3-D Bar Clustered.")}},
        {61, {QStringLiteral("xl3DBarStacked"), QStringLiteral("3-D Bar Stacked.")}},
        {62, {QStringLiteral("xl3DBarStacked100"), QStringLiteral("3-D Bar Stacked 100%.")}},
        {63, {QStringLiteral("xlLineStacked"), QStringLiteral("Line Stacked.")}},
        {64, {QStringLiteral("xlLineStacked100"), QStringLiteral("Line Stacked 100%.")}},
        {65, {QStringLiteral("xlLineMarkers"), QStringLiteral("Line Markers.")}},
        {66, {QStringLiteral("xlLineMarkersStacked"), QStringLiteral("Line Markers Stacked.")}},
        {67, {QStringLiteral("xlLineMarkersStacked100"), QStringLiteral("Line Markers Stacked 100%.")}},
        {68, {QStringLiteral("xlPieOfPie"), QStringLiteral("Pie Of Pie.")}},
        {69, {QStringLiteral("xlPieExploded"), QStringLiteral("Pie Exploded.")}},
        {70, {QStringLiteral("xl3DPieExploded"), QStringLiteral("3-D Pie Exploded.")}},
        {71, {QStringLiteral("xlBarOfPie"), QStringLiteral("Bar Of Pie.")}},
        {72, {QStringLiteral("xlXYScatterSmooth"), QStringLiteral("XY Scatter Smooth.")}},
        {73, {QStringLiteral("xlXYScatterSmoothNoMarkers"), QStringLiteral("XY Scatter Smooth No Markers.")}},
        {74, {QStringLiteral("xlXYScatterLines"), QStringLiteral("XY Scatter Lines.")}},
        {75, {QStringLiteral("xlXYScatterLinesNoMarkers"), QStringLiteral("XY Scatter Lines No Markers.")}},
        {76, {QStringLiteral("xlAreaStacked"), QStringLiteral("Area Stacked.")}},
        {77, {QStringLiteral("xlAreaStacked100"), QStringLiteral("Area Stacked 100%.")}},
        {78, {QStringLiteral("xl3DAreaStacked"), QStringLiteral("3-D Area Stacked.")}},
        {79, {QStringLiteral("xl3DAreaStacked100"), QStringLiteral("3-D Area Stacked 100%.")}},
        {80, {QStringLiteral("xlDoughnutExploded"), QStringLiteral("Doughnut Exploded.")}},
        {81, {QStringLiteral("xlRadarMarkers"), QStringLiteral("Radar Markers.")}},
        {82, {QStringLiteral("xlRadarFilled"), QStringLiteral("Radar Filled.")}},
        {83, {QStringLiteral("xlSurface"), QStringLiteral("Surface.")}},
        {84, {QStringLiteral("xlSurfaceWireframe"), QStringLiteral("Surface Wireframe.")}},
        {85, {QStringLiteral("xlSurfaceTopView"), QStringLiteral("Surface Top View.")}},
        {86, {QStringLiteral("xlSurfaceTopViewWireframe"), QStringLiteral("Surface Top View Wireframe.")}},
        {87, {QStringLiteral("xlBubble3DEffect"), QStringLiteral("Bubble 3-D Effect.")}},
        {88, {QStringLiteral("xlStockHLC"), QStringLiteral("Stock HLC.")}},
        {89, {QStringLiteral("xlStockOHLC"), QStringLiteral("Stock OHLC.")}},
        {90, {QStringLiteral("xlStockVHLC"), QStringLiteral("Stock VHLC.")}},
        {91, {QStringLiteral("xlStockVOHLC"), QStringLiteral("Stock VOHLC.")}},
        {92, {QStringLiteral("xlCylinderColClustered"), QStringLiteral("Cylinder Col Clustered.")}},
        {93, {QStringLiteral("xlCylinderColStacked"), QStringLiteral("Cylinder Col Stacked.")}},
        {94, {QStringLiteral("xlCylinderColStacked100"), QStringLiteral("Cylinder Col Stacked 100%.")}},
        {95, {QStringLiteral("xlCylinderBarClustered"), QStringLiteral("Cylinder Bar Clustered.")}},
        {96, {QStringLiteral("xlCylinderBarStacked"), QStringLiteral("Cylinder Bar Stacked.")}},
        {97, {QStringLiteral("xlCylinderBarStacked100"), QStringLiteral("Cylinder Bar Stacked 100%.")}},
        {98, {QStringLiteral("xlCylinderCol"), QStringLiteral("Cylinder Col.")}},
        {99, {QStringLiteral("xlConeColClustered"), QStringLiteral("Cone Col Clustered.")}},
        {100, {QStringLiteral("xlConeColStacked"), QStringLiteral("Cone Col Stacked.")}},
        {101, {QStringLiteral("xlConeColStacked100"), QStringLiteral("Cone Col Stacked 100%.")}},
        {102, {QStringLiteral("xlConeBarClustered"), QStringLiteral("Cone Bar Clustered.")}},
        {103, {QStringLiteral("xlConeBarStacked"), QStringLiteral("Cone Bar Stacked.")}},
        {104, {QStringLiteral("xlConeBarStacked100"), QStringLiteral("Cone Bar Stacked 100%.")}},
        {105, {QStringLiteral("xlConeCol"), QStringLiteral("Cone Col.")}},
        {106, {QStringLiteral("xlPyramidColClustered"), QStringLiteral("Pyramid Col Clustered.")}},
        {107, {QStringLiteral("xlPyramidColStacked"), QStringLiteral("Pyramid Col Stacked.")}},
        {108, {QStringLiteral("xlPyramidColStacked100"), QStringLiteral("Pyramid Col Stacked 100%.")}},
        {109, {QStringLiteral("xlPyramidBarClustered"), QStringLiteral("Pyramid Bar Clustered.")}},
        {110, {QStringLiteral("xlPyramidBarStacked"), QStringLiteral("Pyramid Bar Stacked.")}},
        {111, {QStringLiteral("xlPyramidBarStacked100"), QStringLiteral("Pyramid Bar Stacked 100%.")}},
        {112, {QStringLiteral("xlPyramidCol"), QStringLiteral("Pyramid Col.")}},
        {113, {QStringLiteral("xlComboColumnClusteredLine"), QStringLiteral("Combo Column Clustered Line.")}},
        {114,
         {QStringLiteral("xlComboColumnClusteredLineSecondaryAxis"),
          QStringLiteral("Combo Column Clustered Line Secondary Axis.")}},
        {115,
         {QStringLiteral("xlComboAreaStackedColumnClustered"),
          QStringLiteral("Combo Area Stacked Column Clustered.")}},
        {116, {QStringLiteral("xlOtherCombinations"), QStringLiteral("Other Combinations.")}},
        {117, {QStringLiteral("xlTreemap"), QStringLiteral("Treemap.")}},
        {118, {QStringLiteral("xlHistogram"), QStringLiteral("Histogram.")}},
        {119, {QStringLiteral("xlWaterfall"), QStringLiteral("Waterfall.")}},
        {120, {QStringLiteral("xlSunburst"), QStringLiteral("Sunburst.")}},
        {121, {QStringLiteral("xlBoxwhisker"), QStringLiteral("Boxwhisker.")}},
        {122, {QStringLiteral("xlPareto"), QStringLiteral("Pareto.")}},
        {123, {QStringLiteral("xlFunnel"), QStringLiteral("Funnel.")}},
        {124, {QStringLiteral("xlColumnClusteredEx"), QStringLiteral("Clustered Column Ex.")}},
        {125, {QStringLiteral("xlColumnStackedEx"), QStringLiteral("Column Stacked Ex.")}},
        {126, {QStringLiteral("xlColumnStacked100Ex"), QStringLiteral("Column Stacked 100% Ex.")}},
        {127, {QStringLiteral("xlLineEx"), QStringLiteral("Line Ex.")}},
        {128, {QStringLiteral("xlLineStackedEx"), QStringLiteral("Line Stacked Ex.")}},
        {129, {QStringLiteral("xlLineStacked100Ex"), QStringLiteral("Line Stacked 100% Ex.")}},
        {130, {QStringLiteral("xlPieEx"), QStringLiteral("Pie Ex.")}},
        {131, {QStringLiteral("xlDoughnutEx"), QStringLiteral("Doughnut Ex.")}},
        {132, {QStringLiteral("xlBarClusteredEx"), QStringLiteral("Bar Clustered Ex.")}},
        {133, {QStringLiteral("xlBarStackedEx"), QStringLiteral("Bar Stacked Ex.")}},
        {134, {QStringLiteral("xlBarStacked100Ex"), QStringLiteral("Bar Stacked 100% Ex.")}},
        {135, {QStringLiteral("xlAreaEx"), QStringLiteral("Area Ex.")}},
        {136, {QStringLiteral("xlAreaStackedEx"), QStringLiteral("Area Stacked Ex.")}},
        {137, {QStringLiteral("xlAreaStacked100Ex"), QStringLiteral("Area Stacked 100% Ex.")}},
        {138, {QStringLiteral("xlXYScatterEx"), QStringLiteral("XY Scatter Ex.")}},
        {139, {QStringLiteral("xlBubbleEx"), QStringLiteral("Bubble Ex.")}},
        {140, {QStringLiteral("xlRegionMap"), QStringLiteral("Map chart.")}},
    };
    return table;
}

QString ExcelConstants::get_chart_type_name(int chart_type)
{
    const auto& table = CHART_TYPE();
    // The lookup uses find because the table is constant: operator[] would have to insert a
    // missing key and does not compile on a const map.
    const auto found = table.find(chart_type);
    // A listed number gives the constant's name and not the description: 51 gives
    // "xlColumnClustered". A number outside the table, such as 0, gives "Unknown", so the result
    // is never empty.
    return found == table.end() ? QStringLiteral("Unknown") : found->second.first;
}

// Gives the name together with the description, so 5 yields "xlPie" and "Pie.". The pair is
// returned by value, and a caller may change it without touching the shared table.
std::pair<QString, QString> ExcelConstants::get_chart_type_dict(int chart_type)
{
    const auto& table = CHART_TYPE();
    const auto found = table.find(chart_type);
    // A number outside the table still gives two filled texts, so callers need no check for
    // emptiness. The first is the same "Unknown" that get_chart_type_name answers.
    return found == table.end() ? std::pair{QStringLiteral("Unknown"), QStringLiteral("Unknow Chart Type")}
                                : found->second;
}

// The reverse of get_chart_type_name: "xlPie" gives 5. The comparison is exact and case-sensitive
// and looks at the constant's name alone, so "xlpie" and the description "Pie." both give nothing.
std::optional<int> ExcelConstants::chart_type_value(const QString& member_name)
{
    // The map is ordered by number and not by name, so this direction has to walk the entries. The
    // names in the table are all different; if two numbers shared one, the lower number would be
    // returned.
    for (const auto& [value, entry] : CHART_TYPE())
        if (entry.first == member_name)
            return value;
    // The "Unknown" of the forward lookup ends here too, because it is no entry of the table. An
    // empty optional is needed for this: the numbers include negative ones, so a plain -1 would be
    // a poor sign of failure.
    return std::nullopt;
}

// Turns the Chinese and Japanese forms of a numbered chart name into the English one: "图表 3" and
// "グラフ 3" both become "Chart 3". The patterns are anchored at the start only, so "图表 3 abc" also
// gives "Chart 3", without the rest. The space before the number is required, and "图表3" comes back
// unchanged.
QString normalize_sheet_name(const QString& name)
{
    // \d matches the decimal digits of every script, as the names may use them.
    static const QRegularExpression chinese(QStringLiteral("^图表 (\\d+)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // This pattern has no capture group, unlike the other two, because a name that is already
    // English is returned whole and its number is not needed.
    static const QRegularExpression english(QStringLiteral("^Chart \\d+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression japanese(QStringLiteral("^グラフ (\\d+)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    // The digits are carried over as they were written and not converted, so full-width digits
    // stay full-width behind the English word.
    if (const auto match = chinese.match(name); match.hasMatch())
        return QStringLiteral("Chart ") + match.captured(1);
    // An English name keeps whatever follows the number: "Chart 3 abc" is returned as it is.
    if (english.match(name).hasMatch())
        return name;
    if (const auto match = japanese.match(name); match.hasMatch())
        return QStringLiteral("Chart ") + match.captured(1);
    // Names of ordinary sheets, and an empty name, match no pattern and pass through untouched, so
    // the function can be applied to any sheet name.
    return name;
}

// Multiplies the average tokens of a row by the number of rows and asks whether the total stays
// below the limit. Reaching the limit exactly is already too much: with 12.5 tokens a row and a
// limit of 10000, 799 rows give 9987.5 and pass, while 800 rows give 10000 and do not. Zero rows
// pass under any positive limit, provided the average is above zero. The arithmetic is in doubles,
// so a large row count cannot overflow an integer.
bool check_token_limit(double avg_row_tokens, double row_count, double token_limit)
{
    // A failed row-size estimate (0 tokens a row) proves nothing: never within the limit.
    return avg_row_tokens > 0 && avg_row_tokens * row_count < token_limit;
}

} // namespace orv
