// The export entry points: content checks with their messages, the choice of
// exporter, and that refused content writes no file.
#include "export_test_support.h"

#include "data/export/docx_document.h"
#include "data/export/pptx_presentation.h"
#include "data/export/report_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace orv::test
{

// Runs the Word, PowerPoint and PDF entry points on small reports and reads the written files back
// to see what arrived in them. Content of the wrong kind makes all three throw
// std::invalid_argument. A section that fails later is reported differently: the PDF export
// returns false, so its result has to be checked. The tests write under the fixture's folder, and
// the last one depends on that folder holding nothing but its own three files.
class ReportExportTest : public ExportTest
{
};

TEST_F(ReportExportTest, WordRefusesContentThatIsNeitherHtmlNorAReport)
{
    for (const Json& content : {Json("plain text without markup"), Json{{"title", "x"}}, Json::array()}) {
        // EXPECT_THROW would check only the exception's type, and the message matters here too.
        // ADD_FAILURE lets the test go on, so the file check below still runs when content is
        // wrongly accepted.
        try {
            export_word(QStringLiteral("T"), content, path("bad.docx"));
            ADD_FAILURE() << "accepted " << content.dump();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "content_dict必须是HTML字符串或包含'sections'键的字典");
        }
        EXPECT_FALSE(QFileInfo::exists(path("bad.docx")));
    }
}

TEST_F(ReportExportTest, WordHtmlTextBecomesAWholeHtmlReport)
{
    export_word(QStringLiteral("T"), Json("<h2>Part</h2><p>Body</p>"), path("html.docx"),
                Json{{"request_id", "r"}, {"file_type", "word"}, {"file_path", "x"}});
    auto doc = docx::Document::open(path("html.docx"));
    const auto ps = doc->body().paragraphs();
    // Fatal on purpose, as the lines below index up to ps[2]. The three paragraphs are the title
    // argument followed by the two HTML elements.
    ASSERT_EQ(ps.size(), 3u);
    EXPECT_EQ(ps[0].text(), QStringLiteral("T"));
    // Compared in lower case so that "Heading 2" and "heading 2" both pass.
    EXPECT_EQ(ps[1].styleName().toLower(), QStringLiteral("heading 2"));
    EXPECT_EQ(ps[2].text(), QStringLiteral("Body"));
    EXPECT_TRUE(doc->body().node()->descendants(QStringLiteral("w:instrText")).empty()); // no contents field

    // The pictures come as a separate argument, not through the HTML, and each must give one
    // inline drawing. Their sizes differ so that they are two distinct images.
    export_word_html(QStringLiteral("T"), QStringLiteral("<p>x</p>"), path("pictures.docx"),
                     {makePng(30, 30), makePng(20, 20)});
    auto with_pictures = docx::Document::open(path("pictures.docx"));
    EXPECT_EQ(with_pictures->body().node()->descendants(QStringLiteral("wp:inline")).size(), 2u);
}

TEST_F(ReportExportTest, PdfTakesHtmlAsOneSectionAndRefusesOtherContent)
{
    ASSERT_TRUE(export_pdf(QStringLiteral("Doc title"), Json("<p>html body</p>"), path("html.pdf")));
    const QString text = pdfText(path("html.pdf"));
    // The title, the contents entry and the section heading.
    EXPECT_EQ(text.count(QStringLiteral("Doc title")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("html body")));
    for (const Json& content : {Json{{"title", "x"}}, Json::array(), Json("no markup")}) {
        try {
            export_pdf(QStringLiteral("T"), content, path("bad.pdf"));
            ADD_FAILURE() << "accepted " << content.dump();
        } catch (const std::invalid_argument& e) {
            // Not the text Word uses: this one begins with "content", Word's with "content_dict".
            EXPECT_STREQ(e.what(), "content必须是HTML字符串或包含'sections'键的字典");
        }
        EXPECT_FALSE(QFileInfo::exists(path("bad.pdf")));
    }
    // The "sections" key is there, so this gets past the check that throws. The empty section then
    // makes the export fail, which shows as false instead of an exception.
    EXPECT_FALSE(
        export_pdf(QStringLiteral("T"), Json{{"sections", Json::array({Json::object()})}}, path("bad.pdf")));
}

TEST_F(ReportExportTest, PptWithoutSectionsAndWithHtmlText)
{
    export_ppt(QStringLiteral("T"), Json{{"title", "no sections"}}, path("deck.pptx"));
    EXPECT_EQ(pptx::Presentation::open(path("deck.pptx"))->slides().size(), 2u);
    // PowerPoint has no HTML form: the kind of text that Word and PDF accept is refused here,
    // before a file appears.
    EXPECT_THROW(export_ppt(QStringLiteral("T"), Json("<p>x</p>"), path("bad.pptx")), std::invalid_argument);
    EXPECT_FALSE(QFileInfo::exists(path("bad.pptx")));
}

TEST_F(ReportExportTest, ACallersReportWithAChartPicture)
{
    // What the report operation sends: one level-2 section with the service's
    // answer and the chart copied as a picture.
    const Json params = {
        {"request_id", "42"}, {"file_type", "word"}, {"file_path", "x"}, {"font", {{"main", "微软雅黑"}}}};
    const Json report = {
        {"sections", Json::array({Json{{"title", "Sheet1"},
                                       {"level", 2},
                                       {"content", "<p>Answer</p>"},
                                       {"images", Json::array({Json{{"data", binary(makePng(600, 400))},
                                                                    {"width", 600},
                                                                    {"height", 400},
                                                                    {"title", "Chart 1"}}})}}})}};
    export_word(QStringLiteral("Sheet1"), report, path("r.docx"), params);
    export_ppt(QStringLiteral("Sheet1"), report, path("r.pptx"), params);
    // Word and PowerPoint signal failure by throwing, which would end the test by itself; the PDF
    // result must be tested explicitly.
    EXPECT_TRUE(export_pdf(QStringLiteral("Sheet1"), report, path("r.pdf"), params));
    // checkPackage has to return an empty text to pass; otherwise the text it returned is printed
    // with the failure.
    EXPECT_EQ(checkPackage(path("r.docx")), QString());
    EXPECT_EQ(checkPackage(path("r.pptx")), QString());
    // Two more slides than the deck without sections in the test above, both owed to this one
    // section with its text and chart.
    EXPECT_EQ(pptx::Presentation::open(path("r.pptx"))->slides().size(), 4u);
    // A chart that could not be copied arrives as null data: its caption stays.
    Json no_chart = report;
    // Only the copy loses its data; size and title still arrive. The export must neither throw nor
    // write an inline picture.
    no_chart["sections"][0]["images"][0]["data"] = nullptr;
    export_word(QStringLiteral("Sheet1"), no_chart, path("n.docx"), params);
    EXPECT_TRUE(docx::Document::open(path("n.docx"))
                    ->body()
                    .node()
                    ->descendants(QStringLiteral("wp:inline"))
                    .empty());
}

TEST_F(ReportExportTest, NumbersInTablesReadAsEverywhereElseInTheProgram)
{
    // Listed in the order of the table's data rows. Row 0 is the "Value" header, so expected[0]
    // belongs to row 1, which holds 1e15.
    const QStringList expected = {QStringLiteral("1000000000000000.0"), QStringLiteral("0.0001"),
                                  QStringLiteral("2023.0"), QStringLiteral("1e-05")};
    // The values are JSON numbers, not strings, because turning them into text is what the three
    // exporters must agree on.
    const Json report = {
        {"sections",
         Json::array({Json{
             {"title", "Figures"},
             {"tables", Json::array({Json{{"data", Json::array({Json::array({"Value"}), Json::array({1e15}),
                                                                Json::array({0.0001}), Json::array({2023.0}),
                                                                Json::array({0.00001})})}}})}}})}};
    export_word(QStringLiteral("T"), report, path("n.docx"));
    const auto doc = docx::Document::open(path("n.docx"));
    ASSERT_EQ(doc->body().tables().size(), 1u);
    const docx::Table word_table = doc->body().tables().front();

    export_ppt(QStringLiteral("T"), report, path("n.pptx"));
    const auto deck = pptx::Presentation::open(path("n.pptx"));
    // Gathered over the whole deck so that the test does not depend on which slide holds the
    // table. The count of one also catches a table that is split or repeated.
    std::vector<pptx::TableShape> slide_tables;
    for (const pptx::Slide& slide : deck->slides())
        for (const pptx::TableShape& table : slide.tables())
            slide_tables.push_back(table);
    ASSERT_EQ(slide_tables.size(), 1u);

    ASSERT_TRUE(export_pdf(QStringLiteral("T"), report, path("n.pdf")));
    const QString pdf = pdfText(path("n.pdf"));

    for (int row = 1; row <= expected.size(); ++row) {
        const QString& text = expected[row - 1];
        EXPECT_EQ(word_table.cell(row, 0).text(), text);
        EXPECT_EQ(slide_tables.front().cell(row, 0).text(), text);
        // Extracted PDF text has no cells to address, so finding the number anywhere in the
        // document is enough.
        EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << " in " << pdf.toStdString();
    }
}

// Each document kind, with content that makes its export fail.
struct FailingKind {
    const char* file;
    std::function<void(const QString&)> run; // throws, or returns after a failure it reported
};

TEST_F(ReportExportTest, AFailedExportLeavesAnEarlierFileAsItWasAndNothingBeside)
{
    // The section has content but no title, which gets past the check on the content's kind and
    // fails during the export itself.
    const Json untitled = {{"sections", Json::array({Json{{"content", "no title"}}})}};
    const FailingKind kinds[] = {
        {"old.docx", [&](const QString& out) { export_word(QStringLiteral("T"), untitled, out); }},
        {"old.pptx", [&](const QString& out) { export_ppt(QStringLiteral("T"), untitled, out); }},
        {"old.pdf",
         [&](const QString& out) { EXPECT_FALSE(export_pdf(QStringLiteral("T"), untitled, out)); }},
    };
    const QByteArray earlier = "an earlier report, not to be touched";
    for (const FailingKind& kind : kinds) {
        const QString out = path(QString::fromLatin1(kind.file));
        {
            // The inner block closes the file before the export runs. Without it the bytes could
            // still sit in QFile's buffer, and the export would meet a file that is open for
            // writing.
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        // Swallowing the exception hides nothing: an export that went through would have replaced
        // the earlier text, and the comparison below would fail. The PDF entry checks its own
        // return value.
        try {
            kind.run(out);
        } catch (const std::exception&) {
        }
        // Opened anew by path, so it reads whatever is there now, even if the export swapped in
        // another file.
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier) << kind.file;
    }
    // No partial or temporary file was left beside them.
    EXPECT_EQ(
        QDir(dir_.path()).entryList(QDir::Files),
        (QStringList{QStringLiteral("old.docx"), QStringLiteral("old.pdf"), QStringLiteral("old.pptx")}));

    // A successful export replaces the earlier file with the whole document.
    export_word(QStringLiteral("T"), Json{{"sections", Json::array()}}, path("old.docx"));
    // The earlier text is no package at all, so passing here proves the file was replaced. It also
    // shows that Word accepts an empty list of sections.
    EXPECT_EQ(checkPackage(path("old.docx")), QString());
}

} // namespace orv::test
