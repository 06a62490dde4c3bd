/*
 * Pins the verdicts and messages of three checks on VBA text. check_vba_syntax looks for line
 * numbers that break `_` continuations and can return a repaired text, check_vba_syntax2 lists
 * problems in spacing, joins, quotes and brackets, and check_vba_compilation has an engine compile
 * the text.
 */
#include "controller/excel_win/excel_vba_handler.h"
#include "controller/excel_win/vba_checks.h"

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{

TEST(VbaSyntax, SampleWithNumberedContinuations)
{
    const auto [passed, message, code] = check_vba_syntax(ExcelVBAHandler::problem_vba);
    EXPECT_FALSE(passed);
    EXPECT_EQ(message, QStringLiteral("检测到行号破坏 `_` 续行结构的问题，影响行: [24, 25, 26]"));
    EXPECT_EQ(code, ExcelVBAHandler::problem_vba);

    const auto [fixedPassed, fixedMessage, fixed] = check_vba_syntax(ExcelVBAHandler::problem_vba, true);
    // The verdict is about the text passed in, so it stays false even when a repair is returned;
    // the repaired text passes when checked again below.
    EXPECT_FALSE(fixedPassed);
    const QStringList lines = fixed.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines[22].startsWith(QStringLiteral("21 result(2)")));
    EXPECT_TRUE(lines[23].startsWith(QStringLiteral("\"最高GDP: \"")));
    EXPECT_TRUE(lines[24].startsWith(QStringLiteral("\"最低GDP: \"")));
    EXPECT_TRUE(lines[25].startsWith(QStringLiteral("\"平均GDP: \"")));
    EXPECT_TRUE(std::get<0>(check_vba_syntax(fixed)));
    EXPECT_TRUE(check_vba_syntax2(ExcelVBAHandler::problem_vba).isEmpty());
}

TEST(VbaSyntax, ShortAndCleanTextsPass)
{
    for (const char* text : {"", "x = 1", "x = 1 _\ny = 2"}) {
        const auto [passed, message, code] = check_vba_syntax(QString::fromUtf8(text));
        EXPECT_TRUE(passed) << text;
        EXPECT_EQ(message, QStringLiteral("未发现行号导致的 `_` 续行语法问题"));
    }
}

TEST(VbaSyntax2, LineRules)
{
    // In the last case two brackets open and two close, yet both messages are expected: the extra
    // `)` on the first line does not cancel the `(` left open on the second.
    const struct {
        const char* code;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"s = \"a\" &_", {QStringLiteral("第 1 行换行符 `_` 应该前面有空格：s = \"a\" &_")}},
        {"s = \"a\" & _", {}},
        {"s = name &", {QStringLiteral("第 1 行拼接符 & 可能未接字符串：s = name &")}},
        {"s = \"a\" &", {}},
        {"' say \"hi", {}},
        {"x = 1 ' say \"hi", {QStringLiteral("第 1 行字符串引号未闭合：x = 1 ' say \"hi")}},
        {"x = f(1))\ny = g(2",
         {QStringLiteral("第 1 行括号可能多余右括号：x = f(1))"),
          QStringLiteral("括号可能未闭合（总体左括号多于右括号）")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_vba_syntax2(QString::fromUtf8(c.code)), c.expected) << c.code;
}

TEST(VbaCompilation, CompilesInAnEngineOfItsOwn)
{
    const auto good =
        check_vba_compilation(QStringLiteral("Function Fine() As Variant\n Fine = 1\nEnd Function\n"));
    EXPECT_EQ(good, std::make_pair(true, QStringLiteral("编译通过")));
    // A text that does not compile is never reported as passed.
    const auto bad =
        check_vba_compilation(QStringLiteral("Function Broken() As Variant\n x = (1 +\nEnd Function\n"));
    EXPECT_FALSE(bad.first);
    EXPECT_TRUE(bad.second.startsWith(QStringLiteral("编译失败: "))) << bad.second.toStdString();
}

} // namespace
} // namespace orv::test
