// Shows a workbook's active sheet in the developers' table view:
//   orvantel-dev-table-view <workbook>
// The first row gives the column labels; the sheet's charts are shown as
// pictures over their cells. Edits print "data changed"; Ctrl+S writes the
// table to a workbook file of its own beside the source and prints its path.
#include "app_config/config_init.h"
#include "app_config/program_start.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_win/excel_win_handler.h"
#include "tool/dev_windows/excel_table_view.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTableView>

#include <cstdio>

namespace
{

std::shared_ptr<orv::DataFrame> frame_of(const xl::Worksheet& sheet)
{
    auto frame = std::make_shared<orv::DataFrame>();
    const xl::Rows rows = sheet.usedRange().values();
    if (rows.empty())
        return frame;
    frame->columns = QVariantList(rows.front().begin(), rows.front().end());
    for (size_t r = 1; r < rows.size(); ++r) {
        frame->index << static_cast<int>(r - 1);
        frame->cells.push_back(rows[r]);
    }
    return frame;
}

} // namespace

int main(int argc, char** argv)
{
    if (!orv::start_program(argc, argv))
        return 2;
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: orvantel-dev-table-view <workbook>\n");
        return 2;
    }
    // The engine this tool starts ends with it on every road, while the
    // application object still exists: left to the static teardown it crashes.
    int code = 1;
    try {
        orv::load_app_config();
        orv::ExcelWinHandler handler(QFileInfo(args[1]).absoluteFilePath(), false);
        QTableView table;
        table.setObjectName(QStringLiteral("workbookTable"));
        table.resize(1000, 700);
        orv::dev::ExcelTableView view(&table);
        view.load_excel(QFileInfo(args[1]).absoluteFilePath(), frame_of(handler.current_sheet()));
        for (const auto& chart : handler.current_sheet().chartObjects().all())
            view.load_chart(handler, chart);
        QShortcut save(QKeySequence::Save, &table);
        QObject::connect(&save, &QShortcut::activated, &table, [&view] {
            try {
                std::printf("saved to %s\n", view.save_excel().toUtf8().constData());
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
            }
            std::fflush(stdout);
        });
        table.show();
        code = QApplication::exec();
        handler.close(true);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    orv::ExcelManager::close_app();
    return code;
}
