#include "controller/excel_win/excel_vba_handler.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_win/variant_json.h"
#include "data/window_object/messages.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/parents.h"
#include "platform/excel/vba/confinement.h"
#include "platform/excel/vba/run_support.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace orv
{

namespace
{

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Restores the application's alerts and events when a run ends, however it ends.
class AlertsOff
{
  public:
    explicit AlertsOff(xl::Application app)
        : app_(std::move(app)), alerts_(app_.displayAlerts()), events_(app_.enableEvents())
    {
        // An alert would hold up the run waiting for an answer, and with events on, changes made
        // by the procedure would trigger the workbook's own event handlers.
        app_.setDisplayAlerts(false);
        app_.setEnableEvents(false);
    }
    ~AlertsOff()
    {
        // An exception leaving a destructor would end the program, so a failed restore is only
        // logged.
        try {
            app_.setDisplayAlerts(alerts_);
            app_.setEnableEvents(events_);
        } catch (const std::exception& error) {
            setupLogger().warning(QStringLiteral("Could not restore alerts after the VBA run: ") +
                                  QString::fromUtf8(error.what()));
        }
    }
    AlertsOff(const AlertsOff&) = delete;
    AlertsOff& operator=(const AlertsOff&) = delete;

  private:
    xl::Application app_;
    bool alerts_;
    bool events_;
};

// Same shape as a procedure's own result, status then message; recover() reads the message from
// position 1.
Json failure(const QString& text)
{
    return Json::array({"failure", text.toStdString()});
}

// The generated functions' contract: "success" at position 0, anything else fails.
bool succeeded(const Json& run_result)
{
    // The match is exact: "Success", true, an empty array or a bare value all count as failure and
    // lead to recover().
    return run_result.is_array() && !run_result.empty() && run_result[0] == Json("success");
}

} // namespace

const QString ExcelVBAHandler::problem_vba = QStringLiteral(R"VBA(
Function run_vesk_vba() As Variant
1 Dim ws As Worksheet
2 Dim rng As Range
3 Dim result(1 To 2) As Variant
4 Dim total As Double
5 Dim maxVal As Double
6 Dim minVal As Double
7 Dim avgVal As Double
8 Dim maxName As String
9 Dim minName As String
10 Set ws = ThisWorkbook.Worksheets("Sheet1")
11 Set rng = ws.Range("A1:E32")
12 total = Application.WorksheetFunction.Sum(rng.Columns(3))
13 maxVal = Application.WorksheetFunction.Max(rng.Columns(3))
14 minVal = Application.WorksheetFunction.Min(rng.Columns(3))
15 avgVal = Application.WorksheetFunction.Average(rng.Columns(3))
16 maxName = Application.WorksheetFunction.Index(rng.Columns(2), Application.WorksheetFunction.Match(maxVal, rng.Columns(3), 0))
17 minName = Application.WorksheetFunction.Index(rng.Columns(2), Application.WorksheetFunction.Match(minVal, rng.Columns(3), 0))
18 result(1) = "success"
19 Dim fmt As String
20 fmt = "#,##0.00"
21 result(2) = "总GDP: " & Format(total, fmt) & " 亿元" & vbCrLf & _
22 "最高GDP: " & Format(maxVal, fmt) & " 亿元 (" & maxName & ")" & vbCrLf & _
23 "最低GDP: " & Format(minVal, fmt) & " 亿元 (" & minName & ")" & vbCrLf & _
24 "平均GDP: " & Format(avgVal, fmt) & " 亿元"
25 Set rng = Nothing
26 Set ws = Nothing
27 run_vesk_vba = result
End Function)VBA");

ExcelVBAHandler::ExcelVBAHandler(const xl::Workbook& workbook_) : workbook(workbook_) {}

void ExcelVBAHandler::load_workbook(const xl::Workbook& workbook_)
{
    workbook = workbook_;
    vbacomponent.reset();
    last_copy_.reset();
}

bool ExcelVBAHandler::holds_function(const QString& line, const QString& function_name)
{
    // An empty name would otherwise match at any "Function " or "Sub " in the line.
    if (function_name.isEmpty())
        return false;
    for (const QString& keyword : {QStringLiteral("Function "), QStringLiteral("Sub ")}) {
        const QString needle = keyword + function_name;
        for (qsizetype at = line.indexOf(needle); at >= 0; at = line.indexOf(needle, at + 1)) {
            const qsizetype end = at + needle.size();
            // The name must end here. Looking for "run", the line "Function run_all()" has "_"
            // next and is passed over, while "Function run()" has "(" and matches. A name that
            // ends the line matches too.
            if (end >= line.size() || !isIdentifierChar(line.at(end)))
                return true;
        }
    }
    return false;
}

bool ExcelVBAHandler::is_procedure_name(const QString& function_name)
{
    // One letter plus up to 254 more characters, 255 in all. Quotes, dots and exclamation marks
    // are refused because run_vba builds the name into the qualified text it passes to app.run().
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,254}$"));
    return identifier.match(function_name).hasMatch();
}

int ExcelVBAHandler::find_header(const QStringList& lines, const QString& function_name)
{
    // Returns a line number counted from 1, as code modules count, which leaves 0 free for "not
    // found". The first match wins.
    for (int i = 0; i < lines.size(); ++i)
        if (holds_function(lines[i], function_name))
            return i + 1;
    return 0;
}

xl::VBComponent ExcelVBAHandler::add_module()
{
    // Remembered so that the later run and removal address this same module.
    vbacomponent = workbook->vbProject().vbComponents().add(xl::vbext_ct_StdModule);
    return *vbacomponent;
}

Json ExcelVBAHandler::inject_and_run_vba(const QString& vba_code, const QString& function_name)
{
    // Reset here as well as in run_vba, because a refusal returns before run_vba is reached and
    // would leave the previous run's end in place.
    run_end_ = RunEnd::completed;
    // Comes before the copy and the injection, so refused code leaves the workbook untouched.
    if (const auto refusal = xl::vba::findOutsideReach(vba_code, TMP_FOLDER)) {
        const QString text = refusal->message();
        setupLogger().error(QStringLiteral("Error Running VBA:") + text);
        return failure(text);
    }
    // Taken before the injection, so a restored workbook does not contain the injected code.
    std::optional<WorkbookCopy> before = copy_before_run();
    const Json result = inject_run_remove(vba_code, function_name);
    if (!succeeded(result))
        return recover(result, before);
    // Kept for the next run, where copy_before_run asks isCurrentFor() whether it can still be
    // used.
    if (before)
        last_copy_.emplace(std::move(*before));
    return result;
}

std::optional<WorkbookCopy> ExcelVBAHandler::copy_before_run()
{
    if (last_copy_ && last_copy_->isCurrentFor(*workbook)) {
        std::optional<WorkbookCopy> reused(std::move(last_copy_));
        // Moving from an optional does not empty it; without the reset last_copy_ would still
        // appear to hold a copy.
        last_copy_.reset();
        return reused;
    }
    last_copy_.reset();
    return WorkbookCopy::take(*workbook);
}

Json ExcelVBAHandler::inject_run_remove(const QString& vba_code, const QString& function_name)
{
    const Json limit = getConfig(keys::VBA_RUN_TIME_LIMIT.key, keys::VBA_RUN_TIME_LIMIT.category,
                                 DEFAULT_VBA_RUN_TIME_LIMIT);
    // A setting that is not a number, or is zero or negative, falls back to the default.
    const double seconds =
        limit.is_number() && limit.get<double>() > 0 ? limit.get<double>() : DEFAULT_VBA_RUN_TIME_LIMIT;
    // Seconds become milliseconds: 2.5 gives 2500. The cap of 86400 seconds, one day, gives
    // 86,400,000, which fits a 32-bit int.
    xl::vba::setRunTimeLimitMs(static_cast<int>(std::min(seconds, 86400.0) * 1000));

    inject_vba(vba_code, function_name);
    Json result = run_vba(function_name);
    if (run_end_ != RunEnd::completed)
        return result; // the workbook is about to be replaced, or gone
    // The run may already have changed the workbook: a failed clean-up must not
    // hide what the run did.
    try {
        // Also reached when the procedure reported failure or raised an ordinary error, since
        // those leave run_end_ at completed.
        remove_vba(function_name);
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("Error removing VBA:") + QString::fromUtf8(error.what()));
    }
    return result;
}

Json ExcelVBAHandler::recover(const Json& run_result, std::optional<WorkbookCopy>& copy)
{
    // Separates a run cut short by the time limit or a lost engine from one that finished but
    // failed. The finished one gets its own result back; the stopped one gets an extended message.
    const bool stopped = run_end_ != RunEnd::completed;
    const QString detail = run_result.is_array() && run_result.size() > 1 && run_result[1].is_string()
                               ? QString::fromStdString(run_result[1].get<std::string>())
                               : QString();
    if (!copy) {
        if (!stopped)
            return run_result; // the warning that no copy was taken is in the log
        return failure(detail + QStringLiteral("\nNo copy of the workbook was taken before the run, so it "
                                               "could not be restored."));
    }
    try {
        const xl::Workbook restored = copy->restore();
        // Done before the callback, so that the handler already points at the restored workbook,
        // with the old module forgotten, if the callback uses it.
        load_workbook(restored);
        if (on_workbook_replaced)
            on_workbook_replaced(restored);
        if (!stopped) {
            setupLogger().info(QStringLiteral("VBA run failed, workbook restored: ") + detail);
            return run_result;
        }
        setupLogger().warning(QStringLiteral("VBA run stopped, workbook restored: ") + detail);
        return failure(detail + QLatin1Char('\n') +
                       Messages::get_message(QStringLiteral("run_code_stopped")));
    } catch (const std::exception& error) {
        // The copy is the user's last good state: it stays where it is.
        copy->keep();
        const QString why = QString::fromUtf8(error.what());
        setupLogger().error(QStringLiteral("Could not restore the workbook after a failed VBA run: ") + why);
        // arg() applies only to this literal, so a percent sign in detail is left alone. Passing
        // both values in one call keeps a "%2" inside the error text from being replaced by the
        // path.
        return failure(detail + QStringLiteral("\nThe workbook could not be restored (%1); its state before "
                                               "the run is saved in %2")
                                    .arg(why, copy->path()));
    }
}

void ExcelVBAHandler::inject_vba(const QString& vba_code, const QString& function_name)
{
    if (vbacomponent) {
        try {
            xl::CodeModule module = vbacomponent->codeModule();
            const QStringList lines = module.read();
            // Deletes from the header to the end of the module, not just the one procedure: with
            // 40 lines and the header at 11, that is 40 - 11 + 1 = 30 lines. Lines above the
            // header stay.
            if (const int header = find_header(lines, function_name))
                module.deleteLines(header, static_cast<int>(lines.size()) - header + 1);
        } catch (const xl::DisconnectedError&) {
            // A lost connection is passed on, because adding a new module would need that same
            // connection.
            throw;
        } catch (const xl::ExcelError&) {
            add_module(); // the remembered module is gone from the project
        }
    } else {
        add_module();
    }
    vbacomponent->codeModule().addFromString(vba_code);
}

Json ExcelVBAHandler::run_vba(const QString& function_name)
{
    run_end_ = RunEnd::completed;
    try {
        // Only the procedure just injected into our own module runs, never a
        // macro of that name elsewhere in the workbook.
        if (!is_procedure_name(function_name))
            throw xl::VbaError(QStringLiteral("Invalid procedure name: ") + function_name);
        if (!vbacomponent)
            throw xl::VbaError(QStringLiteral("No injected module holds ") + function_name);
        xl::Application app = xl::applicationOf(*workbook);
        AlertsOff quiet(app);
        QString bookName = workbook->name();
        bookName.replace(QLatin1Char('\''), QStringLiteral("''"));
        const QString qualified = QLatin1Char('\'') + bookName + QStringLiteral("'!") + vbacomponent->name() +
                                  QLatin1Char('.') + function_name;
        return variant_to_json(app.run(qualified));
    } catch (const xl::RunTimeLimitError& error) {
        run_end_ = RunEnd::time_limit;
        setupLogger().error(QStringLiteral("Error Running VBA:") + error.message());
        return failure(error.message());
    } catch (const xl::DisconnectedError& error) {
        run_end_ = RunEnd::engine_lost;
        setupLogger().error(QStringLiteral("Error Running VBA:") + error.logText());
        return failure(error.message());
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        setupLogger().error(QStringLiteral("Error Running VBA:") + text);
        return failure(text);
    }
}

bool ExcelVBAHandler::remove_vba(const QString& function_name)
{
    if (!vbacomponent)
        return false;
    std::optional<xl::CodeModule> module;
    QStringList lines;
    try {
        module = vbacomponent->codeModule();
        lines = module->read();
    } catch (const xl::DisconnectedError&) {
        throw;
    } catch (const xl::ExcelError&) {
        // A module that cannot be read counts as having nothing to remove; a lost connection is
        // thrown on instead.
        return false;
    }
    const int start = find_header(lines, function_name);
    if (start == 0)
        return false;
    // end counts from 1 like start, hence lines[end - 1]. If no closing line follows the header,
    // nothing is deleted and the result is false.
    for (int end = start + 1; end <= lines.size(); ++end) {
        const QString text = lines[end - 1].trimmed();
        if (text.startsWith(QLatin1String("End Function")) || text.startsWith(QLatin1String("End Sub"))) {
            // Both ends are included: a header at 5 and "End Function" at 12 delete 8 lines. The
            // module itself stays and is reused by the next injection.
            module->deleteLines(start, end - start + 1);
            return true;
        }
    }
    return false;
}

bool ExcelVBAHandler::isexist_vba(const QString& function_name)
{
    // The remembered module is tried first, then every standard module in the project. Unreadable
    // modules are skipped, and any other error gives false, so false can also mean that the search
    // failed.
    try {
        if (vbacomponent) {
            try {
                if (find_header(vbacomponent->codeModule().read(), function_name) > 0)
                    return true;
            } catch (const xl::ExcelError&) {
            }
        }
        for (const auto& component : workbook->vbProject().vbComponents().all()) {
            if (component.type() != xl::vbext_ct_StdModule)
                continue;
            try {
                if (find_header(component.codeModule().read(), function_name) > 0)
                    return true;
            } catch (const xl::ExcelError&) {
            }
        }
        return false;
    } catch (const std::exception& error) {
        std::printf("%s\n", (QStringLiteral("检查VBA函数存在性时出错: ") + QString::fromUtf8(error.what()))
                                .toUtf8()
                                .constData());
        return false;
    }
}

void ExcelVBAHandler::inject_vba_if_not_exist(const QString& vba_code, const QString& function_name)
{
    // Looks only in the remembered module, unlike isexist_vba; a procedure of that name in another
    // module does not prevent the injection.
    if (vbacomponent) {
        try {
            if (find_header(vbacomponent->codeModule().read(), function_name) > 0)
                return;
            // Not there: add it, which is what the caller asked for.
        } catch (const xl::ExcelError&) {
            add_module();
        }
    } else {
        add_module();
    }
    vbacomponent->codeModule().addFromString(vba_code);
}

void ExcelVBAHandler::inject_vba2(const QString& vba_code, const QString& function_name)
{
    const auto components = workbook->vbProject().vbComponents();
    // Not stored in vbacomponent, so run_vba and remove_vba do not work on this module.
    const xl::VBComponent added = components.add(xl::vbext_ct_StdModule);
    for (const auto& component : components.all()) {
        // The name comparison keeps the module just added out of the search.
        if (component.type() != xl::vbext_ct_StdModule || component.name() == added.name())
            continue;
        // The whole module is removed, along with any other procedures in it.
        if (find_header(component.codeModule().read(), function_name) > 0)
            components.remove(component);
    }
    // Filled last, once the modules holding the old procedure are gone, so two modules do not
    // define it at the same time.
    added.codeModule().addFromString(vba_code);
}

} // namespace orv
