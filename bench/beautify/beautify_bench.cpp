// Styles a 5,000 x 20 sheet (100,000 cells) live with the "business" theme
// through the Windows back end, and a 2,000 x 60 one-sheet copy in the
// background on a second engine, and prints the time of each step. Column
// widths are computed once per styling, after the last block.
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_win/excel_win_handler.h"
#include "data/source_manager/source_themes.h"
#include "platform/excel/range_format.h"
#include "tool/excel_utility/sheet_beautify_bg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// A header row of `columns` titles over `rows` rows cycling through text,
// integer, decimal, date, currency and percentage columns.
xl::Rows table(int rows, int columns)
{
    xl::Rows table;
    xl::Row header;
    for (int c = 0; c < columns; ++c)
        header.push_back(QStringLiteral("Column %1").arg(c + 1));
    table.push_back(header);
    for (int r = 0; r < rows; ++r) {
        xl::Row row;
        for (int c = 0; c < columns; ++c) {
            switch (c % 6) {
            case 0:
                row.push_back(QStringLiteral("item %1").arg(r));
                break;
            case 1:
                row.push_back(double(r * 3 + c));
                break;
            case 2:
                row.push_back(r * 0.25 + c);
                break;
            case 3:
                row.push_back(45292.0 + r % 365);
                break;
            case 4:
                row.push_back(r * 1.5 + 0.99);
                break;
            default:
                row.push_back((r % 100) / 100.0);
                break;
            }
        }
        table.push_back(std::move(row));
    }
    return table;
}

// Number formats on the typed columns, as a user's table carries them.
void format_columns(const xl::Worksheet& sheet, int rows, int columns)
{
    for (int c = 0; c < columns; ++c) {
        const QString letter = xl::columnLetters(c + 1);
        const QString block = letter + QStringLiteral("2:") + letter + QString::number(rows + 1);
        if (c % 6 == 3)
            xl::setNumberFormat(sheet.range(block), QStringLiteral("yyyy-mm-dd"));
        else if (c % 6 == 4)
            xl::setNumberFormat(sheet.range(block), QStringLiteral("$#,##0.00"));
        else if (c % 6 == 5)
            xl::setNumberFormat(sheet.range(block), QStringLiteral("0%"));
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QTemporaryDir scratch;
    orv::load_environment();
    orv::TMP_FOLDER = scratch.filePath(QStringLiteral("tmp"));
    orv::setupLogger(scratch.filePath(QStringLiteral("application.log")));
    if (!orv::source_manager::load_development_themes()) {
        std::fprintf(stderr, "the development themes could not be loaded\n");
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    orv::ExcelWinHandler handler(QString(), false);
    std::printf("engine start and new workbook: %lld ms\n", timer.restart());

    constexpr int kLiveRows = 5000, kLiveColumns = 20;
    handler.current_sheet().range(QStringLiteral("A1")).setValues(table(kLiveRows, kLiveColumns));
    format_columns(handler.current_sheet(), kLiveRows, kLiveColumns);
    std::printf("write %d x %d: %lld ms\n", kLiveRows, kLiveColumns, timer.restart());
    const auto live = handler.beautify_sheet(QStringLiteral("business"));
    std::printf("live beautify_sheet, %d cells: %lld ms (%s)\n", kLiveRows * kLiveColumns, timer.restart(),
                live ? "styled" : "failed");

    constexpr int kCopyRows = 2000, kCopyColumns = 60;
    xl::Worksheet big = handler.add_sheet(QStringLiteral("Big"));
    big.range(QStringLiteral("A1")).setValues(table(kCopyRows, kCopyColumns));
    format_columns(big, kCopyRows, kCopyColumns);
    handler.active_sheet(big.name());
    const QString copy = handler.save_sheet_as_xlsx(QStringLiteral("Big"), scratch.path());
    std::printf("write and save %d x %d copy: %lld ms\n", kCopyRows, kCopyColumns, timer.restart());

    orv::excel_utility::FileEngine files;
    const auto themes = orv::excel_utility::sheet_themes_copy();
    // A first run starts the second engine; the second shows the styling alone.
    for (const char* run : {"with the second engine's start", "engine running"}) {
        const auto styled =
            orv::excel_utility::beautify_sheet_bg(copy, QStringLiteral("business"), themes, &files);
        std::printf("background beautify_sheet_bg, %d cells (%s): %lld ms (%s)\n", kCopyRows * kCopyColumns,
                    run, timer.restart(), styled ? "styled" : "failed");
    }
    handler.close(true);
    orv::ExcelManager::close_app();
    return 0;
}
