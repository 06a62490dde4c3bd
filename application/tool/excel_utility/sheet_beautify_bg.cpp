/*
 * Opens a saved workbook in a hidden document, styles its active sheet and saves it back over the
 * same path. The theme is chosen before any engine is touched. The used range then becomes a
 * TableShape, apply_theme walks the steps over it, and each block it names is written through
 * set_range_format_xlsx. A failure inside the try block is logged here, then either passes on or
 * ends as an empty result.
 */
#include "tool/excel_utility/sheet_beautify_bg.h"

#include "app_config/logger.h"
#include "data/error_object/app_exception.h"
#include "platform/excel/range.h"
#include "tool/excel_utility/theme_steps.h"
#include "tool/excel_utility/xlsx_range_format.h"

namespace orv::excel_utility
{

namespace
{

// Alternate rows are styled on at most this many data rows.
constexpr int ALTERNATE_ROWS_LIMIT = 1000;

// Takes in the whole used range, so each column is sampled for its type; the letters only serve as
// titles for log lines.
std::vector<TypedColumn> every_column(const TableShape& shape)
{
    std::vector<TypedColumn> columns;
    for (int column = shape.first_column; column <= shape.last_column; ++column)
        columns.push_back({column, xl::columnLetters(column)});
    return columns;
}

} // namespace

std::optional<StyledCopy> beautify_sheet_bg(const QString& temp_file,
                                            const std::optional<QString>& theme_name,
                                            const SheetThemes& themes, FileEngine* engine)
{
    // Declared outside the try block so that it outlives book: the document is closed first, and
    // the private engine quits after it.
    std::optional<FileEngine> own_engine;
    try {
        const ThemeChoice choice = choose_theme(themes ? *themes : Json::object(), theme_name);
        setupLogger().info(QStringLiteral("start beautify sheet bg"));
        if (!engine)
            engine = &own_engine.emplace();
        HiddenBook book(engine->open(temp_file));
        const xl::Worksheet sheet = book->activeSheet().value();
        const QString title = sheet.name();
        const xl::CellBlock extent = sheet.usedRange().block();
        // The first used row is taken as the header: a used range of B3:F20 gives header row 3 and
        // data rows 4 to 20.
        const TableShape shape{extent.firstRow, extent.firstColumn, extent.lastRow, extent.lastColumn,
                               extent.firstRow};
        ThemeRun run;
        run.alternate_allowed = shape.last_row - (shape.header_row + 1) <= ALTERNATE_ROWS_LIMIT;
        // auto_fit is off, or every styled block would read the whole sheet again to set the
        // widths.
        run.apply = [&sheet](const QString& address, const Json& entry) {
            set_range_format_xlsx(Json{{address.toStdString(), Json::array({entry})}}, sheet, false);
        };
        apply_theme(sheet, choice.theme, shape, every_column(shape), run);
        // Widths once, after the last block: they depend on the texts, not on the styles.
        set_text_widths(sheet);
        book->saveCopyAs(temp_file); // replaced whole or not at all
        setupLogger().info(QStringLiteral("finish beautify sheet bg; 已应用") +
                           QString::fromStdString(choice.key) + QStringLiteral("主题样式到后台"));
        return StyledCopy{choice.display_name, QString::fromStdString(choice.key), temp_file, title};
    } catch (const AppException& e) {
        log_theme_failure(e.text());
        throw;
    } catch (const std::exception& e) {
        log_theme_failure(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

} // namespace orv::excel_utility
