// Excel's ChartObjects, ChartObject and Chart: embedded charts of a worksheet,
// placed and sized in points, with Excel's chart types (XlChartType), source
// data, and pictures as files (PNG, PDF) or on the system clipboard.
#pragma once

#include "platform/excel/types.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace xl
{

namespace detail
{
struct SheetState;
struct Access;
}

class Range;
class Worksheet;

class Chart
{
  public:
    int chartType() const; // XlChartType
    void setChartType(int type);
    void setSourceData(const Range& source);
    // Chart.Export: the chart as a picture file; the filter names the format ("PNG", "JPG", "SVG").
    void exportPicture(const QString& path, const QString& filterName = QStringLiteral("PNG")) const;
    // Chart.ExportAsFixedFormat xlTypePDF: a one-page PDF of the chart.
    void exportAsFixedFormat(const QString& path) const;
    // Chart.CopyPicture: the chart's picture on the system clipboard.
    void copyPicture() const;
    QImage picture() const;
    int chartStyle() const;
    void setChartStyle(int style);

  private:
    friend struct detail::Access;
    friend class ChartObject;
    Chart(std::shared_ptr<detail::SheetState> sheet, const QString& name)
        : sheet_(std::move(sheet)), name_(name)
    {
    }
    std::shared_ptr<detail::SheetState> sheet_;
    QString name_;
};

class ChartObject
{
  public:
    // The name Excel shows: the file's or the one given, else the engine's own.
    QString name() const;
    void setName(const QString& name);
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double points);
    void setTop(double points);
    void setWidth(double points);
    void setHeight(double points);
    Chart chart() const { return Chart(sheet_, name_); }
    Worksheet parent() const;
    void remove(); // ChartObject.Delete
    void select(); // ChartObject.Select: the chart becomes the window's selection

  private:
    friend struct detail::Access;
    friend class ChartObjects;
    friend class Chart;
    ChartObject(std::shared_ptr<detail::SheetState> sheet, const QString& name)
        : sheet_(std::move(sheet)), name_(name)
    {
    }
    std::shared_ptr<detail::SheetState> sheet_;
    QString name_;
};

class ChartObjects
{
  public:
    int count() const;
    ChartObject item(int index) const;           // 1-based, in the sheet's drawing order
    ChartObject item(const QString& name) const; // ExcelError when missing
    std::vector<ChartObject> all() const;
    // ChartObjects.Add: an empty chart named "Chart <n>" at the given place, in points.
    ChartObject add(double left, double top, double width, double height) const;

  private:
    friend class Worksheet;
    friend class ChartObject;
    explicit ChartObjects(std::shared_ptr<detail::SheetState> sheet) : sheet_(std::move(sheet)) {}
    std::shared_ptr<detail::SheetState> sheet_;
};

} // namespace xl
