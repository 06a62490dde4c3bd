// Writes and reads a 100,000 x 10 block through the Excel stand-in in one call
// each, saves it, and times Debian's openpyxl reading the same file.
#include "platform/excel/application.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication qt(argc, argv);
    constexpr int kRows = 100000;
    constexpr int kColumns = 10;

    xl::Rows rows(kRows, xl::Row(kColumns));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            rows[r][c] = c % 3 == 0 ? QVariant(QStringLiteral("text %1").arg(r)) : QVariant(r * 0.5 + c);

    QElapsedTimer timer;
    timer.start();
    xl::Application app({false, QStringLiteral(ORV_TEMPLATE_PATH), 120000});
    std::printf("engine start: %lld ms\n", timer.restart());

    auto book = app.workbooks().add();
    auto sheet = book.worksheets().item(1);
    sheet.range(QStringLiteral("A1")).setValues(rows);
    std::printf("write %d x %d: %lld ms\n", kRows, kColumns, timer.restart());

    const xl::Rows read = sheet.usedRange().values();
    std::printf("read %zu x %zu: %lld ms\n", read.size(), read.empty() ? 0 : read.front().size(),
                timer.restart());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("block.xlsx"));
    book.saveAs(path);
    std::printf("save as xlsx: %lld ms\n", timer.restart());
    app.quit();

    QProcess python;
    // Debian's interpreter, where python3-openpyxl is installed.
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import sys, time\n"
             "import openpyxl\n"
             "t = time.perf_counter()\n"
             "wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
             "rows = list(wb.active.iter_rows(values_only=True))\n"
             "print('openpyxl read %d rows: %d ms' % (len(rows), (time.perf_counter() - t) * 1000))\n"),
         path});
    python.waitForFinished(600000);
    const QByteArray out = python.readAllStandardOutput() + python.readAllStandardError();
    if (python.exitCode() != 0)
        std::printf("openpyxl not available (install python3-openpyxl): %s\n", out.constData());
    else
        std::printf("%s", out.constData());
    return 0;
}
