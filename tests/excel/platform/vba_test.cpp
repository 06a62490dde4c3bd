#include "support/engine_environment.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/vba/lacked_functions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using orv::test::engine;

class Vba : public orv::test::EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        book = engine().workbooks().add();
    }

    xl::VBComponent addModule(const QString& code)
    {
        auto module = book->vbProject().vbComponents().add(xl::vbext_ct_StdModule);
        module.codeModule().addFromString(code);
        return module;
    }

    std::optional<xl::Workbook> book;
};

TEST_F(Vba, CodeModuleLines)
{
    auto module = addModule(QStringLiteral("Sub A()\nEnd Sub"));
    auto code = module.codeModule();
    EXPECT_EQ(module.name(), QStringLiteral("Module1"));
    EXPECT_EQ(code.countOfLines(), 2);
    code.insertLines(1, QStringLiteral("' first"));
    EXPECT_EQ(code.lines(1, 2), QStringLiteral("' first\r\nSub A()"));
    code.deleteLines(1, 1);
    EXPECT_EQ(code.lines(1, 1), QStringLiteral("Sub A()"));
    EXPECT_THROW(code.deleteLines(5, 1), xl::ExcelError);
    auto components = book->vbProject().vbComponents();
    EXPECT_TRUE(components.item(QStringLiteral("module1")).has_value());
    components.remove(module);
    EXPECT_FALSE(components.item(QStringLiteral("Module1")).has_value());
}

TEST_F(Vba, RunReturnsValuesAndArrays)
{
    addModule(QStringLiteral("Function Pair(a, b)\n"
                             "    Pair = Array(\"success\", a & \"-\" & b)\n"
                             "End Function\n"
                             "Function Total()\n"
                             "    Total = Application.WorksheetFunction.Sum(ActiveSheet.Range(\"A1:A3\"))\n"
                             "End Function\n"
                             "Function Numbers()\n"
                             "    Numbers = Array(1, 2.5, \"three\")\n"
                             "End Function\n"
                             "Sub Fill()\n"
                             "    ActiveSheet.Range(\"B1\").Value = \"filled\"\n"
                             "End Sub\n"));
    EXPECT_EQ(engine().run(QStringLiteral("Pair"), {QStringLiteral("x"), 2}),
              QVariant(QVariantList{QStringLiteral("success"), QStringLiteral("x-2")}));
    const QVariantList numbers = engine().run(QStringLiteral("Numbers")).toList();
    ASSERT_EQ(numbers.size(), 3);
    EXPECT_EQ(numbers[0].toDouble(), 1.0);
    EXPECT_EQ(numbers[1].toDouble(), 2.5);
    EXPECT_EQ(numbers[2], QVariant(QStringLiteral("three")));
    auto sheet = *book->activeSheet();
    sheet.range(QStringLiteral("A1:A3")).setValues({{1.0}, {2.0}, {3.5}});
    EXPECT_EQ(engine().run(QStringLiteral("Module1.Total")).toDouble(), 6.5);
    engine().run(QStringLiteral("'%1'!Fill").arg(book->name()));
    EXPECT_EQ(sheet.range(QStringLiteral("B1")).value(), QVariant(QStringLiteral("filled")));
    // Running leaves no helper module behind (the compatibility classes, named
    // Xl…, stay for the next run) and does not mark the workbook changed by itself.
    const auto components = book->vbProject().vbComponents().all();
    EXPECT_EQ(std::count_if(components.begin(), components.end(),
                            [](const auto& c) { return !c.name().startsWith(QLatin1String("Xl")); }),
              1);
}

TEST_F(Vba, FailuresComeBackWithTheEngineMessage)
{
    addModule(QStringLiteral("Function Divide()\n"
                             "    Dim zero\n"
                             "    zero = 0\n"
                             "    Divide = 1 / zero\n"
                             "End Function\n"));
    try {
        engine().run(QStringLiteral("Divide"));
        FAIL() << "a run-time error must fail";
    } catch (const xl::VbaError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("11: "))) << e.what();
    }
    EXPECT_THROW(engine().run(QStringLiteral("NoSuchMacro")), xl::VbaError);
}

TEST_F(Vba, CompileErrorIsAFailure)
{
    xl::Application app = engine();
    addModule(QStringLiteral("Function Broken()\n"
                             "    If True Then\n"
                             "    Broken = 1\n"
                             "End Function\n"));
    EXPECT_THROW(app.run(QStringLiteral("Broken")), xl::VbaError);
    EXPECT_TRUE(app.isAlive());
}

TEST_F(Vba, CompileErrorLeavesTheActiveWorkbookActive)
{
    // The engine answers a compile error by opening its Basic editor, which
    // must neither stay in front of the workbook nor outlive the run.
    auto other = engine().workbooks().add();
    book->activate();
    addModule(QStringLiteral("Function Broken()\n"
                             "    x = (1 +\n"
                             "End Function\n"));
    for (int run = 0; run < 2; ++run) {
        EXPECT_THROW(engine().run(QStringLiteral("Broken")), xl::VbaError);
        ASSERT_TRUE(engine().activeWorkbook().has_value());
        EXPECT_EQ(*engine().activeWorkbook(), *book);
    }
    EXPECT_EQ(engine().workbooks().count(), 2);
    other.close(false);
}

// The functions refused for lacking on the engine are those a formula cell
// reads #NAME? for, unlike Excel 2019's, which the engine computes.
TEST_F(Vba, TheFunctionsTheEngineLacksReadNameErrors)
{
    addModule(QStringLiteral("Function NameErrors(names)\n"
                             "    Dim each_, found\n"
                             "    For Each each_ In Split(names, \" \")\n"
                             "        ActiveSheet.Range(\"A1\").Formula = \"=\" & each_ & \"(1)\"\n"
                             "        If ActiveSheet.Range(\"A1\").Text = \"#NAME?\" Then found = found & each_ & \" \"\n"
                             "    Next\n"
                             "    NameErrors = Trim(found)\n"
                             "End Function\n"));
    const QString lacked = xl::vba::functionsTheEngineLacks().join(u' ');
    EXPECT_EQ(engine().run(QStringLiteral("NameErrors"), {lacked}).toString(), lacked);
    const QString excel2019 = QStringLiteral("TEXTJOIN CONCAT IFS SWITCH MAXIFS MINIFS IFNA XOR AGGREGATE");
    EXPECT_EQ(engine().run(QStringLiteral("NameErrors"), {excel2019}).toString(), QString());
    for (const QString& name : excel2019.split(u' '))
        EXPECT_FALSE(xl::vba::functionsTheEngineLacks().contains(name)) << name.toStdString();
}

} // namespace
