// A workbook calculated by hand keeps its mode as Excel keeps it: the first
// workbook opened sets the application's, and every save writes it and
// computes the workbook first, unless its file says not to.
#include "support/engine_environment.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class CalculationMode : public orv::test::EngineTest
{
  protected:
    // The saved workbook's calcPr and the value saved for Sheet!B1.
    static std::pair<QString, QString> savedCalculation(const QString& file)
    {
        const auto package = xl::ooxml::Package::open(file);
        const QString workbook = QString::fromUtf8(package->part(QStringLiteral("xl/workbook.xml")).value_or(""));
        const QString sheet =
            QString::fromUtf8(package->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(""));
        const auto value = QRegularExpression(QStringLiteral("<c r=\"B1\"[^>]*>.*?<v>([^<]*)</v>")).match(sheet);
        return {QRegularExpression(QStringLiteral("<calcPr[^>]*>")).match(workbook).captured(), value.captured(1)};
    }
};

TEST_F(CalculationMode, ByHandKeptAndComputedBeforeEachSave)
{
    const QString file = copyOf(QStringLiteral("manual_calculation.xlsx"));
    auto book = engine().workbooks().open(file);
    EXPECT_EQ(engine().calculation(), xl::xlCalculationManual);
    auto sheet = book.worksheets().item(1);
    sheet.range(QStringLiteral("A1")).setValue(5.0);
    // Calculated by hand: the formula waits for the next calculation.
    EXPECT_EQ(sheet.range(QStringLiteral("B1")).value().toDouble(), 6.0);
    book.save();
    const auto [calcPr, value] = savedCalculation(file);
    EXPECT_TRUE(calcPr.contains(QStringLiteral("calcMode=\"manual\""))) << calcPr.toStdString();
    EXPECT_EQ(value, QStringLiteral("15"));
    EXPECT_TRUE(book.saved());
    book.close(false);

    // The next workbook opened alone takes its own file's mode.
    auto other = engine().workbooks().open(copyOf(QStringLiteral("SalesRep.xlsx")));
    EXPECT_EQ(engine().calculation(), xl::xlCalculationAutomatic);
    const QString copy = path(QStringLiteral("copy.xlsx"));
    other.saveCopyAs(copy);
    EXPECT_FALSE(savedCalculation(copy).first.contains(QStringLiteral("calcMode")));
    other.close(false);
}

TEST_F(CalculationMode, NotComputedOnSaveWhereTheFileSaysSo)
{
    const QString file = copyOf(QStringLiteral("manual_calculation.xlsx"));
    {
        auto package = xl::ooxml::Package::open(file, true);
        QByteArray workbook = package->part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray());
        workbook.replace("calcMode=\"manual\"", "calcMode=\"manual\" calcOnSave=\"0\"");
        package->replace(QStringLiteral("xl/workbook.xml"), workbook);
        ASSERT_TRUE(package->commit());
    }
    auto book = engine().workbooks().open(file);
    book.worksheets().item(1).range(QStringLiteral("A1")).setValue(5.0);
    book.save();
    book.close(false);
    const auto [calcPr, value] = savedCalculation(file);
    EXPECT_TRUE(calcPr.contains(QStringLiteral("calcMode=\"manual\""))) << calcPr.toStdString();
    EXPECT_TRUE(calcPr.contains(QStringLiteral("calcOnSave=\"0\""))) << calcPr.toStdString();
    EXPECT_EQ(value, QStringLiteral("6"));
}

// Excel's mode is the application's: one set while a workbook is open is
// every open workbook's, and saved with each.
TEST_F(CalculationMode, SetWhileOpenIsSaved)
{
    auto app = engine();
    auto book = app.workbooks().add();
    book.worksheets().item(1).range(QStringLiteral("A1")).setValue(2.0);
    book.worksheets().item(1).range(QStringLiteral("B1")).setValue(QStringLiteral("=A1*3"));
    app.setCalculation(xl::xlCalculationManual);
    const QString file = path(QStringLiteral("by_hand.xlsx"));
    book.saveAs(file);
    app.setCalculation(xl::xlCalculationAutomatic);
    book.close(false);
    EXPECT_TRUE(savedCalculation(file).first.contains(QStringLiteral("calcMode=\"manual\"")));
}

} // namespace
