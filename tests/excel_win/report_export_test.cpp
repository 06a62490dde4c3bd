// The report export of the Windows back end: which chart is pictured, the
// title, summary and picture inside each document kind, untitled charts, and
// failures that report themselves and leave an earlier file as it was.
#include "excel_win/win_fixture.h"

#include "app_config/config_store.h"
#include "app_config/document_fonts.h"
#include "app_config/environment.h"
#include "data/export/docx_document.h"
#include "data/export/ooxml_package.h"
#include "platform/excel/chart_format.h"

#include <QFile>
#include <QProcess>

namespace orv::test
{
namespace
{

// exportAs passes both of these, the summary as its default, and the tests search the finished
// documents for them.
const QString kReportTitle = QStringLiteral("Sales review");
const QString kSummary = QStringLiteral("Sales rose in week 7.");

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with non-empty content fails
    // instead of passing by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The XML of the package's parts that exist among these.
QString partsText(const QString& path, const QStringList& parts)
{
    ooxml::Package package = ooxml::Package::fromZip(path);
    QString text;
    // A part that is missing adds nothing and raises no error, so a caller may ask for more slides
    // than the deck has.
    for (const QString& part : parts)
        if (package.has(part))
            text += QString::fromUtf8(package.xml(part)->serialize());
    return text;
}

QString documentXml(const QString& path)
{
    // Covers the main document part only; headers, footers and styles are separate parts of the
    // package.
    return partsText(path, {QStringLiteral("word/document.xml")});
}

// The text of the document's paragraphs, in order.
QStringList docxParagraphs(const QString& path)
{
    // One entry per paragraph, so contains() on the result matches a whole paragraph and not a
    // piece of one.
    const auto document = docx::Document::open(path);
    QStringList texts;
    for (const docx::Paragraph& paragraph : document->body().paragraphs())
        texts << paragraph.text();
    return texts;
}

bool hasPngMedia(const QString& path, const QString& part)
{
    ooxml::Package package = ooxml::Package::fromZip(path);
    // Looks only for a part of that name; the picture's bytes are not examined.
    return package.has(part);
}

QString pdfText(const QString& path)
{
    QProcess process;
    // Needs pdftotext on the path; the last "-" sends the text to standard output. If the tool is
    // missing or fails before writing, the result is empty and the text checks fail.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ReportExportTest : public WinHandlerTest
{
  protected:
    void SetUp() override
    {
        WinHandlerTest::SetUp();
        // As at start: the report fonts follow the document locale.
        saved_config = config_snapshot();
        // Must come before load_document_fonts, which picks the fonts by this locale. ja_JP leads
        // to Meiryo, the font exportAs expects in the parameters.
        replace_config(Json{{"settings", {{"general", {{"locale", "ja_JP"}}}}}});
        load_document_fonts();
        h = handler(QStringLiteral("win_WeeklySales.xlsx"));
        ws = h->active_sheet();
    }
    void TearDown() override
    {
        // The fonts and the configuration are shared by the whole process, so both are put back
        // here; otherwise the Japanese locale, or a font entry erased by a test, would reach later
        // tests.
        SYS_FONTS = Json::object();
        replace_config(saved_config);
        WinHandlerTest::TearDown();
    }
    // A chart object of that name, titled unless `title` is empty.
    void addChart(const QString& name, const QString& title, double left)
    {
        // This chart is made by the handler's own add_chart, which gives it its name and place, so
        // `left` is not used for it.
        if (name == ExcelHandler::VESK_BEAUTIFY_CHART_NAME) {
            h->add_chart(Json{{"source", "A1:B9"}, {"title", title.toStdString()}});
            return;
        }
        const xl::Chart chart = xl::addChartObject(*ws, name, left, 300, 200, 120).chart();
        // Returns before the title is switched on, which leaves the chart untitled.
        if (title.isEmpty())
            return;
        // The title has to be switched on first, as a chart without one has no title object to
        // take the text.
        xl::setHasTitle(chart, true);
        xl::chartTitle(chart)->setText(title);
    }
    // Runs one export with the common title and returns its result: null after success, false
    // after a failure. A null `summary` stands for kSummary.
    Json exportAs(const char* kind, const QString& output, const QString& chart_name = {},
                  const Json& summary = Json())
    {
        Json params = Json{{"file_type", kind}, {"request_id", "r1"}, {"file_path", output.toStdString()}};
        const Json result = h->export_report_with(summary.is_null() ? Json(kSummary.toStdString()) : summary,
                                                  chart_name, kReportTitle, output, params);
        // The export takes `params` by reference and adds the font it chose, while entries such as
        // request_id must stay as they were.
        EXPECT_EQ(params["font"], (Json{{"main", "Meiryo"}})) << kind;
        EXPECT_EQ(params["request_id"], "r1");
        return result;
    }

    // The configuration as it was before SetUp replaced it, kept for TearDown.
    Json saved_config;
    std::unique_ptr<ExcelWinHandler> h;
    std::optional<xl::Worksheet> ws;
};

struct ChartChoice {
    const char* name;
    std::vector<std::pair<const char*, const char*>> charts; // name, title
    // Empty when the export is not told which chart to use.
    const char* chart_name;
    const char* pictured; // the caption of the pictured chart; empty: no picture
};

class ReportChartChoice : public ReportExportTest, public ::testing::WithParamInterface<ChartChoice>
{
};

TEST_P(ReportChartChoice, PicturesTheNamedChartElseTheAssistantsElseTheFirst)
{
    const ChartChoice& c = GetParam();
    double left = 300;
    for (const auto& [name, title] : c.charts) {
        addChart(QString::fromUtf8(name), QString::fromUtf8(title), left);
        // Charts are 200 points wide, so a step of 220 leaves a gap of 20 between neighbours.
        left += 220;
    }
    const QString output = path(QStringLiteral("choice.docx"));
    EXPECT_TRUE(exportAs("word", output, QString::fromUtf8(c.chart_name)).is_null());

    const QStringList paragraphs = docxParagraphs(output);
    // Each title must be a paragraph exactly when its chart is the pictured one, so a second
    // caption fails as surely as a missing one.
    for (const auto& [name, title] : c.charts)
        EXPECT_EQ(paragraphs.contains(QString::fromUtf8(title)), QString::fromUtf8(title) == c.pictured)
            << title;
    const QString body = documentXml(output);
    // Each picture in the body refers to its image through one such element; the space after the
    // name keeps longer element names out of the count.
    EXPECT_EQ(body.count(QStringLiteral("<a:blip ")), QString::fromUtf8(c.pictured).isEmpty() ? 0 : 1);
}

// In Assistant no name is given, and VeskBeautifyChart is taken although First was added before
// it. In UnknownNameTakesTheFirst neither Profit nor an assistant chart exists, so Sales is used
// and the export still succeeds. With no charts the report is written without a picture.
INSTANTIATE_TEST_SUITE_P(Charts, ReportChartChoice,
                         ::testing::Values(ChartChoice{"Named",
                                                       {{"First", "First chart"},
                                                        {"VeskBeautifyChart", "Assistant chart"},
                                                        {"Profit", "Profit chart"}},
                                                       "Profit",
                                                       "Profit chart"},
                                           ChartChoice{"Assistant",
                                                       {{"First", "First chart"},
                                                        {"VeskBeautifyChart", "Assistant chart"},
                                                        {"Other", "Other chart"}},
                                                       "",
                                                       "Assistant chart"},
                                           ChartChoice{"UnknownNameTakesTheFirst",
                                                       {{"Sales", "Sales chart"}, {"Other", "Other chart"}},
                                                       "Profit",
                                                       "Sales chart"},
                                           ChartChoice{"NoCharts", {}, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportExportTest, EachDocumentKindHoldsTheTitleTheSummaryAndTheChart)
{
    addChart(ExcelHandler::VESK_BEAUTIFY_CHART_NAME, QStringLiteral("Weekly sales"), 0);
    addChart(QStringLiteral("Other"), QStringLiteral("Other chart"), 300);

    const QString docx = path(QStringLiteral("report.docx"));
    ASSERT_TRUE(exportAs("word", docx).is_null());
    const QStringList paragraphs = docxParagraphs(docx);
    for (const QString& text : {kReportTitle, kSummary, QStringLiteral("Weekly sales")})
        EXPECT_TRUE(paragraphs.contains(text)) << text.toStdString();
    // No chart name was passed, so the assistant's chart is used and the other one must leave no
    // caption.
    EXPECT_FALSE(paragraphs.contains(QStringLiteral("Other chart")));
    EXPECT_TRUE(documentXml(docx).contains(QStringLiteral("Meiryo")));
    EXPECT_TRUE(hasPngMedia(docx, QStringLiteral("word/media/image1.png")));

    const QString pptx = path(QStringLiteral("report.pptx"));
    ASSERT_TRUE(exportAs("ppt", pptx).is_null());
    QStringList slide_parts;
    // Eight is just an upper bound for the search: partsText skips the slides that do not exist.
    for (int n = 1; n <= 8; ++n)
        slide_parts << QStringLiteral("ppt/slides/slide%1.xml").arg(n);
    const QString slides = partsText(pptx, slide_parts);
    for (const QString& text : {kReportTitle, kSummary, QStringLiteral("Weekly sales")})
        EXPECT_TRUE(slides.contains(text)) << text.toStdString();
    // Counted over the slides together, so the chart may appear on only one of them, and once.
    EXPECT_EQ(slides.count(QStringLiteral("<p:pic>")), 1);
    EXPECT_TRUE(hasPngMedia(pptx, QStringLiteral("ppt/media/image1.png")));

    const QString pdf = path(QStringLiteral("report.pdf"));
    ASSERT_TRUE(exportAs("pdf", pdf).is_null());
    const QString text = pdfText(pdf);
    for (const QString& expected : {kReportTitle, kSummary, QStringLiteral("Weekly sales")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
    // pdftotext shows no pictures, so the raw bytes are searched for the dictionary entry that
    // marks an image object.
    EXPECT_TRUE(contentsOf(pdf).contains("/Subtype /Image"));

    // Another file type writes nothing and gives no value.
    Json params = Json{{"file_type", "xls"}};
    // Null is also what a successful export returns, so only the missing file below shows that
    // nothing was written.
    EXPECT_TRUE(
        h->export_report_with(Json("x"), {}, {}, path(QStringLiteral("report.xls")), params).is_null());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("report.xls"))));
}

TEST_F(ReportExportTest, AnUntitledChartIsPicturedWithAnEmptyCaption)
{
    addChart(QStringLiteral("Bare"), {}, 300);
    // Makes sure of the precondition: if the new chart already had a title, the rest would not
    // test the untitled case.
    ASSERT_FALSE(xl::hasTitle(ws->chartObjects().item(QStringLiteral("Bare")).chart()));
    const QString output = path(QStringLiteral("untitled.docx"));
    EXPECT_TRUE(exportAs("word", output).is_null());
    EXPECT_TRUE(docxParagraphs(output).contains(kSummary));
    EXPECT_EQ(documentXml(output).count(QStringLiteral("<a:blip ")), 1);
}

TEST_F(ReportExportTest, AFailedExportSaysSoAndLeavesAnEarlierFileAsItWas)
{
    addChart(ExcelHandler::VESK_BEAUTIFY_CHART_NAME, QStringLiteral("Weekly sales"), 0);
    const QByteArray earlier = "an earlier report";
    // `logged` is the start of the expected log message, and a null `summary` means the usual one.
    struct Failing {
        const char* kind;
        const char* file;
        Json summary;
        const char* logged;
    };
    const Failing cases[] = {
        // A picture in the answer that is no image: the PDF exporter fails.
        {"pdf", "old.pdf", Json("<p>Answer</p><img src=\"data:image/png;base64,AAAA\">"),
         "导出PDF时发生错误: "},
        // No report font for the document kind: the exporter cannot start.
        {"word", "old.docx", Json(), "[!] Failed to export report: "},
    };
    for (const Failing& c : cases) {
        // Erased only when the word case is reached, so the PDF case before it runs with its fonts
        // in place. The last check of the test exports "ppt" and so does not depend on the missing
        // entry; TearDown clears the table.
        if (std::string(c.kind) == "word")
            SYS_FONTS.erase("word");
        const QString output = path(QString::fromUtf8(c.file));
        {
            // The inner block closes the file, so its content is on disk and the file is free
            // before the export starts.
            QFile file(output);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        Json params = Json{{"file_type", c.kind}};
        EXPECT_EQ(h->export_report_with(c.summary.is_null() ? Json(kSummary.toStdString()) : c.summary, {},
                                        kReportTitle, output, params),
                  Json(false))
            << c.kind;
        // The earlier report must survive byte for byte, so a failing export may not truncate or
        // delete the target.
        EXPECT_EQ(contentsOf(output), earlier) << c.kind;
        EXPECT_TRUE(log().contains(QString::fromUtf8(c.logged))) << c.kind;
    }
    // An output folder that does not exist fails the same way.
    EXPECT_EQ(h->export_report(Json("text"), {}, {}, path(QStringLiteral("no/such/folder/report.docx")),
                               Json{{"file_type", "ppt"}}),
              Json(false));
}

TEST_F(ReportExportTest, ChartPictures)
{
    // Without a name, a sheet that has no charts gives an empty optional and does not throw.
    EXPECT_FALSE(h->export_chart_png().has_value()); // no charts
    h->add_chart(Json{{"source", "A1:B11"}});
    const auto png = h->export_chart_png(ExcelHandler::VESK_BEAUTIFY_CHART_NAME);
    ASSERT_TRUE(png.has_value());
    // The first four bytes of the PNG signature; the hex escape ends at 89 because P is not a hex
    // digit.
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    // Stricter than the report export: a name that is not on the sheet throws, although another
    // chart is there to fall back on.
    EXPECT_ANY_THROW(h->export_chart_png(QStringLiteral("Profit")));
}

} // namespace
} // namespace orv::test
