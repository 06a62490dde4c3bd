#include "platform/excel/chart_names.h"

#include "platform/excel/engine_thread.h"
#include "platform/excel/own_properties.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>

namespace xl::detail
{

namespace
{

// The engine's names of the charts of the sheet named `name`, in drawing order;
// none when the workbook has no such sheet. Read on the engine's main thread
// (see chart.cpp: the shapes' wrappers).
QStringList engineChartNames(const BookState& book, const QString& name)
{
    QStringList names;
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
            OUString persistName;
            Reference<css::beans::XPropertySet>(info, UNO_QUERY_THROW)
                ->getPropertyValue(OUString("PersistName")) >>= persistName;
            if (charts->hasByName(persistName))
                names << toQ(persistName);
        }
    }
    return names;
}

// The drawing part of a sheet part, or "".
QString drawingOf(const ooxml::Package& package, const QString& sheetPart)
{
    for (const QString& target : package.relationships(sheetPart))
        if (target.startsWith(QLatin1String("xl/drawings/drawing")) && target.endsWith(QLatin1String(".xml")))
            return target;
    return {};
}

// The names of a drawing's charts (graphic frames holding a chart), in order.
QStringList chartNamesIn(const QByteArray& drawing)
{
    QStringList names;
    QXmlStreamReader r(drawing);
    QString frameName;
    bool inFrame = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("graphicFrame")) {
            inFrame = true;
            frameName.clear();
        } else if (r.isEndElement() && r.name() == QLatin1String("graphicFrame")) {
            inFrame = false;
        } else if (inFrame && r.isStartElement() && r.name() == QLatin1String("cNvPr")) {
            frameName = r.attributes().value(QLatin1String("name")).toString();
        } else if (inFrame && r.isStartElement() && r.name() == QLatin1String("chart")) {
            names << frameName;
        }
    }
    return names;
}

} // namespace

void keepChartNames(const BookState& book, const ooxml::Package& package)
{
    for (const auto& [name, part] : package.sheets()) {
        const QString drawing = drawingOf(package, part);
        if (drawing.isEmpty())
            continue;
        const QStringList names = chartNamesIn(package.part(drawing).value_or(QByteArray()));
        const QStringList engineNames =
            onEngineThread(*book.app, [&] { return engineChartNames(book, name); });
        // The engine keeps the file's order of the charts; with another count
        // the names could go to the wrong charts.
        if (names.size() != engineNames.size())
            continue;
        for (qsizetype i = 0; i < names.size(); ++i)
            if (!names[i].isEmpty() && names[i] != engineNames[i])
                setOwnProperty(book.model, QString::fromLatin1(chartNamePropertyPrefix) + engineNames[i],
                               names[i]);
    }
}

bool writeChartNames(const BookState& book, ooxml::Package& package)
{
    static const QRegularExpression frameName(
        QStringLiteral("(<(?:\\w+:)?graphicFrame\\b[^>]*>\\s*<(?:\\w+:)?nvGraphicFramePr>\\s*<(?:\\w+:)?"
                       "cNvPr\\b[^>]*?\\sname=\")([^\"]*)(\")"));
    bool changed = false;
    for (const auto& [name, part] : package.sheets()) {
        const QString drawing = drawingOf(package, part);
        if (drawing.isEmpty())
            continue;
        QHash<QString, QString> shown; // the engine's name -> the chart's own, as XML text
        for (const QString& engineName :
             onEngineThread(*book.app, [&] { return engineChartNames(book, name); })) {
            const auto own =
                ownProperty(book.model, QString::fromLatin1(chartNamePropertyPrefix) + engineName)
                    .value_or(QString());
            if (!own.isEmpty() && own != engineName)
                shown.insert(engineName.toHtmlEscaped(), own.toHtmlEscaped());
        }
        if (shown.isEmpty())
            continue;
        const QString xml = QString::fromUtf8(package.part(drawing).value_or(QByteArray()));
        QString out;
        qsizetype copied = 0;
        for (auto it = frameName.globalMatch(xml); it.hasNext();) {
            const auto m = it.next();
            const auto own = shown.constFind(m.captured(2));
            if (own == shown.constEnd())
                continue;
            out += xml.mid(copied, m.capturedStart(2) - copied) + *own;
            copied = m.capturedEnd(2);
        }
        if (copied == 0)
            continue;
        package.replace(drawing, (out + xml.mid(copied)).toUtf8());
        changed = true;
    }
    return changed;
}

} // namespace xl::detail
