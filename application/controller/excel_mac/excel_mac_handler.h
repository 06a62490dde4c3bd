// ExcelMacHandler: the macOS back end of the workbook handler. It finds the
// workbook's window by caption through the scripting bridge, brings the
// application forward with scripts run by the script program, locates the
// window through the system window list, and carries out the workbook,
// sheet, format and export operations, sharing the Windows back end's code
// where the behaviour is the same. It binds no VBA executor. Owned by the
// orchestrator; GUI thread only.
#pragma once

#include "controller/excel_ops/excel_handler.h"
#include "platform/osascript/bridge.h"

#include <QByteArray>

#include <optional>

namespace orv
{

// The script program and the longest wait for one of its runs.
struct ScriptSettings {
    QString program;
    int timeout_ms = 3000;
};
ScriptSettings script_settings();

// A computed screen point, or the screen's centre when it lies off a screen
// of this size (a point on the right or bottom edge stays); fractions dropped.
QPoint clamp_to_screen(double x, double y, int screen_width, int screen_height);

// Whether a window caption names the workbook: its full name or its name
// without the last extension, compared exactly.
bool caption_matches(const QString& caption, const QString& workbook_name);

class ExcelMacHandler : public ExcelHandler
{
  public:
    static constexpr int EXCEL_MENU_HEIGHT = 180;
    static constexpr int EXCEL_LEFTBAR_WIDTH = 25;
    // The caption search looks at no more windows than this.
    static constexpr int MAX_CAPTION_WINDOWS = 20;

    explicit ExcelMacHandler(const QString& filepath, bool visible = true);

    // ---- window and screen positions
    // Matches the workbook's window among the windows there are (at most 20),
    // maximises it, then brings the application forward. The caption matched, or null.
    Json init_window(const QRect& window = QRect(0, 0, 1920, 1080)) override;
    void fore_window() override;
    // fore_window's answer: true when the engine is frontmost or was asked to
    // come forward; false when the frontmost query failed or did not end in time.
    bool bring_to_front();
    QPoint get_window_property(const QString& property = QStringLiteral("position"),
                               const std::optional<qint64>& target_pid = std::nullopt) override;
    QPoint get_cell_position(const xl::Range& cell, int window_left, int window_top) override;
    // Two more readings of the window's position; the program uses get_window_property.
    std::optional<std::vector<int>> get_window_position2();
    QPoint get_excel_window_position();

    // ---- workbook and sheets
    xl::Worksheet active_sheet(const QString& sheet_name = {}) override;
    // A whole copy of the workbook as it is now, at the backup path.
    QString save_copy_as(const QString& file_path, const QString& file_name = {},
                         const QString& file_suffix = {}) override;
    QString save_sheet_as_csv(const QString& sheet_name = {}, const QString& output_dir = {}) override;
    bool is_sheet_changed() override;
    std::optional<SheetSelection> get_sheet_selection() override;
    // The formula's value, worked out without writing any user cell and with
    // the workbook's saved flag kept.
    QVariant evaluate_excel(const QString& formula = {}) override;
    void highlight_misspell_cell(const xl::Range& cell, const QColor& color = QColor(255, 255, 0)) override;

    // ---- formats and sheet objects
    void set_range_format(const Json& range_formats, bool auto_fit = true) override;
    void set_range_borders(const xl::Range& range_obj, const Json& border_dict = Json::object()) override;
    Json get_sheet_objects(const QString& type = QStringLiteral("table")) override;
    Json get_chart_metadata() override { return Json::object(); }
    Json get_pivot_chart_metadata() override { return Json::object(); }
    Json get_pivot_table_metadata() override { return Json::object(); }
    HeaderMap remove_table_and_pivot_data(const xl::Worksheet& sheet,
                                          const HeaderMap& header_dict = {}) override;
    // Freezing answers the mapping of shape names to placements; restoring
    // puts each shape back that the mapping names and skips the others.
    Json freeze_shapes_placement(bool is_freeze = true, const Json& org_placement = Json()) override;

    // ---- charts, pivot tables and reports
    void export_chart(const ChartRef& chart = std::monostate(),
                      const QString& abs_file_path = QStringLiteral("test.png"),
                      const QString& type = QStringLiteral("png"), bool clipboard = false) override;
    // export_chart with clipboard: the chart's picture as PNG bytes, or nothing.
    std::optional<QByteArray> export_chart_png(const ChartRef& chart = std::monostate());
    Json export_report(const Json& summary_content, const QString& chart_name = {},
                       const QString& report_title = {}, const QString& output_path = {},
                       const Json& params = Json::object()) override;
    Json insert_pivot_table(const Json& steps,
                            const std::optional<xl::Range>& data_range = std::nullopt) override;

    // The workbook's window, from init_window.
    const std::optional<osa::WindowObject>& window() const { return window_; }

  private:
    osa::ApplicationObject app_api() const { return osa::ApplicationObject(app()); }
    osa::WorkbookObject wb_api() const { return osa::WorkbookObject(workbook()); }

    std::optional<osa::WindowObject> window_;
};

} // namespace orv
