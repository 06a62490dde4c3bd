#include "platform/excel/vba/conditional_compilation.h"

#include <gtest/gtest.h>

namespace
{

using xl::vba::withConditionalCompilation;

// The branches Excel's VBA on 64-bit Windows compiles, the others and the
// directives left as blank lines (line numbers stay for the compile messages).
TEST(ConditionalCompilation, TakesTheBranchesOfExcelOnWindows)
{
    const std::pair<const char*, const char*> cases[] = {
        {"#If VBA7 Then\na = 1\n#Else\na = 2\n#End If\n", "\na = 1\n\n\n\n"},
        {"#If Mac Then\na = 1\n#ElseIf Win64 And Not Win16 Then ' 64 bits\na = 2\n#Else\na = 3\n#End If",
         "\n\n\na = 2\n\n\n"},
        {"#Const DEBUG_MODE = 1\n#If DEBUG_MODE = 1 Then\na = 1\n#End If\n#If Undefined Then\nb = 1\n#End If",
         "\n\na = 1\n\n\n\n"},
        {"#If Win32 Then\n  #If Mac Then\n  a = 1\n  #Else\n  a = 2\n  #End If\n#Else\n  #If True Then\n  a "
         "= 3\n"
         "  #End If\n#End If",
         "\n\n\n\n  a = 2\n\n\n\n\n\n"},
        {"#If (Win64 Or Mac) And VBA7 <> 0 Then\r\na = 1\r\n#Else\r\na = 2\r\n#End If\r\n",
         "\r\na = 1\r\n\r\n\r\n\r\n"},
        {"#const  Flag = True\n# if Not Flag then\na = 1\n#end if\n", "\n\n\n\n"},
    };
    for (const auto& [source, resolved] : cases) {
        const auto out = withConditionalCompilation(QString::fromUtf8(source));
        EXPECT_TRUE(out.resolved) << source;
        EXPECT_EQ(out.source.toStdString(), resolved) << source;
    }
}

// Sources without directives, or whose directives do not pair, stand as they are.
TEST(ConditionalCompilation, LeavesOtherSourcesAsTheyStand)
{
    for (const char* source : {"a = #1/15/2024#\nb = \"#If x Then\"\n", "#If VBA7 Then\na = 1\n",
                               "a = 1\n#End If\n", "x = 1 ' #If y Then"}) {
        const auto out = withConditionalCompilation(QString::fromUtf8(source));
        EXPECT_FALSE(out.resolved) << source;
        EXPECT_EQ(out.source.toStdString(), source);
    }
}

} // namespace
