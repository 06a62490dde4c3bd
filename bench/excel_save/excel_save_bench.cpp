// Writes a 100,000 x 20 block (texts, short numbers and numbers that need all
// their digits) and times saving it as .xlsx, saving it again in place, and
// opening the saved file (the load and the program's mends of it).
#include "platform/excel/application.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication qt(argc, argv);
    constexpr int kRows = 100000;
    constexpr int kColumns = 20;

    xl::Rows rows(kRows, xl::Row(kColumns));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            if (c % 5 == 0)
                rows[r][c] = QStringLiteral("text %1").arg(r);
            else if (c % 5 == 4)
                rows[r][c] = (r + 1) / 7.0 + c; // needs 16 or 17 digits
            else
                rows[r][c] = r * 0.5 + c;
        }

    xl::Application app({false, QStringLiteral(ORV_TEMPLATE_PATH), 300000});
    auto book = app.workbooks().add();
    book.worksheets().item(1).range(QStringLiteral("A1")).setValues(rows);

    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    book.saveAs(dir.filePath(QStringLiteral("large.xlsx")));
    std::printf("save as xlsx %d x %d: %lld ms\n", kRows, kColumns, timer.restart());
    book.worksheets().item(1).range(QStringLiteral("A1")).setValue(QStringLiteral("changed"));
    timer.restart();
    book.save();
    std::printf("save again: %lld ms\n", timer.restart());
    book.close(false);
    timer.restart();
    auto reopened = app.workbooks().open(dir.filePath(QStringLiteral("large.xlsx")));
    std::printf("open: %lld ms\n", timer.restart());
    reopened.close(false);
    app.quit();
    return 0;
}
