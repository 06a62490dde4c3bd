/*
 * Feeds a QTableView from either of two kinds of model and reports on what it shows. load_excel
 * puts a data frame behind the view, and save_excel later writes that frame to a new workbook
 * through the shared engine. load_table_view and load_data_range instead fill an item model that
 * item_model creates on first need. Both kinds share the one model field, so once a frame is
 * loaded the item loaders throw. Live objects are also kept in a list, from which get_instance
 * takes the oldest.
 */
#include "tool/dev_windows/excel_table_view.h"

#include "controller/excel_manager/excel_manager.h"
#include "tool/utility/python_json.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace orv::dev
{

namespace
{

// Live views in the order they were made; a view leaves the list when it dies.
std::vector<ExcelTableView*>& instances()
{
    // Holds plain pointers and owns none of them; the constructor and destructor keep it in step
    // with the live objects.
    static std::vector<ExcelTableView*> views;
    return views;
}

void print_line(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// A free name beside `path`: "<name>_table.xlsx", then "<name>_table_2.xlsx", ...
QString free_sibling(const QString& path)
{
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix, so "sales.2.xlsx" gives "sales.2_table.xlsx".
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("_table"));
    QString candidate = stem + QStringLiteral(".xlsx");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = stem + QStringLiteral("_%1.xlsx").arg(n);
    return candidate;
}

// Header texts as one list in repr form: texts quoted, numbers bare.
QString names_text(const QAbstractItemModel& model, int first, int last)
{
    // Both ends are included. A last below first, as for a model without columns (0 to -1), gives
    // an empty list.
    Json names = Json::array();
    for (int c = first; c <= last; ++c) {
        const QVariant header = model.headerData(c, Qt::Horizontal, Qt::DisplayRole);
        // Qt's default header is the section number as an int, and it stays a number here; other
        // headers become text.
        if (header.metaType().id() == QMetaType::Int)
            names.push_back(header.toInt());
        else
            names.push_back(header.toString().toStdString());
    }
    return QString::fromStdString(py_repr(names));
}

} // namespace

ExcelTableView::ExcelTableView(QTableView* table_view_) : table_view(table_view_)
{
    instances().push_back(this);
}

ExcelTableView::~ExcelTableView()
{
    auto& views = instances();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

ExcelTableView* ExcelTableView::get_instance()
{
    // When the oldest view dies, the next one made takes its place; with none alive the result is
    // null.
    return instances().empty() ? nullptr : instances().front();
}

// Creates the model on first use as a child of the table view, but does not set it on the view;
// load_table_view does that for its target.
WorkbookItemModel& ExcelTableView::item_model()
{
    if (!model) {
        auto* items = new WorkbookItemModel(table_view);
        model = items;
        return *items;
    }
    if (auto* items = qobject_cast<WorkbookItemModel*>(model.data()))
        return *items;
    throw std::logic_error("The view shows a data frame; its model has no items to load into");
}

// The file is not opened here: filepath only serves as the base for the name save_excel picks.
// Clearing saved_path_ makes the next save pick that name afresh for the new frame.
void ExcelTableView::load_excel(const QString& filepath, std::shared_ptr<DataFrame> df_)
{
    excel_file_path = filepath;
    saved_path_.clear();
    df = std::move(df_);
    auto* frame_model = new ExcelTableModel(df, table_view);
    // The model is also the connection's context, so the connection ends with it.
    QObject::connect(frame_model, &QAbstractItemModel::dataChanged, frame_model, [this] { sync_to_excel(); });
    QAbstractItemModel* previous = model.data();
    model = frame_model;
    table_view->setModel(frame_model);
    // Removed only after the view has changed to the new model, and only if this table view owns
    // it. deleteLater puts the deletion off until control is back in the event loop.
    if (previous && previous->parent() == table_view)
        previous->deleteLater();
}

QString ExcelTableView::save_excel()
{
    if (!df || excel_file_path.isEmpty())
        throw std::logic_error("Nothing to save: no data frame has been loaded");
    const QString target = QFileInfo(excel_file_path).absoluteFilePath();
    // An existing source file is not the target of the first save. With "/data/sales.xlsx"
    // present, that save goes to "/data/sales_table.xlsx", and later saves of the same frame reuse
    // that path; if the source does not exist, its own path is used.
    const QString path =
        !saved_path_.isEmpty() ? saved_path_ : QFileInfo::exists(target) ? free_sibling(target) : target;

    xl::Rows rows;
    // The column names become the first sheet row, so the frame's row 0 lands in sheet row 2.
    rows.emplace_back(df->columns.begin(), df->columns.end());
    for (const auto& cells : df->cells)
        rows.push_back(cells);
    xl::Workbook book = ExcelManager::get_app().workbooks().add();
    try {
        xl::Worksheet sheet = book.worksheets().item(1);
        sheet.setName(QStringLiteral("Sheet1"));
        // A frame without columns still needs a valid range, hence at least one. With 3 data rows
        // and 4 columns the range is A1:D4, header included.
        const int columns = std::max<int>(1, static_cast<int>(df->columns.size()));
        sheet.range(sheet.cells(1, 1), sheet.cells(static_cast<int>(rows.size()), columns)).setValues(rows);
        book.saveAs(path);
        book.close(false);
    } catch (...) {
        // The engine is shared, so the new workbook is closed on failure too and does not stay
        // open there.
        book.close(false);
        throw;
    }
    // Remembered only after the save and close succeed; a failed first save picks its name again
    // next time.
    saved_path_ = path;
    return path;
}

void ExcelTableView::sync_to_excel()
{
    print_line(QStringLiteral("data changed"));
}

QAbstractItemModel* ExcelTableView::load_table_view(QTableView* target, const xl::Worksheet& sheet)
{
    WorkbookItemModel& items = item_model();
    const xl::Range used = sheet.usedRange();
    for (const xl::Row& values : used.values()) {
        QList<QStandardItem*> row;
        for (const QVariant& value : values)
            row << make_cell(value);
        // Rows go below those already in the model, so a second load adds to the first.
        items.appendRow(row);
    }
    target->setModel(&items);
    for (int c = 0; c < used.columnsCount(); ++c)
        target->setColumnWidth(c, static_cast<int>(used.cells(1, c + 1).width()));
    return model;
}

QAbstractItemModel* ExcelTableView::load_data_range(const DataFrame& frame, const xl::Range& data_range)
{
    WorkbookItemModel& items = item_model();
    // Only the range's top left cell matters; the frame's own size decides how much is written.
    // Sheet positions count from 1 and items from 0, so for a range starting at C5 the frame's
    // first cell goes to item row 4, column 2.
    const int top = data_range.row();
    const int left = data_range.column();
    for (size_t r = 0; r < frame.cells.size(); ++r)
        for (size_t c = 0; c < frame.cells[r].size(); ++c)
            items.setItem(top + static_cast<int>(r) - 1, left + static_cast<int>(c) - 1,
                          make_cell(frame.cells[r][c]));
    table_view->resizeColumnsToContents();
    return model;
}

QStringList ExcelTableView::get_existing_headers() const
{
    QStringList headers;
    const auto* items = qobject_cast<const QStandardItemModel*>(model.data());
    if (!items)
        throw std::logic_error("The view has no item model");
    // Columns without a header item are skipped, so a position in the list need not be the
    // column's index.
    for (int c = 0; c < items->columnCount(); ++c)
        if (const QStandardItem* header = items->horizontalHeaderItem(c))
            headers << header->text();
    return headers;
}

void ExcelTableView::add_row_col()
{
    WorkbookItemModel& items = item_model();
    items.setRowCount(items.rowCount() + 1);
    items.setColumnCount(items.columnCount() + 1);
}

QString ExcelTableView::get_select_range() const
{
    if (!model)
        throw std::logic_error("The view has no model");
    // A table view has no selection model until a model is set on it; that counts as no selection.
    const QModelIndexList selected =
        table_view->selectionModel() ? table_view->selectionModel()->selectedIndexes() : QModelIndexList();
    QString line;
    if (!selected.isEmpty()) {
        int top = selected.first().row(), bottom = top;
        int left = selected.first().column(), right = left;
        // Finds the rectangle around all selected cells. Cells at row 2, column 1 and row 5,
        // column 3 give columns 1 to 3 and 4 rows, counting the unselected ones between.
        for (const QModelIndex& index : selected) {
            top = std::min(top, index.row());
            bottom = std::max(bottom, index.row());
            left = std::min(left, index.column());
            right = std::max(right, index.column());
        }
        line = QStringLiteral("Selected columns: ") + names_text(*model, left, right) +
               QStringLiteral(", Total rows:") + QString::number(bottom - top + 1);
    } else {
        line = QStringLiteral("No selection. All columns: ") +
               names_text(*model, 0, model->columnCount() - 1) + QStringLiteral(", Total rows: ") +
               QString::number(model->rowCount());
    }
    print_line(line);
    return line;
}

} // namespace orv::dev
