// Every kind of report file this area writes is a sound package that LibreOffice
// opens and shows with its text.
#include "export_test_support.h"

#include "data/export/report_export.h"

#include <QFile>
#include <QRegularExpression>

namespace orv::test
{

// Exports one sample report through the public export functions and searches the text of the
// finished files. The Word and PowerPoint files first pass the package check and are then
// converted by LibreOffice in one batch, whose texts come back in the order the files were given.
// The PDF skips that step and is read directly. Expected phrases cover headings, lists, tables,
// captions and mixed scripts, so a part dropped by one writer shows up by name.
class RenderTest : public ExportTest
{
};

TEST_F(RenderTest, ReportsOpenInLibreOfficeWithTheirText)
{
    const Json report = sampleReport();
    const QString docx = path("report.docx");
    const QString pptx = path("deck.pptx");
    const QString html_docx = path("whole_html.docx");
    export_word(QStringLiteral("Quarterly report 季度报告"), report, docx);
    export_ppt(QStringLiteral("Quarterly report 季度报告"), report, pptx);
    // Passes the first section's content by itself instead of a report object, so this file holds
    // only that section and is checked against a shorter list.
    export_word(QStringLiteral("HTML report"), report["sections"][0]["content"], html_docx);
    for (const QString& file : {docx, pptx, html_docx})
        EXPECT_EQ(checkPackage(file), QString()) << file.toStdString();

    const QStringList texts = renderWithLibreOffice({docx, pptx, html_docx}, path("rendered"));
    // The checks below use indexes 0 to 2, so a missing text has to end the test here.
    ASSERT_EQ(texts.size(), 3);
    for (const QString& text : texts) {
        EXPECT_FALSE(text.isEmpty());
    }
    // Word and PowerPoint must both show the full list. The comparison in the plain text keeps its
    // angle brackets, and 2023.0 keeps its decimal.
    for (const char* expected :
         {"Quarterly report", "季度报告", "First paragraph", "Loose text after the paragraph", "Bullet one",
          "Nested cell", "Nested bullet", "Region", "North", "Closing paragraph", "中文结论", "テキスト",
          "Plain text line one", "3 < 4 and 5 > 2", "Regional table", "East", "2023.0",
          "Regional chart caption"}) {
        EXPECT_TRUE(texts[0].contains(QString::fromUtf8(expected))) << "docx lacks " << expected;
        EXPECT_TRUE(texts[1].contains(QString::fromUtf8(expected))) << "pptx lacks " << expected;
    }
    for (const char* expected :
         {"HTML report", "First paragraph", "source link", "Bullet two", "North", "Nested cell", "中文结论"})
        EXPECT_TRUE(texts[2].contains(QString::fromUtf8(expected))) << "html docx lacks " << expected;
    // Fails if the word None gets into the Word text from any part of the report.
    EXPECT_FALSE(texts[0].contains(QStringLiteral("None")));
    // The second numbered list counts from one again.
    EXPECT_TRUE(texts[0].contains(QRegularExpression(QStringLiteral("2\\.\\s+Step two"))));
    // The first list reaches at least 2, so a list that carried on its numbering would show 3 or
    // more here.
    EXPECT_TRUE(texts[0].contains(QRegularExpression(QStringLiteral("1\\.\\s+Again from one"))))
        << texts[0].toStdString();
    // The restart must also work when the HTML is exported without a report around it.
    EXPECT_TRUE(texts[2].contains(QRegularExpression(QStringLiteral("1\\.\\s+Again from one"))))
        << texts[2].toStdString();
}

TEST_F(RenderTest, PdfReportShowsEveryPart)
{
    ASSERT_TRUE(export_pdf(QStringLiteral("Quarterly report 季度报告"), sampleReport(), path("report.pdf")));
    QString text = pdfText(path("report.pdf"));
    // Line breaks go as well as blanks, so a phrase that wraps on the page is still found. The
    // expected strings are written without blanks for the same reason.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    // Bullets and list numbers are part of the page text, so "•Bulletone" and "1.Stepone" also
    // check the marker in front of the item.
    for (const char* expected : {"Quarterlyreport季度报告",
                                 "目录",
                                 "Salessummary销售汇总",
                                 "Overviewheading",
                                 "Firstparagraphwithboldandasourcelink.",
                                 "Loosetextaftertheparagraph.",
                                 "•Bulletone",
                                 "•Nestedbullet",
                                 "1.Stepone",
                                 "Region",
                                 "North",
                                 "12.5",
                                 "Nestedcell",
                                 "Chartbelow",
                                 "Closingparagraph中文结论日本語のテキスト",
                                 "Plaintextlineone",
                                 "3<4and5>2",
                                 "Regionaltable",
                                 "2023.0",
                                 "Regionalchartcaption"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The title and contents take the first page and the body has to fit on the second, so a
    // change in spacing or picture size can break this count.
    EXPECT_EQ(pdfPageCount(path("report.pdf")), 2);
}

} // namespace orv::test
