#include "platform/excel/chart_names.h"

#include "platform/excel/chart_marker_colors.h"
#include "platform/excel/chart_smoothing.h"
#include "platform/excel/chart_trendline_labels.h"
#include "platform/excel/engine_thread.h"
#include "platform/excel/own_properties.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>

namespace xl::detail
{

namespace
{

// A chart of a sheet as the engine has it: its own name, and how it is
// anchored as the drawing's editAs states it ("twoCell": moves and sizes with
// its cells, "oneCell": moves with them, "absolute": neither).
struct EngineChart {
    QString name;
    QString editAs;
    QList<TrendlineLabel> trendlineLabels;
};

// Where a drawing places a chart: a cell and an offset in EMU from it.
struct CellPoint {
    int column = 0;
    int row = 0;
    qint64 columnOffset = 0;
    qint64 rowOffset = 0;
};

// A chart, picture or shape of a drawing: its name, its anchor's editAs
// (Excel's default "twoCell" where none is given), and its place: from a cell
// to a cell, or from a cell over an extent in EMU; none for an absolute anchor.
struct DrawnObject {
    QString name;
    QString editAs;
    std::optional<CellPoint> from;
    std::optional<CellPoint> to;
    qint64 width = 0;
    qint64 height = 0;
};

// A drawing's charts (graphic frames holding a chart), in order, and its other
// objects: pictures, shapes, connectors and groups of them.
struct FileObjects {
    QList<DrawnObject> charts;
    QList<DrawnObject> others;
};

QString editAsOf(const Reference<css::beans::XPropertySet>& shape)
{
    const Reference<css::lang::XServiceInfo> anchor(shape->getPropertyValue(OUString("Anchor")), UNO_QUERY);
    if (!anchor.is() || !anchor->supportsService(OUString("com.sun.star.sheet.SheetCell")))
        return QStringLiteral("absolute");
    bool resizes = false;
    shape->getPropertyValue(OUString("ResizeWithCell")) >>= resizes;
    return resizes ? QStringLiteral("twoCell") : QStringLiteral("oneCell");
}

// Calls `visit` with each shape of the sheet named `name` and the sheet, in
// drawing order; none when the workbook has no such sheet. On the engine's
// main thread only (see chart.cpp: the shapes' wrappers).
void visitDrawPage(const BookState& book, const QString& name,
                   const std::function<void(const Reference<css::lang::XServiceInfo>&,
                                            const Reference<css::table::XTableChartsSupplier>&)>& visit)
{
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    const auto pages =
        Reference<css::drawing::XDrawPagesSupplier>(book.model, UNO_QUERY_THROW)->getDrawPages();
    for (sal_Int32 s = 0; s < sheets->getCount(); ++s) {
        Reference<css::container::XNamed> sheet(sheets->getByIndex(s), UNO_QUERY_THROW);
        if (toQ(sheet->getName()) != name)
            continue;
        const Reference<css::table::XTableChartsSupplier> charts(sheet, UNO_QUERY_THROW);
        const Reference<css::container::XIndexAccess> page(pages->getByIndex(s), UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < page->getCount(); ++i)
            if (Reference<css::lang::XServiceInfo> info(page->getByIndex(i), UNO_QUERY); info.is())
                visit(info, charts);
    }
}

bool isChartFrame(const Reference<css::lang::XServiceInfo>& shape)
{
    return shape->supportsService(OUString("com.sun.star.drawing.OLE2Shape"));
}

Reference<css::uno::XInterface> modelOf(const Reference<css::beans::XPropertySet>& shape)
{
    return Reference<css::uno::XInterface>(shape->getPropertyValue(OUString("Model")), UNO_QUERY);
}

QList<EngineChart> engineCharts(const BookState& book, const QString& name)
{
    QList<EngineChart> found;
    visitCharts(book, name, [&](const Reference<css::beans::XPropertySet>& shape, const QString& chartName) {
        found << EngineChart{chartName, editAsOf(shape), trendlineLabels(modelOf(shape))};
    });
    return found;
}

// Anchors a loaded chart as the file's editAs states (the engine's load takes
// every chart as moving but not sizing with its cells).
void anchorAs(const Reference<css::beans::XPropertySet>& shape, const QString& editAs)
{
    if (editAs == QLatin1String("absolute")) {
        const Reference<css::sheet::XSheetCellRange> cell(shape->getPropertyValue(OUString("Anchor")),
                                                          UNO_QUERY);
        if (cell.is())
            shape->setPropertyValue(OUString("Anchor"), Any(cell->getSpreadsheet()));
    } else {
        shape->setPropertyValue(OUString("ResizeWithCell"), Any(editAs == QLatin1String("twoCell")));
    }
}

FileObjects objectsIn(const QByteArray& drawing)
{
    FileObjects objects;
    QXmlStreamReader r(drawing);
    DrawnObject anchor;
    std::optional<CellPoint>* point = nullptr;
    // The anchor's object being read (its element's name), and how deep in it.
    QString object;
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        const auto name = r.name();
        if (!object.isEmpty()) {
            if (r.isStartElement()) {
                ++depth;
                if (name == QLatin1String("cNvPr") && anchor.name.isEmpty())
                    anchor.name = r.attributes().value(QLatin1String("name")).toString();
                else if (name == QLatin1String("chart") && object == QLatin1String("graphicFrame"))
                    object = QStringLiteral("chart");
            } else if (r.isEndElement() && depth-- == 0) {
                if (anchor.editAs == QLatin1String("absolute") && !anchor.to)
                    anchor.from.reset(); // an absolute anchor's place is the engine's already
                if (object == QLatin1String("chart"))
                    objects.charts << anchor;
                else if (object != QLatin1String("graphicFrame"))
                    objects.others << anchor;
                object.clear();
            }
        } else if (r.isStartElement() && name == QLatin1String("twoCellAnchor")) {
            anchor = DrawnObject{};
            anchor.editAs = r.attributes().value(QLatin1String("editAs")).toString();
            if (anchor.editAs.isEmpty())
                anchor.editAs = QStringLiteral("twoCell");
        } else if (r.isStartElement() &&
                   (name == QLatin1String("oneCellAnchor") || name == QLatin1String("absoluteAnchor"))) {
            anchor = DrawnObject{};
            anchor.editAs = name == QLatin1String("oneCellAnchor") ? QStringLiteral("oneCell")
                                                                   : QStringLiteral("absolute");
        } else if (r.isStartElement() && (name == QLatin1String("from") || name == QLatin1String("to"))) {
            point = name == QLatin1String("from") ? &anchor.from : &anchor.to;
            point->emplace();
        } else if (r.isEndElement() && (name == QLatin1String("from") || name == QLatin1String("to"))) {
            point = nullptr;
        } else if (r.isStartElement() && point) {
            CellPoint& at = **point;
            if (name == QLatin1String("col"))
                at.column = r.readElementText().toInt();
            else if (name == QLatin1String("colOff"))
                at.columnOffset = r.readElementText().toLongLong();
            else if (name == QLatin1String("row"))
                at.row = r.readElementText().toInt();
            else if (name == QLatin1String("rowOff"))
                at.rowOffset = r.readElementText().toLongLong();
        } else if (r.isStartElement() && name == QLatin1String("ext") && anchor.from) {
            anchor.width = r.attributes().value(QLatin1String("cx")).toLongLong();
            anchor.height = r.attributes().value(QLatin1String("cy")).toLongLong();
        } else if (r.isStartElement() && (name == QLatin1String("graphicFrame") ||
                                          name == QLatin1String("pic") || name == QLatin1String("sp") ||
                                          name == QLatin1String("cxnSp") || name == QLatin1String("grpSp"))) {
            object = name.toString();
            depth = 0;
            anchor.name.clear();
        }
    }
    return objects;
}

constexpr qint64 kEmuPerHundredth = 360;

// A cell's corner plus an offset, in the document's 1/100 mm.
css::awt::Point pointOf(const Reference<css::sheet::XSpreadsheet>& sheet, const CellPoint& at)
{
    const Reference<css::beans::XPropertySet> cell(sheet->getCellByPosition(at.column, at.row),
                                                   UNO_QUERY_THROW);
    css::awt::Point corner;
    cell->getPropertyValue(OUString("Position")) >>= corner;
    return {corner.X + sal_Int32(at.columnOffset / kEmuPerHundredth),
            corner.Y + sal_Int32(at.rowOffset / kEmuPerHundredth)};
}

// Places a loaded chart where the file's anchor puts it over the sheet's
// columns as Excel lays them out (column_widths.h): the engine's load placed
// it over columns of other widths, and moved only charts anchored to cells.
void placeAsTheFile(const Reference<css::sheet::XSpreadsheet>& sheet,
                    const Reference<css::beans::XPropertySet>& chart, const DrawnObject& file)
{
    // Excel's grid: an anchor off it is left where the engine put the chart.
    const auto onTheGrid = [](const std::optional<CellPoint>& at) {
        return !at || (at->column >= 0 && at->column < 16384 && at->row >= 0 && at->row < 1048576);
    };
    if (!file.from || !onTheGrid(file.from) || !onTheGrid(file.to))
        return;
    const css::awt::Point from = pointOf(sheet, *file.from);
    css::awt::Size size{sal_Int32(file.width / kEmuPerHundredth), sal_Int32(file.height / kEmuPerHundredth)};
    if (file.to) {
        const css::awt::Point to = pointOf(sheet, *file.to);
        size = {to.X - from.X, to.Y - from.Y};
    }
    if (size.Width <= 0 || size.Height <= 0)
        return;
    const Reference<css::drawing::XShape> shape(chart, UNO_QUERY_THROW);
    shape->setPosition(from);
    shape->setSize(size);
}

// Places the sheet's pictures and shapes as the file's anchors do, as the
// charts: each found by its name, which the engine keeps (the engine's load
// placed them over its own columns: a picture of three columns came out a
// pixel wider). Names the file or the engine gives twice are left.
void placeOthersAsTheFile(const BookState& book, const QString& name,
                          const Reference<css::sheet::XSpreadsheet>& sheet, const QList<DrawnObject>& others)
{
    if (others.isEmpty())
        return;
    QMap<QString, int> fileCounts;
    for (const auto& object : others)
        ++fileCounts[object.name];
    QMap<QString, Reference<css::beans::XPropertySet>> shapes;
    QSet<QString> twice;
    visitDrawPage(book, name,
                  [&](const Reference<css::lang::XServiceInfo>& info,
                      const Reference<css::table::XTableChartsSupplier>&) {
                      if (isChartFrame(info))
                          return;
                      const Reference<css::container::XNamed> named(info, UNO_QUERY);
                      const QString shapeName = named.is() ? toQ(named->getName()) : QString();
                      if (shapes.contains(shapeName))
                          twice << shapeName;
                      shapes.insert(shapeName, Reference<css::beans::XPropertySet>(info, UNO_QUERY));
                  });
    for (const auto& object : others) {
        if (object.name.isEmpty() || fileCounts.value(object.name) > 1 || twice.contains(object.name))
            continue;
        const auto shape = shapes.value(object.name);
        if (!shape.is())
            continue;
        placeAsTheFile(sheet, shape, object);
        if (object.editAs != editAsOf(shape))
            anchorAs(shape, object.editAs);
    }
}

// The chart parts of a drawing in its order (each graphic frame's chart), ""
// for a frame whose part is not found.
QStringList chartPartsOf(const ooxml::Package& package, const QString& drawing)
{
    const QMap<QString, QString> targets = package.relationships(drawing);
    QStringList parts;
    QXmlStreamReader r(package.part(drawing).value_or(QByteArray()));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("chart") &&
            r.namespaceUri() == QLatin1String("http://schemas.openxmlformats.org/drawingml/2006/chart"))
            parts << targets.value(
                r.attributes()
                    .value(
                        QLatin1String("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
                        QLatin1String("id"))
                    .toString());
    }
    return parts;
}

// A category axis' automatic type, and the same axis shown as text.
constexpr QByteArrayView kAutomaticAxis("<c:auto val=\"1\"/>");
constexpr QByteArrayView kTextAxis("<c:auto val=\"0\"/>");

// Where a chart part's category axis states its type, or -1.
qsizetype categoryAutoAt(const QByteArray& chartXml)
{
    const qsizetype start = chartXml.indexOf("<c:catAx>");
    const qsizetype end = chartXml.indexOf("</c:catAx>", start);
    const qsizetype automatic = start < 0 ? -1 : chartXml.indexOf("<c:auto val=", start);
    return end >= 0 && automatic >= 0 && automatic < end ? automatic : -1;
}

bool hasTextCategories(const QByteArray& chartXml)
{
    const qsizetype at = categoryAutoAt(chartXml);
    return at >= 0 && QByteArrayView(chartXml).sliced(at).startsWith(kTextAxis);
}

// The chart part with its category axis shown as text.
std::optional<QByteArray> withTextCategories(const QByteArray& chartXml)
{
    const qsizetype at = categoryAutoAt(chartXml);
    if (at < 0 || !QByteArrayView(chartXml).sliced(at).startsWith(kAutomaticAxis))
        return std::nullopt;
    QByteArray out = chartXml;
    out.replace(at, kAutomaticAxis.size(), kTextAxis);
    return out;
}

// The first category axis' spacing of its labels and tick marks as noted
// ("label;mark"), of a file of any namespace prefix; empty for neither.
QString categorySkips(const QByteArray& chartXml)
{
    static const QRegularExpression axis(QStringLiteral("<((?:\\w+:)?)catAx>(.*?)</\\1catAx>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression skip(
        QStringLiteral("<(?:\\w+:)?(tickLblSkip|tickMarkSkip)\\s+val=\"(\\d+)\"\\s*/>"));
    const QRegularExpressionMatch found = axis.match(QString::fromUtf8(chartXml));
    if (!found.hasMatch())
        return {};
    QString label, mark;
    for (auto it = skip.globalMatch(found.captured(2)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        (m.captured(1) == QLatin1String("tickLblSkip") ? label : mark) = m.captured(2);
    }
    return label.isEmpty() && mark.isEmpty() ? QString() : label + QLatin1Char(';') + mark;
}

// The chart part with its first category axis' spacings as noted, in their
// place in the axis (after its label offset, before the multi-level switch).
std::optional<QByteArray> withCategorySkips(const QByteArray& chartXml, const QString& skips)
{
    const qsizetype start = chartXml.indexOf("<c:catAx>");
    const qsizetype end = chartXml.indexOf("</c:catAx>", start);
    if (start < 0 || end < 0)
        return std::nullopt;
    static const QRegularExpression old(QStringLiteral("<c:tick(?:Lbl|Mark)Skip\\s+val=\"\\d+\"\\s*/>"));
    QString axis = QString::fromUtf8(chartXml.mid(start, end - start)).remove(old);
    const QStringList parts = skips.split(QLatin1Char(';'));
    QString written;
    for (int i = 0; i < 2; ++i) {
        const int every = parts.value(i).toInt();
        if (every > 0)
            written += QStringLiteral("<c:%1 val=\"%2\"/>")
                           .arg(i == 0 ? QLatin1String("tickLblSkip") : QLatin1String("tickMarkSkip"))
                           .arg(every);
    }
    qsizetype at = axis.size();
    for (const char* next : {"<c:noMultiLvlLbl", "<c:extLst"}) {
        const qsizetype i = axis.indexOf(QLatin1String(next));
        if (i >= 0 && i < at)
            at = i;
    }
    axis.insert(at, written);
    const QByteArray out = chartXml.left(start) + axis.toUtf8() + chartXml.mid(end);
    if (out == chartXml)
        return std::nullopt;
    return out;
}

} // namespace

void visitCharts(const BookState& book, const QString& name,
                 const std::function<void(const Reference<css::beans::XPropertySet>&, const QString&)>& visit)
{
    visitDrawPage(book, name,
                  [&](const Reference<css::lang::XServiceInfo>& info,
                      const Reference<css::table::XTableChartsSupplier>& sheet) {
                      if (!isChartFrame(info))
                          return;
                      const Reference<css::beans::XPropertySet> shape(info, UNO_QUERY_THROW);
                      OUString persistName;
                      shape->getPropertyValue(OUString("PersistName")) >>= persistName;
                      if (sheet->getCharts()->hasByName(persistName))
                          visit(shape, toQ(persistName));
                  });
}

void keepChartFrames(const BookState& book, const ooxml::Package& package)
{
    for (const auto& [name, part] : package.sheets()) {
        const QString drawing = ooxml::drawingPartOf(package, part);
        if (drawing.isEmpty())
            continue;
        const FileObjects objects = objectsIn(package.part(drawing).value_or(QByteArray()));
        const QList<DrawnObject>& frames = objects.charts;
        onEngineThread(*book.app, [&] {
            const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
            if (!sheets->hasByName(toOU(name)))
                return;
            const Reference<css::sheet::XSpreadsheet> sheet(sheets->getByName(toOU(name)), UNO_QUERY_THROW);
            QList<std::pair<Reference<css::beans::XPropertySet>, QString>> charts;
            visitCharts(book, name,
                        [&](const Reference<css::beans::XPropertySet>& shape, const QString& chartName) {
                            charts.push_back({shape, chartName});
                        });
            // The engine keeps the file's order of the charts; with another
            // count the names could go to the wrong charts.
            if (frames.size() != charts.size())
                return;
            const QStringList parts = chartPartsOf(package, drawing);
            for (qsizetype i = 0; i < frames.size(); ++i) {
                const auto& [shape, chartName] = charts[i];
                if (!frames[i].name.isEmpty() && frames[i].name != chartName)
                    setOwnProperty(book.model, QString::fromLatin1(chartNamePropertyPrefix) + chartName,
                                   frames[i].name);
                if (parts.size() == frames.size()) {
                    const QByteArray chartXml = package.part(parts[i]).value_or(QByteArray());
                    if (hasTextCategories(chartXml))
                        setOwnProperty(book.model, QString::fromLatin1(textAxisPropertyPrefix) + chartName,
                                       QStringLiteral("1"));
                    if (const QString skips = categorySkips(chartXml); !skips.isEmpty())
                        setOwnProperty(book.model, QString::fromLatin1(axisSkipsPropertyPrefix) + chartName,
                                       skips);
                    noteMarkerColors(book.model, chartName, chartXml);
                    noteSmoothing(book.model, chartName, chartXml);
                    keepTrendlineLabels(book.model, modelOf(shape), chartName, chartXml);
                }
                placeAsTheFile(sheet, shape, frames[i]);
                if (frames[i].editAs != editAsOf(shape))
                    anchorAs(shape, frames[i].editAs);
            }
            placeOthersAsTheFile(book, name, sheet, objects.others);
        });
    }
}

bool writeChartFrames(const BookState& book, const OwnNotes& notes, ooxml::Package& package)
{
    // A chart's anchor, up to its frame's name: the anchor's attributes are
    // group 2, the name group 4.
    static const QRegularExpression chartFrame(
        QStringLiteral("(<(?:\\w+:)?twoCellAnchor)((?:\\s[^>]*)?)(>(?:(?!</(?:\\w+:)?twoCellAnchor>).)*?"
                       "<(?:\\w+:)?graphicFrame\\b[^>]*>\\s*<(?:\\w+:)?nvGraphicFramePr>\\s*<(?:\\w+:)?"
                       "cNvPr\\b[^>]*?\\sname=\")([^\"]*)(\")"),
        QRegularExpression::DotMatchesEverythingOption);
    bool changed = false;
    for (const auto& [name, part] : package.sheets()) {
        const QString drawing = ooxml::drawingPartOf(package, part);
        if (drawing.isEmpty())
            continue;
        const QList<EngineChart> charts = onEngineThread(*book.app, [&] { return engineCharts(book, name); });
        const QString xml = QString::fromUtf8(package.part(drawing).value_or(QByteArray()));
        QList<QRegularExpressionMatch> frames;
        for (auto it = chartFrame.globalMatch(xml); it.hasNext();)
            frames << it.next();
        // The engine saves its charts in drawing order; with another count the
        // names and anchors could go to the wrong charts.
        if (charts.isEmpty() || frames.size() != charts.size())
            continue;
        QString out;
        qsizetype copied = 0;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const auto& m = frames[i];
            const auto own = notes.value(QString::fromLatin1(chartNamePropertyPrefix) + charts[i].name)
                                 .value_or(QString());
            // Excel leaves out the default, "twoCell".
            const QString editAs = charts[i].editAs == QLatin1String("twoCell")
                                       ? QString()
                                       : QStringLiteral(" editAs=\"%1\"").arg(charts[i].editAs);
            out += xml.mid(copied, m.capturedStart(2) - copied) + editAs + m.captured(3) +
                   (own.isEmpty() ? m.captured(4) : own.toHtmlEscaped());
            copied = m.capturedEnd(4);
        }
        const QStringList parts = chartPartsOf(package, drawing);
        if (parts.size() == charts.size())
            for (qsizetype i = 0; i < parts.size(); ++i) {
                QByteArray chartXml = package.part(parts[i]).value_or(QByteArray());
                bool repaired = false;
                if (notes.value(QString::fromLatin1(textAxisPropertyPrefix) + charts[i].name)
                        .value_or(QString()) == QLatin1String("1"))
                    if (auto text = withTextCategories(chartXml)) {
                        chartXml = *text;
                        repaired = true;
                    }
                const QString skips =
                    notes.value(QString::fromLatin1(axisSkipsPropertyPrefix) + charts[i].name)
                        .value_or(QString());
                if (!skips.isEmpty())
                    if (auto spaced = withCategorySkips(chartXml, skips)) {
                        chartXml = *spaced;
                        repaired = true;
                    }
                if (auto marked = withMarkerColors(notes, charts[i].name, chartXml)) {
                    chartXml = *marked;
                    repaired = true;
                }
                if (auto smoothed = withSmoothing(notes, charts[i].name, chartXml)) {
                    chartXml = *smoothed;
                    repaired = true;
                }
                if (auto labelled =
                        withTrendlineLabels(notes, charts[i].name, charts[i].trendlineLabels, chartXml)) {
                    chartXml = *labelled;
                    repaired = true;
                }
                if (repaired) {
                    package.replace(parts[i], chartXml);
                    changed = true;
                }
            }
        const QString written = out + xml.mid(copied);
        if (written == xml)
            continue;
        package.replace(drawing, written.toUtf8());
        changed = true;
    }
    return changed;
}

} // namespace xl::detail
