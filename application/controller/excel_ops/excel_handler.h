// ExcelHandler: the handler of one open workbook in the program's Excel
// application, and the abstract base of the platform back ends. It holds the
// workbook's state in small parts (the open workbook, the change marks, the
// spell checker), implements the portable operations (open, close, save,
// backup names, sheets, ranges, quick charts, commands) and declares the
// platform operations. Members whose bodies belong to the workbook snapshot,
// the checks and the sheet beautification are declared here and defined in
// those subsystems' sources. Owned by the orchestrator (or a headless
// worker); GUI thread only.
#pragma once

#include "app_config/json.h"
#include "controller/excel_ops/change_marks.h"
#include "controller/excel_ops/object_type.h"
#include "controller/excel_ops/open_workbook.h"
#include "controller/excel_ops/range_dict.h"
#include "platform/excel/application.h"
#include "platform/excel/chart.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"
#include "tool/excel_utility/sheet_beautify_bg.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace orv
{

class SpellChecker;

// The five texts that describe the user's selection.
struct SheetSelection {
    QString select_type = QStringLiteral("range");
    QString select_name;
    QString show_name;
    QString select_parent_type;
    QString select_parent_name;
};

using CellPosition = std::pair<int, int>;               // (row, column), 1-based
using CellSpan = std::pair<CellPosition, CellPosition>; // first and last cell

// Header titles by sheet position, in the order the header scan met them. A
// title is the cell's value as read, or a two-level "caption|title" text.
struct HeaderEntry {
    CellPosition position;
    QVariant title;
};
using HeaderMap = std::vector<HeaderEntry>;

// A chart given by nothing (the sheet's first), by name, or as the object.
using ChartRef = std::variant<std::monostate, QString, xl::ChartObject>;

// What the command list of process_operation made.
struct OperationResult {
    QString kind; // "chart" or "pivot_table"
    std::optional<xl::ChartObject> chart;
    Json pivot_table;
};

class ExcelHandler
{
  public:
    static const ObjectType& objectType();
    static constexpr int EXCEL_MENU_HEIGHT = 160;
    static constexpr int EXCEL_LEFTBAR_WIDTH = 35;
    static inline const QString VESK_BEAUTIFY_CHART_NAME = QStringLiteral("VeskBeautifyChart");

    explicit ExcelHandler(const QString& filepath = {}, bool visible = true);
    virtual ~ExcelHandler();

    // ---- opening, closing, saving and backup copies
    virtual void open(const QString& filepath = {}, bool visible = true);
    virtual bool close(bool force = false);
    // Saves in place, or under file_path. A workbook that was never saved is
    // not written over an existing file unless overwrite says the user agreed.
    // A failed save raises xl::SaveError in the user's words.
    void save(const QString& file_path = {}, bool overwrite = false);
    // Writes a whole copy to file_path; the workbook keeps its own path.
    void save_copy(const QString& file_path);
    virtual QString save_copy_as(const QString& file_path, const QString& file_name = {},
                                 const QString& file_suffix = {});

    // ---- sheets and sheet copies
    bool load_sheet_from_xlsx(const QString& source_file, const QString& sheet_name = {});
    virtual xl::Worksheet active_sheet(const QString& sheet_name = {});
    void replace_sheet(const QString& snapshot, const QString& sheet_name = {});
    virtual std::optional<SheetSelection> get_sheet_selection() { return std::nullopt; }
    std::optional<double> get_file_modified_time() const;
    QString get_quick_hash(int sample_rows = 10) const;
    virtual bool is_sheet_changed() { return false; }

    // ---- the workbook snapshot (bodies in the snapshot's sources)
    Json get_sheet_info(const std::optional<xl::Worksheet>& sheet = std::nullopt,
                        const QString& return_type = QStringLiteral("info"));
    Json get_workbook_info(const std::optional<xl::Workbook>& workbook = std::nullopt,
                           bool select_info = true);
    std::tuple<int, int, int> get_estimated_row_size(const QString& range_address,
                                                     bool header_in_range = true);
    Json get_sheet_data(const QString& table_range_address, int dimension_size = 0, bool with_header = false,
                        int max_sending_row = 50);
    static std::pair<std::optional<xl::Range>, std::optional<xl::Range>>
    safe_get_ranges(const xl::Worksheet& sheet, const QString& table_range_address);
    Json get_merge_cells2(const QString& table_range_address);
    Json get_merge_cells(const QString& table_range_address);
    Json get_formated_data(const QVariant& data_list);

    // ---- formats (the portable pass is the beautification's)
    virtual void set_range_format(const Json& range_formats, bool auto_fit = true);
    virtual void set_range_borders(const xl::Range& /*range_obj*/,
                                   const Json& /*border_dict*/ = Json::object())
    {
    }
    virtual Json get_sheet_objects(const QString& /*type*/ = QStringLiteral("table")) { return Json(); }
    Json get_table_metadata();
    virtual Json get_chart_metadata() { return Json(); }
    virtual Json get_shape_metadata() { return Json(); }
    virtual Json get_pivot_chart_metadata() { return Json(); }
    virtual Json get_pivot_table_metadata() { return Json(); }
    virtual void add_chart(const Json& /*chart_config*/) {}
    virtual void set_chart(const Json& /*chart_config*/) {}
    virtual Json beautify_chart(const std::optional<QString>& /*chart_name*/ = std::nullopt,
                                const std::optional<QString>& /*theme_name*/ = std::nullopt,
                                const std::optional<QString>& /*template_name*/ = std::nullopt)
    {
        return Json();
    }

    // ---- object kinds, quick charts and commands
    xl::ChartObject insert_pie_chart(const Json& steps = {},
                                     const std::optional<xl::Range>& data_range = std::nullopt,
                                     const QString& sheet_name = {});
    xl::ChartObject insert_chart(const Json& steps = {},
                                 const std::optional<xl::Range>& data_range = std::nullopt,
                                 const QString& type = QStringLiteral("pie"), const QString& sheet_name = {});
    std::optional<OperationResult> process_operation(const Json& instructions);

    // ---- ranges
    std::optional<xl::Range> get_column_from_position(double left) const;
    std::optional<xl::Range> get_row_from_position(double top) const;
    Json get_column_by_name(const xl::Range& range, const Json& col_names = Json());
    xl::Worksheet add_sheet(const QString& sheet_name, bool visible = true, bool overwrite = true);
    void remove_sheet(const QString& sheet_name);
    virtual HeaderMap remove_table_and_pivot_data(const xl::Worksheet& /*sheet*/,
                                                  const HeaderMap& /*header_dict*/ = {})
    {
        return {};
    }
    std::pair<HeaderMap, HeaderMap>
    get_row_col_headers(const std::optional<xl::Range>& used_range = std::nullopt, bool no_level = true);
    CellSpan copy_chart(const std::optional<xl::ChartObject>& chart = std::nullopt,
                        const QString& file_path = QStringLiteral("test.png"));
    virtual QString save_sheet_as_csv(const QString& sheet_name = {}, const QString& output_dir = {});
    QString save_sheet_as_xlsx(const QString& sheet_name = {}, const QString& output_dir = {},
                               const QString& file_name = {});

    // ---- checks (bodies in the checks' sources)
    void check_spell_remote(QObject* main_window, const std::optional<xl::Worksheet>& sheet = std::nullopt);
    void check_spell_continue(QObject* main_window, const std::optional<xl::Worksheet>& sheet = std::nullopt);
    virtual Json freeze_shapes_placement(bool is_freeze = true, const Json& org_placement = Json()) = 0;
    // Styles the current sheet with a sheet theme (none: drawn at random;
    // unknown: "business"); gives (display name, key), nothing after a failure
    // (logged). An AppException (4002: no header) passes on. Excel's settings
    // end as they were before the call.
    std::optional<std::pair<QString, QString>>
    beautify_sheet(const std::optional<QString>& theme_name = std::nullopt);
    std::pair<Json, Json> check_cells_by_pandas(const std::optional<xl::Range>& sheet_range = std::nullopt,
                                                const Json& llm_data_valids = Json::object());
    Json format_check_result(const Json& result, const QString& type = QStringLiteral("all"),
                             const std::optional<QString>& table_range = std::nullopt);
    void select_range(const QString& address = {});
    void cell_test(const QString& address = QStringLiteral("A1"));
    void check_spell_local(QObject* main_window, const std::optional<xl::Worksheet>& sheet = std::nullopt,
                           const std::optional<QString>& lang = std::nullopt,
                           const std::optional<QString>& region = std::nullopt,
                           const QString& method = QStringLiteral("local"));
    virtual void highlight_misspell_cell(const xl::Range& /*cell*/,
                                         const QColor& /*color*/ = QColor(255, 255, 0))
    {
    }

    // ---- platform window and evaluation
    virtual QVariant evaluate_excel(const QString& formula = {}) = 0;
    virtual QPoint get_window_property(const QString& property = QStringLiteral("position"),
                                       const std::optional<qint64>& target_pid = std::nullopt) = 0;
    virtual QPoint get_cell_position(const xl::Range& cell, int window_left, int window_top) = 0;
    virtual void goto_cell(const xl::Range& cell);
    void goto_cell(const QString& cell);
    virtual Json init_window(const QRect& window = QRect(0, 0, 1920, 1080)) = 0;
    virtual void fore_window() = 0;

    // ---- export
    virtual void export_chart(const ChartRef& chart = std::monostate(),
                              const QString& abs_file_path = QStringLiteral("test.png"),
                              const QString& type = QStringLiteral("png"), bool clipboard = false);
    virtual Json export_pivot_table(const Json& /*pivot_table*/ = Json()) { return Json(); }
    // Writes the report document; false when the export failed (nothing is
    // written then, and a file already at output_path stays as it was). This
    // back end has no report export.
    virtual Json export_report(const Json& /*summary_content*/, const QString& /*chart_name*/ = {},
                               const QString& /*report_title*/ = {}, const QString& /*output_path*/ = {},
                               const Json& /*params*/ = Json::object())
    {
        return false;
    }
    RangeDict export_range_to_dict(const QString& sheet_name = {},
                                   const std::optional<xl::Range>& table_range = std::nullopt);
    RangeDict export_range_to_dict(const QString& sheet_name, const QString& table_range);
    virtual Json insert_pivot_table(const Json& steps,
                                    const std::optional<xl::Range>& data_range = std::nullopt) = 0;

    // ---- beautification (bodies in the beautification's sources)
    // Styles the live sheet with the theme and saves a 600 x 200 picture of its
    // used range as <key>.png in output_dir (default the temporary folder);
    // the path, or an empty text when the styling or the picture failed.
    QString save_sheet_as_image(const QString& theme_name = QStringLiteral("business"),
                                const QString& output_dir = {});
    // The handler's smaller file writer: borders are always thin on four sides,
    // alignment always centred; text-align, merges and column widths are left.
    void set_range_format_xlsx(const Json& range_formats, const xl::Worksheet& sheet, bool auto_fit = true);
    // Styles a values-only copy of the current sheet's used range on the file
    // engine and saves it as beautified_<key>.xlsx in the temporary folder;
    // nothing after a failure other than an AppException, which passes on.
    std::optional<excel_utility::StyledCopy>
    beautify_sheet_bg(const std::optional<QString>& theme_name = std::nullopt,
                      excel_utility::FileEngine* engine = nullptr);

    void del_range(const QString& sheet_name = {}, const QString& cell_range = {});
    CellSpan set_range(const Json& data_dict, const QString& sheet_name = {},
                       const std::optional<CellPosition>& cell_position = std::nullopt);

    // ---- the open workbook and what the handler noted of it
    // Where the workbook is saved, and the file that was opened (a CSV file's
    // workbook is saved as an .xlsx copy beside it).
    const QString& filepath() const { return book_.filepath; }
    const QString& org_filepath() const { return book_.org_filepath; }
    // The engine, the workbook and the current sheet; each raises
    // xl::DisconnectedError when there is none.
    xl::Application app() const;
    xl::Workbook workbook() const;
    xl::Worksheet current_sheet() const;
    bool has_workbook() const { return book_.wb.has_value(); }
    const ChangeMarks& change_marks() const { return marks_; }
    // The orchestrator that owns the handler, attached after each load.
    QObject* parent() const { return parent_; }
    void set_parent(QObject* parent) { parent_ = parent; }

  protected:
    // Saves an opened CSV workbook as an .xlsx copy beside it and continues with the copy.
    void convert_csv();
    // The workbook's active sheet, else its first.
    xl::Worksheet current_or_first_sheet() const;
    // Another workbook took this one's place (a copy put back, possibly in a
    // new engine): the handler continues with it and its current sheet.
    void replace_workbook(const xl::Workbook& book);
    // The workbook was closed: the handler holds none.
    void forget_workbook();
    // Whether the current sheet changed since the last call that said so.
    bool note_sheet_change(bool saved);

  private:
    OpenWorkbook book_;
    ChangeMarks marks_;
    std::unique_ptr<SpellChecker> spell_checker_; // the last language's, kept for the next check
    QObject* parent_ = nullptr;
};

} // namespace orv
