#include "excel_win/win_fixture.h"

namespace orv::test
{

std::unique_ptr<ExcelWinHandler> WinHandlerTest::handler(const QString& workbook)
{
    return std::make_unique<ExcelWinHandler>(workbook.isEmpty() ? QString() : copyOf(workbook), false);
}

} // namespace orv::test
