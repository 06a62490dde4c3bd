// In-app links and the other links of chat messages: how a link is read,
// which links the program runs and with what, what a click does, and which
// links a shown message keeps.
#include "chat/bubble_fixture.h"
#include "support/gui_test_base.h"

#include "app_config/environment.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/main_window_port.h"
#include "ui/chat/in_app_links.h"
#include "ui/chat/message_widget.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace orv::test
{
namespace
{

// A row pairs the raw link text with the three parts read from it. Rows whose link yields no
// parameters say Json::object() for params, because an empty object and null are different Json
// values and the comparison would fail with null.
struct ParseCase {
    const char* name;
    const char* url;
    const char* target;
    const char* action;
    Json params;
};

class ParseLink : public ::testing::TestWithParam<ParseCase>
{
};

// All three parts are checked with EXPECT, so one wrong part does not hide the others. The
// expected texts go through fromUtf8 because one row expects a character outside ASCII.
TEST_P(ParseLink, ReadsTargetActionAndFormDecodedParameters)
{
    const InAppLink link = parse_in_app_link(QUrl(QString::fromUtf8(GetParam().url)));
    EXPECT_EQ(link.target, QString::fromUtf8(GetParam().target));
    EXPECT_EQ(link.action, QString::fromUtf8(GetParam().action));
    EXPECT_EQ(link.params, GetParam().params);
}

// The host becomes the target, and the path after its first slash the action, so "chat/a/b" gives
// "chat" and "a/b". QUrl lower-cases scheme and host but not the path, hence "window" beside
// "Show". The query is split into pairs before it is decoded: "n=a%26b%3Dc" stays one pair with
// the value "a&b=c". A plus sign becomes a space, which QUrl alone does not do. A name with an
// empty value or without an equals sign gives no parameter, and of "a=1&a=2" the first value
// stays.
INSTANTIATE_TEST_SUITE_P(
    Links, ParseLink,
    ::testing::Values(
        ParseCase{"no_query", "vesk://window/show_beautify_themes", "window", "show_beautify_themes",
                  Json::object()},
        ParseCase{"percent_space", "vesk://window/show_beautify_themes_chart?chart_name=Chart%201", "window",
                  "show_beautify_themes_chart", Json{{"chart_name", "Chart 1"}}},
        ParseCase{"plus_space", "vesk://window/x?chart_name=Sales+Q1", "window", "x",
                  Json{{"chart_name", "Sales Q1"}}},
        ParseCase{"empty_value", "vesk://main/save_report?request_id=", "main", "save_report",
                  Json::object()},
        ParseCase{"first_value_counts", "vesk://main/x?a=1&a=2", "main", "x", Json{{"a", "1"}}},
        ParseCase{"pair_without_equals", "vesk://main/x?flag&b=%E4%B8%AD", "main", "x", Json{{"b", "中"}}},
        ParseCase{"encoded_ampersand", "vesk://main/x?n=a%26b%3Dc", "main", "x", Json{{"n", "a&b=c"}}},
        ParseCase{"later_slashes_stay", "vesk://chat/a/b", "chat", "a/b", Json::object()},
        ParseCase{"host_in_lower_case", "VESK://WINDOW/Show", "window", "Show", Json::object()}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused rows put nullptr in params as a filler, since the test reads that field only when a link
// comes back.
struct AllowCase {
    const char* name;
    const char* url;
    bool allowed;
    Json params; // what the action gets
};

class AllowLink : public ::testing::TestWithParam<AllowCase>
{
};

// The result is optional: a refused link gives no value at all rather than an empty link. The
// ASSERT ends the test on a wrong verdict, and the test of the link itself keeps refused rows from
// reading parameters that do not exist.
TEST_P(AllowLink, RunsOnlyTheProgramsOwnLinksWithTheirOwnParameters)
{
    const auto link = allowed_in_app_link(QUrl(QString::fromUtf8(GetParam().url)));
    ASSERT_EQ(link.has_value(), GetParam().allowed);
    if (link) {
        EXPECT_EQ(link->params, GetParam().params);
    }
}

// Target and action are judged as a pair: save_report runs under main and is refused under window.
// A permitted link keeps just the parameters known for its action and loses the rest without being
// refused, so save_report keeps request_id but drops file_path and file_type, and send_message
// keeps chat_seq but drops mode. Values stay text, so chat_seq is "0" and not a number. The web
// link has the same path as a permitted action, yet its scheme and host rule it out.
INSTANTIATE_TEST_SUITE_P(
    Links, AllowLink,
    ::testing::Values(
        AllowCase{"report", "vesk://main/save_report?request_id=r-1", true, Json{{"request_id", "r-1"}}},
        AllowCase{"report_path_dropped",
                  "vesk://main/save_report?request_id=r-1&file_path=/home/u/.bashrc&file_type=pdf", true,
                  Json{{"request_id", "r-1"}}},
        AllowCase{"report_as_window_operation", "vesk://window/save_report?file_path=/tmp/x&file_type=pdf",
                  false, nullptr},
        AllowCase{"themes", "vesk://window/show_beautify_themes?theme=x", true, Json::object()},
        AllowCase{"chart_themes", "vesk://window/show_beautify_themes_chart?chart_name=C%201&x=1", true,
                  Json{{"chart_name", "C 1"}}},
        AllowCase{"spell", "vesk://window/check_spell_continue", true, Json::object()},
        AllowCase{"chart", "vesk://window/beautify_chart", true, Json::object()},
        AllowCase{"any_operation", "vesk://window/ai_action?text=delete", false, nullptr},
        AllowCase{"network", "vesk://window_ops/check_network_status", true, Json::object()},
        AllowCase{"styled_copy_path_dropped",
                  "vesk://window_ops/apply_beautify_sheet_bg?file_path=/etc/passwd&copy_id=c1&sheet_name=S",
                  true, Json{{"copy_id", "c1"}}},
        AllowCase{"other_method", "vesk://window_ops/_handle_network_check_result", false, nullptr},
        AllowCase{"resend", "vesk://chat/send_message?mode=think&chat_seq=0", true, Json{{"chat_seq", "0"}}},
        AllowCase{"other_chat_action", "vesk://chat/clear", false, nullptr},
        AllowCase{"other_main_action", "vesk://main/exit_app", false, nullptr},
        AllowCase{"unknown_target", "vesk://settings/open", false, nullptr},
        AllowCase{"web_link", "https://example.test/main/save_report", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The anchors a shown document keeps, in order.
QStringList anchors_of(const QTextDocument* document)
{
    // Qt stores text as blocks made of fragments, one fragment per run of equal formatting. A link
    // whose words had two formats would therefore be listed twice; the links used here have one
    // format each and are listed once.
    QStringList found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                found << it.fragment().charFormat().anchorHref();
    return found;
}

// The three links stand for three fates: one the program may run, one refused whoever wrote it
// because window/save_report is not permitted, and a web link that stays in each case. Each has
// its own words, so the plain text shows whether removing a link took its words along.
const char* const mixed_links =
    "Saved. <a href=\"vesk://main/save_report?request_id=r-1\">Save the report</a> "
    "<a href=\"vesk://window/save_report?file_path=/tmp/x\">write</a> "
    "<a href=\"https://example.test/help\">help</a>";

// The sender and the origin vary separately, which lets "ai" appear both with and without
// program_text. No row expects the window link, as even the program's own text cannot carry it.
struct ShownCase {
    const char* name;
    const char* sender;
    bool program_text;
    QStringList anchors;
};

class ShownLinks : public GuiTest, public ::testing::WithParamInterface<ShownCase>
{
};

TEST_P(ShownLinks, KeepOnlyWhatTheTextsAuthorMayCarry)
{
    // Text counts as the program's own only when the origin option says so. The other rows leave
    // the option out instead of naming another origin, so they also fix what a missing origin
    // means.
    const Json options = GetParam().program_text ? Json{{"origin", "program"}} : Json::object();
    // The options are the last constructor argument, so the defaulted ones before it have to be
    // spelled out: no avatar, no host for clicks, the widths and no table data.
    MessageWidget widget(QString::fromLatin1(GetParam().sender), QString::fromLatin1(mixed_links),
                         QStringLiteral("left"), {}, nullptr, 450, 450, nullptr, options);
    EXPECT_EQ(anchors_of(widget.content()->document()), GetParam().anchors);
    // Dropping a link changes the format of its words and not the words themselves; "write" must
    // still be readable in rows where its link is gone.
    EXPECT_EQ(widget.content()->toPlainText(), QStringLiteral("Saved. Save the report write help"))
        << "the words of a removed link stay";
}

// Who wrote the text decides, not the sender shown.
INSTANTIATE_TEST_SUITE_P(
    Origins, ShownLinks,
    ::testing::Values(ShownCase{"service_answer", "ai", false, {"https://example.test/help"}},
                      ShownCase{"service_answer_llm", "llm", false, {"https://example.test/help"}},
                      ShownCase{"service_words_in_a_note", "system", false, {"https://example.test/help"}},
                      ShownCase{"program_note",
                                "sys",
                                true,
                                {"vesk://main/save_report?request_id=r-1", "https://example.test/help"}},
                      ShownCase{"program_speaking_as_ai",
                                "ai",
                                true,
                                {"vesk://main/save_report?request_id=r-1", "https://example.test/help"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's HTML import marks a link in two ways, as an anchor and with an underline. Clearing the
// anchor alone would leave a word that looks clickable but does nothing, so both marks are
// checked.
TEST(RemoveRefusedLinks, LeavesNoLinkLookBehind)
{
    QTextDocument document;
    document.setHtml(QStringLiteral("<a href=\"vesk://window/ai_action\">go</a>"));
    remove_refused_links(&document, true);
    // The document holds one block with the single word "go", so the first fragment of the first
    // block is the former link.
    const QTextCharFormat format = document.begin().begin().fragment().charFormat();
    EXPECT_FALSE(format.isAnchor());
    EXPECT_FALSE(format.fontUnderline());
}

// Clicks, with the orchestrator of the shared engine behind the chat window.
class LinkClicks : public WorkbookBubbleTest
{
  protected:
    // Clicks take the same entry point as a bubble's, open_link, with the fixture's chat window as
    // host. What the host was asked to do is then read from its recorded lists.
    void open(const char* url) { open_link(QUrl(QString::fromUtf8(url)), &chat_window); }
    // Entries land in the handler's history in call order. That order matters to the resend tests,
    // where chat_seq is an index into this history.
    void add_entry(const char* sender, const char* message)
    {
        ChatMessage bubble;
        bubble.sender = QString::fromUtf8(sender);
        bubble.message = QString::fromUtf8(message);
        handler->add_chat_message(bubble);
    }
};

// The host gets the filtered parameters, so file_path never arrives. An empty request_id is
// dropped while the link is read, which turns the request into an empty object but does not cancel
// it. The repeated click is passed on again: three clicks give three reports.
TEST_F(LinkClicks, AReportLinkAsksTheMainWindowWithTheRequestOnly)
{
    open("vesk://main/save_report?request_id=r-1&file_path=/tmp/anywhere.pdf");
    open("vesk://main/save_report?request_id=");
    open("vesk://main/save_report?request_id=");
    EXPECT_EQ(chat_window.reports,
              (std::vector<Json>{Json{{"request_id", "r-1"}}, Json::object(), Json::object()}));
}

TEST_F(LinkClicks, AWindowLinkRunsItsOperationWithItsParameters)
{
    // The workbook is loaded first, and a fatal failure in load() ends this test here instead of
    // continuing without one.
    ASSERT_NO_FATAL_FAILURE(load());
    std::vector<Json> operations;
    // The handler is both sender and context, so on its own thread the lambda runs inside the
    // emit. The operations are therefore complete as soon as open() returns and no waiting is
    // needed.
    QObject::connect(handler.get(), &OperationHandler::operation_signal, handler.get(),
                     [&](const Json& operation, const Json&) { operations.push_back(operation); });
    open("vesk://window/show_beautify_themes");
    open("vesk://window/show_beautify_themes_chart?chart_name=Chart%201&file_path=/tmp/x");
    open("vesk://window/save_report?request_id=r-1&file_type=pdf&file_path=/tmp/x.pdf");
    // Three links are opened but two operations arrive, as window/save_report is refused before it
    // reaches the handler. This has to be an ASSERT, because the next checks index into the
    // vector.
    ASSERT_EQ(operations.size(), 2u) << "only the program's own operations run";
    EXPECT_EQ(operations[0], (Json{{"name", "show_beautify_themes"}, {"params", Json::object()}}));
    EXPECT_EQ(operations[1],
              (Json{{"name", "show_beautify_themes_chart"}, {"params", Json{{"chart_name", "Chart 1"}}}}));
    // A refused link leaves its target and action in the log, joined by a slash. That entry is the
    // visible trace of the third click.
    EXPECT_TRUE(log().contains(QStringLiteral("window/save_report is not callable,URL:")));
}

// The target window_ops is known, yet its methods are reachable only by permitted names. A refused
// one must leave no chat message and no progress behind, and only the log tells of it.
TEST_F(LinkClicks, OtherWindowOpsCallNothingAndAreLogged)
{
    open("vesk://window_ops/_handle_network_check_result");
    EXPECT_TRUE(
        log().contains(QStringLiteral("window_ops/_handle_network_check_result is not callable,URL:")));
    EXPECT_TRUE(handler->get_chat_messages().empty());
    EXPECT_TRUE(port.progress.empty());
}

// The action itself is permitted, so this click does reach the handler, unlike the refused ones
// above. But file_path is dropped on the way and the link has no copy_id, so the handler is left
// without a file to work on and answers with a file error in the chat.
TEST_F(LinkClicks, AnApplyLinkNamingAFileIsRefused)
{
    open("vesk://window_ops/apply_beautify_sheet_bg?file_path=/etc/passwd&sheet_name=S&theme_locale_name=T");
    // The orchestrator's conversation says why.
    const std::vector<ChatMessage>& said = handler->get_chat_messages();
    // Exactly one message is expected, and the ASSERT also guards the access to said[0] below.
    ASSERT_EQ(said.size(), 1u);
    // Only the beginning is compared, which leaves room for further text after the error's own
    // message.
    EXPECT_TRUE(said[0].message.startsWith(AppErrors::Sys::FILE_HANDLE_ERROR.detail().message));
    EXPECT_TRUE(port.dialogs.empty());
}

// The position of a pair in history is the index that chat_seq in the link refers to, starting at
// 0.
struct ResendCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> history; // sender, message
    const char* link;
    const char* resent; // nullptr: refused
};

class Resend : public LinkClicks, public ::testing::WithParamInterface<ResendCase>
{
};

TEST_P(Resend, SendsTheUsersRequestAgainInThinkMode)
{
    // The history has to be filled before the click, since the link carries only an index and the
    // words to send again are looked up here.
    for (const auto& [sender, message] : GetParam().history)
        add_entry(sender, message);
    open(GetParam().link);
    // A refused resend must stop before its first effect: no change of mode, no "Retrying" note
    // and no triggered request, just the log entry. The return also keeps the null pointer in
    // resent away from the Json built at the end.
    if (!GetParam().resent) {
        EXPECT_TRUE(chat_window.modes.empty());
        EXPECT_TRUE(chat_window.triggered.empty());
        EXPECT_TRUE(port.messages.empty());
        EXPECT_TRUE(log().contains(QStringLiteral("chat/send_message is not callable,URL:")));
        return;
    }
    // The mode is think whatever the link says; the row mode_ignored passes "action" and expects
    // the same result.
    EXPECT_EQ(chat_window.modes, std::vector<QString>{QStringLiteral("think")});
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].sender, QStringLiteral("sys"));
    EXPECT_EQ(port.messages[0].message, QStringLiteral("Retrying the request in think mode…"));
    ASSERT_EQ(chat_window.triggered.size(), 1u);
    EXPECT_EQ(chat_window.triggered[0].first, QStringLiteral("ai_think"));
    // The request carries the user's words unchanged, so "A<b and c>d" keeps its angle brackets.
    EXPECT_EQ(chat_window.triggered[0].second, (Json{{"user_input", GetParam().resent}}));
}

// The index may name an entry that is not the user's: in failure_after_a_note, 1 is the "stopped"
// note and the user's "sum B" at 0 is sent. With one entry only 0 is valid, so 1 and -1 are
// refused, as are "0x", a missing index and an empty history. In no_user_entry the index is in
// range, but no entry up to it came from the user, so there is nothing to send.
INSTANTIATE_TEST_SUITE_P(
    Links, Resend,
    ::testing::Values(
        ResendCase{"first_entry",
                   {{"user", "A<b and c>d"}, {"sys", "failed"}},
                   "vesk://chat/send_message?mode=think&chat_seq=0",
                   "A<b and c>d"},
        ResendCase{"failure_after_a_note",
                   {{"user", "sum B"}, {"sys", "stopped"}},
                   "vesk://chat/send_message?mode=think&chat_seq=1",
                   "sum B"},
        ResendCase{
            "mode_ignored", {{"user", "sum B"}}, "vesk://chat/send_message?mode=action&chat_seq=0", "sum B"},
        ResendCase{
            "beyond_the_end", {{"user", "sum B"}}, "vesk://chat/send_message?mode=think&chat_seq=1", nullptr},
        ResendCase{
            "negative", {{"user", "sum B"}}, "vesk://chat/send_message?mode=think&chat_seq=-1", nullptr},
        ResendCase{
            "not_a_number", {{"user", "sum B"}}, "vesk://chat/send_message?mode=think&chat_seq=0x", nullptr},
        ResendCase{"no_index", {{"user", "sum B"}}, "vesk://chat/send_message?mode=think", nullptr},
        ResendCase{"empty_history", {}, "vesk://chat/send_message?mode=think&chat_seq=0", nullptr},
        ResendCase{"no_user_entry",
                   {{"ai", "answer"}, {"sys", "failed"}},
                   "vesk://chat/send_message?mode=think&chat_seq=1",
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The address is a QString rather than a literal because the help page rows build theirs at run
// time from the package directory.
struct OtherSchemeCase {
    const char* name;
    QString url;
    bool opened;
};

class OtherSchemes : public LinkClicks, public ::testing::WithParamInterface<OtherSchemeCase>
{
};

TEST_P(OtherSchemes, OpenOnlyWebLinksAndTheHelpPages)
{
    // Qt would otherwise pass these schemes to the desktop. With the recorder as handler, a link
    // that is let through is counted and no real program starts, which is what makes the rows
    // expecting no opening meaningful.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "handle");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &browser, "handle");
    const QString saved_os = OS_TYPE;
    // Whether a file link opens depends on OS_TYPE, so it is fixed here to make the rows
    // independent of the machine running them.
    OS_TYPE = QStringLiteral("Linux");
    open_link(QUrl(GetParam().url), &chat_window);
    // The global and the handlers outlive this test. They are put back before the check, and
    // nothing in between can leave the function early.
    OS_TYPE = saved_os;
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(browser.opened.size(), GetParam().opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Links, OtherSchemes,
    ::testing::Values(
        OtherSchemeCase{"https", QStringLiteral("https://example.test/page"), true},
        OtherSchemeCase{"http", QStringLiteral("http://example.test/page"), true},
        OtherSchemeCase{"mailto", QStringLiteral("mailto:someone@example.test"), false},
        OtherSchemeCase{"javascript", QStringLiteral("javascript:alert(1)"), false},
        OtherSchemeCase{
            "help_page",
            QUrl::fromLocalFile(QStringLiteral(ORV_PACKAGE_DIR "/resources/doc/en/network.html")).toString(),
            true},
        OtherSchemeCase{"outside_the_resources",
                        QUrl::fromLocalFile(QStringLiteral(ORV_PACKAGE_DIR "/CMakeLists.txt")).toString(),
                        false},
        OtherSchemeCase{"climbing_out",
                        QStringLiteral("file://" ORV_PACKAGE_DIR "/resources/doc/../../CMakeLists.txt"),
                        false},
        OtherSchemeCase{
            "missing_help_page",
            QUrl::fromLocalFile(QStringLiteral(ORV_PACKAGE_DIR "/resources/doc/none.html")).toString(),
            false}),
    [](const auto& info) { return std::string(info.param.name); });

// Three file links are clicked: a real help page, a link inside the resources that points outside,
// and a link outside that points to the help page. The place a link leads to decides, so the first
// and the third open.
TEST_F(LinkClicks, AFileLinkIsCheckedWhereItsLinksLead)
{
    const QString resources = path(QStringLiteral("resources"));
    // The directories must exist first, because opening a file for writing creates the file but
    // not its parents.
    QDir().mkpath(resources + QStringLiteral("/doc"));
    for (const QString& file :
         {resources + QStringLiteral("/doc/help.html"), path(QStringLiteral("secret.txt"))}) {
        // Opening for writing creates an empty file, and the destructor closes it at the end of
        // each pass. The content does not matter, but a missing file would be refused for that
        // reason alone.
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    // QFile::link takes the existing file first and the name of the new link second.
    ASSERT_TRUE(
        QFile::link(path(QStringLiteral("secret.txt")), resources + QStringLiteral("/doc/leads_out.html")));
    ASSERT_TRUE(
        QFile::link(resources + QStringLiteral("/doc/help.html"), path(QStringLiteral("leads_in.html"))));

    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "handle");
    // The globals change only after the last ASSERT of the preparation. A failure there returns at
    // once and would otherwise leave later tests with this test's resources directory.
    const QString saved_resources = SYS_RESOURCES_PATH;
    const QString saved_os = OS_TYPE;
    SYS_RESOURCES_PATH = resources;
    OS_TYPE = QStringLiteral("Linux");
    for (const QString& file :
         {resources + QStringLiteral("/doc/help.html"), resources + QStringLiteral("/doc/leads_out.html"),
          path(QStringLiteral("leads_in.html"))})
        open_link(QUrl::fromLocalFile(file), &chat_window);
    SYS_RESOURCES_PATH = saved_resources;
    OS_TYPE = saved_os;
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    // Two openings out of three clicks mean that leads_out.html was refused; the two checks below
    // tell which ones passed and in what order.
    ASSERT_EQ(browser.opened.size(), 2u);
    EXPECT_EQ(browser.opened[0].toLocalFile(), resources + QStringLiteral("/doc/help.html"));
    // The browser gets the address that was clicked, not the resolved one: resolving serves the
    // check alone.
    EXPECT_EQ(browser.opened[1].toLocalFile(), path(QStringLiteral("leads_in.html")))
        << "a link from outside to a help page names a help page";
}

// This is the page that opens under "Linux" in the table above, and only OS_TYPE differs. The
// handler stays registered so that an opening would be recorded.
TEST_F(LinkClicks, AFileLinkOnAnotherSystemDoesNothing)
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "handle");
    const QString saved_os = OS_TYPE;
    OS_TYPE = QStringLiteral("Plan9");
    open_link(QUrl::fromLocalFile(QStringLiteral(ORV_PACKAGE_DIR "/resources/doc/en/network.html")),
              &chat_window);
    OS_TYPE = saved_os;
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(LinkClicks, ABubbleHandsItsClickedLinksOn)
{
    MessageWidget widget(QStringLiteral("sys"),
                         QStringLiteral("<a href=\"vesk://main/save_report?request_id=r-2\">save</a>"),
                         QStringLiteral("left"), QString(), &chat_window);
    // The signal is emitted by hand, so the test covers the way from the bubble to open_link and
    // does not depend on the link surviving in the shown text.
    emit widget.content()->anchorClicked(QUrl(QStringLiteral("vesk://main/save_report?request_id=r-2")));
    emit widget.content()->anchorClicked(QUrl(QStringLiteral("https://example.test/")));
    EXPECT_EQ(chat_window.reports, (std::vector<Json>{Json{{"request_id", "r-2"}}}));
    EXPECT_EQ(browser.opened.size(), 1u);

    // A bubble built without a host has nobody to pass an in-app link to. The click must be
    // harmless, and the count stays at the one report from the first bubble.
    MessageWidget without_host(QStringLiteral("sys"), QStringLiteral("x"), QStringLiteral("left"));
    emit without_host.content()->anchorClicked(
        QUrl(QStringLiteral("vesk://main/save_report?request_id=r-3")));
    EXPECT_EQ(chat_window.reports.size(), 1u);
}

} // namespace
} // namespace orv::test
