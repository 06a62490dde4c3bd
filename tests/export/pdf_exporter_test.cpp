// The PDF report: a font that shows Chinese and Japanese text, the blocks in
// order, tables and pictures, and failures that are logged and write nothing.
#include "export_test_support.h"

#include "app_config/environment.h"
#include "data/export/pdf_exporter.h"
#include "data/export/pdf_fonts.h"
#include "data/export/report_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRegularExpression>

namespace orv::test
{

class PdfExporterTest : public ExportTest
{
  protected:
    // Hands the same params to the constructor and to export_to. The fixed title is why the
    // expected lists begin with "PDFreport报告".
    QString exportPdf(const Json& report, const Json& params = Json())
    {
        PDFExporter exporter(params);
        EXPECT_TRUE(exporter.export_to(QStringLiteral("PDF report 报告"), report, path("out.pdf"), params));
        return pdfText(path("out.pdf"));
    }
    // Lines of the text in order, without blank ones and without blanks: the
    // text extraction guesses word gaps from glyph positions, which is not what
    // these tests are about.
    static QStringList lines(const QString& text)
    {
        // Removes blanks within a line too, so expected strings are written without them: "3 < 4
        // and 5 > 2" becomes "3<4and5>2".
        QStringList out;
        for (QString line : text.split(QLatin1Char('\n'))) {
            line.remove(QRegularExpression(QStringLiteral("\\s")));
            if (!line.isEmpty())
                out << line;
        }
        return out;
    }
    // Table cells may be extracted column by column; the rest keeps its order.
    static QStringList withoutCells(QStringList lines, const QStringList& cells)
    {
        // Takes out one occurrence per listed cell and reports a cell that is absent. A cell
        // printed twice therefore leaves one copy behind, which breaks the caller's comparison.
        for (const QString& cell : cells)
            EXPECT_TRUE(lines.removeOne(cell)) << cell.toStdString();
        return lines;
    }
};

TEST_F(PdfExporterTest, ChineseAndJapaneseTextIsShownInAnEmbeddedCjkFont)
{
    PDFExporter exporter;
    EXPECT_TRUE(PdfFontRegistry::isRegistered(exporter.font_name));
    const Json report = {{"sections", Json::array({Json{{"title", "销售汇总"},
                                                        {"content", "季度结论：增长。テキストと漢字"}}})}};
    ASSERT_TRUE(exporter.export_to(QStringLiteral("年度报告"), report, path("cjk.pdf")));
    const QString text = pdfText(path("cjk.pdf"));
    // The contents heading 目录 is not in the report data; the exporter adds it itself.
    for (const char* expected : {"年度报告", "目录", "销售汇总", "季度结论", "テキストと漢字"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in " << text.toStdString();
    const QString fonts = pdfFonts(path("cjk.pdf"));
    EXPECT_TRUE(fonts.contains(QStringLiteral("CJK"))) << fonts.toStdString();
    // The first two lines are the table's header. Columns are counted from the end because a font
    // type such as "CID TrueType" contains a blank: the last five are embedded, subset, unicode
    // and the two numbers of the object id.
    for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 5) {
            EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes"))
                << "not embedded: " << line.toStdString();
        }
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("使用字体: ") + exporter.font_name));
}

TEST_F(PdfExporterTest, WindowsFontFoldersComeFirstInTableOrder)
{
    QDir().mkpath(path("windows/Fonts"));
    QDir().mkpath(path("local/Microsoft/Windows/Fonts"));
    // The same DejaVu face is copied under Windows file names. The expected font names follow from
    // the file name, not from the face inside it.
    const QString face = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(QFile::copy(face, path("local/Microsoft/Windows/Fonts/simhei.ttf")));
    // Must be set before an exporter is constructed, because the constructor searches for the
    // font.
    qputenv("WINDIR", path("windows").toUtf8());
    qputenv("LOCALAPPDATA", path("local").toUtf8());
    PDFExporter only_simhei;
    EXPECT_EQ(only_simhei.font_name, QStringLiteral("SimHei"));
    EXPECT_TRUE(logText().contains(QStringLiteral("使用字体: SimHei")));

    // Now both folders hold a font, and the one under WINDIR wins over the one under LOCALAPPDATA.
    ASSERT_TRUE(QFile::copy(face, path("windows/Fonts/simsun.ttf")));
    PDFExporter with_simsun;
    EXPECT_EQ(with_simsun.font_name, QStringLiteral("SimSun"));
    // A params font is taken only when it names a registered font.
    ASSERT_TRUE(with_simsun.export_to(QStringLiteral("t"), Json::object(), path("a.pdf"),
                                      Json{{"font", {{"main", "SimHei"}}}}));
    EXPECT_EQ(with_simsun.font_name, QStringLiteral("SimHei"));
    // Changing the font must also reach the paragraph styles, otherwise the text would still be
    // drawn in the former family.
    EXPECT_EQ(with_simsun.styles[QStringLiteral("CustomNormal")].family, PdfFontRegistry::familyOf("SimHei"));
    PDFExporter unknown;
    ASSERT_TRUE(unknown.export_to(QStringLiteral("t"), Json::object(), path("b.pdf"),
                                  Json{{"font", {{"main", "微软雅黑"}}}}));
    // The requested family is not registered, so the font found at construction stays and the
    // export still succeeds.
    EXPECT_EQ(unknown.font_name, QStringLiteral("SimSun"));
    // Environment variables belong to the whole process, so exporters made later would search
    // these folders if the variables stayed set.
    qunsetenv("WINDIR");
    qunsetenv("LOCALAPPDATA");
}

TEST_F(PdfExporterTest, WindowsFamiliesAreDrawnInAnInstalledFontOfTheirScript)
{
    // The document fonts chosen by locale are Windows families this system lacks.
    const struct {
        // Family name passed as the main font in the params.
        const char* requested;
        // Family the exporter must settle on. Where it is not installed the test is skipped.
        const char* installed;
        // Part of the font's name inside the PDF, which has no blanks and writes the region in
        // small letters, as in NotoSansCJKsc for Noto Sans CJK SC.
        const char* embedded;
    } cases[] = {
        {"微软雅黑", "Noto Sans CJK SC", "NotoSansCJKsc"},
        {"微软正黑体", "Noto Sans CJK TC", "NotoSansCJKtc"},
        {"Meiryo", "Noto Sans CJK JP", "NotoSansCJKjp"},
        // A Latin family: the general CJK font, which shows every text of a report.
        {"Segoe UI", "Noto Sans CJK SC", "NotoSansCJKsc"},
    };
    // One title mixes traditional Chinese, Japanese and simplified Chinese, so whichever font a
    // case selects has to show all three.
    const Json report = {{"sections", Json::array({Json{{"title", "報告 レポート 报告"}}})}};
    for (const auto& c : cases) {
        // Skipping leaves the test function, so the cases after a missing font are not run either.
        if (!QFontDatabase::hasFamily(QString::fromUtf8(c.installed)))
            GTEST_SKIP() << c.installed << " is not installed (scripts/install-deps installs it)";
        const Json params = {{"font", {{"main", c.requested}}}};
        PDFExporter exporter(params);
        EXPECT_EQ(exporter.font_name, QString::fromUtf8(c.installed)) << c.requested;
        ASSERT_TRUE(exporter.export_to(QStringLiteral("t"), report, path("font.pdf"), params));
        // Checked again because export_to receives the params as well and must arrive at the same
        // font.
        EXPECT_EQ(exporter.font_name, QString::fromUtf8(c.installed)) << c.requested;
        const QString fonts = pdfFonts(path("font.pdf"));
        EXPECT_TRUE(fonts.contains(QString::fromUtf8(c.embedded))) << c.requested << ":\n"
                                                                   << fonts.toStdString();
        EXPECT_TRUE(lines(pdfText(path("font.pdf"))).contains(QStringLiteral("報告レポート报告")));
    }
}

TEST_F(PdfExporterTest, StylesFollowTheHeadingLevels)
{
    PDFExporter exporter;
    EXPECT_EQ(exporter.styles[QStringLiteral("CustomTitle")].size, 24);
    EXPECT_EQ(exporter.styles[QStringLiteral("CustomTitle")].space_after, 30);
    EXPECT_EQ(exporter.styles[QStringLiteral("CustomHeading1")].size, 22);
    EXPECT_EQ(exporter.styles[QStringLiteral("CustomHeading2")].size, 20);
    EXPECT_EQ(exporter.styles[QStringLiteral("CustomHeading3")].size, 18);
    // 10.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(exporter.styles[QStringLiteral("CustomNormal")].size, 10.5);
    EXPECT_EQ(exporter.styles[QStringLiteral("CustomNormal")].space_after, 12);
}

TEST_F(PdfExporterTest, EmptyReportIsOnePageWithTitleAndContentsHeading)
{
    // With no sections the contents heading is still printed, and no second page is started for
    // the missing body.
    EXPECT_EQ(lines(exportPdf(Json{{"sections", Json::array()}})), (QStringList{"PDFreport报告", "目录"}));
    EXPECT_EQ(pdfPageCount(path("out.pdf")), 1);
}

TEST_F(PdfExporterTest, HtmlBodyKeepsItsOrderAndPlainTextKeepsItsBrackets)
{
    // The first section is HTML with a level of 7, text outside any tag and a table row that is
    // one cell short. The second is plain text whose angle brackets, even the unclosed "<b" at the
    // end, must not be read as tags.
    const Json report = {
        {"sections",
         Json::array(
             {Json{{"title", "One"},
                   {"level", 7},
                   {"content", "<h1>A</h1><p>B <b>C</b></p><ul><li>D<ul><li>E</li></ul></li></ul>loose"
                               "<p>F</p><table><tr><th>k</th><th>v</th></tr><tr><td>x</td></tr></table>"}},
              Json{{"title", "Two"}, {"content", "3 < 4 and 5 > 2\nsecond line <b"}}})}};
    // One and Two come first as contents entries and then again as section headings. The nested
    // item E follows its parent D, and the cells are taken out first because their position is not
    // fixed.
    EXPECT_EQ(withoutCells(lines(exportPdf(report)), {"k", "v", "x"}),
              (QStringList{"PDFreport报告", "目录", "One", "Two", "One", "A", "BC", "•D", "•E", "loose", "F",
                           "Two", "3<4and5>2", "secondline<b"}));
}

TEST_F(PdfExporterTest, TablesAndPictures)
{
    // An empty data list still prints the caption. In the second table a null and a row with one
    // cell out of two must both be accepted.
    const Json tables =
        Json::array({Json{{"title", "Caption only"}, {"data", Json::array()}},
                     Json{{"title", "Numbers"},
                          {"data", Json::array({Json::array({"a", "b"}), Json::array({1.5, nullptr}),
                                                Json::array({"short"})})}}});
    // The first picture has a caption and no data, the second data and no size, and the third asks
    // for a height of 2000, more than a page holds.
    const Json images =
        Json::array({Json{{"title", "Picture caption"}}, Json{{"data", binary(makePng(60, 40))}},
                     Json{{"data", binary(makePng(50, 50))}, {"width", 300}, {"height", 2000}}});
    const QString text = exportPdf(
        Json{{"sections", Json::array({Json{{"title", "S"}, {"tables", tables}, {"images", images}}})}});
    // The null cell may leave no text of its own: once the four filled cells are removed, only
    // headings and captions remain.
    EXPECT_EQ(withoutCells(lines(text), {"a", "b", "1.5", "short"}),
              (QStringList{"PDFreport报告", "目录", "S", "S", "Captiononly", "Numbers", "Picturecaption"}));
    // A picture taller than a page is shrunk onto one (its own, after the
    // contents and the captions) instead of failing.
    EXPECT_EQ(pdfPageCount(path("out.pdf")), 3);
    // Pictures are placed from memory: nothing is left in the temporary folder.
    EXPECT_TRUE(QDir(TMP_FOLDER).entryList(QDir::Files).isEmpty());
}

TEST_F(PdfExporterTest, OutputFolderIsCreated)
{
    PDFExporter exporter;
    // Two folder levels are missing, so creating just the last one would not be enough.
    EXPECT_TRUE(exporter.export_to(QStringLiteral("t"), Json::object(), path("new/deeper/out.pdf")));
    EXPECT_TRUE(QFileInfo::exists(path("new/deeper/out.pdf")));
}

TEST_F(PdfExporterTest, FailuresAreLoggedAndWriteNothing)
{
    // One fault per report: a section without a title, a level below 1, a table object with no
    // fields, and picture data that cannot be decoded. An empty data list is accepted elsewhere,
    // so it is the missing field that fails here.
    const std::vector<Json> bad = {
        Json{{"sections", Json::array({Json{{"content", "no title"}}})}},
        Json{{"sections", Json::array({Json{{"title", "x"}, {"level", 0}}})}},
        Json{{"sections", Json::array({Json{{"title", "x"}, {"tables", Json::array({Json::object()})}}})}},
        Json{{"sections",
              Json::array({Json{{"title", "x"}, {"images", Json::array({Json{{"data", "junk"}}})}}})}}};
    for (const Json& report : bad) {
        PDFExporter exporter;
        EXPECT_FALSE(exporter.export_to(QStringLiteral("t"), report, path("bad.pdf"))) << report.dump();
        // The reports share one file name, so a file left by an earlier failure would also be
        // caught on the next round.
        EXPECT_FALSE(QFileInfo::exists(path("bad.pdf")));
    }
    // The message is from the first report. It is still found after the loop because the log
    // gathers the output of all four exports.
    EXPECT_TRUE(logText().contains(QStringLiteral("导出PDF时发生错误: Section without 'title'")));
}

} // namespace orv::test
