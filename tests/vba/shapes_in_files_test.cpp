// Shapes of a file read by macros as Excel reads them: the file's text box is
// msoTextBox, which the engine loads as a rectangle holding text.
#include "support/engine_environment.h"

#include "platform/excel/workbook.h"

#include <gtest/gtest.h>

namespace
{

class ShapesInFiles : public orv::test::EngineTest
{
};

TEST_F(ShapesInFiles, ATextBoxOfAFileReadsAsOne)
{
    auto book = orv::test::engine().workbooks().open(
        orv::test::copy_test_workbook(QStringLiteral("pictures_and_shapes.xlsx"), dir.path()));
    const QVariant kinds = runMacro(
        book,
        QStringLiteral("Function Kinds()\n"
                       "    Dim shp As Shape, r As String\n"
                       "    For Each shp In ActiveSheet.Shapes\n"
                       "        r = r & shp.Name & \":\" & shp.Type & \" \"\n"
                       "    Next shp\n"
                       "    ActiveSheet.Shapes.AddShape(msoShapeRectangle, 10, 300, 40, 20).Name = \"Box\"\n"
                       "    Kinds = r & ActiveSheet.Shapes(\"Box\").Type & \" \" & "
                       "(ActiveSheet.Shapes(2).Type = msoTextBox)\n"
                       "End Function\n"),
        QStringLiteral("Kinds"));
    EXPECT_EQ(kinds.toString().toStdString(), "Logo:13 Note:17 1 True");
    book.close(false);
}

} // namespace
