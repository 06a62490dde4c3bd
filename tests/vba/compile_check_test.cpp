#include "platform/excel/vba/compile_check.h"

#include "platform/excel/vba/compat_module.h"

#include <gtest/gtest.h>

namespace
{

using xl::vba::findCompileProblem;

struct CompileCase {
    const char* name;
    const char* source;
    const char* procedure;
    int line;
    const char* message;
};

class CompileFaults : public ::testing::TestWithParam<CompileCase>
{
};

TEST_P(CompileFaults, NamedWithProcedureAndLine)
{
    const auto problem = findCompileProblem(QString::fromUtf8(GetParam().source));
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->procedure, QString::fromUtf8(GetParam().procedure));
    EXPECT_EQ(problem->line, GetParam().line);
    EXPECT_EQ(problem->message, QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, CompileFaults,
    ::testing::Values(
        CompileCase{"MissingEndIf", "Sub A()\n  If x Then\n    y = 1\nEnd Sub", "A", 2,
                    "Block If without End If"},
        CompileCase{"NextWithoutFor", "Sub A()\n  x = 1\n  Next i\nEnd Sub", "A", 3, "Next without For"},
        CompileCase{"MissingNext", "Function F()\n  For i = 1 To 3\n    F = i\nEnd Function", "F", 2,
                    "For without Next"},
        CompileCase{"MissingLoop", "Sub A()\n  Do While x\nEnd Sub", "A", 2, "Do without Loop"},
        CompileCase{"MissingEndWith", "Sub A()\n  With ws\n    .Name = 1\nEnd Sub", "A", 2,
                    "With without End With"},
        CompileCase{"MissingEndSelect", "Sub A()\n  Select Case x\n    Case 1\nEnd Sub", "A", 2,
                    "Select Case without End Select"},
        CompileCase{"MissingEndSub", "Sub A()\n  x = 1\nSub B()\nEnd Sub", "A", 1, "Expected End Sub"},
        CompileCase{"ElseWithoutIf", "Sub A()\n  x = 1\n  Else\nEnd Sub", "A", 3, "Else without If"},
        CompileCase{"UnterminatedString", "Sub A()\n  x = \"open\nEnd Sub", "A", 2,
                    "Syntax error near \"open"},
        CompileCase{"HiddenOptionLineNotCounted", "Option VBASupport 1\nSub A()\n  If x Then\nEnd Sub", "A",
                    2, "Block If without End If"},
        CompileCase{"ExpressionCutShort", "Function F()\n  Dim x As Integer\n  x = (1 +\nEnd Function", "F",
                    3, "Expected: expression"},
        CompileCase{"ParenthesisLeftOpen", "Sub A()\n  x = Max(1, (2 + 3)\nEnd Sub", "A", 2, "Expected: )"},
        CompileCase{"ParenthesisLeftOpenOverAContinuation", "Sub A()\n  x = Max(1, _\n    2\nEnd Sub", "A", 3,
                    "Expected: )"},
        CompileCase{"ParenthesisClosedTwice", "Sub A()\n  MsgBox (1))\nEnd Sub", "A", 2,
                    "Expected: end of statement"},
        CompileCase{"TypeMemberNamedName",
                    "Private Type Rep\n  Total As Double\n  Name As String\nEnd Type\nSub A()\nEnd Sub", "",
                    3,
                    "a Type's member named Name is not supported on this engine; name the member otherwise"}),
    [](const ::testing::TestParamInfo<CompileCase>& info) { return info.param.name; });

TEST(CompileCheck, WellFormedCodeHasNoProblem)
{
    EXPECT_FALSE(
        findCompileProblem(
            QStringLiteral("Option Explicit\n"
                           "Sub A()\n"
                           "  If x Then y = 1 Else y = 2\n"
                           "  If x Then\n    y = 1\n  ElseIf z Then\n    y = 2\n  Else\n    y = 3\n  End If\n"
                           "  For i = 1 To 3: y = y + i: Next i\n"
                           "  Do: y = y - 1: Loop Until y < 0\n"
                           "  With ws: .Name = \"a\": End With\n"
                           "  Select Case y\n    Case 1: y = 2\n  End Select\n"
                           "  If y > 1 Then Exit Sub\n"
                           "  y = Max(1, _\n      (2)) & \"(\" ' (unclosed in a comment\n"
                           "  Debug.Print y;\n"
                           "  Name \"a.txt\" As \"b.txt\"\n"
                           "End Sub\n"
                           "Private Type Rep\n  RepName As String\nEnd Type\n"))
            .has_value());
}

// The finder runs over every module of a workbook that failed to compile;
// code that compiles, such as the compatibility code, must never be blamed.
TEST(CompileCheck, TheCompatibilityCodeHasNoProblem)
{
    const auto module =
        findCompileProblem(xl::vba::compatDeclarations(1000, false) + xl::vba::compatProcedures());
    EXPECT_FALSE(module.has_value()) << module->describe(QStringLiteral("compat")).toStdString();
    for (const auto& [name, source] : xl::vba::compatClassSources()) {
        const auto problem = findCompileProblem(source);
        EXPECT_FALSE(problem.has_value()) << problem->describe(name).toStdString();
    }
}

TEST(CompileCheck, DescriptionNamesModuleProcedureAndLine)
{
    const auto problem = findCompileProblem(QStringLiteral("Sub Report()\n  For i = 1 To 2\nEnd Sub"));
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(
        problem->describe(QStringLiteral("Module1")),
        QStringLiteral("Compile error in procedure 'Report' of module 'Module1', line 2: For without Next"));
}

} // namespace
