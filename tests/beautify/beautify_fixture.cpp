#include "beautify/beautify_fixture.h"

#include "data/source_manager/source_themes.h"
#include "platform/excel/range_format.h"

#include <QDateTime>

namespace orv::test
{

int excel_colour(unsigned rgb)
{
    return static_cast<int>(((rgb >> 16) & 255) + 256 * ((rgb >> 8) & 255) + 65536 * (rgb & 255));
}

xl::Rows typed_rows(int data_rows)
{
    xl::Rows rows{{QStringLiteral("Region"), QStringLiteral("Units"), QStringLiteral("Weight"),
                   QStringLiteral("Shipped"), QStringLiteral("Price"), QStringLiteral("Share")}};
    const QStringList regions{QStringLiteral("North"), QStringLiteral("Northwest Regional Office"),
                              QStringLiteral("South"), QStringLiteral("East")};
    for (int i = 0; i < data_rows; ++i)
        rows.push_back({regions[i % regions.size()], 10.0 + i * 7, 1.25 + i * 0.5,
                        QDateTime(QDate(2024, 1, 1).addDays(i * 3), QTime(0, 0)), 19.99 + i,
                        0.05 + i * 0.01});
    return rows;
}

void BeautifyTest::SetUp()
{
    EngineTest::SetUp();
    saved_themes_ = source_manager::BEAUTIFY_SHEET_FORMAT;
    ASSERT_TRUE(source_manager::load_development_themes());
}

void BeautifyTest::TearDown()
{
    source_manager::BEAUTIFY_SHEET_FORMAT = saved_themes_;
    handler.reset();
    EngineTest::TearDown();
}

std::unique_ptr<ExcelWinHandler> BeautifyTest::typed_workbook(int data_rows)
{
    auto made = std::make_unique<ExcelWinHandler>(QString(), false);
    const xl::Worksheet ws = made->active_sheet();
    const xl::Rows rows = typed_rows(data_rows);
    const QString last = QStringLiteral("F%1").arg(rows.size());
    ws.range(QStringLiteral("A1:") + last).setValues(rows);
    // The money and share columns carry their formats, as a user's table would.
    xl::setNumberFormat(ws.range(QStringLiteral("E2:E%1").arg(rows.size())), QStringLiteral("$#,##0.00"));
    xl::setNumberFormat(ws.range(QStringLiteral("F2:F%1").arg(rows.size())), QStringLiteral("0.0%"));
    sheet = ws;
    return made;
}

QString BeautifyTest::typed_file(const QString& name, int data_rows)
{
    handler = typed_workbook(data_rows);
    return handler->save_sheet_as_xlsx({}, dir.path(), dir.filePath(name + QStringLiteral(".xlsx")));
}

} // namespace orv::test
