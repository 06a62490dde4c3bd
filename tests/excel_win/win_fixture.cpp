/*
 * Opens handlers on new or copied workbooks and shortens the run time limit around each test that
 * needs it.
 */
#include "excel_win/win_fixture.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"

namespace orv::test
{

std::unique_ptr<ExcelWinHandler> WinHandlerTest::handler(const QString& workbook)
{
    return std::make_unique<ExcelWinHandler>(workbook.isEmpty() ? QString() : copyOf(workbook), false);
}

void ShortRunLimitTest::SetUp()
{
    WinHandlerTest::SetUp();
    setConfig(keys::VBA_RUN_TIME_LIMIT.key, keys::VBA_RUN_TIME_LIMIT.category, 2);
}

void ShortRunLimitTest::TearDown()
{
    // Puts back the default, not an earlier value, so later tests get the usual limit.
    setConfig(keys::VBA_RUN_TIME_LIMIT.key, keys::VBA_RUN_TIME_LIMIT.category, DEFAULT_VBA_RUN_TIME_LIMIT);
    WinHandlerTest::TearDown();
}

} // namespace orv::test
