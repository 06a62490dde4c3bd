// The developers' table view prototype: drives a QTableView that its creator
// owns. Shows a data frame through the data-frame model and saves it to a file
// of its own; copies a sheet's used range or a frame into an item model at the
// sheet's geometry; shows chart pictures spanning their cells and pivot data.
// A view lives as long as its creator keeps it; the models it makes belong to
// its table view widget. GUI thread only; not used by the program.
#pragma once

#include "controller/excel_object/excel_table_model.h"
#include "tool/dev_windows/workbook_item_model.h"

#include "platform/excel/chart.h"
#include "platform/excel/range.h"
#include "platform/excel/worksheet.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <memory>
#include <optional>
#include <vector>

namespace orv
{
class ExcelHandler;
}

namespace orv::dev
{

// A pivot table's row or column field: its name and its items' names in order.
struct PivotFieldLabels {
    QString name;
    QStringList items;
};

class ExcelTableView
{
  public:
    explicit ExcelTableView(QTableView* table_view);
    ~ExcelTableView();
    ExcelTableView(const ExcelTableView&) = delete;
    ExcelTableView& operator=(const ExcelTableView&) = delete;

    // The first view still alive; nullptr when there is none.
    static ExcelTableView* get_instance();

    // Shows `df` through the data-frame model (edits change `df`); `filepath`
    // is where save_excel writes.
    void load_excel(const QString& filepath, std::shared_ptr<DataFrame> df);
    // Writes the frame as a one-sheet workbook and returns the path written:
    // the view's path when no file is there, otherwise a free name beside it,
    // so that no other workbook is replaced; later saves write the same file.
    QString save_excel();
    void sync_to_excel();

    // Appends the sheet's used range below the item model's rows and shows the
    // model in `table_view`, with the sheet's column widths (points as pixels).
    QAbstractItemModel* load_table_view(QTableView* table_view, const xl::Worksheet& sheet);
    // Sets the frame's cells at the position of the range's first cell.
    QAbstractItemModel* load_data_range(const DataFrame& df, const xl::Range& data_range);
    QStringList get_existing_headers() const;
    void add_row_col();
    // Prints and returns the summary line of the current selection.
    QString get_select_range() const;

    // Shows the chart's picture at its top-left cell, spanning the cells it covers.
    void load_chart(ExcelHandler& excel_handler, const std::optional<xl::ChartObject>& chart = std::nullopt);
    // The pivot table's finished data, placed by the model at its sheet position;
    // the launcher shows charts only.
    void load_pivot_data(const DataFrame& df, const xl::Range& pivot_table_range);
    // Field names on row 0; each row field's item labels in its own column from
    // row 1, a "<item> Sum" row under each label of every field but the last;
    // data row d on row 1 + d, after the label columns.
    void load_pivot_data_bak(const std::vector<PivotFieldLabels>& row_fields,
                             const std::vector<PivotFieldLabels>& column_fields,
                             const std::vector<QVariantList>& data_range_data, int start_col = 0);

    QTableView* table_view;
    QPointer<QAbstractItemModel> model;
    QString excel_file_path;
    std::shared_ptr<DataFrame> df;

  private:
    // The item model of the loaders, made when the view has none yet; the
    // data-frame model of load_excel has no items and is refused.
    WorkbookItemModel& item_model();

    QString saved_path_; // the file this view wrote, once it has written one
};

} // namespace orv::dev
