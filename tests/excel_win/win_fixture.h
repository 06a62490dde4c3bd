// The Windows back end's tests: the shared engine environment, and handlers
// on new workbooks or on copies of the test workbooks.
#pragma once

#include "support/engine_environment.h"

#include "controller/excel_win/excel_win_handler.h"

#include <memory>

namespace orv::test
{

class WinHandlerTest : public EngineTest
{
  protected:
    // A handler on a new workbook, or on a copy of a test workbook.
    std::unique_ptr<ExcelWinHandler> handler(const QString& workbook = {});
};

// The same with a run time limit of two seconds, for runs that are stopped.
class ShortRunLimitTest : public WinHandlerTest
{
  protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace orv::test
