// Benchmarks of the VBA compatibility layer:
//  1. the confinement check and rewrite of every corpus macro (goal: under 5 ms each);
//  2. Application.Run end to end on a headless engine (goal: under one second
//     each) of macros over 4,000 rows: a sum by group with a dictionary over
//     the block read as one array, the same cell by cell, and a computed
//     column written cell by cell;
//  3. per-call costs of cell reads and writes and of the dictionary (per_call.bas).
// Usage: vba_rewrite_bench [--rewrite-only] [corpus folder]; with --rewrite-only
// only the first, so that the whole process times the rewrite.
#include "platform/excel/application.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/vba/confinement.h"
#include "platform/excel/vba/rewriter.h"
#include "platform/excel/vba/run_support.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{

// Reads the `.bas` files of the folder in name order and reports the mean and the worst time per
// macro. No engine is started here: the check, the rewrite and the modules work on source text
// alone.
void benchRewrite(const QString& folder)
{
    QDir dir(folder);
    const auto files = dir.entryList({QStringLiteral("*.bas")}, QDir::Files, QDir::Name);
    double total = 0, worst = 0;
    QString worstFile;
    for (const auto& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        // Started after the file is read and decoded, so disk time stays out of the figure.
        QElapsedTimer timer;
        timer.start();
        // One pass can be too short to time well, so the passes are timed together and divided
        // afterwards.
        const int rounds = 20;
        for (int i = 0; i < rounds; ++i) {
            // A refusal is printed but does not end the round: the macro is still rewritten, so
            // its time covers the same steps as that of an accepted one. The line appears once per
            // round.
            if (xl::vba::findOutsideReach(source, QDir::tempPath()))
                std::printf("refused: %s\n", qPrintable(name));
            const auto result = xl::vba::rewrite(source);
            // Fetched inside the loop, so whatever the modules cost on each call counts towards
            // the goal as well.
            const auto modules = xl::vba::compatibilityModules();
            if (result.source.isEmpty() || modules.empty())
                std::printf("empty result\n");
        }
        // Nanoseconds to milliseconds per round: 30,000,000 ns over 20 rounds is 30 ms in total
        // and 1.5 ms for one check and rewrite.
        const double ms = timer.nsecsElapsed() / 1e6 / rounds;
        total += ms;
        // The strict comparison keeps the first file by name when two share the worst time.
        if (ms > worst) {
            worst = ms;
            worstFile = name;
        }
    }
    // The test for an empty list avoids a division by zero: a folder without macros prints 0
    // macros, zero times and an empty name.
    std::printf("check and rewrite: %lld macros, mean %.3f ms, worst %.3f ms (%s); goal < 5 ms\n",
                static_cast<long long>(files.size()), files.isEmpty() ? 0.0 : total / files.size(), worst,
                qPrintable(worstFile));
}

// Per-call costs on the engine: each P_* function of per_call.bas times one
// operation 4,000 times (on the sheet the dictionary run filled) and returns ms.
void benchPerCall(xl::Application& app, xl::Workbook& book, const QString& path)
{
    QFile file(path);
    // Without the file the whole section is left out, its heading included.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString source = QString::fromUtf8(file.readAll());
    // Added to the workbook that already holds the sample rows, because the timed functions work
    // on that sheet.
    book.vbProject().vbComponents().add().codeModule().addFromString(source);
    std::printf("per-call costs, 4,000 calls each (ms):\n");
    // The functions to run are found in the source text itself, so a new one in the file is picked
    // up without a change here. Its declaration must start in the first column with exactly this
    // prefix; an indented or `Public` one is passed over.
    for (const auto& line : source.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("Function P_")))
            continue;
        // "Function " is 9 characters long, so the name runs from index 9 up to the bracket: in
        // `Function P_Read() As Long` the bracket is at 15, and 15 - 9 = 6 characters give
        // `P_Read`.
        const QString name = line.mid(9, line.indexOf(QLatin1Char('(')) - 9);
        // Caught per function, so one that fails is reported and the next ones still run.
        try {
            long long best = app.run(name).toLongLong();
            // Starts at 1 because the call above was the first of three; the lowest result is the
            // one least disturbed by other work.
            for (int round = 1; round < 3; ++round)
                best = std::min(best, app.run(name).toLongLong());
            std::printf("  %-22s %6lld\n", qPrintable(name), best);
        } catch (const std::exception& e) {
            std::printf("  %-22s failed: %s\n", qPrintable(name), e.what());
        }
    }
}

// Rows deleted and copied as macros do it, each macro in a workbook of its own
// (each deletion moves the references of every formula a workbook holds): no
// goal of their own but the run's time limit.
void benchRowMacros(xl::Application& app)
{
    // Pairs of macro source and printed description. A source must begin with `Sub Name(`, since
    // the name to run is cut from it. Where a range is assigned its own `Value`, formulas become
    // constants, so `ROW()` no longer changes as rows move. The copying macro finds its target row
    // with `End(xlUp)`: on the empty sheet that is row 1, plus 1, so its first copy lands in row
    // 2. The moving macro counts down because a deletion shifts the rows below it up.
    static const std::pair<const char*, const char*> macros[] = {
        {"Sub DeleteFilteredRows()\n"
         "    Range(\"A1\").Value = \"n\"\n"
         "    Range(\"A2:A20001\").Formula = \"=MOD(ROW(),3)\"\n"
         "    Range(\"A2:A20001\").Value = Range(\"A2:A20001\").Value\n"
         "    Range(\"A1:A20001\").AutoFilter Field:=1, Criteria1:=\"0\"\n"
         "    Range(\"A2:A20001\").SpecialCells(xlCellTypeVisible).EntireRow.Delete\n"
         "End Sub\n",
         "the visible third of 20,000 filtered rows deleted"},
        {"Sub DeleteGatheredRows()\n"
         "    Dim u As Range, i As Long\n"
         "    Range(\"A1:A9000\").Value = 1\n"
         "    For i = 1 To 3000\n"
         "        If u Is Nothing Then Set u = Cells(i * 3, 1) Else Set u = Union(u, Cells(i * 3, 1))\n"
         "    Next i\n"
         "    u.EntireRow.Delete\n"
         "End Sub\n",
         "3,000 cells gathered by Union, their rows deleted"},
        {"Sub CopyMatchingRows()\n"
         "    Dim i As Long, n As Long, target As Worksheet\n"
         "    Range(\"A1:D2000\").Formula = \"=ROW()+COLUMN()\"\n"
         "    Range(\"A1:D2000\").Value = Range(\"A1:D2000\").Value\n"
         "    Set target = Worksheets.Add(After:=Worksheets(1))\n"
         "    For i = 1 To 2000\n"
         "        If Worksheets(1).Cells(i, 1).Value Mod 2 = 0 Then\n"
         "            n = target.Cells(target.Rows.Count, 1).End(xlUp).Row + 1\n"
         "            Worksheets(1).Rows(i).Copy Destination:=target.Rows(n)\n"
         "        End If\n"
         "    Next i\n"
         "End Sub\n",
         "1,000 of 2,000 rows copied one by one to another sheet"},
        {"Sub MoveMatchingRows()\n"
         "    Dim i As Long, n As Long, target As Worksheet\n"
         "    Range(\"A1:D1000\").Formula = \"=ROW()+COLUMN()\"\n"
         "    Range(\"A1:D1000\").Value = Range(\"A1:D1000\").Value\n"
         "    Set target = Worksheets.Add(After:=Worksheets(1))\n"
         "    For i = 1000 To 1 Step -1\n"
         "        If Worksheets(1).Cells(i, 1).Value Mod 2 = 0 Then\n"
         "            n = n + 1\n"
         "            Worksheets(1).Rows(i).Cut Destination:=target.Rows(n)\n"
         "            Worksheets(1).Rows(i).Delete\n"
         "        End If\n"
         "    Next i\n"
         "End Sub\n",
         "500 of 1,000 rows cut one by one onto another sheet, and deleted"},
        {"Sub RowValuesToSheet()\n"
         "    Dim i As Long, n As Long, target As Worksheet\n"
         "    Range(\"A1:D1000\").Formula = \"=ROW()+COLUMN()\"\n"
         "    Set target = Worksheets.Add(After:=Worksheets(1))\n"
         "    For i = 1 To 1000\n"
         "        If Worksheets(1).Cells(i, 1).Value Mod 2 = 0 Then\n"
         "            n = n + 1\n"
         "            target.Rows(n).Value = Worksheets(1).Rows(i).Value\n"
         "        End If\n"
         "    Next i\n"
         "End Sub\n",
         "500 of 1,000 rows' values given one by one to whole rows of another sheet"},
        {"Sub RowsPastedToSheet()\n"
         "    Dim i As Long, n As Long, target As Worksheet\n"
         "    Range(\"A1:D1000\").Formula = \"=ROW()+COLUMN()\"\n"
         "    Set target = Worksheets.Add(After:=Worksheets(1))\n"
         "    For i = 1 To 1000\n"
         "        If Worksheets(1).Cells(i, 1).Value Mod 2 = 0 Then\n"
         "            n = n + 1\n"
         "            Worksheets(1).Rows(i).Copy\n"
         "            target.Rows(n).PasteSpecial xlPasteAll\n"
         "        End If\n"
         "    Next i\n"
         "    Application.CutCopyMode = False\n"
         "End Sub\n",
         "500 of 1,000 rows copied and pasted one by one onto another sheet"}};
    for (const auto& [source, what] : macros) {
        const QString code = QString::fromLatin1(source);
        // Skips the 4 characters of "Sub ": in `Sub MoveMatchingRows()` the bracket is at 20,
        // which leaves 16 characters for the name.
        const QString name = code.mid(4, code.indexOf(QLatin1Char('(')) - 4);
        auto book = app.workbooks().add();
        book.vbProject().vbComponents().add().codeModule().addFromString(code);
        // Each macro is timed once, without a warm-up: it changes its workbook, so a second run
        // would not start from the same state.
        QElapsedTimer timer;
        timer.start();
        try {
            app.run(name);
            std::printf("run %s, %s: %lld ms\n", qPrintable(name), what,
                        static_cast<long long>(timer.elapsed()));
        } catch (const std::exception& e) {
            std::printf("run %s failed: %s\n", qPrintable(name), e.what());
        }
        // Reached after a failure too, so no workbook is left open to burden the next macro.
        book.close(false);
    }
}

// Runs all the engine benchmarks on one application. The order matters: the rows written here feed
// the macros, the per-call functions use the same sheet, and the row macros come last.
void benchDictionaryRun(const QString& templatePath)
{
    xl::Application app({false, templatePath, 120000});
    auto book = app.workbooks().add();
    auto sheet = *book.activeSheet();
    xl::Rows rows;
    rows.push_back({QStringLiteral("Region"), QStringLiteral("Amount")});
    const char* regions[] = {"North", "South", "East", "West", "Central", "Coast", "Hills"};
    // Amounts run from 0.5 to 96.5, so the formulas' `B2>0` test holds in each filled row. With
    // the header this makes 4,001 rows, the height of the range below.
    for (int i = 0; i < 4000; ++i)
        rows.push_back({QString::fromLatin1(regions[i % 7]), static_cast<double>(i % 97) + 0.5});
    sheet.range(QStringLiteral("A1:B4001")).setValues(rows);
    book.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Sub SumByRegion()\n"
                       "    Dim totals As Object, data As Variant, i As Long, k As Variant, r As Long\n"
                       "    Set totals = CreateObject(\"Scripting.Dictionary\")\n"
                       "    data = ActiveSheet.Range(\"A2:B4001\").Value\n"
                       "    For i = 1 To UBound(data, 1)\n"
                       "        totals(data(i, 1)) = totals(data(i, 1)) + data(i, 2)\n"
                       "    Next i\n"
                       "    r = 1\n"
                       "    For Each k In totals.Keys\n"
                       "        ActiveSheet.Cells(r, 4).Value = k\n"
                       "        ActiveSheet.Cells(r, 5).Value = totals(k)\n"
                       "        r = r + 1\n"
                       "    Next k\n"
                       "End Sub\n"
                       "Sub LoopByCell()\n"
                       "    Dim totals As Object, i As Long\n"
                       "    Set totals = CreateObject(\"Scripting.Dictionary\")\n"
                       "    For i = 2 To 4001\n"
                       "        totals(Cells(i, 1).Value) = totals(Cells(i, 1).Value) + Cells(i, 2).Value\n"
                       "    Next i\n"
                       "    Range(\"G1\").Value = totals.Count\n"
                       "End Sub\n"
                       "Sub ComputeColumn()\n"
                       "    Dim i As Long\n"
                       "    For i = 2 To 4001\n"
                       "        Cells(i, 3).Value = Cells(i, 2).Value * 2 + 1\n"
                       "    Next i\n"
                       "End Sub\n"
                       "Sub FormulaColumn()\n"
                       "    Range(\"F2:F100001\").Formula = \"=IF(B2>0,B2*2+1,0)\"\n"
                       "End Sub\n"
                       "Sub FormulaR1C1Column()\n"
                       "    Range(\"G2:G100001\").FormulaR1C1 = \"=IF(RC[-5]>0,RC[-5]*2+1,0)\"\n"
                       "End Sub\n"));
    // A failing macro skips the runs after it, but the check line and the later benchmarks still
    // follow.
    try {
        app.run(QStringLiteral("SumByRegion")); // warm-up: first compile
        // The best of three: the machine may be busy with other work.
        for (const char* macro : {"SumByRegion", "LoopByCell", "ComputeColumn"}) {
            // -1 marks "no time yet"; 0 would not do, as a run may truly take 0 ms.
            qint64 best = -1;
            for (int round = 0; round < 3; ++round) {
                QElapsedTimer timer;
                timer.start();
                app.run(QString::fromLatin1(macro));
                best = best < 0 ? timer.elapsed() : std::min(best, timer.elapsed());
            }
            std::printf("run %-13s over 4,000 rows: %lld ms; goal < 1000 ms\n", macro,
                        static_cast<long long>(best));
        }
        // Run once each. Only rows 2 to 4001 have an amount; below them the formulas read empty
        // cells and give 0.
        for (const char* macro : {"FormulaColumn", "FormulaR1C1Column"}) {
            QElapsedTimer timer;
            timer.start();
            app.run(QString::fromLatin1(macro));
            std::printf("run %s, one formula given to 100,000 rows: %lld ms; goal < 1000 ms\n", macro,
                        static_cast<long long>(timer.elapsed()));
        }
    } catch (const std::exception& e) {
        std::printf("run failed: %s\n", e.what());
    }
    // Shows that the macros did their work. Expected are North = 27637 (572 amounts) and, from the
    // last amount, 22.5, C4001 = F4001 = 22.5 * 2 + 1 = 46. G100001 lies beyond the data and gives
    // 0.
    std::printf("check: %s = %s, C4001 = %s, F4001 = %s, G100001 = %s\n",
                qPrintable(sheet.range(QStringLiteral("D1")).value().toString()),
                qPrintable(sheet.range(QStringLiteral("E1")).value().toString()),
                qPrintable(sheet.range(QStringLiteral("C4001")).value().toString()),
                qPrintable(sheet.range(QStringLiteral("F4001")).value().toString()),
                qPrintable(sheet.range(QStringLiteral("G100001")).value().toString()));
    benchPerCall(app, book, QStringLiteral(ORV_VBA_PER_CALL));
    // Closed only after the per-call functions have used its sheet, and before the row macros, so
    // that its 200,000 formulas are not open beside them.
    book.close(false);
    benchRowMacros(app);
    app.quit();
}

} // namespace

// Returns 0 whatever the results: a missed goal or a failed macro shows only in the printed lines.
int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed;
    // with this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    // The option may stand anywhere. Removing it leaves the folder, if given, as the first
    // argument; further ones are ignored.
    const bool rewriteOnly = args.removeAll(QStringLiteral("--rewrite-only")) > 0;
    const QString corpus = args.isEmpty() ? QStringLiteral(ORV_VBA_CORPUS_DIR) : args.front();
    benchRewrite(corpus);
    if (!rewriteOnly)
        benchDictionaryRun(QStringLiteral(ORV_TEMPLATE_PATH));
    return 0;
}
