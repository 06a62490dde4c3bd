// ExcelWinHandler: the Windows back end of the workbook handler, and the back
// end the orchestrator uses on this platform because it runs VBA. It drives
// one open workbook through Excel's object model (the engine stand-in) and
// Excel's window through the window functions (platform/win32): the save
// question on close, backup copies from memory, the selection and the sheet's
// charts, shapes and pivot tables for the snapshot, range formats and
// borders, chart theming, the assistant chart, pivot insertion, report export
// and the injected VBA (its own ExcelVBAHandler). Owned by the orchestrator or a headless
// worker; GUI thread only.
#pragma once

#include "controller/excel_ops/excel_handler.h"
#include "controller/excel_win/excel_vba_handler.h"
#include "platform/excel/window.h"

#include <memory>
#include <optional>

namespace orv
{

class ExcelWinHandler : public ExcelHandler
{
  public:
    static constexpr int EXCEL_MENU_HEIGHT = 150;
    static constexpr int EXCEL_LEFTBAR_WIDTH = 30;

    explicit ExcelWinHandler(const QString& filepath = {}, bool visible = true);

    // ---- workbook life cycle
    void open(const QString& filepath = {}, bool visible = true) override;
    // Unsaved changes (and no force) are put to the user as Save / Don't save /
    // Cancel through the main window of the orchestrator that owns this handler,
    // else the registered one. Cancel, a question closed without a choice, a
    // failed save and the lack of any window keep the workbook open: false.
    bool close(bool force = false) override;
    QString save_copy_as(const QString& file_path, const QString& file_name = {},
                         const QString& file_suffix = {}) override;
    xl::Worksheet active_sheet(const QString& sheet_name = {}) override;
    bool is_sheet_changed() override;
    QVariant evaluate_excel(const QString& formula = {}) override;

    // ---- window and screen geometry
    Json init_window(const QRect& window = QRect(0, 0, 1920, 1080)) override;
    void fore_window() override;
    bool bring_to_front(); // fore_window's answer: true when Excel came forward
    QPoint get_window_property(const QString& property = QStringLiteral("position"),
                               const std::optional<qint64>& target_pid = std::nullopt) override;
    QPoint get_cell_position(const xl::Range& cell, int window_left, int window_top) override;
    bool is_range_visible(const xl::Range& rng);
    using ExcelHandler::goto_cell;
    void goto_cell(const xl::Range& cell) override;
    static std::optional<qint64> get_excel_hwnd(const QString& filename = {});
    static std::vector<qint64> get_all_excel_hwnds();

    // ---- selection and sheet objects
    std::optional<SheetSelection> get_sheet_selection() override;
    Json get_sheet_objects(const QString& type = QStringLiteral("table")) override;

    // ---- metadata
    Json get_chart_metadata() override;
    Json get_shape_metadata() override;
    Json get_pivot_chart_metadata() override;
    Json get_pivot_table_metadata() override;

    // ---- formats
    void set_range_format(const Json& range_formats, bool auto_fit = true) override;
    void set_range_borders(const xl::Range& range_obj, const Json& border_dict = Json::object()) override;

    // ---- header cells and CSV
    HeaderMap remove_table_and_pivot_data(const xl::Worksheet& sheet,
                                          const HeaderMap& header_dict = {}) override;
    // The same filter by address comparison; the program uses remove_table_and_pivot_data.
    HeaderMap remove_table_and_pivot_data2(const xl::Worksheet& sheet, const HeaderMap& header_dict = {});
    QString save_sheet_as_csv(const QString& sheet_name = {}, const QString& output_dir = {}) override;

    // ---- charts, shapes and pivot tables
    Json beautify_chart(const std::optional<QString>& chart_name = std::nullopt,
                        const std::optional<QString>& theme_name = std::nullopt,
                        const std::optional<QString>& template_name = std::nullopt) override;
    void add_chart(const Json& chart_config) override;
    void set_chart(const Json& chart_config) override;
    Json freeze_shapes_placement(bool is_freeze = true, const Json& org_placement = Json()) override;
    Json insert_pivot_table(const Json& steps,
                            const std::optional<xl::Range>& data_range = std::nullopt) override;

    // ---- report export
    void export_chart(const ChartRef& chart = std::monostate(),
                      const QString& abs_file_path = QStringLiteral("test.png"),
                      const QString& type = QStringLiteral("png"), bool clipboard = false) override;
    // export_chart with clipboard: the chart's picture as PNG bytes, or nothing.
    std::optional<QByteArray> export_chart_png(const ChartRef& chart = std::monostate());
    Json export_pivot_table(const Json& pivot_table = Json()) override;
    Json export_report(const Json& summary_content, const QString& chart_name = {},
                       const QString& report_title = {}, const QString& output_path = {},
                       const Json& params = Json::object()) override;
    // The same with the caller's params changed in place ("font" added).
    Json export_report_with(const Json& summary_content, const QString& chart_name,
                            const QString& report_title, const QString& output_path, Json& params);

    // The workbook's first window, from init_window.
    const std::optional<xl::Window>& window() const { return window_; }
    // Excel's window handle, from init_window.
    std::optional<qint64> window_pid() const { return window_pid_; }
    // The runner of generated VBA in this handler's workbook.
    ExcelVBAHandler& vba_handler() { return *vba_; }

  private:
    // Saves before a close: in place, or a never-saved workbook in the working
    // folder under a free name. False (logged) when it could not be saved.
    bool save_before_close();
    void leave_topmost_band(bool check_handle);
    std::unique_ptr<ExcelVBAHandler> vba_;
    std::optional<xl::Window> window_;
    std::optional<qint64> window_pid_;
};

} // namespace orv
