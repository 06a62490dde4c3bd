// The macOS scripting bridge as the back end uses it: the application's,
// workbook's, window's, sheet's, range's, shape's and chart's properties and
// commands under the names of Excel's scripting dictionary, answered by the
// spreadsheet engine through platform/excel. A command the engine refuses, or
// an engine that has gone, raises CommandError; an object that does not exist
// raises LookupError. GUI thread only, like the engine.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/chart.h"
#include "platform/excel/range.h"
#include "platform/excel/shapes.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"
#include "platform/osascript/bridge_error.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <tuple>
#include <vector>

namespace osa
{

// Window states as the bridge numbers them.
inline constexpr int WINDOW_STATE_NORMAL = 1;
inline constexpr int WINDOW_STATE_MAXIMIZED = 2;
inline constexpr int WINDOW_STATE_MINIMIZED = 3;

class WindowObject
{
  public:
    QString caption() const; // the workbook's name, as the window shows it
    int window_state() const;
    void set_window_state(int state);
    double left_position() const; // points from the screen's left edge
    double top_position() const;

  private:
    friend class ApplicationObject;
    friend class WorkbookObject;
    explicit WindowObject(xl::Workbook book) : book_(std::move(book)) {}
    xl::Workbook book_;
};

class ApplicationObject
{
  public:
    explicit ApplicationObject(xl::Application app) : app_(std::move(app)) {}
    qint64 pid() const;
    int window_count() const;
    // The workbook windows in activation order, the active one at index 0.
    WindowObject windows(int index) const;

  private:
    xl::Application app_;
};

class WorkbookObject
{
  public:
    explicit WorkbookObject(xl::Workbook book) : book_(std::move(book)) {}
    bool saved() const;
    WindowObject windows(int index) const; // a workbook has one window, index 0

  private:
    xl::Workbook book_;
};

class RangeObject
{
  public:
    explicit RangeObject(xl::Range range) : range_(std::move(range)) {}
    double left_position() const; // points from the sheet's first column
    double top() const;
    double width() const;
    double height() const;
    std::tuple<int, int, int> color() const; // the fill as red, green, blue
    void set_color(int red, int green, int blue);
    int horizontal_alignment() const;
    void set_horizontal_alignment(int alignment);
    int vertical_alignment() const;
    void set_vertical_alignment(int alignment);
    QString formula() const;
    void set_formula(const QString& formula);
    QVariant value() const;
    void clear_contents();

  private:
    xl::Range range_;
};

class ShapeObject
{
  public:
    QString name() const;
    int placement() const;
    void set_placement(int placement);

  private:
    friend class SheetObject;
    explicit ShapeObject(xl::Shape shape) : shape_(std::move(shape)) {}
    xl::Shape shape_;
};

class ChartObject
{
  public:
    explicit ChartObject(xl::ChartObject chart) : chart_(std::move(chart)) {}
    QString name() const;
    // Copy: the chart's picture on the system clipboard.
    void copy() const;
    // The chart's picture straight from the engine, without the clipboard.
    QImage picture() const;
    // ChartTitle.Text; LookupError for a chart without a title.
    QString chart_title_text() const;
    const xl::ChartObject& object() const { return chart_; }

  private:
    xl::ChartObject chart_;
};

// A table's cells, bounds included, rows and columns from 1.
struct TableObject {
    QString name;
    int first_row = 0;
    int first_column = 0;
    int last_row = 0;
    int last_column = 0;
};

class SheetObject
{
  public:
    explicit SheetObject(xl::Worksheet sheet) : sheet_(std::move(sheet)) {}
    QString name() const;
    std::vector<TableObject> tables() const;
    std::vector<ChartObject> charts() const;
    ChartObject chart(const QString& name) const; // LookupError when missing
    std::vector<QString> pivot_tables() const;
    std::vector<QString> pivot_charts() const; // the engine keeps none
    std::vector<ShapeObject> shapes() const;
    // The sheet's cells written as a CSV file at `path`, from a one-sheet
    // copy: the workbook keeps its own file and every other sheet.
    void save_as_csv(const QString& path) const;

  private:
    xl::Worksheet sheet_;
};

} // namespace osa
