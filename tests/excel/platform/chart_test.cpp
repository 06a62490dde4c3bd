#include "support/engine_environment.h"

#include "platform/excel/chart.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/range.h"
#include "platform/excel/shapes.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class Charts : public orv::test::EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        book = engine().workbooks().open(copyOf(QStringLiteral("SalesRep.xlsx")));
        sheet = book->worksheets().item(1);
    }
    std::optional<xl::Workbook> book;
    std::optional<xl::Worksheet> sheet;
};

TEST_F(Charts, AddPlacesANamedChartInPoints)
{
    auto objects = sheet->chartObjects();
    EXPECT_EQ(objects.count(), 0);
    auto chart = objects.add(100, 50, 400, 300);
    EXPECT_EQ(chart.name(), QStringLiteral("Chart 1"));
    EXPECT_NEAR(chart.left(), 100, 0.5);
    EXPECT_NEAR(chart.top(), 50, 0.5);
    EXPECT_NEAR(chart.width(), 400, 0.5);
    EXPECT_NEAR(chart.height(), 300, 0.5);
    EXPECT_EQ(objects.add(0, 0, 100, 100).name(), QStringLiteral("Chart 2"));
    EXPECT_EQ(objects.count(), 2);
    EXPECT_EQ(objects.item(QStringLiteral("chart 1")).name(), QStringLiteral("Chart 1"));
    chart.setLeft(10);
    EXPECT_NEAR(chart.left(), 10, 0.5);
    chart.remove();
    EXPECT_EQ(objects.count(), 1);
    EXPECT_THROW(objects.item(QStringLiteral("Chart 1")), xl::ExcelError);
}

class ChartTypes : public Charts, public ::testing::WithParamInterface<int>
{
};

TEST_P(ChartTypes, TypeRoundTrips)
{
    auto chart = sheet->chartObjects().add(0, 0, 300, 200).chart();
    chart.setSourceData(sheet->range(QStringLiteral("A1:C11")));
    chart.setChartType(GetParam());
    EXPECT_EQ(chart.chartType(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Types, ChartTypes,
                         ::testing::Values(xl::xlPie, xl::xlBarClustered, xl::xlColumnClustered,
                                           xl::xlColumnStacked, xl::xlLine, xl::xlXYScatter, xl::xlArea));

TEST_F(Charts, UnsupportedTypeIsRefused)
{
    auto chart = sheet->chartObjects().add(0, 0, 300, 200).chart();
    EXPECT_THROW(chart.setChartType(-2), xl::ExcelError);
}

TEST_F(Charts, ExportsPngPdfAndClipboard)
{
    auto object = sheet->chartObjects().add(0, 0, 400, 300);
    object.chart().setSourceData(sheet->range(QStringLiteral("A1:B11")));
    object.chart().setChartType(xl::xlPie);

    const QString png = path(QStringLiteral("chart.png"));
    object.chart().exportPicture(png);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), image.height());

    const QString pdf = path(QStringLiteral("chart.pdf"));
    object.chart().exportAsFixedFormat(pdf);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");

    QGuiApplication::clipboard()->clear();
    object.chart().copyPicture();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    EXPECT_THROW(object.chart().exportPicture(png, QStringLiteral("TIFFX")), xl::ExcelError);
}

TEST_F(Charts, ChartsSurviveSaving)
{
    auto chart = sheet->chartObjects().add(20, 20, 300, 200).chart();
    chart.setSourceData(sheet->range(QStringLiteral("A1:B11")));
    chart.setChartType(xl::xlBarClustered);
    const QString saved = path(QStringLiteral("with_chart.xlsx"));
    book->saveAs(saved);
    book->close();
    auto reopened = engine().workbooks().open(saved);
    EXPECT_EQ(reopened.worksheets().item(1).chartObjects().count(), 1);
}

// A first column of dates holds the categories, on Excel's automatic date axis
// whose saved categories are the dates' numbers, whichever of the type and the
// data a chart is given first; plain numbers there stay a series.
TEST_F(Charts, DatesDownTheFirstColumnAreCategoriesOnADateAxis)
{
    auto added = engine().workbooks().add();
    auto months = added.worksheets().item(1);
    months.range(QStringLiteral("A1:B1")).setValues({{QStringLiteral("Month"), QStringLiteral("Revenue")}});
    for (int m = 1; m <= 3; ++m)
        months.range(QStringLiteral("A%1:B%1").arg(m + 1)).setValues({{QDate(2026, m, 1), m * 10.0}});
    months.range(QStringLiteral("D1:E1")).setValues({{QStringLiteral("Week"), QStringLiteral("Sales")}});
    months.range(QStringLiteral("D2:E3")).setValues({{1.0, 5.0}, {2.0, 7.0}});
    auto typedFirst = months.chartObjects().add(200, 20, 300, 200).chart();
    typedFirst.setChartType(xl::xlLine);
    typedFirst.setSourceData(months.range(QStringLiteral("A1:B4")));
    auto dataFirst = months.chartObjects().add(200, 240, 300, 200).chart();
    dataFirst.setSourceData(months.range(QStringLiteral("A1:B4")));
    dataFirst.setChartType(xl::xlColumnClustered);
    auto numbers = months.chartObjects().add(200, 460, 300, 200).chart();
    numbers.setSourceData(months.range(QStringLiteral("D1:E3")));
    numbers.setChartType(xl::xlLine);
    const QString saved = path(QStringLiteral("dates.xlsx"));
    added.saveAs(saved);
    auto package = xl::ooxml::Package::open(saved);
    ASSERT_TRUE(package);
    QStringList parts = package->partNames().filter(QRegularExpression(QStringLiteral("^xl/charts/chart\\d+\\.xml$")));
    parts.sort();
    ASSERT_EQ(parts.size(), 3);
    for (int i = 0; i < 2; ++i) {
        const QByteArray chart = package->part(parts[i]).value_or(QByteArray());
        EXPECT_EQ(chart.count("<c:ser>"), 1) << i;
        EXPECT_TRUE(chart.contains("<c:dateAx>")) << i;
        EXPECT_TRUE(chart.contains("<c:cat><c:numRef><c:f>Sheet1!$A$2:$A$4</c:f>")) << i;
        EXPECT_TRUE(chart.contains("<c:pt idx=\"2\"><c:v>46082</c:v></c:pt>")) << i;
    }
    const QByteArray plain = package->part(parts[2]).value_or(QByteArray());
    EXPECT_EQ(plain.count("<c:ser>"), 2);
    EXPECT_FALSE(plain.contains("<c:dateAx>"));
    added.close();
}

// Beside and below a blank corner, the first row names the series and the
// first column holds the categories, years as numbers too.
TEST_F(Charts, BlankCornerMakesTheFirstRowNamesAndTheFirstColumnCategories)
{
    auto added = engine().workbooks().add();
    auto years = added.worksheets().item(1);
    years.range(QStringLiteral("A1:C3"))
        .setValues({{QVariant(), 2023.0, 2024.0}, {QStringLiteral("North"), 10.0, 20.0}, {QStringLiteral("South"), 30.0, 40.0}});
    auto chart = years.chartObjects().add(200, 20, 300, 200).chart();
    chart.setChartType(xl::xlColumnClustered);
    chart.setSourceData(years.range(QStringLiteral("A1:C3")));
    const QString saved = path(QStringLiteral("years.xlsx"));
    added.saveAs(saved);
    auto package = xl::ooxml::Package::open(saved);
    ASSERT_TRUE(package);
    const QStringList parts =
        package->partNames().filter(QRegularExpression(QStringLiteral("^xl/charts/chart\\d+\\.xml$")));
    ASSERT_EQ(parts.size(), 1);
    const QByteArray xml = package->part(parts[0]).value_or(QByteArray());
    EXPECT_EQ(xml.count("<c:ser>"), 2);
    EXPECT_TRUE(xml.contains("<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>"));
    EXPECT_TRUE(xml.contains("<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$3</c:f>"));
    EXPECT_TRUE(xml.contains("<c:val><c:numRef><c:f>Sheet1!$B$2:$B$3</c:f>"));
    added.close();
}

// New charts' series, and a pie's slices, take the theme's accents as in Excel,
// not the engine's palette.
TEST_F(Charts, NewSeriesTakeTheThemesAccents)
{
    auto columns = sheet->chartObjects().add(20, 20, 300, 200).chart();
    columns.setSourceData(sheet->range(QStringLiteral("A1:C11")));
    columns.setChartType(xl::xlColumnClustered);
    auto pie = sheet->chartObjects().add(20, 240, 300, 200).chart();
    pie.setChartType(xl::xlPie);
    pie.setSourceData(sheet->range(QStringLiteral("A1:B4")));
    const QString saved = path(QStringLiteral("accents.xlsx"));
    book->saveAs(saved);
    auto package = xl::ooxml::Package::open(saved);
    ASSERT_TRUE(package);
    QString charts;
    for (const QString& name : package->partNames())
        if (name.startsWith(QLatin1String("xl/charts/chart")))
            charts += QString::fromUtf8(package->part(name).value_or(QByteArray())).toLower();
    for (const char* accent : {"4472c4", "ed7d31", "a5a5a5"})
        EXPECT_TRUE(charts.contains(QLatin1String(accent))) << accent;
    for (const char* engines : {"004586", "ff420e", "ffd320"})
        EXPECT_FALSE(charts.contains(QLatin1String(engines))) << engines;
}

// A chart's shape is found through the chart itself, and the sheet's shapes
// carry the charts' names, for new charts and for charts loaded from a file.
TEST_F(Charts, ChartShapesGoByTheirChartsNames)
{
    auto check = [](const xl::Worksheet& ws, const QStringList& names) {
        QStringList shapeNames;
        for (const auto& shape : xl::shapes(ws).all()) {
            EXPECT_EQ(shape.type(), xl::msoChart);
            shapeNames << shape.name();
        }
        EXPECT_EQ(shapeNames, names);
        for (const QString& name : names) {
            const auto object = ws.chartObjects().item(name);
            const auto shape = xl::shapes(ws).item(name);
            EXPECT_NEAR(object.left(), shape.left(), 0.5) << name.toStdString();
            EXPECT_NEAR(object.width(), shape.width(), 0.5) << name.toStdString();
        }
    };
    sheet->chartObjects().add(20, 20, 300, 200);
    auto second = sheet->chartObjects().add(350, 40, 200, 150);
    second.setLeft(360);
    EXPECT_NEAR(second.left(), 360, 0.5);
    check(*sheet, {QStringLiteral("Chart 1"), QStringLiteral("Chart 2")});

    const QString saved = path(QStringLiteral("two_charts.xlsx"));
    book->saveAs(saved);
    book->close();
    auto reopened = engine().workbooks().open(saved);
    const auto ws = reopened.worksheets().item(1);
    QStringList loaded;
    for (const auto& object : ws.chartObjects().all())
        loaded << object.name();
    ASSERT_EQ(loaded.size(), 2);
    check(ws, loaded);
    EXPECT_NEAR(ws.chartObjects().item(loaded[1]).width(), 200, 0.5);
}

} // namespace
