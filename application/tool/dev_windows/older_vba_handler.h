// The developers' older VBA handler: the live handler's guards (confinement
// check, copy before the run, time limit, alerts restored, clean-up failure
// logged) with its own injection rules. Replacing a function takes out only
// that procedure, and only from modules this handler added: the user's own
// modules are never read for removal. Not used by the program.
#pragma once

#include "controller/excel_win/excel_vba_handler.h"

#include <QStringList>

namespace orv::dev
{

class ExcelVBAHandler : public orv::ExcelVBAHandler
{
  public:
    using orv::ExcelVBAHandler::ExcelVBAHandler;

    // The modules added to the earlier workbook are not this one's: a module of
    // the same name there is the user's.
    void load_workbook(const xl::Workbook& workbook) override;

    // Removes the function's earlier procedure from the held module, then adds
    // the text; a procedure whose end cannot be found stays, and the text goes
    // into a new module, which runs resolve to.
    void inject_vba(const QString& vba_code, const QString& function_name) override;
    // Adds the text to a new module, which becomes the held one, after taking
    // the function's procedure out of the modules this handler added before.
    void inject_vba2(const QString& vba_code, const QString& function_name) override;

    // The modules this handler added, in the order it added them.
    const QStringList& own_modules() const { return own_modules_; }

  private:
    xl::VBComponent add_own_module();
    // remove_vba on another of our modules.
    bool remove_from(const xl::VBComponent& module, const QString& function_name);
    QStringList own_modules_;
};

} // namespace orv::dev
