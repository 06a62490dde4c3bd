// The sheet styling tests: a handler on a new workbook holding a typed table
// (text, integer, decimal, date, currency and percentage columns) and the
// development themes loaded as the bundle's tables.
#pragma once

#include "support/engine_environment.h"

#include "controller/excel_win/excel_win_handler.h"

#include <memory>

namespace orv::test
{

// Excel's colour number of "RRGGBB".
int excel_colour(unsigned rgb);

class BeautifyTest : public EngineTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // A handler on a new workbook whose active sheet holds the typed table
    // from A1 (header) with `data_rows` rows under it.
    std::unique_ptr<ExcelWinHandler> typed_workbook(int data_rows = 12);
    // The typed table saved alone as <name>.xlsx in the test's folder.
    QString typed_file(const QString& name, int data_rows = 12);
    xl::Range range(const QString& address) const { return sheet->range(address); }

    std::unique_ptr<ExcelWinHandler> handler;
    std::optional<xl::Worksheet> sheet;

  private:
    std::optional<Json> saved_themes_;
};

// The typed table's rows, header first.
xl::Rows typed_rows(int data_rows);

} // namespace orv::test
