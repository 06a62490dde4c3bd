/*
 * Builds two small workbooks from fixed figures and saves them through whatever engine the
 * caller's factory opens. Both makers pass a fill callback to write_sample, which alone opens,
 * saves and closes the handler, so a callback touches nothing but the sheet it is given. The row
 * builders return a header row followed by data rows, and the cell ranges in the makers have to
 * match those dimensions.
 */
#include "tool/devtools/theme_samples.h"

#include "controller/excel_win/excel_win_handler.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/range_format.h"

#include <QDate>

namespace orv::devtools
{

namespace
{

// Excel's serial day of a date.
double serial_day(const QDate& date)
{
    // Day 0 is 1899-12-30 because Excel counts a 29 February 1900 that never existed; from March
    // 1900 on the numbers agree. 2026-03-02 gives 46083.
    return double(QDate(1899, 12, 30).daysTo(date));
}

xl::Rows sales_rows()
{
    const char* const regions[] = {"North", "South", "East", "West", "Central", "Coast", "Hills", "Lakes"};
    xl::Rows rows{{QStringLiteral("Region"), QStringLiteral("Orders"), QStringLiteral("Unit price"),
                   QStringLiteral("Order date"), QStringLiteral("Revenue"), QStringLiteral("Margin")}};
    for (int i = 0; i < 8; ++i) {
        // The figures follow from the row index, so every run writes the same table. For i = 2:
        // 194 orders at 23.0, dated 2026-03-16, revenue 4462, margin 0.15. Revenue is stored as a
        // value, not as a formula.
        const int orders = 120 + 37 * i;
        const double price = 18.5 + 2.25 * i;
        rows.push_back({QString::fromLatin1(regions[i]), orders, price,
                        serial_day(QDate(2026, 3, 2).addDays(7 * i)), orders * price, 0.12 + 0.015 * i});
    }
    return rows;
}

// Quarterly orders of three regions: as many series as categories, so the
// engine's series (its rows here) and the chart data's columns agree in count.
xl::Rows quarter_rows()
{
    xl::Rows rows{{QString(), QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar")}};
    const char* const regions[] = {"North", "South", "East"};
    for (int r = 0; r < 3; ++r) {
        std::vector<QVariant> row{QString::fromLatin1(regions[r])};
        // The modulo term keeps the three series from running parallel. South in March (r = 1,
        // month = 2) is 140 + 45 + 46 - 0 = 231.
        for (int month = 0; month < 3; ++month)
            row.emplace_back(140 + 45 * r + 23 * month - 11 * ((month + r) % 3));
        rows.push_back(row);
    }
    return rows;
}

// A new workbook filled by `fill`, saved at `path` and closed whatever happens.
void write_sample(const HandlerFactory& open, const QString& path,
                  const std::function<void(xl::Worksheet&)>& fill)
{
    std::unique_ptr<ExcelHandler> handler = open(QString());
    try {
        // The sheet lives inside the try block, so it is destroyed before either close call below.
        xl::Worksheet sheet = handler->active_sheet();
        fill(sheet);
        handler->save(path, true);
    } catch (...) {
        handler->close(true);
        throw;
    }
    handler->close(true);
}

} // namespace

HandlerFactory platform_handler_factory()
{
    return [](const QString& path) -> std::unique_ptr<ExcelHandler> {
        return std::make_unique<ExcelWinHandler>(path, false);
    };
}

void make_sheet_sample(const HandlerFactory& open, const QString& path)
{
    write_sample(open, path, [](xl::Worksheet& sheet) {
        const xl::Rows rows = sales_rows();
        // The header counts as a row: eight regions give 9, so the values fill A1:F9 and the
        // formats start at row 2.
        const int last = int(rows.size());
        sheet.range(QStringLiteral("A1:F%1").arg(last)).setValues(rows);
        xl::setNumberFormat(sheet.range(QStringLiteral("D2:D%1").arg(last)), QStringLiteral("yyyy-mm-dd"));
        xl::setNumberFormat(sheet.range(QStringLiteral("E2:E%1").arg(last)), QStringLiteral("$#,##0.00"));
        xl::setNumberFormat(sheet.range(QStringLiteral("F2:F%1").arg(last)), QStringLiteral("0.0%"));
    });
}

void make_chart_sample(const HandlerFactory& open, const QString& path)
{
    write_sample(open, path, [](xl::Worksheet& sheet) {
        // The four rows and columns of quarter_rows; the chart's source below names the same
        // range, so change them together.
        sheet.range(QStringLiteral("A1:D4")).setValues(quarter_rows());
        // Below the table; points at 96 dpi, so the picture is the gallery's chart size.
        xl::ChartObject chart =
            xl::addChartObject(sheet, ExcelHandler::VESK_BEAUTIFY_CHART_NAME, 10, 80,
                               chart_picture_size.width() * 0.75, chart_picture_size.height() * 0.75);
        chart.chart().setChartType(51); // xlColumnClustered
        chart.chart().setSourceData(sheet.range(QStringLiteral("A1:D4")));
        // The title is switched on first because the next line dereferences it to set the text.
        xl::setHasTitle(chart.chart(), true);
        xl::chartTitle(chart.chart())->setText(QStringLiteral("Orders by region"));
        xl::setHasLegend(chart.chart(), true);
    });
}

} // namespace orv::devtools
