// The HTML-to-Word converter: paragraphs and runs, lists, headings, styles,
// tables, pictures, links, and malformed markup.
#include "export_test_support.h"

#include "tool/html2word/html_text_style.h"
#include "tool/html2word/html_to_docx.h"
#include "tool/html2word/image_fetch.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace orv::test
{

namespace
{

// Answers HTTP requests on loopback: "/picture.png" with a picture, anything
// else with 404. Serves until destroyed.
class LoopbackServer
{
  public:
    explicit LoopbackServer(QByteArray picture) : picture_(std::move(picture))
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which lets the system choose a free one.
        // getsockname then reads back the number that url() needs, so servers in parallel test
        // runs do not collide.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, since the thread uses the listening socket at once.
        thread_ = std::thread([this] { serve(); });
    }
    // Order matters: shutdown wakes the thread from its blocking accept, which then fails and
    // makes serve() return. Only then can join() finish, and a std::thread destroyed without being
    // joined would end the program.
    ~LoopbackServer()
    {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QLatin1String(path));
    }
    int requests() const { return requests_; }

  private:
    // Handles one connection at a time and one request on each, then closes it. The reply is sent
    // with MSG_NOSIGNAL, so a client that has already hung up causes an error return and not a
    // signal that would end the test program.
    void serve()
    {
        for (;;) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0)
                return;
            // Counted before the reply goes out, so a client that has its answer is already
            // included. Requests that end in 404 count as well.
            ++requests_;
            char buffer[4096];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            const QByteArray request(buffer, n > 0 ? n : 0);
            QByteArray reply;
            if (request.startsWith("GET /picture.png "))
                reply = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                        QByteArray::number(picture_.size()) + "\r\nConnection: close\r\n\r\n" + picture_;
            else
                reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
            ::close(client);
        }
    }
    QByteArray picture_;
    // Written by the server thread and read by the test, hence atomic.
    std::atomic<int> requests_{0};
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

} // namespace

class HtmlToDocxTest : public ExportTest
{
  protected:
    // Each call uses a new converter, so no open tag or list of one input can influence the next.
    std::unique_ptr<docx::Document> convert(const QString& html)
    {
        HtmlToDocx converter;
        return converter.parse_html_string(html);
    }
    // Lists the container's own paragraphs only. Text inside a table belongs to its cells and does
    // not show up here.
    static QStringList texts(docx::BlockContainer& container)
    {
        QStringList out;
        for (const docx::Paragraph& p : container.paragraphs())
            out << p.text();
        return out;
    }
};

TEST_F(HtmlToDocxTest, ParagraphsAndLooseText)
{
    EXPECT_TRUE(convert(QString())->body().paragraphs().empty());
    // Text outside any element still gets a paragraph, and each stretch of spaces and line breaks
    // shrinks to one space.
    auto loose = convert(QStringLiteral("just   some\n text"));
    EXPECT_EQ(texts(loose->body()), QStringList{QStringLiteral("just some text")});
    // Text after a closed paragraph continues it; divs start no paragraph, so
    // sibling divs sit side by side.
    auto after = convert(QStringLiteral("<p>one</p> two<div>three</div><div>four</div>"));
    EXPECT_EQ(texts(after->body()), QStringList{QStringLiteral("one twothreefour")});
    // The title in the head is no content and leaves no text behind. The loose "x" has a paragraph
    // of its own, and the p element opens a second one.
    auto head = convert(QStringLiteral("<html><head><title>T</title></head><body>x<p>y</p></body></html>"));
    EXPECT_EQ(texts(head->body()), (QStringList{"x", "y"}));
    // White space between two blocks must not become an empty paragraph.
    auto whitespace = convert(QStringLiteral("<p>a</p>\n   <p>b</p>"));
    EXPECT_EQ(texts(whitespace->body()), (QStringList{"a", "b"}));
}

TEST_F(HtmlToDocxTest, ListsNestAndIndent)
{
    // Each list level adds 0.5 to the indent: the outer item has 0.5, the inner one 1.0. An item
    // outside any list is treated as a bullet at 0.0. The style follows the innermost list, so the
    // inner item is numbered although a bullet list surrounds it.
    auto doc = convert(QStringLiteral("<ul><li>outer<ol><li>inner</li></ol></li></ul><li>alone</li>"));
    const auto ps = doc->body().paragraphs();
    ASSERT_EQ(ps.size(), 3u);
    EXPECT_EQ(ps[0].styleName(), QStringLiteral("List Bullet"));
    EXPECT_DOUBLE_EQ(*ps[0].leftIndent(), 0.5);
    EXPECT_EQ(ps[1].styleName(), QStringLiteral("List Number"));
    EXPECT_DOUBLE_EQ(*ps[1].leftIndent(), 1.0);
    EXPECT_EQ(ps[2].styleName(), QStringLiteral("List Bullet"));
    EXPECT_DOUBLE_EQ(*ps[2].leftIndent(), 0.0);
    // Every numbered list counts from one again.
    auto numbered = convert(QStringLiteral("<ol><li>a</li><li>b</li></ol><ol><li>c</li></ol>"));
    const auto items = numbered->body().paragraphs();
    ASSERT_EQ(items.size(), 3u);
    // The numbering id ties items together: a and b share one, so they count on, while c in the
    // second list needs another id to begin at one.
    EXPECT_GT(items[0].numbering(), 0);
    EXPECT_EQ(items[0].numbering(), items[1].numbering());
    EXPECT_NE(items[1].numbering(), items[2].numbering());
    QString deep;
    // Opens twelve lists and closes none. Twelve levels would give 12 * 0.5 = 6.0, but the indent
    // stops at 5.5, which keeps deep items on the page.
    for (int i = 0; i < 12; ++i)
        deep += QStringLiteral("<ul><li>l%1").arg(i);
    auto capped = convert(deep);
    EXPECT_DOUBLE_EQ(*capped->body().paragraphs().back().leftIndent(), 5.5);
}

TEST_F(HtmlToDocxTest, HeadingsInADocumentPlainInACell)
{
    // h9 is not an HTML element, yet it maps to the document's ninth heading style. Names are
    // compared in lower case because only the style matters here, not its spelling. Inside a cell
    // the heading falls back to Normal.
    auto doc = convert(QStringLiteral("<h1>a</h1><h9>b</h9><table><tr><td><h2>c</h2></td></tr></table>"));
    const auto ps = doc->body().paragraphs();
    ASSERT_GE(ps.size(), 2u);
    EXPECT_EQ(ps[0].styleName().toLower(), QStringLiteral("heading 1"));
    EXPECT_EQ(ps[1].styleName().toLower(), QStringLiteral("heading 9"));
    EXPECT_EQ(doc->body().tables().front().cell(0, 0).paragraphs().front().styleName(),
              QStringLiteral("Normal"));
}

TEST_F(HtmlToDocxTest, DocumentStylesFromParams)
{
    docx::Document doc;
    HtmlToDocx converter;
    // Even empty HTML sets up the document's styles, which is what this test reads; no paragraph
    // is added on the way.
    converter.add_html_to_document(QString(), doc);
    EXPECT_TRUE(doc.body().paragraphs().empty());
    EXPECT_EQ(doc.style(QStringLiteral("Normal")).fontName(), QStringLiteral("微软雅黑"));
    // The other sizes hang on this base: Heading 1 is 10.5 + 3.5 = 14.0, Heading 9 is 10.5 - 0.5 =
    // 10.0 and Table Grid is 10.5 - 1.5 = 9.0.
    EXPECT_EQ(doc.style(QStringLiteral("Normal")).size(), 10.5);
    EXPECT_EQ(doc.style(QStringLiteral("Heading 1")).size(), 14.0);
    EXPECT_EQ(doc.style(QStringLiteral("Heading 9")).size(), 10.0);
    EXPECT_EQ(doc.style(QStringLiteral("Heading 9")).bold(), true);
    EXPECT_EQ(doc.style(QStringLiteral("List Number")).size(), 10.5);
    EXPECT_EQ(doc.style(QStringLiteral("Table Grid")).size(), 9.0);
    EXPECT_EQ(doc.style(QStringLiteral("List Bullet")).lineSpacing(), 1.5);
    EXPECT_EQ(doc.style(QStringLiteral("Heading 2")).spaceAfter(), 12.0);

    docx::Document sized;
    // A new base moves the headings along with it: 12 + 3.5 = 15.5 for Heading 1 and 12 - 0.5 =
    // 11.5 for Heading 9. The "main" entry replaces the font name.
    HtmlToDocx().add_html_to_document(QString(), sized, Json{{"font", {{"size", 12}, {"main", "Arial"}}}});
    EXPECT_EQ(sized.style(QStringLiteral("Heading 1")).size(), 15.5);
    EXPECT_EQ(sized.style(QStringLiteral("Heading 9")).size(), 11.5);
    EXPECT_EQ(sized.style(QStringLiteral("Normal")).fontName(), QStringLiteral("Arial"));
}

TEST_F(HtmlToDocxTest, RunFormattingFromElementsAndSpans)
{
    auto doc = convert(QStringLiteral(
        "<p><b><span style=\"color: rgb(255, 0, 0)\">red</span></b><span style=\"color:#00ff00\">green</span>"
        "<span style=\"color: navy\">navy</span><span style=\"color: rgba(0,0,255,0.5)\">blue</span>"
        "<span style=\"background-color: yellow\">marked</span><span>plain</span>"
        "<u>u</u><s>s</s><sup>sup</sup><sub>sub</sub><em>em</em><i>i</i><strong>strong</strong>"
        "<code>a   b</code></p><pre>  keep\n  this</pre>"));
    const auto runs = doc->body().paragraphs()[0].runs();
    // Finds a run by its exact text. If there is none it records a failure and hands back the
    // first run, so the remaining checks still execute and report.
    auto run = [&](const QString& text) {
        for (const docx::Run& r : runs)
            if (r.text() == text)
                return r;
        ADD_FAILURE() << "no run " << text.toStdString();
        return runs.front();
    };
    EXPECT_EQ(run("red").bold(), true);
    EXPECT_EQ(run("red").color(), QColor(255, 0, 0));
    EXPECT_EQ(run("green").color(), QColor(0, 255, 0));
    EXPECT_EQ(run("navy").color(), QColor(0, 0, 128));
    // A run colour has no transparency, so the alpha part of rgba is dropped.
    EXPECT_EQ(run("blue").color(), QColor(0, 0, 255));
    // The highlight is a fixed light grey whatever background colour the HTML asks for; yellow is
    // only the trigger.
    EXPECT_EQ(run("marked").highlight(), QStringLiteral("lightGray"));
    // A plain span must leave its properties unset instead of false or black, so that the run
    // keeps taking them from its style.
    EXPECT_FALSE(run("plain").color().has_value());
    EXPECT_FALSE(run("plain").bold().has_value());
    EXPECT_EQ(run("u").underline(), true);
    EXPECT_EQ(run("s").strike(), true);
    EXPECT_EQ(run("sup").verticalAlign(), QStringLiteral("superscript"));
    EXPECT_EQ(run("sub").verticalAlign(), QStringLiteral("subscript"));
    EXPECT_EQ(run("em").italic(), true);
    EXPECT_EQ(run("i").italic(), true);
    EXPECT_EQ(run("strong").bold(), true);
    // Unlike pre, the code element changes only the font: its inner spaces collapse, which is why
    // the run is looked up as "a b".
    EXPECT_EQ(run("a b").fontName(), QStringLiteral("Courier"));
    const docx::Paragraph pre = doc->body().paragraphs()[1];
    // Inside pre the leading spaces and the line break stay as written.
    EXPECT_EQ(pre.text(), QStringLiteral("  keep\n  this"));
    EXPECT_EQ(pre.runs().back().fontName(), QStringLiteral("Courier"));
}

TEST_F(HtmlToDocxTest, ParagraphStylesFromStyleAttributes)
{
    auto doc = convert(
        QStringLiteral("<p style=\"margin-left: 25px\">a</p><p style=\"margin-left:2em\">b</p>"
                       "<p style=\"margin-left:300px\">c</p><p>x <b style=\"text-align:center\">y</b></p>"
                       "<p style=\"text-align: left; background: url(http://h/x.png)\">z</p>"));
    const auto ps = doc->body().paragraphs();
    ASSERT_EQ(ps.size(), 5u);
    // 25px becomes an indent of 0.5. The value in em is not converted and leaves the indent unset,
    // and 300px runs into the same limit of 5.5 as deeply nested lists.
    EXPECT_DOUBLE_EQ(*ps[0].leftIndent(), 0.5);
    EXPECT_FALSE(ps[1].leftIndent().has_value());
    EXPECT_DOUBLE_EQ(*ps[2].leftIndent(), 5.5);
    // The alignment was given on the b element, but a run cannot be aligned, so it applies to the
    // paragraph around it.
    EXPECT_EQ(ps[3].alignment(), docx::Align::Center);
    // Left is the default and sets nothing. The address in the same attribute contains a colon and
    // must not upset the splitting into names and values.
    EXPECT_FALSE(ps[4].alignment().has_value());
}

TEST_F(HtmlToDocxTest, NestedBoldBreaksRulesAndLinks)
{
    auto doc =
        convert(QStringLiteral("<p><b>a<b>b</b>c</b></p><p><br>after break</p><h2>head<br></h2><hr>ruled"
                               "<p><a>plain</a> <a href=\"https://example.com\"><b>bold</b> link</a>"
                               "<a href=\"https://example.com\">again</a></p>"));
    const auto ps = doc->body().paragraphs();
    ASSERT_EQ(ps.size(), 5u);
    const auto bold_runs = ps[0].runs();
    ASSERT_EQ(bold_runs.size(), 4u); // the paragraph's own empty run, then a, b, c
    EXPECT_EQ(bold_runs[2].bold(), true);
    EXPECT_EQ(bold_runs[3].text(), QStringLiteral("c"));
    EXPECT_FALSE(bold_runs[3].bold().has_value()); // the inner end tag ends both
    // The br at the start of the paragraph becomes a line break inside it, not a further
    // paragraph.
    EXPECT_EQ(ps[1].text(), QStringLiteral("\nafter break"));
    EXPECT_EQ(ps[2].text(), QStringLiteral("head\n"));
    // The rule is the bottom border of a paragraph, and the text after hr continues in that same
    // paragraph, so "ruled" and the border are both found in ps[3].
    const docx::XmlNode* border =
        ps[3].node()->child(QStringLiteral("w:pPr"))->child(QStringLiteral("w:pBdr"));
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->child(QStringLiteral("w:bottom"))->attr(QStringLiteral("w:sz")), QStringLiteral("6"));
    EXPECT_EQ(ps[3].text(), QStringLiteral("ruled"));
    const auto links = ps[4].node()->childrenNamed(QStringLiteral("w:hyperlink"));
    // Two anchors with an address give three link nodes, because the first is split where its bold
    // part ends. The anchor without an address stays ordinary text.
    ASSERT_EQ(links.size(), 3u);
    // Links to the same address share one relationship instead of adding a new one each time.
    EXPECT_EQ(links[0]->attr(QStringLiteral("r:id")), links[2]->attr(QStringLiteral("r:id")));
    EXPECT_EQ(doc->hyperlinkTarget(links[0]->attr(QStringLiteral("r:id"))),
              QStringLiteral("https://example.com"));
    const docx::Run link_run(links[0]->child(QStringLiteral("w:r")), doc.get());
    EXPECT_EQ(link_run.color(), QColor(0, 0, 0xEE));
    EXPECT_EQ(link_run.underline(), true);
    // Formatting inside a link is not carried over: the run has the link's colour and underline,
    // but not the bold of the b element.
    EXPECT_FALSE(link_run.bold().has_value());
    EXPECT_EQ(ps[4].text(), QStringLiteral("plain bold linkagain"));
}

TEST_F(HtmlToDocxTest, MalformedHtmlIsRepairedAndLosesNoText)
{
    // Mixes unclosed and crossed elements, end tags without a start, cells without an end, and
    // bare & and < characters. The repair may arrange the paragraphs freely, but each listed word
    // has to turn up again.
    const QString html =
        QStringLiteral("<p>unclosed <b>bold <i>both</p>after</span></ul></ol><li>item<table><tr>"
                       "<td>cell<td>next</table></div><p>end & more < less</p><ul><li>x");
    auto doc = convert(html);
    QString all;
    // The separator keeps the paragraphs apart, so an expected text cannot be found by accident
    // across the border of two of them.
    for (const docx::Paragraph& p : doc->body().paragraphs())
        all += p.text() + QLatin1Char('|');
    for (const char* expected : {"unclosed", "bold", "both", "after", "item", "end & more < less", "x"})
        EXPECT_TRUE(all.contains(QLatin1String(expected))) << expected << " in " << all.toStdString();
    ASSERT_EQ(doc->body().tables().size(), 1u);
    EXPECT_EQ(doc->body().tables().front().cell(0, 1).text(), QStringLiteral("next"));
    HtmlToDocx raw;
    // Without the repair step the converter has to cope with the unclosed paragraph and cell by
    // itself.
    raw.options.fix_html = false;
    auto unrepaired = raw.parse_html_string(QStringLiteral("<p>x<table><tr><td>c</table>y"));
    EXPECT_EQ(unrepaired->body().tables().front().cell(0, 0).text(), QStringLiteral("c"));
    // A second conversion on the same converter starts afresh.
    HtmlToDocx converter;
    // Ends with a list and a span still open. If that state survived, the bare item of the next
    // call would be indented by 0.5 instead of 0.0.
    converter.parse_html_string(QStringLiteral("<ul><li><span>open"));
    auto second = converter.parse_html_string(QStringLiteral("<li>fresh</li>"));
    EXPECT_DOUBLE_EQ(*second->body().paragraphs().front().leftIndent(), 0.0);
}

TEST_F(HtmlToDocxTest, TablesFromTheTree)
{
    auto doc = convert(QStringLiteral(
        "<table><thead><tr><th>h1</th><th>h2</th></tr></thead><tbody><tr><td>a <b>b</b> c</td><td></td></tr>"
        "</tbody><tfoot><tr><td>f</td><td><table><tr><td>inner</td></tr></table></td></tr></tfoot></table>"
        "<p>between</p><table><tr><td>1</td><td>2</td><td>3</td></tr><tr><td>4</td></tr></table><table></"
        "table>"
        "<p>end</p>"));
    const auto tables = doc->body().tables();
    // The source has four table elements, but the body lists two: the nested one belongs to its
    // cell, and the one without rows is left out.
    ASSERT_EQ(tables.size(), 2u);
    const docx::Table first = tables[0];
    // Head, body and foot contribute one row each, in that order, to a single table.
    EXPECT_EQ(first.rowCount(), 3);
    EXPECT_EQ(first.columnCount(), 2);
    EXPECT_EQ(first.styleName(), QString()); // no table style asked for
    EXPECT_EQ(first.cell(0, 0).paragraphs().front().runs().front().bold(), true);
    EXPECT_EQ(first.cell(1, 0).text(), QStringLiteral("a b c"));
    // An empty cell still holds one paragraph, as the Word format requires of each cell.
    EXPECT_EQ(first.cell(1, 1).paragraphs().size(), 1u);
    EXPECT_EQ(first.cell(1, 1).text(), QString());
    const docx::Cell nested = first.cell(2, 1);
    ASSERT_EQ(nested.tables().size(), 1u);
    EXPECT_EQ(nested.tables().front().cell(0, 0).text(), QStringLiteral("inner"));
    // A cell has to end with a paragraph. After a nested table one is therefore added, since Word
    // treats a file without it as damaged.
    EXPECT_EQ(nested.node()->children().back()->name(), QStringLiteral("w:p"));
    // The longest row sets the column count, so the second row, which has only one cell in the
    // source, does not narrow the table.
    EXPECT_EQ(tables[1].columnCount(), 3);
    EXPECT_EQ(tables[1].cell(1, 0).text(), QStringLiteral("4"));
    EXPECT_EQ(texts(doc->body()), (QStringList{"between", "end"}));
}

TEST_F(HtmlToDocxTest, StylesThatTheDocumentLacksFailClearly)
{
    HtmlToDocx converter;
    converter.paragraph_style = QStringLiteral("Fancy");
    // The exact text is compared because it names the missing style, which is what a caller needs
    // to correct the setting.
    try {
        converter.parse_html_string(QStringLiteral("<p>x</p>"));
        FAIL() << "expected a failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unable to apply style Fancy.");
    }
    HtmlToDocx tables;
    tables.table_style = QStringLiteral("Grid Fancy");
    EXPECT_THROW(tables.parse_html_string(QStringLiteral("<table><tr><td>x</td></tr></table>")),
                 std::invalid_argument);
    HtmlToDocx styled;
    styled.table_style = QStringLiteral("Table Grid");
    auto doc = styled.parse_html_string(
        QStringLiteral("<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>"));
    EXPECT_EQ(doc->body().tables().front().styleName(), QStringLiteral("Table Grid"));
    // The table style is handed down to nested tables as well.
    EXPECT_EQ(doc->body().tables().front().cell(0, 0).tables().front().styleName(),
              QStringLiteral("Table Grid"));
}

TEST_F(HtmlToDocxTest, PicturesFromFilesAndUrls)
{
    // Pictures of the program's temporary folder, and remote ones with the report setting on.
    const QString picture = QDir(TMP_FOLDER).filePath(QStringLiteral("pic.png"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(makePng(144, 72));
    file.close();
    // Remote pictures depend on this setting, so it has to be on before the conversion starts.
    setConfig("remote_images", "report", true);
    LoopbackServer server(makePng(72, 72));
    const QString html =
        QStringLiteral("<p>before <img src=\"%1\"> after</p><img src=\"C:\\pics\\missing.png\">"
                       "<img src=\"%2\"><img src=\"%3\"><table><tr><td><img src=\"%1\"><img "
                       "src=\"C:\\pics\\cell.png\"></td></tr></table>"
                       "<img alt=\"no source\">")
            .arg(picture, server.url("/missing.png"), server.url("/picture.png"));
    auto doc = convert(html);
    // The setting lives on after the converter, so it is cleared before the first check that could
    // end the test early.
    setConfig("remote_images", "report", nullptr);
    const auto ps = doc->body().paragraphs();
    ASSERT_EQ(ps.size(), 5u);
    // The picture leaves the text flow and moves to the next paragraph, while the spaces on both
    // sides of it stay, hence two in a row.
    EXPECT_EQ(ps[0].text(), QStringLiteral("before  after"));
    EXPECT_EQ(ps[1].node()->descendants(QStringLiteral("wp:inline")).size(), 1u);
    // The size is in units of 914400 to the inch. The file records no resolution and is taken at
    // 72 pixels to the inch, so 144 pixels make 2 inches.
    EXPECT_EQ(docx::InlinePicture(ps[1].node()->descendants(QStringLiteral("wp:inline")).front()).width(),
              2 * 914400);
    // A picture that cannot be loaded leaves a visible placeholder. A local path is shortened to
    // its file name, while a failed download keeps its whole address.
    EXPECT_EQ(ps[2].text(), QStringLiteral("<image: missing.png>"));
    EXPECT_EQ(ps[3].text(), QStringLiteral("<image: %1>").arg(server.url("/missing.png")));
    // The fetched picture has its own paragraph after those.
    EXPECT_EQ(ps[4].node()->descendants(QStringLiteral("wp:inline")).size(), 1u);
    const docx::Cell cell = doc->body().tables().front().cell(0, 0);
    EXPECT_EQ(cell.node()->descendants(QStringLiteral("wp:inline")).size(), 1u);
    EXPECT_EQ(cell.paragraphs().back().text(), QStringLiteral("<image: cell.png>"));
    doc->save(path("pictures.docx"));
    // Checks the saved file as well, because a picture whose part is missing from the package does
    // not show in the document in memory.
    EXPECT_EQ(checkPackage(path("pictures.docx")), QString());

    HtmlToDocx no_images;
    no_images.options.images = false;
    auto skipped = no_images.parse_html_string(QStringLiteral("<p>a<img src=\"%1\">b</p>").arg(picture));
    // The end of a skipped picture also ends its paragraph.
    EXPECT_EQ(texts(skipped->body()), (QStringList{"a", "b"}));
    QFile::remove(picture);
}

// A report's HTML names its pictures; only the program's own folders, and the
// network only when the report setting allows it, may supply them.
TEST_F(HtmlToDocxTest, PicturesFromElsewhereAreLeftOut)
{
    const QByteArray png = makePng(72, 72);
    auto write = [&](const QString& file) {
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(png);
    };
    // Lies beside the program's temporary folder, not in it: SetUp made that folder a subfolder of
    // the test's own.
    const QString outside = path("private.png"); // a user's own file
    write(outside);
    const QString inside = QDir(TMP_FOLDER).filePath(QStringLiteral("chart.png"));
    write(inside);
    const QString link = QDir(TMP_FOLDER).filePath(QStringLiteral("link.png"));
    // QFile::link does not replace an existing file, so a leftover has to go first.
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(outside, link));
    // Takes the first PNG found there. With none, value(0) gives an empty entry and thus an empty
    // path, which the assertion below reports.
    const QString resource = QDir(SYS_RESOURCES_PIC_PATH)
                                 .entryInfoList({QStringLiteral("*.png")}, QDir::Files)
                                 .value(0)
                                 .filePath();
    ASSERT_FALSE(resource.isEmpty()) << "no picture among the resources";
    LoopbackServer server(png);

    struct Case {
        const char* label;
        QString src;
        bool remote_allowed;
        bool embedded;
    };
    // Two of the refused sources begin with the path of the temporary folder. The link's target
    // lies outside it, and the climbing one reads like "tmp/../private.png". Comparing the start
    // of the text would let both through, so the path has to be resolved first.
    const std::vector<Case> cases{
        {"temporary folder", inside, false, true},
        {"resources", resource, false, true},
        {"elsewhere", outside, false, false},
        {"link out of the temporary folder", link, false, false},
        {"climbing out of the temporary folder",
         QDir(TMP_FOLDER).filePath(QDir(TMP_FOLDER).relativeFilePath(outside)), false, false},
        {"remote, setting off", server.url("/picture.png"), false, false},
        {"remote, setting on", server.url("/picture.png"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set in each pass, also to false, so that no case inherits the setting of the one before.
        setConfig("remote_images", "report", c.remote_allowed);
        const int requests_before = server.requests();
        auto doc = convert(QStringLiteral("<img src=\"%1\">").arg(c.src));
        const auto ps = doc->body().paragraphs();
        ASSERT_FALSE(ps.empty());
        // Looks at the last paragraph, since a picture can be given a new one of its own.
        EXPECT_EQ(ps.back().node()->descendants(QStringLiteral("wp:inline")).size(), c.embedded ? 1u : 0u);
        if (!c.embedded) {
            EXPECT_TRUE(ps.back().text().startsWith(QStringLiteral("<image: ")))
                << ps.back().text().toStdString();
        }
        // The one case that allows remote pictures is also the one that fetches, so the flag gives
        // the expected number of requests. With the setting off nothing may be sent at all; hiding
        // the picture after a download would not be enough.
        EXPECT_EQ(server.requests() - requests_before, c.remote_allowed ? 1 : 0);
    }
    setConfig("remote_images", "report", nullptr);
    QFile::remove(inside);
    QFile::remove(link);
}

TEST_F(HtmlToDocxTest, FileConversionNamesItsOutput)
{
    QFile file(path("page.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>from a file 文件</p>");
    file.close();
    HtmlToDocx converter;
    // Without an output name the file is placed beside its source, named by a prefix, the full
    // source name with its suffix, and ".docx".
    converter.parse_html_file(path("page.html"));
    EXPECT_TRUE(QFile::exists(path("new_docx_file_page.html.docx")));
    converter.parse_html_file(path("page.html"), path("named.docx"));
    EXPECT_TRUE(QFile::exists(path("named.docx")));
    EXPECT_EQ(texts(docx::Document::open(path("named.docx"))->body()),
              QStringList{QStringLiteral("from a file 文件")});
    // A source that cannot be read throws, so the caller does not get an empty document in its
    // place.
    EXPECT_THROW(converter.parse_html_file(path("absent.html")), std::runtime_error);
}

TEST(HtmlTextHelpers, WhitespaceStylesAndUrls)
{
    // At the edges a line break goes together with the spaces around it, whereas plain spaces
    // shrink to one, as the next check shows. That remaining space keeps neighbouring runs of text
    // apart.
    EXPECT_EQ(remove_whitespace(QStringLiteral("\n   word\n"), true, true), QStringLiteral("word"));
    EXPECT_EQ(remove_whitespace(QStringLiteral("  two \n words  "), true, true),
              QStringLiteral(" two words "));
    // The no-break space and the wide ideographic space count as white space too, and the pair
    // becomes one ordinary space.
    EXPECT_EQ(remove_whitespace(QStringLiteral("a\u00a0\u3000b")), QStringLiteral("a b"));
    // Values are split from names at the first colon, so the one in the address survives. A
    // repeated name keeps its last value, as in CSS, and the entry without a colon must not
    // disturb the others.
    const StyleMap style =
        parse_dict_string(QStringLiteral("color: rgb(1, 2, 3); font-family: Times New Roman;x;"
                                         "color:#fff;background:url(http://a/b)"));
    EXPECT_EQ(style_value(style, QStringLiteral("color")), QStringLiteral("#fff"));
    EXPECT_EQ(style_value(style, QStringLiteral("font-family")), QStringLiteral("TimesNewRoman"));
    EXPECT_EQ(style_value(style, QStringLiteral("background")), QStringLiteral("url(http://a/b)"));
    // 300 is above the limit of 255 and makes the whole colour invalid; it is not cut down to 255.
    EXPECT_EQ(parse_css_color(QStringLiteral("rgb(300,0,0)")), std::nullopt);
    EXPECT_EQ(parse_css_color(QStringLiteral("#12")), std::nullopt);
    // The short form doubles each digit: a becomes AA, b becomes BB and c becomes CC.
    EXPECT_EQ(parse_css_color(QStringLiteral("#abc")), QColor(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(parse_css_color(QStringLiteral("notacolour")), std::nullopt);
    EXPECT_TRUE(is_url(QStringLiteral("https://host/a.png")));
    // An address needs a path after the host, since a host alone cannot name a picture.
    EXPECT_FALSE(is_url(QStringLiteral("https://host")));
    EXPECT_FALSE(is_url(QStringLiteral("pics/a.png")));
    // The drive letter with its colon must not pass for a scheme such as https, or a local file
    // would be treated as a download.
    EXPECT_FALSE(is_url(QStringLiteral("C:\\pics\\a.png")));
    EXPECT_EQ(get_filename_from_url(QStringLiteral("C:\\pics\\a.png")), QStringLiteral("a.png"));
    // The query after the question mark is not part of the file name.
    EXPECT_EQ(get_filename_from_url(QStringLiteral("https://h/p/q.png?x=1")), QStringLiteral("q.png"));
    EXPECT_EQ(get_filename_from_url(QStringLiteral("dir/")), QString());
    QStringList list{"ul", "ol", "ul"};
    // Removes the entry nearest the end, which matches the innermost open list: ul, ol, ul becomes
    // ul, ol. A name that is not in the list leaves it unchanged and gives false.
    EXPECT_TRUE(remove_last_occurence(list, QStringLiteral("ul")));
    EXPECT_EQ(list, (QStringList{"ul", "ol"}));
    EXPECT_FALSE(remove_last_occurence(list, QStringLiteral("dl")));
}

} // namespace orv::test
