// Live sheet styling: the current sheet gets a sheet theme block by block
// through the platform's set_range_format, with Excel's screen updating,
// alerts, events and calculation switched off meanwhile and the shapes held
// in place, all put back as they were on every way out.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/logger.h"
#include "data/error_object/app_errors.h"
#include "data/source_manager/source_themes.h"
#include "platform/excel/range_format.h"
#include "tool/excel_utility/sheet_themes.h"
#include "tool/excel_utility/theme_steps.h"
#include "tool/utility/python_json.h"

#include <QDateTime>

namespace orv
{

namespace
{

// Alternate rows are styled on a used range of at most this many rows.
constexpr int ALTERNATE_ROWS_LIMIT = 1000;

// Millisecond stamps let the log show how long each stage of the styling took.
QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

// Excel's settings as the user had them, switched off for the styling and
// restored when this goes.
class QuietExcel
{
  public:
    // The initializers read all four settings before the body changes the first one. They run in
    // the order the members are declared, so app_ has to stay the first member: the others are
    // read from it.
    explicit QuietExcel(xl::Application app)
        : app_(std::move(app)), screen_(app_.screenUpdating()), alerts_(app_.displayAlerts()),
          events_(app_.enableEvents()), calculation_(app_.calculation())
    {
        app_.setScreenUpdating(false);
        app_.setDisplayAlerts(false);
        app_.setEnableEvents(false);
        app_.setCalculation(xl::xlCalculationManual);
    }
    // A copy would put the settings back when it goes, while the original may still need them off.
    QuietExcel(const QuietExcel&) = delete;
    QuietExcel& operator=(const QuietExcel&) = delete;
    ~QuietExcel()
    {
        // An exception that leaves a destructor ends the program, so a failure to restore is
        // logged here and goes no further.
        try {
            app_.setScreenUpdating(screen_);
            app_.setDisplayAlerts(alerts_);
            app_.setEnableEvents(events_);
            app_.setCalculation(calculation_);
        } catch (const std::exception& e) {
            setupLogger().error(QStringLiteral("Excel settings not restored: ") +
                                QString::fromUtf8(e.what()));
        }
    }

  private:
    xl::Application app_;
    bool screen_;
    bool alerts_;
    bool events_;
    int calculation_;
};

// The shapes' placements, frozen for the styling and put back when this goes.
class FrozenShapes
{
  public:
    // The freezing call returns what the unfreezing call in the destructor takes back, so the
    // value has to live as long as this object.
    explicit FrozenShapes(ExcelHandler& handler)
        : handler_(handler), placements_(handler.freeze_shapes_placement(true))
    {
    }
    FrozenShapes(const FrozenShapes&) = delete;
    FrozenShapes& operator=(const FrozenShapes&) = delete;
    ~FrozenShapes()
    {
        try {
            handler_.freeze_shapes_placement(false, placements_);
        } catch (const std::exception& e) {
            setupLogger().error(QStringLiteral("Shape placements not restored: ") +
                                QString::fromUtf8(e.what()));
        }
    }

  private:
    ExcelHandler& handler_;
    Json placements_;
};

} // namespace

// Returns the theme's display name and key. An AppException is logged and thrown on; any other
// std::exception is logged and turned into nullopt, so a caller has two forms of failure to
// handle.
std::optional<std::pair<QString, QString>>
ExcelHandler::beautify_sheet(const std::optional<QString>& theme_name)
{
    try {
        const auto& table = source_manager::BEAUTIFY_SHEET_FORMAT;
        // Without a format table choose_theme still runs, on an empty object, and decides what
        // that means.
        const excel_utility::ThemeChoice choice =
            excel_utility::choose_theme(table ? *table : Json::object(), theme_name);
        const xl::Worksheet ws = current_sheet();
        // This guard and QuietExcel below are named locals of the try block: they last until the
        // styling is over and unwind before a catch handler runs. Destruction is in reverse order,
        // so Excel's settings come back first and the shape placements after them.
        const FrozenShapes frozen(*this);
        setupLogger().info(QStringLiteral("start screen range: datetime:") + now());
        const QuietExcel quiet(app());
        setupLogger().info(QStringLiteral("start used range: datetime:") + now());
        const xl::Range used = ws.usedRange();
        const auto [column_headers, row_headers] = get_row_col_headers(used);
        // The shape below reads the first header with front(), which needs at least one, so a
        // sheet without headers ends here.
        if (column_headers.empty())
            throw AppErrors::Excel::BLANK_SHEET_NO_DATA.detail().to_exception();
        const xl::CellBlock extent = used.block();
        // The last value is the row of the first column header, which need not be the first row of
        // the used range.
        const excel_utility::TableShape shape{extent.firstRow, extent.firstColumn, extent.lastRow,
                                              extent.lastColumn, column_headers.front().position.first};
        std::vector<excel_utility::TypedColumn> columns;
        for (const HeaderEntry& header : column_headers)
            columns.push_back({header.position.second, QString::fromStdString(py_str(header.title))});
        excel_utility::ThemeRun run;
        // A used range of 1000 rows still gets alternate rows, one of 1001 does not.
        run.alternate_allowed = extent.rows() <= ALTERNATE_ROWS_LIMIT;
        run.timed_log = true;
        // Each address and format handed over becomes a map with one entry, such as "A1:C1" with a
        // list holding that one format, which is the form set_range_format is given.
        run.apply = [this](const QString& address, const Json& entry) {
            set_range_format(Json{{address.toStdString(), Json::array({entry})}}, false);
        };
        excel_utility::apply_theme(ws, choice.theme, shape, columns, run);
        setupLogger().info(QStringLiteral("start apply: column.autofit, datetime:") + now());
        // Widths are fitted after the theme, since formats can change the room a text needs.
        xl::autoFitColumns(ws.usedRange());
        setupLogger().info(QStringLiteral("finish apply: column.autofit, datetime:") + now());
        setupLogger().info(QStringLiteral("已应用") + QString::fromStdString(choice.key) +
                           QStringLiteral("主题样式"));
        return std::pair{choice.display_name, QString::fromStdString(choice.key)};
    } catch (const AppException& e) {
        excel_utility::log_theme_failure(e.text());
        throw;
    } catch (const std::exception& e) {
        excel_utility::log_theme_failure(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

} // namespace orv
