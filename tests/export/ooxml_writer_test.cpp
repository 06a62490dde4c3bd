// The Word and PowerPoint writers: what they put into the XML, and that a saved
// package reads back the same.
#include "export_test_support.h"

#include "data/export/docx_document.h"
#include "data/export/pptx_presentation.h"

namespace orv::test
{

// Builds small documents and decks in memory, changes them through the handles that the add calls
// return, and checks the result through getters or the raw XML nodes. The handles edit the
// document they came from, so a change made through one shows up in the saved file. The larger
// Word test and the slide test mix refused calls with accepted ones before saving, so a call that
// throws must leave nothing behind that spoils the package. They then save, expect an empty string
// from checkPackage and reopen the file to compare. Bad values throw invalid_argument, bad indexes
// out_of_range, and undecodable picture bytes runtime_error.
class DocxWriterTest : public ExportTest
{
};

TEST_F(DocxWriterTest, OffToggleSwitchesAPropertyOffInsteadOfOn)
{
    docx::Document doc;
    docx::Run run = doc.addParagraph().addRun(QStringLiteral("x"));
    run.setItalic(false);
    run.setBold(true);
    // Off has to be written as an element with the value 0. Leaving the element out would let a
    // style's italic show through, and an element without a value would mean on.
    const docx::XmlNode* italic = run.node()->child(QStringLiteral("w:rPr"))->child(QStringLiteral("w:i"));
    ASSERT_NE(italic, nullptr);
    EXPECT_EQ(italic->attr(QStringLiteral("w:val")), QStringLiteral("0"));
    EXPECT_EQ(run.italic(), false);
    EXPECT_EQ(run.bold(), true);
    doc.style(QStringLiteral("Heading 1")).setItalic(false);
    // The style is looked up again by name, which proves the setting went into the document and
    // not just into the first handle.
    EXPECT_EQ(doc.style(QStringLiteral("Heading 1")).italic(), false);
    // Run properties keep their schema order whatever order they were set in.
    run.setSize(9);
    run.setFontName(QStringLiteral("Arial"));
    QStringList order;
    for (const auto& c : run.node()->child(QStringLiteral("w:rPr"))->children())
        order << c->name();
    // The calls came as italic, bold, size, font, yet the font element must be first and the size
    // last, because the schema fixes the sequence.
    EXPECT_EQ(order, (QStringList{"w:rFonts", "w:b", "w:i", "w:sz"}));
}

TEST_F(DocxWriterTest, HeadingsStylesAndBreaks)
{
    docx::Document doc;
    // Level 0 is the document title, and levels from 1 up map to the heading styles. The next
    // check ignores case in the style name.
    EXPECT_EQ(doc.addHeading(QStringLiteral("T"), 0).styleName(), QStringLiteral("Title"));
    EXPECT_EQ(doc.addHeading(QStringLiteral("H"), 2).styleName().toLower(), QStringLiteral("heading 2"));
    EXPECT_THROW(doc.addHeading(QStringLiteral("x"), -1), std::invalid_argument);
    EXPECT_THROW(doc.addParagraph(QString(), QStringLiteral("No Such Style")), std::invalid_argument);
    docx::Paragraph p = doc.addParagraph(QStringLiteral("a\tb\nc"));
    EXPECT_EQ(p.text(), QStringLiteral("a\tb\nc"));
    // Tab and newline are kept inside a single run, so splitting the text into several runs would
    // fail here even though the text reads back the same.
    EXPECT_EQ(p.runs().size(), 1u);
    for (const char* name :
         {"Normal", "Heading 1", "Heading 3", "Title", "Table Grid", "List Bullet", "List Number"})
        EXPECT_TRUE(doc.hasStyle(QLatin1String(name))) << name;
}

TEST_F(DocxWriterTest, TablesHyperlinksAndPicturesSurviveASaveAndReopen)
{
    docx::Document doc;
    docx::Table table = doc.addTable(2, 3);
    table.setStyle(QStringLiteral("Table Grid"));
    table.cell(1, 2).paragraphs().front().addRun(QStringLiteral("last"));
    // Indexes count from zero, so a table of 2 rows and 3 columns ends at cell (1, 2).
    EXPECT_THROW(table.cell(2, 0), std::out_of_range);
    EXPECT_THROW(table.cell(0, 3), std::out_of_range);
    // Normal is a style the document has, but not one for tables, so the name alone is not enough.
    // The earlier Table Grid setting must survive the refusal, as the reopened file shows.
    EXPECT_THROW(table.setStyle(QStringLiteral("Normal")), std::invalid_argument);
    docx::Paragraph links = doc.addParagraph();
    links.addHyperlink(QStringLiteral("https://example.com/a"), QStringLiteral("one"));
    links.addHyperlink(QStringLiteral("https://example.com/a"), QStringLiteral("two"));
    // 144 x 72 pixels recorded at 144 dpi are 1 x 0.5 inches.
    docx::InlinePicture picture = doc.addPicture(makePng(144, 72, 144));
    // Sizes are in EMU, 914400 to the inch: 144 / 144 gives 914400 and 72 / 144 gives 457200.
    EXPECT_EQ(picture.width(), 914400);
    EXPECT_EQ(picture.height(), 457200);
    EXPECT_THROW(doc.addPicture(QByteArray("not a picture")), std::runtime_error);
    // XML 1.0 cannot hold control characters such as this one, so they have to be dropped before
    // the text is written.
    doc.setCoreProperty(QStringLiteral("dc:title"), QStringLiteral("标题\x01"));
    doc.addParagraph(QStringLiteral("bell\x07 and form feed\x0c are dropped"));
    doc.save(path("writer.docx"));
    EXPECT_EQ(checkPackage(path("writer.docx")), QString());

    auto back = docx::Document::open(path("writer.docx"));
    // Stops the test here if the table is gone, since front() on an empty list is undefined.
    ASSERT_EQ(back->body().tables().size(), 1u);
    const docx::Table read = back->body().tables().front();
    EXPECT_EQ(read.rowCount(), 2);
    EXPECT_EQ(read.columnCount(), 3);
    EXPECT_EQ(read.styleName(), QStringLiteral("Table Grid"));
    EXPECT_EQ(read.cell(1, 2).text(), QStringLiteral("last"));
    EXPECT_EQ(back->coreProperty(QStringLiteral("dc:title")), QStringLiteral("标题"));
    EXPECT_EQ(back->body().paragraphs().back().text(), QStringLiteral("bell and form feed are dropped"));
    // Index 0 is the link paragraph although the table was added before it: paragraphs inside
    // cells are not among the body's own.
    const auto hyperlinks = back->body().paragraphs()[0].node()->childrenNamed(QStringLiteral("w:hyperlink"));
    ASSERT_EQ(hyperlinks.size(), 2u);
    // Two links to one address share a single relationship id.
    EXPECT_EQ(hyperlinks[0]->attr(QStringLiteral("r:id")), hyperlinks[1]->attr(QStringLiteral("r:id")));
    EXPECT_EQ(back->hyperlinkTarget(hyperlinks[0]->attr(QStringLiteral("r:id"))),
              QStringLiteral("https://example.com/a"));
    EXPECT_EQ(back->body().paragraphs()[0].text(), QStringLiteral("onetwo"));
}

TEST_F(DocxWriterTest, PictureWithoutResolutionIsSeventyTwoDotsPerInch)
{
    docx::Document doc;
    const docx::InlinePicture picture = doc.addPicture(makePng(144, 72));
    // At 72 dots per inch, 144 pixels are 2 inches and 72 pixels are 1 inch.
    EXPECT_EQ(picture.width(), 2 * 914400);
    EXPECT_EQ(picture.height(), 914400);
}

TEST_F(DocxWriterTest, ATableInACellIsFollowedByAParagraph)
{
    docx::Document doc;
    docx::Cell cell = doc.addTable(1, 1).cell(0, 0);
    // Word requires a cell to end with a paragraph, so adding the inner table must also leave a
    // paragraph after it.
    cell.addTable(1, 2);
    ASSERT_FALSE(cell.node()->children().empty());
    EXPECT_EQ(cell.node()->children().back()->name(), QStringLiteral("w:p"));
}

class PptxWriterTest : public ExportTest
{
};

TEST_F(PptxWriterTest, SlidesFromLayoutsWithPlaceholdersByIndex)
{
    pptx::Presentation deck;
    pptx::Slide title = deck.addSlide(0);
    pptx::Slide content = deck.addSlide(1);
    // Only layouts 0 and 1 exist. The refused call must not add a slide, since the reopened deck
    // is expected to hold two.
    EXPECT_THROW(deck.addSlide(2), std::out_of_range);
    EXPECT_NO_THROW(title.placeholder(1));
    EXPECT_NO_THROW(content.placeholder(1));
    EXPECT_THROW(content.placeholder(7), std::out_of_range);
    EXPECT_EQ(title.layoutName(), QStringLiteral("Title Slide"));
    EXPECT_EQ(content.layoutName(), QStringLiteral("Title and Content"));

    pptx::TextFrame frame = content.placeholder(1).textFrame();
    frame.setText(QStringLiteral("one\ntwo\vthree"));
    // A newline starts a new paragraph and a vertical tab breaks the line within one, so the text
    // becomes "one" and "two", break, "three".
    ASSERT_EQ(frame.paragraphs().size(), 2u);
    EXPECT_TRUE(frame.paragraphs()[1].hasLineBreak());
    pptx::TextParagraph p = frame.addParagraph();
    p.setText(QStringLiteral("a\nb"));
    // A single paragraph cannot split itself, so here the newline turns into a line break and
    // reads back as a vertical tab.
    EXPECT_EQ(p.text(), QStringLiteral("a\vb"));
    EXPECT_THROW(p.setLevel(-1), std::invalid_argument);
    p.setFont(QStringLiteral("Arial"), 18, false);
    EXPECT_EQ(p.bold(), false);
    EXPECT_EQ(p.size(), 18.0);

    deck.setSlideSize(16 * pptx::kEmuPerInch, 9 * pptx::kEmuPerInch);
    content.addTable(2, 2, 0, 0, 1000, 1000);
    // A negative offset places the picture partly off the slide, which is allowed and must still
    // give a valid package.
    content.addPicture(makePng(60, 40), -10, 0, 100, 100);
    deck.save(path("writer.pptx"));
    EXPECT_EQ(checkPackage(path("writer.pptx")), QString());
    auto back = pptx::Presentation::open(path("writer.pptx"));
    ASSERT_EQ(back->slides().size(), 2u);
    EXPECT_EQ(back->slideWidth(), 16 * pptx::kEmuPerInch);
    EXPECT_EQ(back->slides()[1].tables().size(), 1u);
    EXPECT_EQ(back->slides()[1].pictures().size(), 1u);
}

} // namespace orv::test
