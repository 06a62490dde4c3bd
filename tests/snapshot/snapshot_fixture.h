// The workbook snapshot's tests: the shared engine environment and a handler
// whose platform operations behave as the Windows back end's do for the
// snapshot (header cells inside Excel tables and empty titles dropped, a fixed
// selection, metadata that names the sheet it was asked on).
#pragma once

#include "support/engine_environment.h"
#include "support/handler_double.h"

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Readable texts in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace orv::test
{

class SnapshotHandler : public HandlerDouble
{
  public:
    using HandlerDouble::HandlerDouble;
    HeaderMap remove_table_and_pivot_data(const xl::Worksheet& sheet, const HeaderMap& header_dict) override;
    std::optional<SheetSelection> get_sheet_selection() override;
    Json get_chart_metadata() override;
    Json get_pivot_table_metadata() override { return Json::object(); }
    Json get_pivot_chart_metadata() override { return Json::object(); }

    bool fail_chart_metadata = false;
    std::optional<SheetSelection> selection =
        SheetSelection{QStringLiteral("range"), QStringLiteral("$B$2:$D$9"), QStringLiteral("$B$2:$D$9"),
                       QString(), QString()};
};

// Writes rows from a top-left cell in one block.
void put(const xl::Worksheet& sheet, const QString& top_left, const xl::Rows& rows);
// Merges a block and writes its value into the top-left cell.
void merge(const xl::Worksheet& sheet, const QString& address, const QVariant& value);
// The worked example of a cross table: year captions merged over quarters
// (E6:H6, I6:J6), department captions merged down column C, used range C6:J14.
void build_cross_table(const xl::Worksheet& sheet);
// Header titles in their text forms, for comparisons.
std::vector<std::pair<CellPosition, QString>> titles(const HeaderMap& headers);

class SnapshotTest : public EngineTest
{
  protected:
    // A copy of a test workbook in a folder of this test, opened in a handler.
    std::unique_ptr<SnapshotHandler> open_copy(const QString& workbook);
    // A new, empty workbook in a handler.
    std::unique_ptr<SnapshotHandler> new_workbook();
};

} // namespace orv::test
