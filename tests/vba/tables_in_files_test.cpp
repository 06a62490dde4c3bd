// A loaded table renamed by a macro, and its sheet of the same name: the
// formulas naming it follow it, and its calculated columns stay its own.
#include "platform/excel/ooxml/package.h"
#include "platform/excel/vb_project.h"
#include "support/engine_environment.h"
#include "support/suite_environment.h"

#include <gtest/gtest.h>

namespace
{

class TablesInFiles : public orv::test::EngineTest
{
};

TEST_F(TablesInFiles, FormulasAndCalculatedColumnsFollowRenames)
{
    const QString copy = orv::test::copy_test_workbook(QStringLiteral("names_and_tables.xlsx"), dir.path());
    auto app = orv::test::engine();
    auto book = app.workbooks().open(copy);
    // The sheet "Orders" holds the table "Orders", whose Amount is calculated
    // and whose Tax holds one formula too, not calculated.
    book.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Sub Rename()\n"
                       "    Worksheets(\"Orders\").Name = \"Sales\"\n"
                       "    Worksheets(\"Sales\").ListObjects(\"Orders\").Name = \"OrderList\"\n"
                       "End Sub\n"));
    app.run(QStringLiteral("'%1'!Rename").arg(book.name()));
    book.save();
    book.close(false);

    const auto package = xl::ooxml::Package::open(copy);
    ASSERT_TRUE(package.has_value());
    QString table;
    for (const QString& part : package->partNames())
        if (part.startsWith(QLatin1String("xl/tables/"))) {
            const QString xml = QString::fromUtf8(package->part(part).value_or(QByteArray()));
            if (xml.contains(QLatin1String("name=\"OrderList\"")))
                table = xml;
        }
    EXPECT_TRUE(table.contains(
        QLatin1String("<calculatedColumnFormula>OrderList[[#This Row],[Qty]]*OrderList[[#This Row],[Price]]<")))
        << table.toStdString();
    EXPECT_TRUE(table.contains(QLatin1String("name=\"Tax\"/>"))) << table.toStdString();
    const QByteArray sheet = package->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray());
    EXPECT_TRUE(sheet.contains(">SUBTOTAL(109,OrderList[Amount])</f>"));
}

} // namespace
