#include "support/engine_environment.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class MacroSecurity : public orv::test::EngineTest
{
};

TEST_F(MacroSecurity, OpenedWorkbooksDoNotRunTheirOwnMacros)
{
    auto book = engine().workbooks().add();
    auto module = book.vbProject().vbComponents().add(xl::vbext_ct_StdModule);
    module.codeModule().addFromString(
        QStringLiteral("Sub Auto_Open()\n"
                       "    ActiveWorkbook.Worksheets(1).Range(\"A1\").Value = \"ran\"\n"
                       "End Sub\n"
                       "Function Probe()\n"
                       "    Probe = \"probe\"\n"
                       "End Function\n"));
    const QString saved = path(QStringLiteral("macro.xlsm"));
    book.saveAs(saved);
    book.close();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.readAll().contains("vbaProject.bin")) << "the engine wrote no VBA project";
    file.close();

    engine().setAutomationSecurity(xl::msoAutomationSecurityLow);
    auto reopened = engine().workbooks().open(saved);
    EXPECT_FALSE(reopened.worksheets().item(1).range(QStringLiteral("A1")).value().isValid());
    // Application.Run reaches only the program's own modules, never the
    // workbook's code; injected code runs.
    EXPECT_THROW(engine().run(QStringLiteral("Probe")), xl::VbaError);
    auto injected = reopened.vbProject().vbComponents().add(xl::vbext_ct_StdModule);
    injected.codeModule().addFromString(QStringLiteral("Function Mine()\n    Mine = 7\nEnd Function\n"));
    EXPECT_EQ(engine().run(QStringLiteral("Mine")).toInt(), 7);
    reopened.close();
}

} // namespace
