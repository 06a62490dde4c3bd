#include "controller/window_ops/sheet_views.h"

#include "platform/excel/ooxml/package.h"

#include <QXmlStreamReader>

namespace orv
{

namespace
{

SheetView view_of(const QByteArray& sheet_xml)
{
    SheetView view;
    QString active_pane = QStringLiteral("topLeft");
    QXmlStreamReader r(sheet_xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("sheetView")) {
            if (const int zoom = r.attributes().value(QLatin1String("zoomScale")).toInt();
                zoom >= 10 && zoom <= 400)
                view.zoom = zoom;
            if (const auto corner = r.attributes().value(QLatin1String("topLeftCell")); !corner.isEmpty())
                view.top_left = corner.toString();
            const auto grid = r.attributes().value(QLatin1String("showGridLines"));
            view.gridlines = grid != QLatin1String("0") && grid != QLatin1String("false");
        } else if (r.name() == QLatin1String("pane")) {
            const auto state = r.attributes().value(QLatin1String("state"));
            if (state == QLatin1String("frozen") || state == QLatin1String("frozenSplit")) {
                view.frozen_columns = qMax(0, r.attributes().value(QLatin1String("xSplit")).toInt());
                view.frozen_rows = qMax(0, r.attributes().value(QLatin1String("ySplit")).toInt());
            }
            if (const auto pane = r.attributes().value(QLatin1String("activePane")); !pane.isEmpty())
                active_pane = pane.toString();
        } else if (r.name() == QLatin1String("selection")) {
            const auto pane = r.attributes().value(QLatin1String("pane"));
            // Excel's active cell is the first range's first cell where none is given.
            QString cell = r.attributes().value(QLatin1String("activeCell")).toString();
            if (cell.isEmpty())
                cell = r.attributes()
                           .value(QLatin1String("sqref"))
                           .toString()
                           .section(u' ', 0, 0)
                           .section(u':', 0, 0);
            if ((pane.isEmpty() ? QStringLiteral("topLeft") : pane.toString()) == active_pane &&
                !cell.isEmpty()) {
                view.active_cell = cell;
                view.selected = r.attributes().value(QLatin1String("sqref")).toString();
            }
        } else if (r.name() == QLatin1String("sheetData")) {
            break; // the views come before the cells
        }
    }
    return view;
}

} // namespace

QString SheetView::selection() const
{
    const bool from_first = !selected.contains(u' ') &&
                            selected.section(u':', 0, 0).compare(active_cell, Qt::CaseInsensitive) == 0;
    return from_first ? selected : active_cell;
}

QMap<QString, SheetView> sheet_views(const QString& file, const QStringList& sheets)
{
    QMap<QString, SheetView> views;
    const auto package = xl::ooxml::Package::open(file);
    if (!package)
        return views;
    for (const auto& [name, part] : package->sheets())
        if (sheets.contains(name))
            views.insert(name, view_of(package->part(part).value_or(QByteArray())));
    return views;
}

} // namespace orv
