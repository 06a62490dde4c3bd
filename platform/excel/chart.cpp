#include "platform/excel/chart.h"

#include "platform/excel/chart_colors.h"
#include "platform/excel/chart_names.h"
#include "platform/excel/engine_thread.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/picture_export.h"
#include "platform/excel/range.h"
#include "platform/excel/worksheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/chart/ChartDataRowSource.hpp>
#include <com/sun/star/chart/ChartSymbolType.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/chart2/AxisType.hpp>
#include <com/sun/star/chart2/XChartDocument.hpp>
#include <com/sun/star/chart2/XChartTypeContainer.hpp>
#include <com/sun/star/chart2/XCoordinateSystemContainer.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/table/XTableChart.hpp>
#include <com/sun/star/table/XTableCharts.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>

#include <algorithm>
#include <cmath>

namespace xl
{

using namespace detail;

namespace
{

Reference<css::table::XTableCharts> chartsOf(const SheetState& sheet)
{
    return Reference<css::table::XTableChartsSupplier>(sheet.sheet, UNO_QUERY_THROW)->getCharts();
}

Reference<css::table::XTableChart> tableChart(const SheetState& sheet, const QString& name)
{
    const auto charts = chartsOf(sheet);
    if (!charts->hasByName(toOU(name)))
        throw ExcelError(
            QStringLiteral("Unable to get the ChartObjects property: no chart named '%1'").arg(name));
    return Reference<css::table::XTableChart>(charts->getByName(toOU(name)), UNO_QUERY_THROW);
}

Reference<css::chart::XChartDocument> chartDocument(const SheetState& sheet, const QString& name)
{
    Reference<css::document::XEmbeddedObjectSupplier> supplier(tableChart(sheet, name), UNO_QUERY_THROW);
    return Reference<css::chart::XChartDocument>(supplier->getEmbeddedObject(), UNO_QUERY_THROW);
}

// The chart's shape is the one on its sheet's draw page that holds the table
// chart's own document.
Reference<css::drawing::XShape> chartShape(const SheetState& sheet, const QString& name)
{
    const auto document = chartDocument(sheet, name);
    const auto pages =
        Reference<css::drawing::XDrawPagesSupplier>(sheet.book->model, UNO_QUERY_THROW)->getDrawPages();
    Reference<css::drawing::XDrawPage> page(pages->getByIndex(sheetIndexOf(sheet.sheet)), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < page->getCount(); ++i) {
        Reference<css::lang::XServiceInfo> info(page->getByIndex(i), UNO_QUERY);
        if (!info.is() || !info->supportsService(OUString("com.sun.star.drawing.OLE2Shape")))
            continue;
        Reference<css::beans::XPropertySet> set(info, UNO_QUERY_THROW);
        const Reference<css::uno::XInterface> model(set->getPropertyValue(OUString("Model")), UNO_QUERY);
        if (model == document)
            return Reference<css::drawing::XShape>(info, UNO_QUERY_THROW);
    }
    throw ExcelError(QStringLiteral("The chart '%1' has no shape on its sheet").arg(name));
}

// Work on a chart's shape runs on the engine's main thread, holding the engine's
// lock from fetching the shape to its last use. The engine makes a new wrapper
// for a shape whose previous wrapper is being released, and the old wrapper's
// clean-up, when it comes later (releases arrive asynchronously over the
// bridge), cuts the new wrapper off its shape: it then reads as a shape without
// a chart, reports stale places and sizes and ignores moves.
template <class F> auto onChartShape(const SheetState& sheet, const QString& name, F&& use)
{
    return guarded(sheet.book->app.get(), [&] {
        return onEngineThread(*sheet.book->app, [&] { return use(chartShape(sheet, name)); });
    });
}

struct TypeForm {
    int type;
    const char* diagram;
    bool vertical; // the engine's "vertical" bars are Excel's horizontal bars
    bool stacked;
    bool percent;
    bool markers;
};

const TypeForm kTypeForms[] = {
    {xlColumnClustered, "com.sun.star.chart.BarDiagram", false, false, false, false},
    {xlColumnStacked, "com.sun.star.chart.BarDiagram", false, true, false, false},
    {xlColumnStacked100, "com.sun.star.chart.BarDiagram", false, false, true, false},
    {xlBarClustered, "com.sun.star.chart.BarDiagram", true, false, false, false},
    {xlBarStacked, "com.sun.star.chart.BarDiagram", true, true, false, false},
    {xlBarStacked100, "com.sun.star.chart.BarDiagram", true, false, true, false},
    {xlLine, "com.sun.star.chart.LineDiagram", false, false, false, false},
    {xlLineMarkers, "com.sun.star.chart.LineDiagram", false, false, false, true},
    {xlPie, "com.sun.star.chart.PieDiagram", false, false, false, false},
    {xlDoughnut, "com.sun.star.chart.DonutDiagram", false, false, false, false},
    {xlArea, "com.sun.star.chart.AreaDiagram", false, false, false, false},
    {xlAreaStacked, "com.sun.star.chart.AreaDiagram", false, true, false, false},
    {xlXYScatter, "com.sun.star.chart.XYDiagram", false, false, false, true},
    {xlRadar, "com.sun.star.chart.NetDiagram", false, false, false, false},
};

bool hasText(const std::vector<QVariant>& cells)
{
    return std::any_of(cells.begin(), cells.end(),
                       [](const QVariant& v) { return v.metaType().id() == QMetaType::QString; });
}

bool isDate(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate;
}

// The first column's cells under the top row: Excel's categories when they
// hold text or dates (plain numbers there are a series).
std::vector<QVariant> firstColumnBelowTop(const Rows& rows)
{
    std::vector<QVariant> cells;
    for (size_t r = 1; r < rows.size(); ++r)
        if (!rows[r].empty())
            cells.push_back(rows[r][0]);
    return cells;
}

bool hasCategories(const Rows& rows)
{
    const auto cells = firstColumnBelowTop(rows);
    return std::any_of(cells.begin(), cells.end(), [](const QVariant& v) {
        return v.metaType().id() == QMetaType::QString || isDate(v);
    });
}

bool hasDateCategories(const Rows& rows)
{
    const auto cells = firstColumnBelowTop(rows);
    return std::any_of(cells.begin(), cells.end(), isDate) &&
           std::all_of(cells.begin(), cells.end(), [](const QVariant& v) { return isDate(v) || v.isNull(); });
}

// The category axis of a chart that has one (a pie and a scatter chart have none).
Reference<css::chart2::XAxis> categoryAxis(const Reference<css::chart::XChartDocument>& document)
{
    const auto diagram = Reference<css::chart2::XChartDocument>(document, UNO_QUERY_THROW)->getFirstDiagram();
    const auto systems =
        Reference<css::chart2::XCoordinateSystemContainer>(diagram, UNO_QUERY_THROW)->getCoordinateSystems();
    if (!systems.hasElements())
        return {};
    const auto types =
        Reference<css::chart2::XChartTypeContainer>(systems[0], UNO_QUERY_THROW)->getChartTypes();
    if (!types.hasElements())
        return {};
    const OUString type = types[0]->getChartType();
    if (type == "com.sun.star.chart2.PieChartType" || type == "com.sun.star.chart2.ScatterChartType")
        return {};
    return systems[0]->getAxisByDimension(0, 0);
}

bool onDateAxis(const Reference<css::chart::XChartDocument>& document)
{
    const auto axis = categoryAxis(document);
    return axis.is() && axis->getScaleData().AxisType == css::chart2::AxisType::DATE;
}

// Excel shows dates as categories on its automatic date axis, which the engine
// saves as one (its automatic axis of dates it saves as text categories).
void putOnDateAxis(const Reference<css::chart::XChartDocument>& document)
{
    const auto axis = categoryAxis(document);
    if (!axis.is())
        return;
    auto scale = axis->getScaleData();
    scale.AxisType = css::chart2::AxisType::DATE;
    scale.AutoDateAxis = true;
    axis->setScaleData(scale);
}

QString styleKey(const SheetState& sheet, const QString& name)
{
    return toQ(Reference<css::container::XNamed>(sheet.sheet, UNO_QUERY_THROW)->getName()) +
           QLatin1Char('!') + name;
}

} // namespace

// ---- Chart -----------------------------------------------------------------

int Chart::chartType() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        const auto diagram = chartDocument(*sheet_, name_)->getDiagram();
        const QString service = toQ(diagram->getDiagramType());
        auto flag = [&](const char* name) {
            Reference<css::beans::XPropertySet> set(diagram, UNO_QUERY);
            bool value = false;
            if (set.is() && set->getPropertySetInfo()->hasPropertyByName(OUString::createFromAscii(name)))
                set->getPropertyValue(OUString::createFromAscii(name)) >>= value;
            return value;
        };
        for (const auto& form : kTypeForms) {
            if (service != QLatin1String(form.diagram))
                continue;
            if (service == QLatin1String("com.sun.star.chart.BarDiagram") ||
                service == QLatin1String("com.sun.star.chart.AreaDiagram")) {
                if (flag("Vertical") == form.vertical && flag("Stacked") == form.stacked &&
                    flag("Percent") == form.percent)
                    return form.type;
                continue;
            }
            if (service == QLatin1String("com.sun.star.chart.LineDiagram")) {
                // Lines with markers differ from plain lines by their symbols only.
                Reference<css::beans::XPropertySet> set(diagram, UNO_QUERY_THROW);
                sal_Int32 symbols = css::chart::ChartSymbolType::NONE;
                set->getPropertyValue("SymbolType") >>= symbols;
                if ((symbols != css::chart::ChartSymbolType::NONE) != form.markers)
                    continue;
            }
            return form.type;
        }
        return int(xlColumnClustered);
    });
}

void Chart::setChartType(int type)
{
    ensureOpen(*sheet_->book);
    const TypeForm* form = nullptr;
    for (const auto& candidate : kTypeForms)
        if (candidate.type == type)
            form = &candidate;
    if (!form)
        throw ExcelError(
            QStringLiteral(
                "Unable to set the ChartType property of the Chart class: type %1 is not supported")
                .arg(type));
    guarded(sheet_->book->app.get(), [&] {
        const auto document = chartDocument(*sheet_, name_);
        Reference<css::lang::XMultiServiceFactory> factory(document, UNO_QUERY_THROW);
        Reference<css::chart::XDiagram> diagram(
            factory->createInstance(OUString::createFromAscii(form->diagram)), UNO_QUERY_THROW);
        const bool dated = onDateAxis(document);
        document->setDiagram(diagram);
        Reference<css::beans::XPropertySet> set(diagram, UNO_QUERY_THROW);
        const auto info = set->getPropertySetInfo();
        auto put = [&](const char* name, const Any& value) {
            if (info->hasPropertyByName(OUString::createFromAscii(name)))
                set->setPropertyValue(OUString::createFromAscii(name), value);
        };
        put("Vertical", Any(form->vertical));
        put("Stacked", Any(form->stacked));
        put("Percent", Any(form->percent));
        put("Dim3D", Any(false));
        put("SymbolType",
            Any(form->markers ? css::chart::ChartSymbolType::AUTO : css::chart::ChartSymbolType::NONE));
        if (dated)
            putOnDateAxis(document);
        themeSeriesColors(document, sheet_->book->model);
    });
}

void Chart::setSourceData(const Range& source)
{
    ensureOpen(*sheet_->book);
    const Rows rows = source.values();
    const Worksheet sheet = source.worksheet();
    const int sheetIndex = sheet.index() - 1;
    guarded(sheet_->book->app.get(), [&] {
        const auto chart = tableChart(*sheet_, name_);
        const CellBlock b = source.block();
        css::table::CellRangeAddress address(static_cast<sal_Int16>(sheetIndex), b.firstColumn - 1,
                                             b.firstRow - 1, b.lastColumn - 1, b.lastRow - 1);
        // Excel's reading of a source block: a text top row names the series,
        // a first column of text or dates holds the categories; below and
        // beside a blank corner, both whatever they hold (years as numbers).
        const bool blankCorner = rows.size() > 1 && rows[0].size() > 1 && rows[0][0].isNull();
        const bool names = blankCorner || (!rows.empty() && hasText(rows.front()));
        const bool categories = blankCorner || hasCategories(rows);
        chart->setHasColumnHeaders(names);
        chart->setHasRowHeaders(categories);
        chart->setRanges(Sequence<css::table::CellRangeAddress>(&address, 1));
        // Excel draws one series per column unless the block is wider than tall;
        // the engine keeps the orientation the chart had (rows for a new chart's
        // stand-in cell).
        Reference<css::beans::XPropertySet> diagram(chartDocument(*sheet_, name_)->getDiagram(),
                                                    UNO_QUERY_THROW);
        diagram->setPropertyValue(OUString::createFromAscii("DataRowSource"),
                                  Any(b.rows() >= b.columns() ? css::chart::ChartDataRowSource_COLUMNS
                                                              : css::chart::ChartDataRowSource_ROWS));
        // The engine reads the header flags when the ranges change: set them again.
        chart->setHasColumnHeaders(names);
        chart->setHasRowHeaders(categories);
        if (hasDateCategories(rows))
            putOnDateAxis(chartDocument(*sheet_, name_));
        themeSeriesColors(chartDocument(*sheet_, name_), sheet_->book->model);
    });
}

void Chart::exportPicture(const QString& path, const QString& filterName) const
{
    ensureOpen(*sheet_->book);
    const QString filter = filterName.toUpper();
    QString mediaType;
    if (filter == QLatin1String("PNG"))
        mediaType = QStringLiteral("image/png");
    else if (filter == QLatin1String("JPG") || filter == QLatin1String("JPEG"))
        mediaType = QStringLiteral("image/jpeg");
    else if (filter == QLatin1String("GIF"))
        mediaType = QStringLiteral("image/gif");
    else if (filter == QLatin1String("SVG"))
        mediaType = QStringLiteral("image/svg+xml");
    else
        throw ExcelError(
            QStringLiteral("Method 'Export' of object '_Chart' failed: unknown filter '%1'").arg(filterName));
    onChartShape(*sheet_, name_,
                 [&](const auto& shape) { exportShape(*sheet_->book->app, shape, path, mediaType); });
}

void Chart::exportAsFixedFormat(const QString& path) const
{
    QTemporaryDir dir;
    const QString svg = dir.path() + QStringLiteral("/chart.svg");
    exportPicture(svg, QStringLiteral("SVG"));
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw ExcelError(QStringLiteral("The engine's chart drawing could not be read"));
    const ChartObject object(sheet_, name_);
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(object.width(), object.height()), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ExcelError(QStringLiteral("Cannot write the PDF file %1").arg(path));
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())));
    painter.end();
}

QImage Chart::picture() const
{
    QTemporaryDir dir;
    const QString png = dir.path() + QStringLiteral("/chart.png");
    exportPicture(png, QStringLiteral("PNG"));
    QImage image(png);
    if (image.isNull())
        throw ExcelError(QStringLiteral("The engine rendered no picture of the chart"));
    return image;
}

void Chart::copyPicture() const
{
    QGuiApplication::clipboard()->setImage(picture());
}

int Chart::chartStyle() const
{
    ensureOpen(*sheet_->book);
    return sheet_->book->chartStyles.value(
        guarded(sheet_->book->app.get(), [&] { return styleKey(*sheet_, name_); }), 201);
}

void Chart::setChartStyle(int style)
{
    ensureOpen(*sheet_->book);
    if (style < 1 || style > 352)
        throw ExcelError(QStringLiteral("Unable to set the ChartStyle property of the Chart class"));
    sheet_->book->chartStyles.insert(
        guarded(sheet_->book->app.get(), [&] { return styleKey(*sheet_, name_); }), style);
}

// ---- ChartObject -----------------------------------------------------------

QString ChartObject::name() const
{
    ensureOpen(*sheet_->book);
    const auto own = guarded(sheet_->book->app.get(), [&] {
        return ownProperty(sheet_->book->model, QString::fromLatin1(chartNamePropertyPrefix) + name_);
    });
    return own && !own->isEmpty() ? *own : name_;
}

// The engine names a chart once, when it is made: another name is noted for
// the save (chart_names.h).
void ChartObject::setName(const QString& name)
{
    ensureOpen(*sheet_->book);
    for (const auto& other : ChartObjects(sheet_).all())
        if (other.name_ != name_ && (other.name_.compare(name, Qt::CaseInsensitive) == 0 ||
                                     other.name().compare(name, Qt::CaseInsensitive) == 0))
            throw ExcelError(QStringLiteral("Unable to set the Name property: '%1' is taken").arg(name));
    guarded(sheet_->book->app.get(), [&] {
        setOwnProperty(sheet_->book->model, QString::fromLatin1(chartNamePropertyPrefix) + name_, name);
    });
}

double ChartObject::left() const
{
    ensureOpen(*sheet_->book);
    return onChartShape(*sheet_, name_,
                        [](const auto& shape) { return shape->getPosition().X * kPointsPerHmm; });
}

double ChartObject::top() const
{
    ensureOpen(*sheet_->book);
    return onChartShape(*sheet_, name_,
                        [](const auto& shape) { return shape->getPosition().Y * kPointsPerHmm; });
}

double ChartObject::width() const
{
    ensureOpen(*sheet_->book);
    return onChartShape(*sheet_, name_,
                        [](const auto& shape) { return shape->getSize().Width * kPointsPerHmm; });
}

double ChartObject::height() const
{
    ensureOpen(*sheet_->book);
    return onChartShape(*sheet_, name_,
                        [](const auto& shape) { return shape->getSize().Height * kPointsPerHmm; });
}

void ChartObject::setLeft(double points)
{
    ensureOpen(*sheet_->book);
    onChartShape(*sheet_, name_, [&](const auto& shape) {
        shape->setPosition(css::awt::Point(hmmOfPoints(points), shape->getPosition().Y));
    });
}

void ChartObject::setTop(double points)
{
    ensureOpen(*sheet_->book);
    onChartShape(*sheet_, name_, [&](const auto& shape) {
        shape->setPosition(css::awt::Point(shape->getPosition().X, hmmOfPoints(points)));
    });
}

void ChartObject::setWidth(double points)
{
    ensureOpen(*sheet_->book);
    onChartShape(*sheet_, name_, [&](const auto& shape) {
        shape->setSize(css::awt::Size(hmmOfPoints(points), shape->getSize().Height));
    });
}

void ChartObject::setHeight(double points)
{
    ensureOpen(*sheet_->book);
    onChartShape(*sheet_, name_, [&](const auto& shape) {
        shape->setSize(css::awt::Size(shape->getSize().Width, hmmOfPoints(points)));
    });
}

Worksheet ChartObject::parent() const
{
    return Worksheet(sheet_);
}

void ChartObject::remove()
{
    ensureOpen(*sheet_->book);
    guarded(sheet_->book->app.get(), [&] { chartsOf(*sheet_)->removeByName(toOU(name_)); });
}

void ChartObject::select()
{
    ensureOpen(*sheet_->book);
    onChartShape(*sheet_, name_, [&](const Reference<css::drawing::XShape>& shape) {
        Reference<css::view::XSelectionSupplier> selection(sheet_->book->model->getCurrentController(),
                                                           UNO_QUERY_THROW);
        selection->select(Any(shape));
    });
}

// ---- ChartObjects ----------------------------------------------------------

int ChartObjects::count() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(),
                   [&] { return static_cast<int>(chartsOf(*sheet_)->getElementNames().getLength()); });
}

std::vector<ChartObject> ChartObjects::all() const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        std::vector<ChartObject> objects;
        Reference<css::container::XIndexAccess> charts(chartsOf(*sheet_), UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < charts->getCount(); ++i) {
            Reference<css::container::XNamed> named(charts->getByIndex(i), UNO_QUERY_THROW);
            objects.push_back(ChartObject(sheet_, toQ(named->getName())));
        }
        return objects;
    });
}

ChartObject ChartObjects::item(int index) const
{
    const auto objects = all();
    if (index < 1 || index > static_cast<int>(objects.size()))
        throw ExcelError(QStringLiteral("Unable to get the ChartObjects property: index %1").arg(index));
    return objects[static_cast<size_t>(index - 1)];
}

ChartObject ChartObjects::item(const QString& name) const
{
    const auto objects = all();
    for (const auto& object : objects)
        if (object.name().compare(name, Qt::CaseInsensitive) == 0)
            return object;
    for (const auto& object : objects)
        if (object.name_.compare(name, Qt::CaseInsensitive) == 0)
            return object;
    throw ExcelError(
        QStringLiteral("Unable to get the ChartObjects property: no chart named '%1'").arg(name));
}

ChartObject ChartObjects::add(double left, double top, double width, double height) const
{
    ensureOpen(*sheet_->book);
    return guarded(sheet_->book->app.get(), [&] {
        const auto charts = chartsOf(*sheet_);
        int n = charts->getElementNames().getLength() + 1;
        while (charts->hasByName(toOU(QStringLiteral("Chart %1").arg(n))))
            ++n;
        const QString name = QStringLiteral("Chart %1").arg(n);
        const css::awt::Rectangle place(hmmOfPoints(left), hmmOfPoints(top), hmmOfPoints(width),
                                        hmmOfPoints(height));
        // The engine wants a source block; A1 stands in until SetSourceData.
        const int sheetIndex = Worksheet(sheet_).index() - 1;
        css::table::CellRangeAddress address(static_cast<sal_Int16>(sheetIndex), 0, 0, 0, 0);
        charts->addNewByName(toOU(name), place, Sequence<css::table::CellRangeAddress>(&address, 1), false,
                             false);
        return ChartObject(sheet_, name);
    });
}

} // namespace xl
