/*
 * Puts VBA procedures into a workbook's project, replacing earlier ones of the same name. Both
 * injection methods rest on the inherited remove_vba, which works on the held module,
 * vbacomponent; remove_from swaps another module in for one call. Names of added modules collect
 * in own_modules_, which inject_vba2 searches for old procedures and load_workbook empties.
 */
#include "tool/dev_windows/older_vba_handler.h"

#include "platform/excel/excel_error.h"

#include <algorithm>

namespace orv::dev
{

namespace
{

bool holdsProcedure(const xl::VBComponent& module, const QString& function_name)
{
    const QStringList lines = module.codeModule().read();
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return orv::ExcelVBAHandler::holds_function(line, function_name);
    });
}

} // namespace

void ExcelVBAHandler::load_workbook(const xl::Workbook& workbook_)
{
    orv::ExcelVBAHandler::load_workbook(workbook_);
    own_modules_.clear();
}

xl::VBComponent ExcelVBAHandler::add_own_module()
{
    vbacomponent = workbook->vbProject().vbComponents().add(xl::vbext_ct_StdModule);
    own_modules_ << vbacomponent->name();
    return *vbacomponent;
}

bool ExcelVBAHandler::remove_from(const xl::VBComponent& module, const QString& function_name)
{
    // The destructor puts the held module back on return and on an exception alike, so inject_vba2
    // still holds its new module after the removals.
    struct Restore {
        ExcelVBAHandler& handler;
        std::optional<xl::VBComponent> held;
        ~Restore() { handler.vbacomponent = held; }
    } restore{*this, vbacomponent};
    vbacomponent = module;
    return remove_vba(function_name);
}

void ExcelVBAHandler::inject_vba(const QString& vba_code, const QString& function_name)
{
    bool fresh = !vbacomponent;
    if (vbacomponent) {
        try {
            // Repeats until nothing more is removed, so duplicates of the procedure go too.
            while (remove_vba(function_name)) {
            }
            // An old procedure that could not be delimited stays where it is.
            fresh = holdsProcedure(*vbacomponent, function_name);
        } catch (const xl::DisconnectedError&) {
            // Rethrown ahead of the general handler, so that a lost connection is not taken for a
            // missing module.
            throw;
        } catch (const xl::ExcelError&) {
            fresh = true; // the held module is gone from the project
        }
    }
    if (fresh)
        add_own_module();
    vbacomponent->codeModule().addFromString(vba_code);
}

void ExcelVBAHandler::inject_vba2(const QString& vba_code, const QString& function_name)
{
    // Copied before the new module is added: with Module1 recorded and Module2 just added, only
    // Module1 is searched. Names no longer in the project are skipped.
    const QStringList earlier = own_modules_;
    const xl::VBComponent target = add_own_module();
    const auto components = workbook->vbProject().vbComponents();
    for (const QString& name : earlier)
        if (const auto module = components.item(name))
            while (remove_from(*module, function_name)) {
            }
    target.codeModule().addFromString(vba_code);
}

} // namespace orv::dev
