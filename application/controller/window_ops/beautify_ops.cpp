// The beautification operations: the toolbar's Beautify, the galleries'
// choices, the service's formats, and the sheet and chart styling they share.
// A sheet over the cell limit is styled on a copy in the background
// (background_styling.cpp).
#include "controller/window_ops/operation_handler.h"

#include "controller/window_ops/chat_words.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "controller/window_ops/background_styling_worker.h"
#include "controller/window_ops/path_guard.h"
#include "data/window_object/messages.h"
#include "tool/utility/link_markers.h"
#include "tool/utility/python_json.h"

#include <QThreadPool>

#include <stdexcept>

namespace orv
{

namespace
{

// A missing value, a non-string and an empty string all count as no choice, so callers need to
// test only for std::nullopt.
std::optional<QString> text_or_none(const Json& value)
{
    if (!value.is_string() || value.get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

// Returns the entry by value, so it outlives the temporary snapshot that callers pass in. A
// snapshot without the active sheet's entry makes at() throw; that happens while the argument for
// beautify_sheet is built, so outside its try block and not as a StylingFailure.
Json active_sheet_of(const Json& sheet_info)
{
    const std::string name = sheet_info.at("workbook").value("active_sheet", std::string());
    return sheet_info.at("sheets").at(name);
}

// A failed styling: its text is the failure notice the chat shows, and
// throwing it ends the operation as a failure.
class StylingFailure : public std::runtime_error
{
  public:
    explicit StylingFailure(const QString& detail)
        : std::runtime_error((Messages::get_message(QStringLiteral("beautify_sheet_failure")) +
                              (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail))
                                 .toStdString())
    {
    }
};

} // namespace

// For example, a chart named Q1 "A&B" ends the link as Q1%20%22A%26B%22.
QString OperationHandler::chart_themes_link(const QString& chart_name)
{
    // The chart's name is the workbook's: encoded, so that no character of it
    // can end the link or the attribute it stands in.
    return QStringLiteral("vesk://window/show_beautify_themes_chart?chart_name=") +
           QString::fromLatin1(QUrl::toPercentEncoding(chart_name));
}

// Chooses between styling the live sheet now and styling a copy in the background. Callers read
// run_now to tell which happened: when it is false, both theme texts are empty because no theme
// has been applied yet.
OperationHandler::SheetStyling OperationHandler::beautify_sheet(const Json& active_sheet_info,
                                                                const std::optional<QString>& theme_name)
{
    try {
        const qint64 cells = active_sheet_info.at("sheet_table").at("cell_count").get<qint64>();
        progress("status_request", 10, 2000);
        // The comparison is strict: a sheet with exactly the limit is still styled at once, and
        // one cell more sends it to the background.
        if (cells > ExcelConstants::BEAUTIFY_SHEET_CELLS_LIMIT) {
            style_in_background(text_of(active_sheet_info.value("sheet_name", Json(""))), theme_name);
            // The live sheet changes only when the result is applied, under a step of its own.
            snapshot_unused_ = true;
            return {false, {}, {}};
        }
        const auto styled = excel_handler->beautify_sheet(theme_name);
        // The handler logged why; the user gets the failure notice.
        if (!styled)
            throw StylingFailure({});
        return {true, styled->first, styled->second};
    } catch (const StylingFailure&) {
        // StylingFailure is itself a std::exception. Without this handler the next one would wrap
        // it again, and the failure notice would appear twice in the text.
        throw;
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        setupLogger().error(QStringLiteral("美化工作表时出错: ") + text);
        throw StylingFailure(text);
    }
}

// Saves the sheet as a file, records what it was copied from and starts a worker on it, returning
// without waiting for the result. An exception on the way reaches the catch blocks of
// beautify_sheet, so the user gets the usual failure notice.
void OperationHandler::style_in_background(const QString& sheet_name,
                                           const std::optional<QString>& theme_name)
{
    const xl::Worksheet sheet = excel_handler->active_sheet(sheet_name);
    StyledCopyRecord copy;
    copy.path = excel_handler->save_sheet_as_xlsx(sheet.name(), TMP_FOLDER);
    // Checked before the record is added and the worker started, so a rejected path leaves neither
    // behind.
    if (!is_inside_folder(copy.path, TMP_FOLDER))
        throw std::runtime_error("the copy of the sheet was not written");
    copy.workbook = excel_handler->workbook().fullName();
    copy.sheet_name = sheet.name();
    copy.contents = SheetContents::of(sheet);
    // Taken out first, because the record is moved into styled_copies_ on the next line and its
    // path can't be relied on afterwards.
    const QString path = copy.path;
    const QString id = styled_copies_.add(std::move(copy));

    // The id ties the worker's result to the record just added, as the worker sends it back as
    // copy_id on success and on failure.
    auto* worker = new BeautifySheetWorker(this, theme_name, path, id);
    relay_progress(worker->worker_signals);
    // Connected before start(), since the worker may finish at once and an unconnected signal
    // would be lost. The queued connection brings the result to this object's thread, where the
    // engine may be used.
    connect(
        worker->worker_signals, &ProgressSignals::result_ready, this,
        [this](const Json& result, const Json& context) { _handle_beautify_finished(result, context); },
        Qt::QueuedConnection);
    // From here on the pool owns the worker and may already have deleted it, so the pointer must
    // not be used after this call.
    QThreadPool::globalInstance()->start(worker);
}

void OperationHandler::beautify_chart(const std::optional<QString>& chart_name,
                                      const std::optional<QString>& theme_name)
{
    const Json styled = excel_handler->beautify_chart(chart_name, theme_name);
    // The styler answers (chart name, theme display name).
    if (!styled.is_array() || styled.size() < 2)
        throw std::runtime_error("the chart could not be styled");
    if (theme_name)
        return; // chosen in the gallery: the user saw it
    // The name in the link comes from the styler's answer, because chart_name may be empty when
    // the caller left the choice open.
    chat(QStringLiteral("sys"),
         set_link_in_message(message_with(QStringLiteral("beautify_chart_beautified"), text_of(styled[1])),
                             chart_themes_link(text_of(styled[0]))));
}

// A selected chart raises a question first: yes styles that chart alone, no goes on to the whole
// sheet, and stop cancels. After the sheet comes one of three messages, then the offer about
// charts.
void OperationHandler::beautify_sheet_operation(const OperationCall& call)
{
    progress("status_request", 10, 2000);
    const std::optional<SheetSelection> selection = excel_handler->get_sheet_selection();
    if (selection && selection->select_type == QStringLiteral("chart")) {
        // The shown name serves the question only; the chart is styled by select_parent_name.
        const QString shown =
            selection->show_name.isEmpty() ? selection->select_parent_name : selection->show_name;
        const QString question = question_with(QStringLiteral("beautify_chart_only"), shown);
        // With no window to ask, the answer counts as no and the sheet is styled.
        const std::optional<bool> only_chart =
            parent ? parent->confirm(question, QStringLiteral("triple_confirm")) : std::optional<bool>(false);
        // This tests for a missing answer, meaning stop, and not for no; the answer itself is read
        // through *only_chart below.
        if (!only_chart) {
            cancelled_ = true;
            return;
        }
        if (*only_chart) {
            beautify_chart(selection->select_parent_name, std::nullopt);
            return;
        }
    }

    const std::optional<QString> org_theme_name = text_or_none(call.operation.value("theme", Json(nullptr)));
    progress("status_excel", 20, 1000);
    const SheetStyling styled =
        beautify_sheet(active_sheet_of(excel_handler->get_sheet_info()), org_theme_name);
    // The gallery link is offered only when the theme was picked for the user, not when the
    // operation named one.
    if (!styled.run_now)
        chat(QStringLiteral("sys"), Messages::get_message(QStringLiteral("beautify_sheet_bg_start")));
    else if (org_theme_name)
        chat(QStringLiteral("sys"),
             message_with(QStringLiteral("beautify_sheet_complete_nochoice"), styled.theme_locale_name));
    else
        chat(QStringLiteral("sys"),
             set_link_in_message(
                 message_with(QStringLiteral("beautify_sheet_complete"), styled.theme_locale_name),
                 QStringLiteral("vesk://window/show_beautify_themes")));
    offer_charts(styled, call.row);
}

// Existing charts lead only to a link for styling them. Without charts, a sheet styled just now
// leads to the question whether to add some, and a yes sends a request to the service.
void OperationHandler::offer_charts(const SheetStyling& styled, const OperationRow& row)
{
    const Json charts = excel_handler->get_chart_metadata();
    if (charts.is_object() && !charts.empty()) {
        QStringList names;
        for (const auto& [name, chart] : charts.items()) {
            // Untitled charts are listed by their key: "Chart 1" without a title and "Chart 2"
            // titled "Sales" give [Chart 1, Sales].
            const QString title = text_of(chart.value("chart_title", Json("")));
            names << (title.isEmpty() ? QString::fromStdString(name) : title);
        }
        progress("status_excel", 100, 2000);
        chat(QStringLiteral("sys"),
             set_link_in_message(
                 message_with(QStringLiteral("beautify_chart_exist"),
                              QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']')),
                 QStringLiteral("vesk://window/beautify_chart")));
        return;
    }
    // The order matters: a sheet still being styled in the background, or a missing window, ends
    // here before any question is asked. Comparing with true makes both no and no answer a
    // refusal.
    if (!styled.run_now || !parent ||
        parent->confirm(Messages::get_message(QStringLiteral("beautify_chart_add"))) !=
            std::optional<bool>(true)) {
        progress("status_excel", 100, 1000);
        return;
    }
    progress("status_request", 30, 2000);
    // A fresh snapshot, since the caller's was taken before the sheet was styled.
    Json sheet_info = excel_handler->get_sheet_info();
    const QString table_range = text_of(sheet_info["workbook"].value("active_table_range", Json("")));
    sheet_info["data"]["active_sheet_data"] = excel_handler->get_sheet_data(table_range, 1, false);
    call_llm_worker(
        row.methods[0], QStringLiteral("Beautify"), sheet_info,
        Json{{"sheet_theme_name",
              styled.theme_name.isEmpty() ? Json(nullptr) : Json(styled.theme_name.toStdString())}});
}

// Styles the sheet like beautify_sheet_operation, but asks nothing, offers no charts and leaves
// out the gallery link even when no theme was named.
void OperationHandler::beautify_table(const OperationCall& call)
{
    const std::optional<QString> org_theme_name = text_or_none(call.operation.value("theme", Json(nullptr)));
    const SheetStyling styled =
        beautify_sheet(active_sheet_of(excel_handler->get_sheet_info()), org_theme_name);
    chat(QStringLiteral("sys"),
         styled.run_now
             ? message_with(QStringLiteral("beautify_sheet_complete_nochoice"), styled.theme_locale_name)
             : Messages::get_message(QStringLiteral("beautify_sheet_bg_start")));
    progress("status_excel", 100, 2000);
}

// The chart name comes from the call's params but the theme from the operation; naming a theme
// also silences the chat message in beautify_chart.
void OperationHandler::beautify_chart_operation(const OperationCall& call)
{
    beautify_chart(text_or_none(call.params.value("chart_name", Json(nullptr))),
                   text_or_none(call.operation.value("theme", Json(nullptr))));
    progress("status_excel", 100, 2000);
}

// Applies no styling itself: it gathers the active table's data and passes it to the service.
void OperationHandler::beautify_sheet_remote(const OperationCall& call)
{
    progress("status_request", 10, 2000);
    Json sheet_info = excel_handler->get_sheet_info();
    const std::string name = sheet_info.at("workbook").value("active_sheet", std::string());
    // A reference, so that merge_cells set below becomes part of the snapshot that is sent.
    Json& sheet_table = sheet_info["sheets"][name]["sheet_table"];
    const QString table_range = text_of(sheet_info["workbook"].value("active_table_range", Json("")));
    // Complex tables are sent with their merged areas and with other sampling arguments than the
    // rest.
    if (sheet_table.value("table_type", std::string()) == "complex") {
        sheet_info["data"]["active_sheet_data"] = excel_handler->get_sheet_data(table_range, 0, true);
        sheet_table["merge_cells"] = excel_handler->get_merge_cells(table_range);
    } else {
        sheet_info["data"]["active_sheet_data"] = excel_handler->get_sheet_data(table_range, 1, false);
    }
    call_llm_worker(call.row.methods[0], QStringLiteral("Beautify"), sheet_info);
    progress("status_request", 50, 8000);
}

} // namespace orv
