// Builds the workbook snapshot of a 100,000-row x 20-column sheet as a request
// does (the description of the workbook, then the row samples and the merged
// cells of the active sheet) and prints the time of each step. The snapshot
// is built on the GUI thread before every request, so it must stay interactive.
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_ops/excel_handler.h"
#include "platform/excel/list_object.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// The platform operations as the desktop back end gives them for the snapshot.
class BenchHandler : public orv::ExcelHandler
{
  public:
    using ExcelHandler::ExcelHandler;
    // These overrides do nothing and return empty values, so a step that reaches them spends
    // almost no time there.
    orv::Json freeze_shapes_placement(bool, const orv::Json&) override { return {}; }
    QVariant evaluate_excel(const QString&) override { return {}; }
    QPoint get_window_property(const QString&, const std::optional<qint64>&) override { return {}; }
    QPoint get_cell_position(const xl::Range&, int, int) override { return {}; }
    orv::Json init_window(const QRect&) override { return {}; }
    void fore_window() override {}
    orv::Json insert_pivot_table(const orv::Json&, const std::optional<xl::Range>&) override { return {}; }
    std::optional<orv::SheetSelection> get_sheet_selection() override { return orv::SheetSelection{}; }
    // Keeps, in their given order, the headers that have a title and lie outside the sheet's list
    // objects. The edges of a block count as inside: with a table on A1:C10, a header at row 10,
    // column 3 is dropped and one at row 11 is kept. Positions and block bounds are compared
    // directly, so both must count from the same base.
    orv::HeaderMap remove_table_and_pivot_data(const xl::Worksheet& sheet,
                                               const orv::HeaderMap& headers) override
    {
        const xl::ListObjects tables = sheet.listObjects();
        orv::HeaderMap kept;
        for (const auto& entry : headers) {
            const auto [row, column] = entry.position;
            const bool in_table = std::any_of(tables.all().begin(), tables.all().end(), [&](const auto& t) {
                const xl::CellBlock b = t.range().block();
                return row >= b.firstRow && row <= b.lastRow && column >= b.firstColumn &&
                       column <= b.lastColumn;
            });
            if (!in_table && entry.title.isValid() && !entry.title.toString().isEmpty())
                kept.push_back(entry);
        }
        return kept;
    }
};

// Best of three runs, in milliseconds.
qint64 best_of_three(const std::function<void()>& step)
{
    // -1 marks that no run has finished, since 0 is a valid time for a step shorter than a
    // millisecond. Runs of 40, 31 and 35 ms give 31.
    qint64 best = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The step runs three times on the same handler, so it must be repeatable; what its last
        // run stored is what main prints.
        step();
        const qint64 elapsed = timer.elapsed();
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QTemporaryDir scratch;
    orv::load_environment();
    // Assigned after load_environment, so that this path is the one in force when the handler is
    // created.
    orv::TMP_FOLDER = scratch.filePath(QStringLiteral("tmp"));
    orv::setupLogger(scratch.filePath(QStringLiteral("application.log")));

    constexpr int kRows = 100000;
    constexpr int kColumns = 20;
    xl::Rows rows;
    rows.reserve(kRows + 1);
    xl::Row header;
    for (int c = 0; c < kColumns; ++c)
        header.push_back(QStringLiteral("Column %1").arg(c + 1));
    rows.push_back(header);
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    for (int r = 0; r < kRows; ++r) {
        xl::Row row;
        row.reserve(kColumns);
        for (int c = 0; c < kColumns; ++c) {
            // Five of the 20 columns hold text (c = 1, 5, 9, 13, 17) and 14 hold numbers. The
            // first repeats after 365 rows: r = 364 gives 45656, r = 365 gives 45292 again.
            if (c == 0)
                row.push_back(45292.0 + r % 365); // a date serial: formats come below
            else if (c % 4 == 1)
                row.push_back(QStringLiteral("item %1-%2").arg(r).arg(c));
            else
                row.push_back(r * 0.25 + c);
        }
        rows.push_back(std::move(row));
    }

    QElapsedTimer timer;
    timer.start();
    BenchHandler handler(QString(), false);
    // restart() returns the time so far and starts again from zero, so the next figure covers both
    // the block write and the date writes.
    std::printf("engine start and new workbook: %lld ms\n", timer.restart());
    handler.current_sheet().range(QStringLiteral("A1")).setValues(rows);
    // The stand-in formats date cells one by one when writing: dates go only where
    // the samples and the estimate read, the first and the last 200 rows.
    for (const int first : {2, kRows + 2 - 200}) {
        xl::Rows dates;
        // Sheet row r holds data row r - 2, because the header takes row 1. The second pass covers
        // rows 99802 to 100001, the last one; row 99802 gets day 99800 % 365 = 155, the same day
        // as the serial it replaces.
        for (int r = first; r < first + 200; ++r)
            dates.push_back({start.addDays((r - 2) % 365)});
        handler.current_sheet().range(QStringLiteral("A%1").arg(first)).setValues(dates);
    }
    std::printf("write %d x %d: %lld ms\n", kRows + 1, kColumns, timer.restart());

    orv::Json info;
    const qint64 workbook_info = best_of_three([&] { info = handler.get_workbook_info(); });
    const std::string sheet_name = info["workbook"]["active_sheet"];
    // Both addresses are copied out as strings because get_sheet_info overwrites info later, while
    // the steps below still need them as input.
    const QString used = QString::fromStdString(info["sheets"][sheet_name]["sheet_table"]["used_range"]);
    const QString table = QString::fromStdString(info["sheets"][sheet_name]["sheet_table"]["table_range"]);
    std::printf("get_workbook_info (%s, %zu column headers): %lld ms\n", used.toStdString().c_str(),
                info["sheets"][sheet_name]["sheet_table"]["col_names"].size(), workbook_info);

    orv::Json sample;
    const qint64 rows_sample = best_of_three([&] { sample = handler.get_sheet_data(used, 0, false); });
    std::printf("get_sheet_data rows (%zu rows): %lld ms\n", sample.size(), rows_sample);
    const qint64 border = best_of_three([&] { sample = handler.get_sheet_data(used, 1, false, 10); });
    std::printf("get_sheet_data border: %lld ms\n", border);
    const qint64 sheet_info = best_of_three([&] { info = handler.get_sheet_info(); });
    std::printf("get_sheet_info: %lld ms\n", sheet_info);
    orv::Json merged;
    const qint64 merge_cells = best_of_three([&] { merged = handler.get_merge_cells(table); });
    std::printf("get_merge_cells (%zu areas): %lld ms\n", merged.size(), merge_cells);

    // Each total adds best times measured apart, not one run of the whole sequence; the border
    // sample is in neither.
    std::printf("snapshot of a think request (workbook info + row sample): %lld ms\n",
                workbook_info + rows_sample);
    std::printf("snapshot of a check request (sheet info + row sample + merged cells): %lld ms\n",
                sheet_info + rows_sample + merge_cells);
    orv::ExcelManager::close_app();
    return 0;
}
