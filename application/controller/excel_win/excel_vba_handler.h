// ExcelVBAHandler: puts a VBA text into the handled workbook's VBA project,
// runs one function of it through Application.Run, hands back what it returned
// and takes the function out again. One instance belongs to one Windows
// workbook handler (its `vba` field); GUI thread only.
#pragma once

#include "app_config/json.h"
#include "controller/excel_win/workbook_copy.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"

#include <QString>

#include <functional>
#include <optional>

namespace orv
{

class ExcelVBAHandler
{
  public:
    explicit ExcelVBAHandler(const xl::Workbook& workbook);
    virtual ~ExcelVBAHandler() = default;

    // Binds the handler to another workbook and forgets the module it had added.
    // Virtual so that the developers' older handler forgets its modules too.
    virtual void load_workbook(const xl::Workbook& workbook);

    // Checks, injects, runs and removes generated code; the run result is the
    // function's value as Json (an array arrives as a list) or ["failure", error
    // text]. Code that reaches outside the workbook is refused before anything
    // runs. A run longer than the time limit ("excel/vba" run_time_limit,
    // seconds) is stopped. Every run that does not answer "success" leaves the
    // workbook as the copy taken before it; when the run was stopped or lost its
    // engine, last_run_stopped() is true and the failure text says so.
    Json inject_and_run_vba(const QString& vba_code, const QString& function_name);
    // Virtual so that the developers' older handler can replace only the procedure.
    virtual void inject_vba(const QString& vba_code, const QString& function_name);
    Json run_vba(const QString& function_name);
    // Virtual so that tests can make the clean-up fail.
    virtual bool remove_vba(const QString& function_name);

    // A check and a conditional injection beside inject_vba, which is what the program uses.
    bool isexist_vba(const QString& function_name);
    void inject_vba_if_not_exist(const QString& vba_code, const QString& function_name);
    virtual void inject_vba2(const QString& vba_code, const QString& function_name);

    // True when the code line declares (or mentions after "Function " / "Sub ")
    // the procedure `function_name` as a whole name: "run" does not match
    // "run_vesk_vba".
    static bool holds_function(const QString& line, const QString& function_name);
    // A name that may be handed to Application.Run: a VBA identifier.
    static bool is_procedure_name(const QString& function_name);

    // An example of the service's generated functions, kept for the checks.
    static const QString problem_vba;

    // Whether the last inject_and_run_vba was stopped (time limit or engine lost).
    bool last_run_stopped() const { return run_end_ != RunEnd::completed; }
    // Called with the workbook that replaced the handled one after a failed
    // run, so that its owner can follow.
    std::function<void(const xl::Workbook&)> on_workbook_replaced;

    std::optional<xl::Workbook> workbook;
    std::optional<xl::VBComponent> vbacomponent;

  private:
    enum class RunEnd { completed, time_limit, engine_lost };
    RunEnd run_end_ = RunEnd::completed;
    std::optional<WorkbookCopy> last_copy_;

    // The copy kept from the last run while the workbook has not changed
    // since, else a fresh one.
    std::optional<WorkbookCopy> copy_before_run();
    // Applies the time limit setting, injects, runs, and removes unless stopped.
    Json inject_run_remove(const QString& vba_code, const QString& function_name);
    // The failure after a failed run, once the workbook is back to `copy`.
    Json recover(const Json& run_result, std::optional<WorkbookCopy>& copy);
    // The first line (1-based) of a module's lines that holds the function, or 0.
    static int find_header(const QStringList& lines, const QString& function_name);
    xl::VBComponent add_module();
};

} // namespace orv
