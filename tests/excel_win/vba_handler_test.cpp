/*
 * Injects VBA functions into a live workbook, runs them and checks the returned JSON, the cells
 * and the modules left behind. Most tests go through inject_and_run_vba, which injects the text,
 * runs the function and takes it out again in one call. Others call inject_vba, run_vba and
 * remove_vba one by one, where each step relies on the module that vbacomponent holds from the
 * step before. The name passed along must match the one declared in the text, since running and
 * removing go by that name.
 */
#include "excel_win/win_fixture.h"

#include "controller/excel_manager/excel_manager.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/parents.h"

#include <QRegularExpression>

namespace orv::test
{
namespace
{

class VbaTest : public WinHandlerTest
{
  protected:
    void SetUp() override
    {
        WinHandlerTest::SetUp();
        h = handler();
        ws = h->active_sheet();
        // The figures in B2:B4 add up to 300 (120 + 80 + 100) with a maximum of 120, the values
        // the summary tests expect.
        ws->range(QStringLiteral("A1:B4"))
            .setValues({{QStringLiteral("Region"), QStringLiteral("Sales")},
                        {QStringLiteral("North"), 120.0},
                        {QStringLiteral("South"), 80.0},
                        {QStringLiteral("West"), 100.0}});
    }
    // A failed run puts the copy taken before it in place of the workbook:
    // the sheet is looked up again each time.
    xl::Rows block(const QString& address) const { return h->active_sheet().range(address).values(); }
    // Declared before ws, so it is destroyed after it and the sheet reference is released first.
    std::unique_ptr<ExcelWinHandler> h;
    // Refers to the sheet as it was at set-up. After a run that fails, read through block()
    // instead, because the workbook behind this reference may have been replaced.
    std::optional<xl::Worksheet> ws;
};

// The VBA array runs from 1 to 2 and arrives as a JSON array counted from 0: result(1), the
// status, is result[0] and result(2), the message, is result[1].
const QString kSummary = QStringLiteral(R"VBA(Function WriteSummary() As Variant
    Dim result(1 To 2) As Variant
    Dim ws As Worksheet
    Set ws = ThisWorkbook.Worksheets(1)
    ws.Range("D1").Value = "Total"
    ws.Range("E1").Value = Application.WorksheetFunction.Sum(ws.Range("B2:B4"))
    ws.Range("D2").Value = "Max"
    ws.Range("E2").Value = Application.WorksheetFunction.Max(ws.Range("B2:B4"))
    result(1) = "success"
    result(2) = "Summary written"
    WriteSummary = result
End Function
)VBA");

TEST_F(VbaTest, SummaryBlockIsWrittenAndTheFunctionRemoved)
{
    const Json result = h->vba_handler().inject_and_run_vba(kSummary, QStringLiteral("WriteSummary"));
    ASSERT_TRUE(result.is_array()) << result.dump();
    EXPECT_EQ(result[0], "success");
    EXPECT_EQ(result[1], "Summary written");
    const xl::Rows summary = block(QStringLiteral("D1:E2"));
    EXPECT_EQ(summary[0][0].toString(), QStringLiteral("Total"));
    EXPECT_DOUBLE_EQ(summary[0][1].toDouble(), 300.0);
    EXPECT_EQ(summary[1][0].toString(), QStringLiteral("Max"));
    EXPECT_DOUBLE_EQ(summary[1][1].toDouble(), 120.0);
    // The cells stay but the function does not: the run removes what it injected.
    EXPECT_FALSE(h->vba_handler().isexist_vba(QStringLiteral("WriteSummary")));
}

// Runs that fail leave the sheet as it was and still take the function out.
struct FailingCase {
    const char* name;
    // Must be the name declared in code, as it is used to run the function and to look for it
    // afterwards.
    const char* function;
    const char* code;
    const char* expected_status;
    // A regular expression that is searched for in the message, so the anchors in each case decide
    // how much of the text is fixed.
    const char* message_pattern;
};

class FailingVba : public VbaTest, public ::testing::WithParamInterface<FailingCase>
{
};

TEST_P(FailingVba, LeavesTheWorkbookUnchanged)
{
    const FailingCase& c = GetParam();
    // The block reaches to F6, the cell DivideByZero would write after its division, so a macro
    // that carried on past the error would show up in the comparison.
    const xl::Rows before = block(QStringLiteral("A1:F6"));
    const Json result =
        h->vba_handler().inject_and_run_vba(QString::fromUtf8(c.code), QString::fromUtf8(c.function));
    ASSERT_TRUE(result.is_array()) << result.dump();
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], c.expected_status);
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.message_pattern))
                    .match(QString::fromStdString(result[1].get<std::string>()))
                    .hasMatch())
        << result[1];
    EXPECT_EQ(block(QStringLiteral("A1:F6")), before);
    EXPECT_FALSE(h->vba_handler().isexist_vba(QString::fromUtf8(c.function)));
    // ReportNoData runs to its end and returns a failure pair of its own. The error line in the
    // log is expected just where VBA itself fails.
    if (QString::fromUtf8(c.function) != QLatin1String("ReportNoData")) {
        EXPECT_TRUE(log().contains(QStringLiteral("Error Running VBA:")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingVba,
    ::testing::Values(
        FailingCase{"FailurePair", "ReportNoData",
                    "Function ReportNoData() As Variant\n    ReportNoData = Array(\"failure\", \"no data in "
                    "G1\")\nEnd Function\n",
                    "failure", "^no data in G1$"},
        FailingCase{"CompileError", "Broken",
                    "Function Broken() As Variant\n    Dim x As Integer\n    x = (1 +\n    Broken = "
                    "Array(\"success\", \"\")\nEnd Function\n",
                    "failure", "^Compile error in procedure 'Broken' of module '\\w+', line 3: "},
        FailingCase{
            "RunTimeError", "DivideByZero",
            "Function DivideByZero() As Variant\n    Dim x As Double, d As Double\n    d = 0\n    x = 1 / "
            "d\n    Range(\"F6\").Value = x\n    DivideByZero = Array(\"success\", \"\")\nEnd Function\n",
            "failure", "^11: Division by zero"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VbaTest, MsgBoxDoesNotBlockTheRun)
{
    // The write to C1 comes after the MsgBox, so finding "greeted" there proves that the macro
    // went on past the dialog with nobody to close it.
    const QString code = QStringLiteral("Function Greet() As Variant\n"
                                        "    MsgBox \"Hello from VBA\"\n"
                                        "    Range(\"C1\").Value = \"greeted\"\n"
                                        "    Greet = Array(\"success\", \"shown\")\n"
                                        "End Function\n");
    const Json result = h->vba_handler().inject_and_run_vba(code, QStringLiteral("Greet"));
    EXPECT_EQ(result, Json::array({"success", "shown"}));
    EXPECT_EQ(ws->range(QStringLiteral("C1")).value().toString(), QStringLiteral("greeted"));
}

TEST_F(VbaTest, AlertsAndEventsAreRestoredAfterTheRun)
{
    xl::Application app = xl::applicationOf(h->workbook());
    // Both settings are switched on explicitly, so that finding them on after a run does not
    // depend on how an earlier test left the engine.
    app.setDisplayAlerts(true);
    app.setEnableEvents(true);
    h->vba_handler().inject_and_run_vba(kSummary, QStringLiteral("WriteSummary"));
    EXPECT_TRUE(app.displayAlerts());
    EXPECT_TRUE(app.enableEvents());
    // A Double starts at 0 in VBA, so 1 / d fails, and this second run checks the settings on the
    // error path as well.
    h->vba_handler().inject_and_run_vba(
        QStringLiteral("Function Bad() As Variant\n Dim d As Double\n Bad = 1 / d\nEnd Function\n"),
        QStringLiteral("Bad"));
    EXPECT_TRUE(app.displayAlerts());
    EXPECT_TRUE(app.enableEvents());
}

TEST_F(VbaTest, OnlyTheInjectedProcedureRuns)
{
    // A macro of the same name elsewhere in the workbook is never the one run.
    const auto other = h->workbook().vbProject().vbComponents().add(xl::vbext_ct_StdModule);
    // This copy leaves two traces if it is run by mistake: "foreign" in H1 and "foreign" in the
    // returned pair. The checks below look for both.
    other.codeModule().addFromString(
        QStringLiteral("Function Answer() As Variant\n    Range(\"H1\").Value = \"foreign\"\n    Answer = "
                       "Array(\"success\", \"foreign\")\nEnd Function\n"));
    const Json result = h->vba_handler().inject_and_run_vba(
        QStringLiteral(
            "Function Answer() As Variant\n    Answer = Array(\"success\", \"ours\")\nEnd Function\n"),
        QStringLiteral("Answer"));
    EXPECT_EQ(result, Json::array({"success", "ours"}));
    EXPECT_FALSE(ws->range(QStringLiteral("H1")).value().isValid());
}

TEST_F(VbaTest, NamesThatAreNoProcedureNamesAreRefused)
{
    // Call brackets, a workbook or module prefix and an empty name each come back as a failure
    // pair, so the caller has no exception to handle.
    for (const char* name : {"Answer()", "'Other.xlsx'!Module1.Answer", "Module1.Answer", ""}) {
        const Json result = h->vba_handler().run_vba(QString::fromUtf8(name));
        ASSERT_TRUE(result.is_array()) << name;
        EXPECT_EQ(result[0], "failure") << name;
    }
}

// Makes the removal step throw. This works because remove_vba is virtual and inject_and_run_vba
// calls it after the run.
class FailingCleanup : public ExcelVBAHandler
{
  public:
    using ExcelVBAHandler::ExcelVBAHandler;
    bool remove_vba(const QString&) override { throw xl::ExcelError(QStringLiteral("module locked")); }
};

TEST_F(VbaTest, AFailedCleanupStillReturnsTheRunResult)
{
    // A separate handler on the same workbook, so its writes can be read through ws.
    FailingCleanup vba(h->workbook());
    const Json result = vba.inject_and_run_vba(kSummary, QStringLiteral("WriteSummary"));
    // The cleanup error goes to the log and does not replace the result, nor does it undo the run:
    // E1 still holds the sum.
    EXPECT_EQ(result, Json::array({"success", "Summary written"}));
    EXPECT_DOUBLE_EQ(ws->range(QStringLiteral("E1")).value().toDouble(), 300.0);
    EXPECT_TRUE(log().contains(QStringLiteral("module locked")));
}

TEST_F(VbaTest, ASecondInjectionReplacesTheFunctionToTheModuleEnd)
{
    // The note stands after End Function, so it can show how far the replacement reaches: the
    // second injection clears from the old header to the end of the module, not just the function.
    h->vba_handler().inject_vba(
        QStringLiteral("Function One() As Variant\n One = 1\nEnd Function\n' trailing note"),
        QStringLiteral("One"));
    h->vba_handler().inject_vba(QStringLiteral("Function One() As Variant\n One = 2\nEnd Function"),
                                QStringLiteral("One"));
    const xl::CodeModule module = h->vba_handler().vbacomponent->codeModule();
    const QString text = module.lines(1, module.countOfLines());
    EXPECT_EQ(text.count(QStringLiteral("Function One")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("trailing note")));
    // A result that is not an array comes back as the bare value, without a status pair around it.
    EXPECT_EQ(h->vba_handler().run_vba(QStringLiteral("One")), Json(2.0));
}

TEST_F(VbaTest, RemovalNeedsAnEndLine)
{
    // Nothing has been injected yet, so there is no module to search and the answer is false, not
    // an error. The "Missing" call below covers the other case, a module without that function.
    EXPECT_FALSE(h->vba_handler().remove_vba(QStringLiteral("Nothing")));
    h->vba_handler().inject_vba(QStringLiteral("Function Keep() As Variant\n Keep = 1\nEnd Function\n"),
                                QStringLiteral("Keep"));
    EXPECT_FALSE(h->vba_handler().remove_vba(QStringLiteral("Missing")));
    EXPECT_TRUE(h->vba_handler().remove_vba(QStringLiteral("Keep")));
    EXPECT_FALSE(h->vba_handler().isexist_vba(QStringLiteral("Keep")));
}

TEST_F(VbaTest, LoadWorkbookForgetsTheModule)
{
    h->vba_handler().inject_vba(QStringLiteral("Sub A()\nEnd Sub\n"), QStringLiteral("A"));
    // The name is kept now because load_workbook clears vbacomponent, even when it is given the
    // same workbook again. The next injection then goes into another module, with another name.
    const QString first = h->vba_handler().vbacomponent->name();
    h->vba_handler().load_workbook(h->workbook());
    EXPECT_FALSE(h->vba_handler().vbacomponent.has_value());
    h->vba_handler().inject_vba(QStringLiteral("Sub B()\nEnd Sub\n"), QStringLiteral("B"));
    EXPECT_NE(h->vba_handler().vbacomponent->name(), first);
}

TEST(VbaHeaderTest, WholeProcedureNames)
{
    // The match is on text, not on VBA grammar: Sub or Function followed by the whole name, in the
    // same case. An underscore or digit continues a name, so "run" is not found in run_vesk_vba,
    // nor "Tidy" in Tidy2. Comments and string literals count too, so the header of a function can
    // be reported where there is just a mention of it.
    const struct {
        const char* line;
        const char* name;
        bool holds;
    } cases[] = {
        {"Function run_vesk_vba() As Variant", "run", false},
        {"Function run_vesk_vba() As Variant", "run_vesk_vba", true},
        {"Public Function GetSelectionInfo() As Variant", "GetSelectionInfo", true},
        {"Private Sub Tidy", "Tidy", true},
        {"Sub Tidy2()", "Tidy", false},
        {"    ' calls Sub run later", "run", true},
        {"x = \"Function run\"", "run", true},
        {"Function Run()", "run", false},
        {"End Function", "run", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExcelVBAHandler::holds_function(QString::fromUtf8(c.line), QString::fromUtf8(c.name)),
                  c.holds)
            << c.line << " / " << c.name;
}

} // namespace
} // namespace orv::test
