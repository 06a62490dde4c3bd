// The parts of an embedded chart that chart theming and the assistant chart
// set and read, by Excel's member names: ChartTitle, ChartArea, PlotArea,
// Legend, Axes(1|2) with AxisTitle and Major/MinorGridlines, SeriesCollection(i)
// with DataLabels and LeaderLines; their Font, Format.Fill, Format.Line,
// Format.Shadow and Border; chart groups (GapWidth, Overlap, DoughnutHoleSize),
// Rotation, RoundedCorners and ApplyChartTemplate. Colours are Excel's colour
// numbers, lengths points. What the engine's charts cannot show (shadow blur
// and offsets, gradient stops, rounded corners, leader lines, label rotation,
// legend layout, the dash styles beyond solid and dashed) is kept with the
// chart so that it reads back as set.
#pragma once

#include "platform/excel/chart.h"
#include "platform/excel/range.h"
#include "platform/excel/worksheet.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace xl
{

enum class PartKind {
    Title,
    ChartArea,
    PlotArea,
    Legend,
    Axis,
    AxisTitle,
    MajorGridlines,
    MinorGridlines,
    Series,
    DataLabels,
    LeaderLines
};

enum XlLegendPosition {
    xlLegendPositionBottom = -4107,
    xlLegendPositionCorner = 2,
    xlLegendPositionLeft = -4131,
    xlLegendPositionRight = -4152,
    xlLegendPositionTop = -4160,
};

enum XlDataLabelPosition {
    xlLabelPositionAbove = 0,
    xlLabelPositionBelow = 1,
    xlLabelPositionOutsideEnd = 2,
    xlLabelPositionInsideEnd = 3,
    xlLabelPositionCenter = -4108,
    xlLabelPositionBestFit = 5,
};

class ChartPart;

class ChartFont
{
  public:
    QString name() const;
    void setName(const QString& name);
    double size() const;
    void setSize(double points);
    bool bold() const;
    void setBold(bool on);
    bool italic() const;
    void setItalic(bool on);
    int color() const;
    void setColor(int color);

  private:
    friend class ChartPart;
    explicit ChartFont(std::shared_ptr<const ChartPart> part) : part_(std::move(part)) {}
    std::shared_ptr<const ChartPart> part_;
};

// Format.Fill, Format.Line and Format.Shadow of a part.
class FillFormat
{
  public:
    bool visible() const;
    void setVisible(bool on);
    int foreColor() const; // ForeColor.RGB
    void setForeColor(int color);
    double transparency() const; // 0 to 1
    void setTransparency(double value);
    void twoColorGradient(int style, int variant);
    bool gradient() const;
    double gradientAngle() const;
    void setGradientAngle(double degrees);
    void insertGradientStop(int color, double position); // GradientStops.Insert
    std::vector<std::pair<int, double>> gradientStops() const;

  private:
    friend class ChartPart;
    explicit FillFormat(std::shared_ptr<const ChartPart> part) : part_(std::move(part)) {}
    std::shared_ptr<const ChartPart> part_;
};

class LineFormat
{
  public:
    bool visible() const;
    void setVisible(bool on);
    int foreColor() const;
    void setForeColor(int color);
    double weight() const;
    void setWeight(double points);
    int dashStyle() const; // MsoLineDashStyle
    void setDashStyle(int style);

  private:
    friend class ChartPart;
    explicit LineFormat(std::shared_ptr<const ChartPart> part) : part_(std::move(part)) {}
    std::shared_ptr<const ChartPart> part_;
};

class ShadowFormat
{
  public:
    int type() const; // 0 none
    void setType(int type);
    int foreColor() const;
    void setForeColor(int color);
    double blur() const;
    void setBlur(double points);
    double offsetX() const;
    void setOffsetX(double points);
    double offsetY() const;
    void setOffsetY(double points);

  private:
    friend class ChartPart;
    explicit ShadowFormat(std::shared_ptr<const ChartPart> part) : part_(std::move(part)) {}
    std::shared_ptr<const ChartPart> part_;
};

class ChartPart : public std::enable_shared_from_this<ChartPart>
{
  public:
    ChartFont font() const { return ChartFont(shared_from_this()); }
    FillFormat fill() const { return FillFormat(shared_from_this()); }
    LineFormat line() const { return LineFormat(shared_from_this()); }
    ShadowFormat shadow() const { return ShadowFormat(shared_from_this()); }

    // Border (Color, Weight as XlBorderWeight, LineStyle as XlLineStyle).
    int borderColor() const;
    void setBorderColor(int color) const;
    int borderWeight() const;
    void setBorderWeight(int weight) const;
    int borderLineStyle() const;
    void setBorderLineStyle(int style) const;

    QString text() const; // titles
    void setText(const QString& text) const;
    int position() const; // Legend.Position, DataLabels.Position
    void setPosition(int position) const;
    bool includeInLayout() const;
    void setIncludeInLayout(bool on) const;

    // DataLabels
    bool showValue() const;
    void setShowValue(bool on) const;
    bool showPercentage() const;
    void setShowPercentage(bool on) const;
    bool showCategoryName() const;
    void setShowCategoryName(bool on) const;
    double orientation() const;
    void setOrientation(double degrees) const;

    // Series
    QString name() const;
    QString formula() const;
    QVariant values() const;  // a list, one value per point
    QVariant xValues() const; // the category labels
    int pointsCount() const;
    int chartType() const;
    bool hasDataLabels() const;
    void setHasDataLabels(bool on) const;
    bool smooth() const;
    void setSmooth(bool on) const;
    int markerStyle() const;
    void setMarkerStyle(int style) const;
    int markerSize() const;
    void setMarkerSize(int size) const;
    double explosion() const;
    void setExplosion(double percent) const;
    bool hasLeaderLines() const;
    void setHasLeaderLines(bool on) const;

    // Internal: the part of `chart` of the kind, with its 1-based index
    // (axis group or series number).
    ChartPart(Chart chart, PartKind kind, int index) : chart_(std::move(chart)), kind_(kind), index_(index) {}
    const Chart& chart() const { return chart_; }
    PartKind kind() const { return kind_; }
    int index() const { return index_; }

  private:
    Chart chart_;
    PartKind kind_;
    int index_;
};

using ChartPartRef = std::shared_ptr<const ChartPart>;

// ChartObjects.Add followed by naming the new chart object: the engine names a
// chart once, when it is made, so the name is given here.
ChartObject addChartObject(const Worksheet& sheet, const QString& name, double left, double top, double width,
                           double height);

// Chart.Name as Excel forms it for an embedded chart: "<sheet> <chart object>".
QString chartName(const ChartObject& chartObject);

bool hasTitle(const Chart& chart);
void setHasTitle(const Chart& chart, bool on);
ChartPartRef chartTitle(const Chart& chart); // ExcelError when the chart has no title
ChartPartRef chartArea(const Chart& chart);
ChartPartRef plotArea(const Chart& chart);
bool hasLegend(const Chart& chart);
void setHasLegend(const Chart& chart, bool on);
ChartPartRef legend(const Chart& chart); // ExcelError when the chart has no legend
// Axes(1) category, Axes(2) value; ExcelError for a chart without axes (pie, doughnut).
bool hasAxes(const Chart& chart);
ChartPartRef axis(const Chart& chart, int type);
bool axisHasTitle(const Chart& chart, int type);
void setAxisHasTitle(const Chart& chart, int type, bool on);
ChartPartRef axisTitle(const Chart& chart, int type);
bool hasMajorGridlines(const Chart& chart, int type);
void setHasMajorGridlines(const Chart& chart, int type, bool on);
ChartPartRef majorGridlines(const Chart& chart, int type);
bool hasMinorGridlines(const Chart& chart, int type);
void setHasMinorGridlines(const Chart& chart, int type, bool on);
ChartPartRef minorGridlines(const Chart& chart, int type);
int seriesCount(const Chart& chart);
ChartPartRef series(const Chart& chart, int index); // 1-based
ChartPartRef dataLabels(const Chart& chart, int index);
ChartPartRef leaderLines(const Chart& chart, int index);
void applyDataLabels(const Chart& chart); // Chart.ApplyDataLabels with Excel's defaults (values)
int gapWidth(const Chart& chart);         // ChartGroups(1)
void setGapWidth(const Chart& chart, int percent);
int overlap(const Chart& chart);
void setOverlap(const Chart& chart, int percent);
int doughnutHoleSize(const Chart& chart);
void setDoughnutHoleSize(const Chart& chart, int percent);
int rotation(const Chart& chart);
void setRotation(const Chart& chart, int degrees);
bool roundedCorners(const Chart& chart);
void setRoundedCorners(const Chart& chart, bool on);
// Chart.ApplyChartTemplate: the template file's chart type and style; ExcelError when it cannot be read.
void applyChartTemplate(const Chart& chart, const QString& path);
// Chart.HasPivotFields and Chart.PivotLayout: the name of the pivot table the
// chart shows, empty for an ordinary chart.
QString pivotTableOfChart(const Chart& chart);
void setPivotTableOfChart(const Chart& chart, const QString& pivotTableName);

} // namespace xl
