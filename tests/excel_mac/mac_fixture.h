// The macOS back end's tests: handlers on new workbooks or copies of the test
// workbooks, and a stand-in script program that answers as a test says and
// records the scripts it was given.
#pragma once

#include "support/engine_environment.h"

#include "controller/excel_mac/excel_mac_handler.h"

#include <memory>

namespace orv::test
{

class MacHandlerTest : public EngineTest
{
  protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<ExcelMacHandler> handler(const QString& workbook = {});
    // The script program becomes a shell script that writes `out`, exits with
    // `status` (or sleeps far past the wait) and records each script it ran.
    void use_script_program(const QString& out, int status, bool hang = false);
    // The scripts the stand-in program was given, in order.
    QStringList scripts_run() const;
};

} // namespace orv::test
