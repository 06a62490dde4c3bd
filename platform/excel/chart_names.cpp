#include "platform/excel/chart_names.h"

#include "platform/excel/engine_thread.h"
#include "platform/excel/own_properties.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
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

// Calls `visit` with the shape and the engine's name of each chart of the
// sheet named `name`, in drawing order; none when the workbook has no such
// sheet. On the engine's main thread only (see chart.cpp: the shapes' wrappers).
void visitCharts(const BookState& book, const QString& name,
                 const std::function<void(const Reference<css::beans::XPropertySet>&, const QString&)>& visit)
{
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    const auto pages =
        Reference<css::drawing::XDrawPagesSupplier>(book.model, UNO_QUERY_THROW)->getDrawPages();
    for (sal_Int32 s = 0; s < sheets->getCount(); ++s) {
        Reference<css::container::XNamed> sheet(sheets->getByIndex(s), UNO_QUERY_THROW);
        if (toQ(sheet->getName()) != name)
            continue;
        const auto charts = Reference<css::table::XTableChartsSupplier>(sheet, UNO_QUERY_THROW)->getCharts();
        const Reference<css::container::XIndexAccess> page(pages->getByIndex(s), UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < page->getCount(); ++i) {
            Reference<css::lang::XServiceInfo> info(page->getByIndex(i), UNO_QUERY);
            if (!info.is() || !info->supportsService(OUString("com.sun.star.drawing.OLE2Shape")))
                continue;
            const Reference<css::beans::XPropertySet> shape(info, UNO_QUERY_THROW);
            OUString persistName;
            shape->getPropertyValue(OUString("PersistName")) >>= persistName;
            if (charts->hasByName(persistName))
                visit(shape, toQ(persistName));
        }
    }
}

QList<EngineChart> engineCharts(const BookState& book, const QString& name)
{
    QList<EngineChart> found;
    visitCharts(book, name, [&](const Reference<css::beans::XPropertySet>& shape, const QString& chartName) {
        found << EngineChart{chartName, editAsOf(shape)};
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

// The drawing part of a sheet part, or "".
QString drawingOf(const ooxml::Package& package, const QString& sheetPart)
{
    for (const QString& target : package.relationships(sheetPart))
        if (target.startsWith(QLatin1String("xl/drawings/drawing")) && target.endsWith(QLatin1String(".xml")))
            return target;
    return {};
}

// A drawing's charts (graphic frames holding a chart), in order: the frame's
// name and its anchor's editAs (Excel's default "twoCell" where none is given).
QList<EngineChart> chartFramesIn(const QByteArray& drawing)
{
    QList<EngineChart> frames;
    QXmlStreamReader r(drawing);
    QString frameName;
    QString editAs;
    bool inFrame = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("twoCellAnchor")) {
            editAs = r.attributes().value(QLatin1String("editAs")).toString();
            if (editAs.isEmpty())
                editAs = QStringLiteral("twoCell");
        } else if (r.isStartElement() && (r.name() == QLatin1String("oneCellAnchor") ||
                                          r.name() == QLatin1String("absoluteAnchor"))) {
            editAs = r.name() == QLatin1String("oneCellAnchor") ? QStringLiteral("oneCell")
                                                                : QStringLiteral("absolute");
        } else if (r.isStartElement() && r.name() == QLatin1String("graphicFrame")) {
            inFrame = true;
            frameName.clear();
        } else if (r.isEndElement() && r.name() == QLatin1String("graphicFrame")) {
            inFrame = false;
        } else if (inFrame && r.isStartElement() && r.name() == QLatin1String("cNvPr")) {
            frameName = r.attributes().value(QLatin1String("name")).toString();
        } else if (inFrame && r.isStartElement() && r.name() == QLatin1String("chart")) {
            frames << EngineChart{frameName, editAs};
        }
    }
    return frames;
}

} // namespace

void keepChartFrames(const BookState& book, const ooxml::Package& package)
{
    for (const auto& [name, part] : package.sheets()) {
        const QString drawing = drawingOf(package, part);
        if (drawing.isEmpty())
            continue;
        const QList<EngineChart> frames = chartFramesIn(package.part(drawing).value_or(QByteArray()));
        onEngineThread(*book.app, [&] {
            QList<std::pair<Reference<css::beans::XPropertySet>, QString>> charts;
            visitCharts(book, name,
                        [&](const Reference<css::beans::XPropertySet>& shape, const QString& chartName) {
                            charts.push_back({shape, chartName});
                        });
            // The engine keeps the file's order of the charts; with another
            // count the names could go to the wrong charts.
            if (frames.size() != charts.size())
                return;
            for (qsizetype i = 0; i < frames.size(); ++i) {
                const auto& [shape, chartName] = charts[i];
                if (!frames[i].name.isEmpty() && frames[i].name != chartName)
                    setOwnProperty(book.model, QString::fromLatin1(chartNamePropertyPrefix) + chartName,
                                   frames[i].name);
                if (frames[i].editAs != editAsOf(shape))
                    anchorAs(shape, frames[i].editAs);
            }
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
        const QString drawing = drawingOf(package, part);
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
        const QString written = out + xml.mid(copied);
        if (written == xml)
            continue;
        package.replace(drawing, written.toUtf8());
        changed = true;
    }
    return changed;
}

} // namespace xl::detail
