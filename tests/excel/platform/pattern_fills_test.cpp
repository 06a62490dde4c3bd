// Cells filled with a pattern or a gradient, which the engine shows in one
// colour, keep their fills through saves as long as a macro leaves the fill.
#include "saved_cell_format.h"
#include "support/engine_environment.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/workbook.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class PatternFills : public orv::test::EngineTest
{
  protected:
    // The saved cell's fill element, as its format names it.
    static QString fillOf(const xl::ooxml::Package& package, const QString& cell)
    {
        const QString styles = QString::fromUtf8(package.part(QStringLiteral("xl/styles.xml")).value_or(""));
        const int fill = QRegularExpression(QStringLiteral("fillId=\"(\\d+)\""))
                             .match(orv::test::savedCellFormat(package, cell))
                             .captured(1)
                             .toInt();
        const QString block = QRegularExpression(QStringLiteral("<fills.*</fills>"),
                                                 QRegularExpression::DotMatchesEverythingOption)
                                  .match(styles)
                                  .captured();
        QStringList fills;
        for (auto it = QRegularExpression(QStringLiteral("<fill\\b[^>]*?(?:/>|>.*?</fill>)"),
                                          QRegularExpression::DotMatchesEverythingOption)
                           .globalMatch(block);
             it.hasNext();)
            fills << it.next().captured();
        return fills.value(fill);
    }
};

// A macro's new colour is a pattern's background, its no fill leaves none; a
// pattern copied, or moved down by rows inserted above it, goes with its
// cells, also through a second save.
TEST_F(PatternFills, KeptWithTheirCellsAndReplacedByANewFill)
{
    const QString file = copyOf(QStringLiteral("pattern_fills.xlsx"));
    for (int round = 0; round < 2; ++round) {
        auto book = engine().workbooks().open(file);
        if (round == 0)
            runMacro(book,
                     QStringLiteral("Sub Change()\n"
                                    "    With Worksheets(\"Fills\")\n"
                                    "        .Range(\"B2\").Interior.Color = RGB(0, 176, 80)\n"
                                    "        .Range(\"B3\").Interior.ColorIndex = xlNone\n"
                                    "        .Range(\"A1\").Copy .Range(\"E1\")\n"
                                    "        .Rows(\"4:4\").Insert\n"
                                    "    End With\n"
                                    "End Sub\n"),
                     QStringLiteral("Change"));
        book.save();
        book.close(false);
    }
    const auto package = xl::ooxml::Package::open(file);
    ASSERT_TRUE(package.has_value());
    const QString darkGray = QStringLiteral("<patternFill patternType=\"darkGray\"><fgColor rgb=\"FFFF0000\"/>");
    EXPECT_TRUE(fillOf(*package, QStringLiteral("A1")).contains(darkGray));
    EXPECT_TRUE(fillOf(*package, QStringLiteral("E1")).contains(darkGray));
    // Excel keeps a pattern when the cells' colour is set: the colour is its background.
    EXPECT_EQ(fillOf(*package, QStringLiteral("B2")).toStdString(),
              "<fill><patternFill patternType=\"lightTrellis\"><fgColor rgb=\"FF4472C4\"/>"
              "<bgColor rgb=\"FF00B050\"/></patternFill></fill>");
    EXPECT_TRUE(fillOf(*package, QStringLiteral("C2")).contains(QLatin1String("lightTrellis")));
    EXPECT_FALSE(fillOf(*package, QStringLiteral("B3")).contains(QLatin1String("lightTrellis")));
    EXPECT_TRUE(fillOf(*package, QStringLiteral("A6")).contains(QLatin1String("<gradientFill")));
    EXPECT_FALSE(fillOf(*package, QStringLiteral("A5")).contains(QLatin1String("<gradientFill")));
    EXPECT_FALSE(package->part(QStringLiteral("docProps/custom.xml")).value_or("").contains("OrvPatternFill"));
}

} // namespace
