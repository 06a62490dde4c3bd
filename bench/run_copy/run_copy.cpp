// Times the whole-workbook copy taken before each generated macro run and the
// restore from it after a stopped run, on the workbooks of a folder (the test
// workbooks by default) and on a generated 20,000 x 10 sheet.
// Usage: bench_run_copy [folder of .xlsx files]
#include "platform/excel/application.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

void timeCopyAndRestore(xl::Application& app, xl::Workbook book, const QString& scratch, const QString& label)
{
    const QString fullName = book.fullName();
    const QString copy = QDir(scratch).filePath(QStringLiteral("before_run.xlsx"));
    QElapsedTimer timer;
    timer.start();
    book.saveCopyAs(copy);
    const qint64 copyMs = timer.restart();
    book.close(false);
    xl::Workbook restored = app.workbooks().openRecovered(copy, fullName);
    const qint64 restoreMs = timer.elapsed();
    std::printf("%-36s %8lld bytes  copy %5lld ms  restore %5lld ms\n", qPrintable(label),
                static_cast<long long>(QFileInfo(copy).size()), static_cast<long long>(copyMs),
                static_cast<long long>(restoreMs));
    restored.close(false);
    QFile::remove(copy);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication qt(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ORV_WORKBOOKS_DIR);
    QTemporaryDir scratch;
    xl::Application app({false, QStringLiteral(ORV_TEMPLATE_PATH), 120000});

    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name)) {
        // Opened from a scratch copy: the restore must not touch the folder's files.
        const QString path = QDir(scratch.path()).filePath(name);
        QFile::copy(dir.filePath(name), path);
        timeCopyAndRestore(app, app.workbooks().open(path), scratch.path(), name);
    }

    xl::Rows rows(20000, xl::Row(10));
    for (int r = 0; r < 20000; ++r)
        for (int c = 0; c < 10; ++c)
            rows[r][c] = c % 3 == 0 ? QVariant(QStringLiteral("text %1").arg(r)) : QVariant(r * 0.5 + c);
    xl::Workbook generated = app.workbooks().add();
    generated.worksheets().item(1).range(QStringLiteral("A1")).setValues(rows);
    timeCopyAndRestore(app, generated, scratch.path(), QStringLiteral("generated 20,000 x 10"));
    app.quit();
    return 0;
}
