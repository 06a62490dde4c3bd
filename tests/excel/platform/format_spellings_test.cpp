// Number formats are saved as Excel spells them: the loaded file's spelling,
// Excel's own for its built-in formats ("$" and "-" quoted, brackets
// escaped), and the cells of Excel's built-in formats by their built-in ids;
// an Excel workbook opened and saved keeps every format's text.
#include "support/engine_environment.h"

#include "platform/excel/format_spellings.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/workbook.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;
using xl::detail::normalFormat;

TEST(FormatSpellings, ReadAlikeWhateverTheSpelling)
{
    EXPECT_EQ(
        normalFormat(QStringLiteral("_(\\$* #,##0.00_);_(\\$* \\(#,##0.00\\);_(\\$* \\-??_);_(@_)")),
        normalFormat(QStringLiteral("_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)")));
    EXPECT_EQ(normalFormat(QStringLiteral("[Red][<0]0.0")), normalFormat(QStringLiteral("[<0][red]0.0")));
    EXPECT_NE(normalFormat(QStringLiteral("0.00")), normalFormat(QStringLiteral("0.0")));
    EXPECT_NE(normalFormat(QStringLiteral("\"x\"0")), normalFormat(QStringLiteral("\"y\"0")));
}

TEST(FormatSpellings, SavedInTheSpellingGiven)
{
    const QHash<QString, QString> spellings{
        {normalFormat(QStringLiteral("\"$\"#,##0")), QStringLiteral("\"$\"#,##0")}};
    const QByteArray styles = "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"\\$#,##0\"/>"
                              "<numFmt numFmtId=\"165\" formatCode=\"0.0\"/></numFmts>";
    EXPECT_EQ(xl::detail::withFormatSpellings(styles, spellings).toStdString(),
              "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"&quot;$&quot;#,##0\"/>"
              "<numFmt numFmtId=\"165\" formatCode=\"0.0\"/></numFmts>");
    // A chart's axis format, which the engine respelled alike.
    const QByteArray axis = "<c:valAx><c:numFmt formatCode=\"\\$#,##0\" sourceLinked=\"0\"/></c:valAx>";
    EXPECT_EQ(xl::detail::withFormatSpellings(axis, spellings).toStdString(),
              "<c:valAx><c:numFmt formatCode=\"&quot;$&quot;#,##0\" sourceLinked=\"0\"/></c:valAx>");
}

// The formats a macro writes as literals are saved as written: each found by
// the normal form of the engine's spelling; other strings are no formats.
TEST(FormatSpellings, MacroLiteralsTakenAsWritten)
{
    const struct {
        const char* source;
        const char* engineSpelling;
        const char* written;
    } cases[] = {
        {"Range(\"B2:B9\").NumberFormat = \"$#,##0.00\"", "\\$#,##0.00", "$#,##0.00"},
        {"  .numberformat=\"yyyy-mm-dd\"", "yyyy\\-mm\\-dd", "yyyy-mm-dd"},
        {"c.NumberFormat = \"#,##0 \"\"units\"\"\"", "#,##0\" units\"", "#,##0 \"units\""},
        {"c.NumberFormatLocal = \"\u20ac#,##0.00\"", "\\\u20ac#,##0.00", "\u20ac#,##0.00"},
        {".TickLabels.NumberFormat = \"0%\"\nx = \"0.0\"", "0%", "0%"},
    };
    for (const auto& c : cases) {
        const auto spellings = xl::detail::macroFormatSpellings(QString::fromUtf8(c.source));
        EXPECT_EQ(spellings.size(), 1) << c.source;
        EXPECT_EQ(spellings.value(normalFormat(QString::fromUtf8(c.engineSpelling))).toStdString(), c.written)
            << c.source;
    }
    EXPECT_TRUE(xl::detail::macroFormatSpellings(QStringLiteral("x = \"$#,##0\"\nf = \"\"")).isEmpty());
}

// The cells' and cell styles' formats take the built-in ids; a rule's own
// format and the format's entry stay.
TEST(FormatSpellings, CellsOfBuiltInFormatsByTheirIds)
{
    const QByteArray styles =
        "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"General\"/><numFmt numFmtId=\"165\" "
        "formatCode=\"M/D/YYYY\"/><numFmt numFmtId=\"166\" formatCode=\"0.0\"/></numFmts>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"164\" fontId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"3\"><xf numFmtId=\"164\" fontId=\"0\"/><xf numFmtId=\"165\" fontId=\"0\"/>"
        "<xf numFmtId=\"166\" fontId=\"0\"/></cellXfs>"
        "<dxfs count=\"1\"><dxf><numFmt numFmtId=\"165\" formatCode=\"M/D/YYYY\"/></dxf></dxfs>";
    const std::string saved = xl::detail::withBuiltInFormatIds(styles).toStdString();
    EXPECT_NE(saved.find("<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\"/></cellStyleXfs>"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("<xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"14\" fontId=\"0\"/><xf "
                         "numFmtId=\"166\" fontId=\"0\"/></cellXfs>"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("<dxf><numFmt numFmtId=\"165\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<numFmt numFmtId=\"165\" formatCode=\"M/D/YYYY\"/>"), std::string::npos) << saved;
}

class FormatSpellingsInFiles : public orv::test::EngineTest
{
};

QStringList formatCodes(const QString& file)
{
    const auto package = xl::ooxml::Package::open(file, false);
    const QString styles = QString::fromUtf8(
        package ? package->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()) : "");
    static const QRegularExpression code(QStringLiteral("formatCode=\"([^\"]*)\""));
    QStringList codes;
    for (auto it = code.globalMatch(styles); it.hasNext();)
        codes << it.next().captured(1);
    codes.removeDuplicates();
    return codes;
}

// The engine respelled every format of the file (`\$`, `\-`, unquoted).
TEST_F(FormatSpellingsInFiles, AnExcelWorkbookKeepsItsFormatsText)
{
    const QString file = copyOf(QStringLiteral("Invoices.xlsx"));
    const QStringList before = formatCodes(file);
    auto book = engine().workbooks().open(file);
    book.save();
    book.close(false);
    const QStringList after = formatCodes(file);
    for (const QString& code : before)
        EXPECT_TRUE(after.contains(code))
            << code.toStdString() << " not in " << after.join(u'|').toStdString();
}

} // namespace
