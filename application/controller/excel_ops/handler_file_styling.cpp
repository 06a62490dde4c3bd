// The handler's file-side styling: a values-only copy of the current sheet,
// styled on the file engine and saved into the temporary folder.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "data/error_object/app_errors.h"
#include "data/source_manager/source_themes.h"
#include "platform/excel/range.h"
#include "tool/excel_utility/theme_steps.h"
#include "tool/excel_utility/xlsx_range_format.h"
#include "tool/utility/python_json.h"

#include <QDir>

namespace orv
{

namespace
{

// Alternate rows are styled on a used range of at most this many rows.
constexpr int ALTERNATE_ROWS_LIMIT = 1000;

// The handler's smaller key set in the file writer's terms: borders always
// thin on four sides, alignment always centred, no merges or text-align.
Json handler_keys(const Json& format)
{
    // A format that is not an object comes back unchanged, so a malformed entry still reaches the
    // file writer in its own form.
    if (!format.is_object())
        return format;
    Json kept = Json::object();
    for (const auto& [key, value] : format.items()) {
        // The given value is ignored for these two keys: {"border": "thick", "merged": true,
        // "bold": true} becomes {"border": true, "bold": true}.
        if (key == "border" || key == "alignment")
            kept[key] = true;
        else if (key != "text-align" && key != "merged" && key != "merge")
            kept[key] = value;
    }
    return kept;
}

} // namespace

void ExcelHandler::set_range_format_xlsx(const Json& range_formats, const xl::Worksheet& sheet,
                                         bool /*auto_fit*/)
{
    Json reduced = Json::object();
    for (const auto& [address, formats] : range_formats.items()) {
        Json list = Json::array();
        for (const auto& format : formats)
            list.push_back(handler_keys(format));
        reduced[address] = std::move(list);
    }
    // The namespace qualifier selects the free function; the bare name would find this method
    // again. The last argument is false whatever the caller passed.
    excel_utility::set_range_format_xlsx(reduced, sheet, false);
}

// Picks the theme, copies the live sheet's values into a hidden book, styles that copy and saves
// it. An AppException is logged and rethrown, while another std::exception is logged and gives
// nullopt.
std::optional<excel_utility::StyledCopy>
ExcelHandler::beautify_sheet_bg(const std::optional<QString>& theme_name, excel_utility::FileEngine* engine)
{
    // Declared outside the try block so that it outlives `copy`, the hidden book made from it,
    // also when an exception unwinds the block.
    std::optional<excel_utility::FileEngine> own_engine;
    try {
        const auto& table = source_manager::BEAUTIFY_SHEET_FORMAT;
        const excel_utility::ThemeChoice choice =
            excel_utility::choose_theme(table ? *table : Json::object(), theme_name);
        const QString key = QString::fromStdString(choice.key);
        // The key becomes part of the file name below, so it is checked before the live sheet is
        // read.
        if (!excel_utility::is_file_safe_key(key))
            throw std::runtime_error("the theme key cannot name a file: " + choice.key);
        setupLogger().info(QStringLiteral("start beautify sheet bg"));
        const xl::Worksheet live = current_sheet();
        const xl::Range used = live.usedRange();
        const xl::CellBlock extent = used.block();
        const auto [column_headers, row_headers] = get_row_col_headers(used);
        if (column_headers.empty())
            throw AppErrors::Excel::BLANK_SHEET_NO_DATA.detail().to_exception();

        // An engine is created only when the caller gives none, and it then lasts for this one
        // call.
        if (!engine)
            engine = &own_engine.emplace();
        excel_utility::HiddenBook copy(engine->add());
        const xl::Worksheet target = copy->activeSheet().value();
        // The values land at the same addresses as in the live sheet, so header positions found
        // there also hold in the copy.
        target.range(xl::formatAddress(extent)).setValues(used.values());

        // The header row may lie below the first row: A1:D20 with a merged title in row 1 and
        // titles in row 2 gives {1, 1, 20, 4, 2}.
        const excel_utility::TableShape shape{extent.firstRow, extent.firstColumn, extent.lastRow,
                                              extent.lastColumn, column_headers.front().position.first};
        std::vector<excel_utility::TypedColumn> columns;
        for (const HeaderEntry& header : column_headers)
            columns.push_back({header.position.second, QString::fromStdString(py_str(header.title))});
        excel_utility::ThemeRun run;
        run.alternate_allowed = extent.rows() <= ALTERNATE_ROWS_LIMIT;
        // Each theme entry goes through the method above as a one-entry list, so handler_keys also
        // reduces theme formats. The lambda refers to the local `target` and must not outlive this
        // call.
        run.apply = [this, &target](const QString& address, const Json& entry) {
            set_range_format_xlsx(Json{{address.toStdString(), Json::array({entry})}}, target);
        };
        excel_utility::apply_theme(target, choice.theme, shape, columns, run);
        excel_utility::set_text_widths(target);

        // The name depends on the key alone, so two runs with the same theme use the same path.
        const QString path =
            QDir(TMP_FOLDER).filePath(QStringLiteral("beautified_") + key + QStringLiteral(".xlsx"));
        copy->saveCopyAs(path);
        setupLogger().info(QStringLiteral("finish beautify sheet bg; 已应用") + key +
                           QStringLiteral("主题样式到后台"));
        return excel_utility::StyledCopy{choice.display_name, key, path, live.name()};
    } catch (const AppException& e) {
        excel_utility::log_theme_failure(e.text());
        throw;
    } catch (const std::exception& e) {
        excel_utility::log_theme_failure(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

} // namespace orv
