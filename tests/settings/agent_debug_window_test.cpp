// The command verification window from the developer page: its list and
// marks, the plain-text editors, finish and its file, the report through the
// service stand-in, generate and test; and the file's two layouts.
#include "settings_fixture.h"

#include "data/agent_object/app_agent.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/messages.h"
#include "ui/agent/verification/agent_debug_window.h"
#include "ui/agent/verification/verified_commands_file.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{

QString debug_text(const char* key)
{
    return Messages::get_text(QStringLiteral("AgentDebugWindow"), QString::fromLatin1(key));
}

// Covers the awkward inputs: a name used twice and keywords as a list, as a plain string and as an
// empty list. The tests pick rows by position, so the order matters: the Format commands are rows
// 0 to 2 and the chart command is row 3.
Json commands()
{
    return Json{
        {"Format",
         Json::array(
             {{{"name", "bold"},
               {"text", "Make the header bold"},
               {"keywords", {"加粗", "bold"}},
               {"hint", "header row"}},
              {{"name", "sum"}, {"text", "Add a total"}, {"keywords", "total"}, {"hint", ""}},
              {{"name", "bold"}, {"text", "second bold"}, {"keywords", Json::array()}, {"hint", ""}}})},
        {"Chart", Json::array({{{"name", "chart"},
                                {"text", "Insert a chart"},
                                {"keywords", {"图表"}},
                                {"hint", "pick data"}}})}};
}

// A missing file and an empty one both give empty bytes, so tests that care about absence ask
// QFile::exists instead.
QByteArray file_bytes()
{
    QFile file(verified_commands::VERIFIED_FILE_PATH());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put_file(const QByteArray& bytes)
{
    write_file(verified_commands::VERIFIED_FILE_PATH(), bytes);
}

// The mark of a row: "" (none), "like" or "dislike".
QString mark(const QListWidgetItem* item)
{
    if (item->icon().isNull())
        return {};
    // Icons cannot be compared directly, so both are rendered at 16 pixels and compared as images.
    // Whatever icon is not the like picture is reported as "dislike".
    const QImage shown = item->icon().pixmap(16).toImage();
    return shown == QIcon(SYS_RESOURCES_PIC_PATH + QStringLiteral("/like_content.svg")).pixmap(16).toImage()
               ? QStringLiteral("like")
               : QStringLiteral("dislike");
}

// Base for the tests of the verification window. SetUp installs a matcher built from commands(),
// opened() fetches the window and connects it to the recording host, and pick() and click_button()
// drive it. Dialog answers are queued before the click that needs them, and what was asked is read
// back from port.dialogs.
class AgentDebugWindowTest : public SettingsFixture
{
  protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The matcher is a global, so it is set anew for each test and cleared again in TearDown.
        // A test that wants other commands replaces it before opening the window.
        registered_objects::appAgent = std::make_shared<AppAgent>(commands(), QStringLiteral("zh_CN"));
    }

    void TearDown() override
    {
        // The window can outlive a test body, so it is closed while the matcher and the host still
        // exist. The null check is needed because get_instance() returns null when the file on
        // disk is damaged.
        if (AgentDebugWindow* open = opened())
            open->close();
        QApplication::processEvents();
        registered_objects::appAgent.reset();
        SettingsFixture::TearDown();
    }

    // The window as an opener hands it the way to the orchestrator.
    AgentDebugWindow* opened()
    {
        // Refreshes debug_window on each call. After a close the old pointer must not be used, so
        // tests call opened() again before they go on.
        debug_window = AgentDebugWindow::get_instance();
        if (debug_window)
            debug_window->set_operation_runner(host.run_operation);
        return debug_window;
    }

    // One string per row, "name:mark", in list order. A row without a mark ends in the colon, as
    // in "bold:".
    QStringList marks()
    {
        QStringList out;
        for (int row = 0; row < debug_window->list()->count(); ++row)
            out.append(debug_window->list()->item(row)->text() + QLatin1Char(':') +
                       mark(debug_window->list()->item(row)));
        return out;
    }

    // Handles pending events after the selection so the detail area is up to date. Picking the row
    // that is already current sends no change signal, so it does not reload the editors.
    void pick(int row)
    {
        debug_window->list()->setCurrentRow(row);
        QApplication::processEvents();
    }

    void click_button(const char* name) { click(find<QPushButton>(debug_window, QString::fromLatin1(name))); }

    // Valid only once a dialog has been recorded, as it takes the last entry without a check.
    const DialogRequest& last_dialog() const { return port.dialogs.back(); }

    // Answers are used in the order they are queued. An action that asks and then reports its
    // result needs two: the first for the question, the second for the message after it.
    void answer(std::optional<bool> confirmed) { port.answer_next(DialogAnswer{confirmed, std::nullopt}); }

    AgentDebugWindow* debug_window = nullptr;
};

TEST_F(AgentDebugWindowTest, TheDebugLinkOpensOneWindowAndACloseDropsIt)
{
    profile({{"email", DEVELOPER_EMAIL}});
    open(4);
    // Emits the label's signal directly, which runs the link's handler without a simulated mouse
    // click.
    widget<QLabel>("debug_label")->linkActivated(QStringLiteral("Debug"));
    AgentDebugWindow* first = AgentDebugWindow::get_instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(AgentDebugWindow::get_instance(), first);
    // A QPointer turns null when its object is destroyed, so it can tell a deleted window from a
    // merely hidden one.
    QPointer<AgentDebugWindow> gone = first;
    first->close();
    QApplication::processEvents();
    // processEvents() does not carry out deferred deletions, so they are sent explicitly;
    // otherwise the window could still exist at the check below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_NE(opened(), nullptr);
}

// Debug hands the verification window a blank workbook: the open one is
// closed through the save question first, and the settings window goes away
// whether or not the user kept the workbook.
TEST_F(AgentDebugWindowTest, TheDebugLinkSwapsInABlankWorkbookAndHidesTheSettings)
{
    // The fixture lists this address among the developer accounts. The profile has to be changed
    // before open() builds the window.
    profile({{"email", DEVELOPER_EMAIL}});
    struct Case {
        bool user_keeps_workbook;
        int new_workbooks;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.user_keeps_workbook ? "save question cancelled" : "workbook closed");
        // Both passes share one fixture, so the counters start from zero each time. Expected is
        // one close request in either pass, followed by a new workbook only if the old one was
        // closed.
        close_calls = 0;
        new_workbooks = 0;
        keep_workbook_open = c.user_keeps_workbook;
        // The reference is good for this pass only, since the next open() replaces the window.
        SettingsWindow& w = open(4);
        ASSERT_TRUE(w.isVisible());
        widget<QLabel>("debug_label")->linkActivated(QStringLiteral("Debug"));
        ASSERT_NE(AgentDebugWindow::get_instance(), nullptr);
        EXPECT_TRUE(AgentDebugWindow::get_instance()->isVisible());
        EXPECT_EQ(close_calls, 1);
        EXPECT_EQ(new_workbooks, c.new_workbooks);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(AgentDebugWindowTest, RowsFollowTheCommandsWithTheFirstRecordsMark)
{
    ASSERT_NE(opened(), nullptr);
    EXPECT_EQ(marks(), QStringList({"bold:", "sum:", "bold:", "chart:"}));
    // The instance is shared, so it must be closed first; only a newly built window reads the file
    // written next.
    debug_window->close();

    put_file(R"({"excel": [{"name": "chart", "verified": true}, {"name": "bold", "verified": false},
                           {"name": "bold", "verified": true}, {"name": "sum"}, {"name": "gone", "verified": true}],
                 "note": 1})");
    ASSERT_NE(opened(), nullptr);
    // The first record of a name decides for all rows with that name: bold is false first and true
    // later, so both bold rows show dislike. A record without "verified", like sum, counts as not
    // verified. The record "gone" matches no command and adds no row.
    EXPECT_EQ(marks(), QStringList({"bold:dislike", "sum:dislike", "bold:dislike", "chart:like"}));
}

TEST_F(AgentDebugWindowTest, WithoutAMatcherTheListStaysEmptyAndTheFileUnread)
{
    registered_objects::appAgent.reset();
    // Reading this content would bring up the load error and no window, so getting a window at all
    // shows that the file was left alone.
    put_file("not json");
    ASSERT_NE(opened(), nullptr);
    EXPECT_EQ(debug_window->list()->count(), 0);
}

TEST_F(AgentDebugWindowTest, ADamagedFileIsShownAndOpensNoWindow)
{
    // Four kinds of damage: a byte order mark before the JSON, no "excel" key, a record without a
    // name, and JSON that breaks off.
    for (const QByteArray& bad : {QByteArray("\xEF\xBB\xBF{\"excel\": []}"), QByteArray("{\"other\": []}"),
                                  QByteArray("{\"excel\": [{\"verified\": true}]}"), QByteArray("[")}) {
        put_file(bad);
        port.dialogs.clear();
        EXPECT_EQ(AgentDebugWindow::get_instance(), nullptr) << bad.toStdString();
        ASSERT_EQ(port.dialogs.size(), 1u);
        // Only the start is compared, because the message goes on with details of the failure.
        EXPECT_TRUE(last_dialog().message.startsWith(debug_text("load_failed")));
    }
}

TEST_F(AgentDebugWindowTest, EditorsHoldPlainTextAndPickingShowsTheFirstOfAName)
{
    registered_objects::appAgent = std::make_shared<AppAgent>(Json{
        {"X",
         Json::array({{{"name", "markup"},
                       {"text", "line one\n<b>two</b> &amp;"},
                       {"keywords", {"a", "b"}},
                       {"hint", "<i>h</i>"}},
                      {{"name", "bold"}, {"text", "first"}, {"keywords", "as text"}, {"hint", ""}},
                      {{"name", "bold"}, {"text", "second"}, {"keywords", Json::array()}, {"hint", ""}}})}});
    ASSERT_NE(opened(), nullptr);
    pick(0);
    // The tags and the "&amp;" must come back literally. Had the editor taken the text as HTML,
    // the tags would be lost and the entity turned into "&".
    EXPECT_EQ(debug_window->detail_text->toPlainText(), QStringLiteral("line one\n<b>two</b> &amp;"));
    EXPECT_EQ(debug_window->debug_keywords->toPlainText(), QStringLiteral("a, b"));
    EXPECT_EQ(debug_window->debug_hint->toPlainText(), QStringLiteral("<i>h</i>"));
    // Unchanged editors give the stored record back: nothing counts as changed.
    const Json record = debug_window->edited_record(
        QStringLiteral("markup"), *registered_objects::appAgent->get_command(QStringLiteral("markup")));
    EXPECT_EQ(record["text"], "line one\n<b>two</b> &amp;");
    EXPECT_EQ(record["changed"], false);
    pick(2);
    // Row 2 is the second command called bold, yet the first one's text appears, because the
    // lookup goes by name and not by row.
    EXPECT_EQ(debug_window->detail_text->toPlainText(), QStringLiteral("first"));
    EXPECT_EQ(debug_window->debug_keywords->toPlainText(), QStringLiteral("as text"));

    // A command the current matcher no longer holds leaves the area empty.
    registered_objects::appAgent = std::make_shared<AppAgent>(commands());
    // The list still has its old rows, so row 0 is "markup", which the new matcher does not know.
    pick(0);
    // The editor pointers can be null while the window is open, so code using them has to expect
    // that after such a pick.
    EXPECT_EQ(debug_window->detail_text, nullptr);
}

TEST_F(AgentDebugWindowTest, KeywordsAreSplitAtBothCommasTrimmedAndEmptiesDropped)
{
    ASSERT_NE(opened(), nullptr);
    pick(0);
    // Refers to the record inside the matcher, so the matcher must not be replaced while this is
    // in use.
    const Json& agent = *registered_objects::appAgent->get_command(QStringLiteral("bold"));
    // The first case mixes the full-width comma and the ASCII one: its blank part between two
    // commas is dropped and the rest trimmed, which leaves three keywords. Empty input gives an
    // empty list, not a list with one empty string.
    const std::vector<std::pair<QString, Json>> cases{
        {QStringLiteral(" 加粗，bold ,  , 表头 "), Json::array({"加粗", "bold", "表头"})},
        {QString(), Json::array()},
        {QStringLiteral("加粗, bold"), Json::array({"加粗", "bold"})},
    };
    for (const auto& [typed, expected] : cases) {
        debug_window->debug_keywords->setPlainText(typed);
        const Json record = debug_window->edited_record(QStringLiteral("bold"), agent);
        EXPECT_EQ(record["keywords"], expected) << typed.toStdString();
        // Only the last case equals the stored keywords, so it alone is unchanged.
        EXPECT_EQ(record["changed"], expected != agent["keywords"]);
    }
}

TEST_F(AgentDebugWindowTest, FinishAnswersDecideTheRecordAndTheMark)
{
    ASSERT_NE(opened(), nullptr);
    pick(3);
    // Abort: nothing written, nothing said.
    port.answer_next(PortDouble::closed());
    // Closing the question is a third outcome beside yes and no. It writes no file and shows no
    // result message, hence the single dialog below.
    click_button("finishButton");
    EXPECT_FALSE(QFile::exists(verified_commands::VERIFIED_FILE_PATH()));
    ASSERT_EQ(port.dialogs.size(), 1u);
    EXPECT_EQ(port.dialogs[0].dialog_type, QStringLiteral("triple_confirm"));
    EXPECT_EQ(port.dialogs[0].title, debug_text("finish_title"));

    // Cancel: saved as not verified, folders made.
    answer(false);
    // Answers the result message that follows the question, here and in the later pairs.
    answer(true);
    debug_window->detail_text->setPlainText(QStringLiteral("  Insert a line chart\n"));
    click_button("finishButton");
    EXPECT_EQ(last_dialog().message, debug_text("saved_unverified"));
    EXPECT_EQ(marks().last(), QStringLiteral("chart:dislike"));
    // The bytes are compared whole, which fixes the key order, the two-blank indent, the keywords
    // on one line and the absence of a final newline. The typed text is stored trimmed, and since
    // it differs from the matcher's "Insert a chart", "changed" is true.
    EXPECT_EQ(file_bytes(), QByteArray(R"({
  "excel": [
    {
      "name": "chart",
      "text": "Insert a line chart",
      "keywords": ["图表"],
      "hint": "pick data",
      "changed": true,
      "verified": false
    }
  ]
})"));

    // Confirm on the same command: one record, the second answer and edit.
    answer(true);
    answer(true);
    debug_window->detail_text->setPlainText(QStringLiteral("Insert a chart"));
    click_button("finishButton");
    EXPECT_EQ(last_dialog().message, debug_text("saved_verified"));
    const Json saved = Json::parse(file_bytes().toStdString());
    // The second save replaces the record of the same name instead of adding another.
    ASSERT_EQ(saved["excel"].size(), 1u);
    EXPECT_EQ(saved["excel"][0]["verified"], true);
    // "changed" is measured against the matcher's command and not the previous save. Typing the
    // original text again therefore makes it false, although the file held another text.
    EXPECT_EQ(saved["excel"][0]["changed"], false);
    EXPECT_EQ(marks().last(), QStringLiteral("chart:like"));
    // The detail area still shows the saved command.
    EXPECT_EQ(debug_window->detail_text->toPlainText(), QStringLiteral("Insert a chart"));
}

TEST_F(AgentDebugWindowTest, AFileOfAnotherShapeFailsTheSaveAndStaysAsItWas)
{
    ASSERT_NE(opened(), nullptr);
    pick(0);
    const QByteArray odd = R"({"excel": {"name": "bold"}})";
    // Written after the window has opened, so it is the save and not the load that meets an
    // "excel" that is an object instead of a list.
    put_file(odd);
    answer(true);
    click_button("finishButton");
    EXPECT_TRUE(last_dialog().message.startsWith(debug_text("save_failed")));
    // A failed save must not touch the file, or records in an unexpected shape would be lost.
    EXPECT_EQ(file_bytes(), odd);
}

TEST_F(AgentDebugWindowTest, GenerateAndTestSendTheEditedTextWithoutSavingIt)
{
    ASSERT_NE(opened(), nullptr);
    pick(0);
    // The blanks and the line break around the text are there to show that it is trimmed before it
    // is sent.
    debug_window->detail_text->setPlainText(QStringLiteral(" Make row 1 bold \n"));
    click_button("geneButton");
    click_button("testButton");
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[0], (Json{{"text", "Make row 1 bold"}, {"name", "ai_generate"}}));
    EXPECT_EQ(operations[1], (Json{{"text", "Make row 1 bold"}, {"name", "ai_action"}}));
    EXPECT_FALSE(QFile::exists(verified_commands::VERIFIED_FILE_PATH()));
}

// The trial runs go to the orchestrator of the window whose settings opened
// the debug window; one opened without it runs nothing.
TEST_F(AgentDebugWindowTest, TrialRunsGoToTheOpenersOrchestrator)
{
    // Calls get_instance() directly, because opened() would hand over the runner that this part
    // needs to be absent.
    debug_window = AgentDebugWindow::get_instance();
    ASSERT_NE(debug_window, nullptr);
    pick(0);
    click_button("geneButton");
    EXPECT_TRUE(operations.empty());
    // Closed so that the debug link below builds a new window, which gets its runner from the
    // settings window.
    debug_window->close();
    QApplication::processEvents();

    profile({{"email", DEVELOPER_EMAIL}});
    open(4);
    widget<QLabel>("debug_label")->linkActivated(QStringLiteral("Debug"));
    debug_window = AgentDebugWindow::get_instance();
    ASSERT_NE(debug_window, nullptr);
    pick(0);
    click_button("testButton");
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0]["name"], "ai_action");
}

TEST_F(AgentDebugWindowTest, TheReportSendsTheFileOrSaysWhyNot)
{
    ASSERT_NE(opened(), nullptr);
    pick(0);
    // Cancel asks nothing more.
    answer(false);
    click_button("reportButton");
    EXPECT_EQ(port.dialogs.size(), 1u);

    // Before any save there is nothing to send.
    answer(true);
    answer(true);
    click_button("reportButton");
    // Reporting sends the saved file, not the editors, so picking a command is not enough before
    // the first finish.
    EXPECT_EQ(last_dialog().message, debug_text("report_failed") + debug_text("no_report_file"));
    EXPECT_TRUE(standin_->uploads().empty());

    answer(true);
    answer(true);
    click_button("finishButton");
    answer(true);
    answer(true);
    click_button("reportButton");
    // The message names the file after these two parts, so only its start is fixed.
    EXPECT_TRUE(last_dialog().message.startsWith(debug_text("report_sent") + QLatin1Char('\n') +
                                                 debug_text("report_file")))
        << last_dialog().message.toStdString();
    ASSERT_EQ(standin_->uploads().size(), 1u);
    // The upload must match the file byte for byte, with no new formatting on the way.
    EXPECT_EQ(QByteArray::fromStdString(standin_->uploads().begin()->second), file_bytes());
}

TEST_F(AgentDebugWindowTest, ScreenshotsInEveryLanguage)
{
    for (const char* lang : {"zh_CN", "en", "ja"}) {
        // The language has to be set before the window is built, and the window is closed at the
        // end of the pass, so that the next language gets a window of its own.
        use_language(QString::fromLatin1(lang));
        ASSERT_NE(opened(), nullptr);
        pick(0);
        EXPECT_EQ(debug_window->windowTitle(), debug_text("window_title"));
        EXPECT_EQ(find<QPushButton>(debug_window, QStringLiteral("finishButton"))->text(),
                  debug_text("button_finish"));
        save_screenshot(shown(debug_window),
                        QStringLiteral("agent_debug_window_") + QString::fromLatin1(lang));
        debug_window->close();
        QApplication::processEvents();
    }
}

TEST(VerifiedCommandsLayout, KeywordsOfExcelRecordsOnOneLineOnly)
{
    // The raw string keeps the backslashes, so the parser sees the JSON escapes and "text" ends up
    // holding a real line break, a tab and a control character. The layout has to escape them
    // again.
    const Json document =
        Json::parse(R"({"excel": [{"name": "a", "keywords": ["x", "图"], "text": "l1\nl2\t\u0001"},
                                                    {"name": "b", "keywords": []},
                                                    {"name": "c", "keywords": "one"}],
                                          "other": {"keywords": ["y"]}, "empty": {}})");
    // Only a list under "keywords" in an "excel" record goes on one line. The same key under
    // "other" stays spread out, a plain string stays a string, and an empty list or object keeps
    // its short form.
    EXPECT_EQ(verified_commands::layout(document, true), R"({
  "excel": [
    {
      "name": "a",
      "keywords": ["x", "图"],
      "text": "l1\nl2\t\u0001"
    },
    {
      "name": "b",
      "keywords": []
    },
    {
      "name": "c",
      "keywords": "one"
    }
  ],
  "other": {
    "keywords": [
      "y"
    ]
  },
  "empty": {}
})");
    EXPECT_EQ(verified_commands::layout(document, false).find("[\"x\""), std::string::npos);
    EXPECT_EQ(verified_commands::layout(document, false), document.dump(2, ' ', false));
}

} // namespace
} // namespace orv::test
