/*
 * Drives the older VBA handler against a real workbook: procedures are injected into modules, run,
 * replaced and removed. Every test starts with a new workbook whose A1 holds a known text, and a
 * handler bound to it. The tests then read the module text, the list of modules the handler counts
 * as its own, and the JSON result, whose first entry tells success from failure. Between them they
 * pin down that the user's own modules stay untouched and that a failed run leaves the cells as
 * they were.
 */
#include "support/engine_environment.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/parents.h"
#include "platform/excel/range.h"
#include "tool/dev_windows/older_vba_handler.h"

namespace orv::test
{
namespace
{

// Builds a VBA function that returns a two-element array, which the handler hands back as
// ["success", message]. Both texts are filled in by a single arg() call, so a percent marker
// inside the message is not expanded again. The message lands inside a VBA string literal, so a
// double quote in it would have to be doubled.
QString function(const QString& name, const QString& message)
{
    return QStringLiteral("Function %1() As Variant\n"
                          "    Dim result(1 To 2) As Variant\n"
                          "    result(1) = \"success\"\n"
                          "    result(2) = \"%2\"\n"
                          "    %1 = result\n"
                          "End Function\n")
        .arg(name, message);
}

// Counts the lines that the handler itself recognises as the header of this procedure, so 1 means
// it is held once and 0 that it is gone.
int count_headers(const QStringList& lines, const QString& name)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QString& line) {
        return orv::ExcelVBAHandler::holds_function(line, name);
    }));
}

class OlderVbaHandlerTest : public EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        book = engine().workbooks().add();
        // A marker for the guard tests: their code overwrites this cell, so finding the text again
        // shows that nothing of the run remained.
        book->worksheets().item(1).range(QStringLiteral("A1")).setValue(QStringLiteral("kept"));
        // Built only here because the handler needs an open workbook, which exists only once the
        // base set-up has provided the engine. That is why both members are optional.
        handler.emplace(*book);
    }
    // Reads the module the handler is currently working with, which changes when it moves on to a
    // fresh one.
    QStringList held_lines() const { return handler->vbacomponent->codeModule().read(); }
    QVariant a1() const
    {
        return handler->workbook->worksheets().item(1).range(QStringLiteral("A1")).value();
    }

    std::optional<xl::Workbook> book;
    std::optional<dev::ExcelVBAHandler> handler;
};

TEST_F(OlderVbaHandlerTest, RunReturnsTheResultAndLeavesNoProcedureBehind)
{
    const Json result = handler->inject_and_run_vba(function(QStringLiteral("Report"), QStringLiteral("one")),
                                                    QStringLiteral("Report"));
    EXPECT_EQ(result, Json::array({"success", "one"}));
    // The procedure is taken out again after its run, while its module stays and is used for the
    // next one.
    EXPECT_FALSE(handler->isexist_vba(QStringLiteral("Report")));
    // A second run of the same name goes into the same module.
    const Json again = handler->inject_and_run_vba(function(QStringLiteral("Report"), QStringLiteral("two")),
                                                   QStringLiteral("Report"));
    EXPECT_EQ(again, Json::array({"success", "two"}));
    EXPECT_EQ(handler->own_modules().size(), 1);
}

TEST_F(OlderVbaHandlerTest, AlertsAndEventsAreBackOnAfterEveryRun)
{
    xl::Application app = xl::applicationOf(*book);
    app.setDisplayAlerts(true);
    app.setEnableEvents(true);
    handler->inject_and_run_vba(function(QStringLiteral("Fine"), QStringLiteral("ok")),
                                QStringLiteral("Fine"));
    EXPECT_TRUE(app.displayAlerts());
    EXPECT_TRUE(app.enableEvents());
    // A procedure that does not exist gives a failure result instead of an exception, and the
    // application's settings have to be restored on that path too.
    const Json failed = handler->run_vba(QStringLiteral("NoSuchProcedure"));
    EXPECT_EQ(failed[0], "failure");
    EXPECT_TRUE(app.displayAlerts());
    EXPECT_TRUE(app.enableEvents());
}

TEST_F(OlderVbaHandlerTest, ReplacingAFunctionKeepsTheProceduresAfterIt)
{
    const QString helper = QStringLiteral("Function Helper() As String\n    Helper = \"h\"\nEnd Function\n");
    // Both functions go in as one text under the name Target, so Helper directly follows the
    // procedure that is replaced next.
    handler->inject_vba(function(QStringLiteral("Target"), QStringLiteral("old")) + helper,
                        QStringLiteral("Target"));
    handler->inject_vba(function(QStringLiteral("Target"), QStringLiteral("new")), QStringLiteral("Target"));
    const QStringList lines = held_lines();
    // Helper survives only if the removal stops at Target's own End Function. Cutting to the end
    // of the module would give 0 here.
    EXPECT_EQ(count_headers(lines, QStringLiteral("Helper")), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(count_headers(lines, QStringLiteral("Target")), 1);
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("\"new\"")));
    EXPECT_EQ(handler->run_vba(QStringLiteral("Target")), Json::array({"success", "new"}));
}

TEST_F(OlderVbaHandlerTest, AnUndelimitedOldProcedureMovesTheNewTextToAFreshModule)
{
    QString numbered = function(QStringLiteral("Numbered"), QStringLiteral("old"));
    // A VBA line number in front of End Function keeps the handler from finding where the
    // procedure ends. It then cannot cut the old text out without risking what follows.
    numbered.replace(QStringLiteral("End Function"), QStringLiteral("9 End Function"));
    handler->inject_vba(numbered, QStringLiteral("Numbered"));
    handler->inject_vba(function(QStringLiteral("Numbered"), QStringLiteral("new")),
                        QStringLiteral("Numbered"));
    // The old text stays in the first module and the new one goes into a second, and the run below
    // must reach the new one.
    EXPECT_EQ(handler->own_modules().size(), 2);
    EXPECT_EQ(handler->run_vba(QStringLiteral("Numbered")), Json::array({"success", "new"}));
}

TEST_F(OlderVbaHandlerTest, InjectVba2LeavesTheUsersModulesAlone)
{
    const auto components = book->vbProject().vbComponents();
    const xl::VBComponent users = components.add(xl::vbext_ct_StdModule);
    // Added directly through the project, so the handler never records this module as its own,
    // although it holds a procedure of the same name.
    users.codeModule().addFromString(function(QStringLiteral("Shared"), QStringLiteral("user")));
    handler->inject_vba2(function(QStringLiteral("Shared"), QStringLiteral("first")),
                         QStringLiteral("Shared"));
    handler->inject_vba2(function(QStringLiteral("Shared"), QStringLiteral("second")),
                         QStringLiteral("Shared"));

    ASSERT_TRUE(components.item(users.name()).has_value());
    EXPECT_EQ(count_headers(users.codeModule().read(), QStringLiteral("Shared")), 1);
    // Our earlier module lost only that procedure; the newest text is held.
    ASSERT_EQ(handler->own_modules().size(), 2);
    // own_modules() lists the modules in the order they were added: entry 0 took the first text
    // and entry 1 the second, which is also the current module.
    EXPECT_EQ(count_headers(components.item(handler->own_modules()[0])->codeModule().read(),
                            QStringLiteral("Shared")),
              0);
    EXPECT_EQ(handler->vbacomponent->name(), handler->own_modules()[1]);
    EXPECT_TRUE(held_lines().join(u'\n').contains(QStringLiteral("\"second\"")));
}

TEST_F(OlderVbaHandlerTest, AnotherWorkbooksSameNamedModuleIsTheUsers)
{
    handler->inject_vba2(function(QStringLiteral("Shared"), QStringLiteral("first")),
                         QStringLiteral("Shared"));
    const QString ours = handler->own_modules().front();

    xl::Workbook other = engine().workbooks().add();
    const xl::VBComponent users = other.vbProject().vbComponents().add(xl::vbext_ct_StdModule);
    users.codeModule().addFromString(function(QStringLiteral("Shared"), QStringLiteral("user")));
    // A precondition of the test: only with equal names could the handler mistake the user's
    // module for its own.
    ASSERT_EQ(users.name(), ours); // the same name as the module added to the first workbook
    handler->load_workbook(other);
    // Loading another workbook must clear the list of own modules. A name kept from the first
    // workbook would match the user's module here, and the next injection would remove the user's
    // procedure.
    EXPECT_TRUE(handler->own_modules().isEmpty());
    handler->inject_vba2(function(QStringLiteral("Shared"), QStringLiteral("second")),
                         QStringLiteral("Shared"));

    EXPECT_EQ(count_headers(users.codeModule().read(), QStringLiteral("Shared")), 1);
    EXPECT_TRUE(users.codeModule().read().join(u'\n').contains(QStringLiteral("\"user\"")));
    other.close(false);
}

// Generated code runs under the live handler's guards: refused before it
// runs when it reaches outside the workbook, undone when it fails.
struct GuardCase {
    // Becomes the suffix of the test's name, so it may hold only letters and digits.
    const char* name;
    const char* code;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the handler fixture already has.
class OlderVbaGuards : public OlderVbaHandlerTest, public ::testing::WithParamInterface<GuardCase>
{
};

TEST_P(OlderVbaGuards, LeaveTheWorkbookAsItWas)
{
    const Json result =
        handler->inject_and_run_vba(QString::fromUtf8(GetParam().code), QStringLiteral("Guarded"));
    // Stops here if the result is no array, as the next check indexes into it.
    ASSERT_TRUE(result.is_array()) << result.dump();
    EXPECT_EQ(result[0], "failure");
    EXPECT_EQ(a1().toString(), QStringLiteral("kept"));
}

// Both functions overwrite A1 before the line that matters, so a run that was neither refused nor
// undone would leave "gone" there. In the second, zero is never assigned and a VBA Double starts
// at 0, so the division fails after the cell has been written.
INSTANTIATE_TEST_SUITE_P(
    Runs, OlderVbaGuards,
    ::testing::Values(GuardCase{"ReachesTheShell",
                                "Function Guarded() As Variant\n"
                                "    ThisWorkbook.Worksheets(1).Range(\"A1\").Value = \"gone\"\n"
                                "    Shell \"rm -rf /tmp/x\"\n"
                                "End Function\n"},
                      GuardCase{"FailsHalfWay",
                                "Function Guarded() As Variant\n"
                                "    ThisWorkbook.Worksheets(1).Range(\"A1\").Value = \"gone\"\n"
                                "    Dim zero As Double\n"
                                "    Guarded = 1 / zero\n"
                                "End Function\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A clean-up that fails does not take the run's result with it.
class FailingCleanUp : public dev::ExcelVBAHandler
{
  public:
    using dev::ExcelVBAHandler::ExcelVBAHandler;
    // inject_and_run_vba calls this virtual method to clean up after the run, so throwing here
    // makes only that last step fail.
    bool remove_vba(const QString&) override { throw xl::ExcelError(QStringLiteral("module locked")); }
};

TEST_F(OlderVbaHandlerTest, AFailedCleanUpIsLoggedAndTheResultReturned)
{
    FailingCleanUp failing(*book);
    const Json result = failing.inject_and_run_vba(function(QStringLiteral("Report"), QStringLiteral("done")),
                                                   QStringLiteral("Report"));
    EXPECT_EQ(result, Json::array({"success", "done"}));
    // The error is reported in the log alone, while the result above is still the procedure's own.
    EXPECT_TRUE(log().contains(QStringLiteral("Error removing VBA:module locked"))) << log().toStdString();
}

} // namespace
} // namespace orv::test
