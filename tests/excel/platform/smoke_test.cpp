#include "platform/excel/application.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <gtest/gtest.h>
#include <QDebug>

TEST(Smoke, StartsAndReads)
{
    xl::Application app({false, QStringLiteral(ORV_TEMPLATE_PATH), 60000});
    qDebug() << app.version();
    auto wb = app.workbooks().open(QStringLiteral("/work/shared/data/workbooks/SalesRep.xlsx"));
    qDebug() << wb.name() << wb.worksheets().names();
    auto sheet = *wb.activeSheet();
    qDebug() << sheet.usedRange().address();
    auto rows = sheet.usedRange().values();
    for (size_t i = 0; i < std::min<size_t>(rows.size(), 4); ++i) qDebug() << QVariantList(rows[i].begin(), rows[i].end());
    app.quit();
}
