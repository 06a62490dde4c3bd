// TRUE and FALSE cells are constants, as Excel has them: a file's and a
// macro's, read by macros and saved in General.
#include "support/engine_environment.h"

#include "platform/excel/application.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/workbook.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class BooleanCells : public orv::test::EngineTest
{
};

TEST_F(BooleanCells, ConstantsInGeneralThroughOpenAndSave)
{
    const QString file = copyOf(QStringLiteral("cell_contents.xlsx"));
    auto book = engine().workbooks().open(file);
    // A10 of the file holds TRUE; B10 is given False by the macro.
    const QString logical = QStringLiteral(
        "Function Logical()\n"
        "    With Worksheets(1)\n"
        "        .Range(\"B10\").Value = False\n"
        "        Logical = .Range(\"A10\").HasFormula & \" \" & .Range(\"A10\").Value & \" \" & "
        ".Range(\"A10\").Formula & \" \" & .Range(\"A10\").Text & \" \" & "
        ".Range(\"A1:B10\").SpecialCells(xlCellTypeConstants, xlLogical).Address\n"
        "    End With\n"
        "End Function\n");
    EXPECT_EQ(runMacro(book, logical, QStringLiteral("Logical")).toString().toStdString(),
              "False True TRUE TRUE $A$10:$B$10");
    book.save();
    book.close(false);

    const auto package = xl::ooxml::Package::open(file);
    ASSERT_TRUE(package.has_value());
    const QString sheet = QString::fromUtf8(package->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(""));
    const QString styles = QString::fromUtf8(package->part(QStringLiteral("xl/styles.xml")).value_or(""));
    QStringList formats;
    for (auto it = QRegularExpression(QStringLiteral("<xf\\b[^>]*>"))
                       .globalMatch(QRegularExpression(QStringLiteral("<cellXfs.*</cellXfs>")).match(styles).captured());
         it.hasNext();)
        formats << it.next().captured();
    for (const char* cell : {"A10", "B10"}) {
        const auto match =
            QRegularExpression(QStringLiteral("<c r=\"%1\"( s=\"(\\d+)\")? t=\"b\"><v>(\\d)</v></c>").arg(QLatin1String(cell)))
                .match(sheet);
        ASSERT_TRUE(match.hasMatch()) << cell << " " << sheet.toStdString();
        EXPECT_EQ(match.captured(3), QLatin1String(cell) == QLatin1String("A10") ? "1" : "0");
        const QString format = formats.value(match.captured(2).toInt());
        EXPECT_TRUE(match.captured(2).isEmpty() || format.contains(QLatin1String("numFmtId=\"0\""))) << format.toStdString();
    }
}

// A copy the program opens for itself, read-only and hidden, opens whatever
// its TRUE and apostrophe cells (the engine refuses to change such a copy).
TEST_F(BooleanCells, AReadOnlyCopyOpens)
{
    for (const char* name : {"cell_contents.xlsx", "protected_cells.xlsx"}) {
        auto book = engine().workbooks().open(copyOf(QLatin1String(name)), xl::OpenOptions{true, false, true});
        EXPECT_TRUE(book.worksheets().count() > 0) << name;
        book.close(false);
    }
}

} // namespace
