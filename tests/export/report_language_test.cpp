// Reports speak the interface language: the contents heading of every format
// follows the installed translation, and the contents list the sections
// (in Word without the reader having to update the field first).
#include "export_test_support.h"

#include "data/export/pdf_exporter.h"
#include "data/export/powerpoint_exporter.h"
#include "data/export/word_exporter.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orv::test
{
namespace
{

class ReportLanguageTest : public ExportTest,
                           public testing::WithParamInterface<std::pair<const char*, const char*>>
{
  protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        ASSERT_TRUE(translator_.load(QStringLiteral(ORV_PACKAGE_DIR "/resources/lang/translate_") +
                                     QString::fromLatin1(GetParam().first) + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

    QString heading() const { return QString::fromUtf8(GetParam().second); }

    const Json report = {
        {"sections", Json::array({Json{{"title", "Sales"}, {"content", "Up."}},
                                  Json{{"title", "By region"}, {"level", 2}, {"content", "North."}}})}};

  private:
    QTranslator translator_;
};

TEST_P(ReportLanguageTest, ContentsHeadingAndEntriesInEveryFormat)
{
    WordExporter word;
    word.export_content(QStringLiteral("Review"), report, path("r.docx"), Json());
    const auto doc = docx::Document::open(path("r.docx"));
    const auto paragraphs = doc->body().paragraphs();
    ASSERT_GE(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[1].text(), heading());
    // The field's last result: the titles, the second one indented as a sub-section.
    EXPECT_EQ(paragraphs[3].text(), QStringLiteral("Sales\n\u2003\u2003By region"));
    EXPECT_EQ(paragraphs[3].node()->descendants(QStringLiteral("w:fldChar")).size(), 3u);

    PDFExporter pdf;
    ASSERT_TRUE(pdf.export_to(QStringLiteral("Review"), report, path("r.pdf")));
    const QString pdf_text = pdfText(path("r.pdf"));
    const qsizetype at = pdf_text.indexOf(heading());
    ASSERT_GE(at, 0) << pdf_text.toStdString();
    // Heading, both entries, then the sections themselves.
    EXPECT_EQ(pdf_text.mid(at).count(QStringLiteral("By region")), 2) << pdf_text.toStdString();

    PowerPointExporter deck;
    deck.export_content(QStringLiteral("Review"), report, path("r.pptx"));
    EXPECT_EQ(pptx::Presentation::open(path("r.pptx"))->slides()[1].title().textFrame().text(), heading());

    // As a reader sees the Word file: the contents are there before any field update.
    const QStringList rendered = renderWithLibreOffice({path("r.docx")}, path("rendered"));
    ASSERT_EQ(rendered.size(), 1);
    const qsizetype contents = rendered[0].indexOf(heading());
    ASSERT_GE(contents, 0) << rendered[0].toStdString();
    EXPECT_GT(rendered[0].indexOf(QStringLiteral("By region"), contents), contents)
        << rendered[0].toStdString();
    EXPECT_FALSE(rendered[0].contains(QStringLiteral("目录")) && heading() != QStringLiteral("目录"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportLanguageTest,
                         testing::Values(std::pair{"en", "Contents"}, std::pair{"ja", "目次"},
                                         std::pair{"zh_CN", "目录"}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
} // namespace orv::test
