// Tables of a file changed by macros: renamed, with their sheets of the same
// name, and given rows; a sheet renamed as a hidden name of the workbook. The sheet "Orders" of the file holds the table
// "Orders", whose Amount is calculated and whose Tax holds one formula too,
// not calculated.
#include "platform/excel/ooxml/package.h"
#include "support/engine_environment.h"
#include "support/suite_environment.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

class TablesInFiles : public orv::test::EngineTest
{
  protected:
    // The saved table part naming `table`.
    static QString tablePart(const xl::ooxml::Package& package, const QString& table)
    {
        for (const QString& part : package.partNames())
            if (part.startsWith(QLatin1String("xl/tables/"))) {
                const QString xml = QString::fromUtf8(package.part(part).value_or(QByteArray()));
                if (xml.contains(QStringLiteral("name=\"%1\"").arg(table)))
                    return xml;
            }
        return {};
    }
};

TEST_F(TablesInFiles, FormulasAndCalculatedColumnsFollowRenames)
{
    const QString copy = orv::test::copy_test_workbook(QStringLiteral("names_and_tables.xlsx"), dir.path());
    auto book = orv::test::engine().workbooks().open(copy);
    runMacro(book,
             QStringLiteral("Sub Rename()\n"
                            "    Worksheets(\"Orders\").Name = \"Sales\"\n"
                            "    Worksheets(\"Sales\").ListObjects(\"Orders\").Name = \"OrderList\"\n"
                            "    Worksheets(\"Lists\").Name = \"Internal\"\n"
                            "End Sub\n"),
             QStringLiteral("Rename"));
    book.save();
    book.close(false);

    const auto package = xl::ooxml::Package::open(copy);
    ASSERT_TRUE(package.has_value());
    const QString table = tablePart(*package, QStringLiteral("OrderList"));
    EXPECT_TRUE(table.contains(
        QLatin1String("<calculatedColumnFormula>OrderList[[#This Row],[Qty]]*OrderList[[#This Row],[Price]]<")))
        << table.toStdString();
    EXPECT_TRUE(table.contains(QLatin1String("name=\"Tax\"/>"))) << table.toStdString();
    const QByteArray sheet = package->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray());
    EXPECT_TRUE(sheet.contains(">SUBTOTAL(109,OrderList[Amount])</f>"));
    // The workbook's hidden name "Internal" stays hidden beside the sheet renamed so.
    const QByteArray workbook = package->part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray());
    EXPECT_TRUE(workbook.contains("hidden=\"1\" name=\"Internal\" vbProcedure=\"false\">Sales!$G$1<")) << workbook.toStdString();
}

// ListObjects(i) counts a sheet's tables in the file's order, as Excel does
// (the engine lists them by name); the note of it stays out of the file.
TEST_F(TablesInFiles, ListedInTheFilesOrder)
{
    const QString copy = orv::test::copy_test_workbook(QStringLiteral("names_and_tables.xlsx"), dir.path());
    auto book = orv::test::engine().workbooks().open(copy);
    EXPECT_EQ(runMacro(book,
                       QStringLiteral("Function Listed()\n"
                                      "    With Worksheets(\"Orders\")\n"
                                      "        Listed = .ListObjects(1).Name & \" \" & .ListObjects(2).Name\n"
                                      "    End With\n"
                                      "End Function\n"),
                       QStringLiteral("Listed"))
                  .toString()
                  .toStdString(),
              "Orders Codes");
    book.save();
    book.close(false);
    const auto package = xl::ooxml::Package::open(copy);
    ASSERT_TRUE(package.has_value());
    EXPECT_FALSE(package->part(QStringLiteral("docProps/custom.xml")).value_or("").contains("OrvTableOrder"));
    // The saved sheet lists its tables in that order too (the engine wrote them by name).
    const QString sheet = QString::fromUtf8(package->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(""));
    const auto targets = package->relationships(QStringLiteral("xl/worksheets/sheet1.xml"));
    QStringList listed;
    for (auto it = QRegularExpression(QStringLiteral("<tablePart\\b[^>]*r:id=\"([^\"]+)\"")).globalMatch(sheet);
         it.hasNext();)
        listed << QString::fromUtf8(package->part(targets.value(it.next().captured(1))).value_or(""))
                      .section(QStringLiteral("displayName=\""), 1, 1)
                      .section(u'"', 0, 0);
    EXPECT_EQ(listed.join(u' ').toStdString(), "Orders Codes");
}

// A row added fills the calculated column only, as Excel does.
TEST_F(TablesInFiles, RowAddedFillsTheCalculatedColumns)
{
    const QString copy = orv::test::copy_test_workbook(QStringLiteral("names_and_tables.xlsx"), dir.path());
    auto book = orv::test::engine().workbooks().open(copy);
    EXPECT_EQ(runMacro(book,
                       QStringLiteral("Function Grow()\n"
                                      "    With Worksheets(\"Orders\").ListObjects(\"Orders\").ListRows.Add\n"
                                      "        .Range.Cells(1, 1).Resize(1, 3).Value = Array(\"Pear\", 4, 2)\n"
                                      "        Grow = .Range.Cells(1, 4).Formula & \"|\" & .Range.Cells(1, 4).Value & "
                                      "\"|\" & .Range.Cells(1, 5).Formula\n"
                                      "    End With\n"
                                      "End Function\n"),
                       QStringLiteral("Grow"))
                  .toString()
                  .toStdString(),
              "=[@Qty]*[@Price]|8|");
    book.save();
    book.close(false);

    const auto package = xl::ooxml::Package::open(copy);
    ASSERT_TRUE(package.has_value());
    const QString table = tablePart(*package, QStringLiteral("Orders"));
    EXPECT_TRUE(table.contains(QLatin1String("ref=\"A1:E7\""))) << table.toStdString();
    EXPECT_TRUE(table.contains(QLatin1String("<calculatedColumnFormula>Orders[[#This Row],[Qty]]"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QLatin1String("name=\"Tax\"/>"))) << table.toStdString();
}

} // namespace
