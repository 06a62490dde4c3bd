// What the data checks read of a range: number-format codes as written, null
// for mixed formats, formulas, and fills as colours.
#include "support/engine_environment.h"

#include "platform/excel/range.h"
#include "platform/excel/range_format.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class CheckReads : public orv::test::EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        book = engine().workbooks().add();
        sheet = book->worksheets().item(1);
    }
    xl::Range range(const char* address) const { return sheet->range(QString::fromLatin1(address)); }
    std::optional<xl::Workbook> book;
    std::optional<xl::Worksheet> sheet;
};

TEST_F(CheckReads, NumberFormatsReadBackAsWritten)
{
    for (const QString& code :
         {QStringLiteral("yyyy-mm-dd"), QStringLiteral("h:mm"), QStringLiteral("h:mm:ss"),
          QStringLiteral("[$-804]yyyy-mm-dd"), QStringLiteral("0.00%"), QStringLiteral("@")}) {
        xl::setNumberFormat(range("A1"), code);
        EXPECT_EQ(xl::numberFormat(range("A1")).value_or(QStringLiteral("<null>")), code);
    }
    EXPECT_EQ(xl::numberFormat(range("B1")).value_or(QString()), QStringLiteral("General"));
}

TEST_F(CheckReads, FormatsOfASavedFileReadInExcelsSpelling)
{
    xl::setNumberFormat(range("A1"), QStringLiteral("yyyy-mm-dd"));
    xl::setNumberFormat(range("A2"), QStringLiteral("h:mm"));
    const QString file = path(QStringLiteral("formats.xlsx"));
    book->saveAs(file);
    book->close();
    book = engine().workbooks().open(file);
    sheet = book->worksheets().item(1);
    EXPECT_EQ(xl::numberFormat(range("A1")).value_or(QString()), QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(xl::numberFormat(range("A2")).value_or(QString()), QStringLiteral("h:mm"));
}

TEST_F(CheckReads, MixedFormatsReadAsNull)
{
    xl::setNumberFormat(range("A1:A3"), QStringLiteral("0.00"));
    EXPECT_EQ(xl::numberFormat(range("A1:A3")).value_or(QString()), QStringLiteral("0.00"));
    xl::setNumberFormat(range("A2"), QStringLiteral("@"));
    EXPECT_FALSE(xl::numberFormat(range("A1:A3")).has_value());
}

TEST_F(CheckReads, FormulasAndFills)
{
    range("A1:B1").setValues({{1.0, QStringLiteral("=A1*2")}});
    EXPECT_EQ(range("A1:B1").formulas(),
              (std::vector<std::vector<QString>>{{QString(), QStringLiteral("=A1*2")}}));
    EXPECT_FALSE(xl::Interior(range("C1")).fill().has_value());
    xl::Interior(range("C1")).setColor(xl::rgbColor(255, 200, 0));
    EXPECT_EQ(xl::Interior(range("C1")).fill(), std::optional<QColor>(QColor(255, 200, 0)));
    xl::Interior(range("C1")).setNone();
    EXPECT_FALSE(xl::Interior(range("C1")).fill().has_value());
}

} // namespace
