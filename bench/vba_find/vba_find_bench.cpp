// Range.Find then FindNext round a 100,000-row column holding 15 matches, as
// generated code loops over them, through Application.Run on a headless
// engine (goal: under one second), and Range.End from the sheet's last row.
#include "platform/excel/application.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kRows = 100000;
constexpr int kMatches = 15;

// FindNext wraps round to the top of the column, so the loop ends when it is back at the first
// address; without that test it would never stop. With the sheet filled below, FindAll should
// answer 15 and LastRow 100000, which shows that the timed work was really done.
const char* kMacros = "Function FindAll()\n"
                      "    Dim c As Range, first As String, n As Long\n"
                      "    Set c = ActiveSheet.Columns(1).Find(What:=\"needle\", LookAt:=xlWhole)\n"
                      "    If Not c Is Nothing Then\n"
                      "        first = c.Address\n"
                      "        Do\n"
                      "            n = n + 1\n"
                      "            Set c = ActiveSheet.Columns(1).FindNext(c)\n"
                      "        Loop While c.Address <> first\n"
                      "    End If\n"
                      "    FindAll = n\n"
                      "End Function\n"
                      "Function LastRow()\n"
                      "    LastRow = Cells(Rows.Count, 1).End(xlUp).Row\n"
                      "End Function\n";

void timeMacro(xl::Application& app, const char* macro, const char* what)
{
    // -1 stands for no round yet; the fastest of three is kept, while the answer is that of the
    // last round.
    qint64 best = -1;
    QString answer;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        answer = app.run(QString::fromLatin1(macro)).toString();
        best = best < 0 ? timer.elapsed() : std::min(best, timer.elapsed());
    }
    std::printf("%-48s %6lld ms (answer %s); goal < 1000 ms\n", what, static_cast<long long>(best),
                qPrintable(answer));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    xl::Application app({false, QStringLiteral(ORV_TEMPLATE_PATH), 120000});
    auto book = app.workbooks().add();
    auto sheet = *book.activeSheet();
    xl::Rows rows;
    // The step is 100000 / 15 = 6666 in whole numbers, so the needles fall on rows 6666, 13332 and
    // so on to 99990. The second condition caps the count when the division leaves a large
    // remainder: 100 rows with 15 matches give a step of 6, and row 96 would be a sixteenth match.
    for (int i = 1; i <= kRows; ++i)
        rows.push_back({i % (kRows / kMatches) == 0 && i / (kRows / kMatches) <= kMatches
                            ? QStringLiteral("needle")
                            : QStringLiteral("row %1").arg(i)});
    sheet.range(QStringLiteral("A1:A%1").arg(kRows)).setValues(rows);
    book.vbProject().vbComponents().add().codeModule().addFromString(QString::fromLatin1(kMacros));
    // A failing macro is reported here, so the workbook is still closed and the engine still
    // quits.
    try {
        app.run(QStringLiteral("LastRow")); // warm-up: first compile
        timeMacro(app, "FindAll", "Find + FindNext, 15 matches in 100,000 rows");
        timeMacro(app, "LastRow", "End(xlUp) from the last row over 100,000 rows");
    } catch (const std::exception& e) {
        std::printf("run failed: %s\n", e.what());
    }
    book.close(false);
    app.quit();
    return 0;
}
