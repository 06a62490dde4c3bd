// The spelling operations end to end: the orchestrator's routes, the
// workbook handler's checks on the real engine, the service stand-in's
// "check-spell" answers, and the review through the main window's dialogs.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/excel_ops/excel_handler.h"
#include "data/window_object/messages.h"
#include "tool/utility/link_markers.h"

#include <QDir>
#include <QFile>

namespace orv::test
{
namespace
{

// The three ways to answer a review dialog: apply the correction, leave this cell and go on, or
// close the dialog, which stops the review and stores the rest.
const DialogAnswer APPLY{true, std::nullopt};
const DialogAnswer SKIP{false, std::nullopt};
const DialogAnswer STOP = PortDouble::closed();

// Dialogs open while run is still working, so each test queues its answers with answer_next before
// it calls run; they are used in the order they were queued.
class SpellingTest : public OrchestratorTest
{
  protected:
    void SetUp() override
    {
        // If the base set-up fails, the test stops here instead of going on with a handler that
        // may not exist.
        ASSERT_NO_FATAL_FAILURE(OrchestratorTest::SetUp());
        // The stored review lies in the shared temporary folder, not in the test's own, so one
        // left by an earlier test would otherwise be found by this one.
        QFile::remove(remainder_path());
        load(QStringLiteral("orch_WeeklySales.xlsx"));
    }

    // Runs one operation and returns the result the dispatcher signalled.
    Json run(const Json& operation)
    {
        // Stays null when no result is signalled before perform_operation returns.
        Json signalled;
        const auto connection =
            QObject::connect(handler.get(), &OperationHandler::operation_signal, handler.get(),
                             [&](const Json&, const Json& result) { signalled = result; });
        handler->perform_operation(operation, Json::object());
        // The lambda writes to a local variable, so the connection must be cut before this method
        // returns; a later signal would write to a variable that is gone.
        QObject::disconnect(connection);
        return signalled;
    }

    // A new active sheet "Review" holding rows from A1.
    xl::Worksheet review_sheet(const xl::Rows& rows)
    {
        ExcelHandler& excel = *handler->get_excel_handler();
        xl::Worksheet sheet = excel.add_sheet(QStringLiteral("Review"));
        sheet.activate();
        excel.active_sheet();
        // The width is taken from the first row, so rows must not be empty and should all have the
        // same length; empty cells are given as QVariant().
        sheet.range(QStringLiteral("A1")).resize(int(rows.size()), int(rows[0].size())).setValues(rows);
        return sheet;
    }
    static QString remainder_path()
    {
        return QDir(TMP_FOLDER).filePath(QStringLiteral("spell_check_remain.json"));
    }
    static QVariant value(const xl::Worksheet& sheet, const char* address)
    {
        return sheet.range(QString::fromLatin1(address)).value();
    }
    static QString counter(int index, int count)
    {
        // The numbers are filled into the suffix before it is joined to the message, so counter(1,
        // 3) ends in ":1/3" whatever the message contains.
        return ExcelMessages::get_message(QStringLiteral("error_cells")) +
               QStringLiteral(":%1/%2").arg(index).arg(count);
    }
};

TEST_F(SpellingTest, RemoteCheckReviewsEachCellAndCanBeUndone)
{
    xl::Worksheet sheet = review_sheet({{QStringLiteral("teh cat"), 42.0},
                                        {QStringLiteral("I recieve it"), QStringLiteral("teh cat")},
                                        {QStringLiteral("fine"), QVariant()}});
    sheet.range(QStringLiteral("B3")).setValue(QStringLiteral("=\"te\"&\"h\""));
    // The answers go to A1, B2 and A2 in that order: all cells with the same text are reviewed
    // before the next text, so "teh cat" in B2 comes ahead of A2.
    window->answer_next(APPLY);
    window->answer_next(SKIP);
    window->answer_next(APPLY);

    const Json result = run(Json{{"name", "check_spell_remote"}});
    EXPECT_EQ(result["status"], "success");
    // The snapshot is what the undo step further down goes back to.
    EXPECT_TRUE(result["snapshot"].is_string()) << "accepted corrections must be undoable";

    const auto requests = operation_requests("check-spell");
    ASSERT_EQ(requests.size(), 1u);
    const Json data = Json::parse(requests[0].body)["data"];
    EXPECT_EQ(data["workbook"]["active_sheet"], "Review");
    EXPECT_EQ(data["content_dict"].size(), 3u); // the formula's result is not sent
    // Positions are row and column counted from 0 within the range: [0, 0] is A1 and [1, 1] is B2.
    EXPECT_EQ(data["content_dict"]["teh cat"]["position"], Json::parse("[[0, 0], [1, 1]]"));

    ASSERT_EQ(window->dialogs.size(), 3u);
    EXPECT_EQ(window->dialogs[0].dialog_type, QStringLiteral("triple_confirm"));
    EXPECT_EQ(window->dialogs[0].message, QStringLiteral("   teh cat\n-> the cat\n\n") + counter(1, 3));
    EXPECT_EQ(window->dialogs[2].message,
              QStringLiteral("   I recieve it\n-> I receive it\n\n") + counter(3, 3));
    EXPECT_EQ(value(sheet, "A1"), QStringLiteral("the cat"));
    // B2 was skipped and keeps its mistake although A1, with the same text, was corrected: each
    // cell is decided on its own.
    EXPECT_EQ(value(sheet, "B2"), QStringLiteral("teh cat"));
    EXPECT_EQ(value(sheet, "A2"), QStringLiteral("I receive it"));
    EXPECT_EQ(sheet.range(QStringLiteral("B3")).formulas()[0][0], QStringLiteral("=\"te\"&\"h\""));
    ASSERT_FALSE(window->messages.empty());
    EXPECT_EQ(window->messages.back().message, Messages::get_message(QStringLiteral("check_spell_complete")));
    // A review that reaches its end leaves nothing to resume.
    EXPECT_FALSE(QFile::exists(remainder_path()));

    run(Json{{"name", "undo"}});
    // The sheet is fetched again by name, so the check does not depend on the object taken before
    // the undo.
    const xl::Worksheet restored = handler->get_excel_handler()->active_sheet(QStringLiteral("Review"));
    EXPECT_EQ(value(restored, "A1"), QStringLiteral("teh cat"));
    EXPECT_EQ(value(restored, "A2"), QStringLiteral("I recieve it"));
}

TEST_F(SpellingTest, StoppedReviewResumesOnTheSameCellsAndSkipsEditedOnes)
{
    xl::Worksheet sheet = review_sheet({{QStringLiteral("teh cat"), QStringLiteral("x")},
                                        {QStringLiteral("I recieve it"), QStringLiteral("teh cat")}});
    // Applied to A1, then stopped at B2: B2 itself is undecided and has to be stored together with
    // A2, which was not reached.
    window->answer_next(APPLY);
    window->answer_next(STOP);
    run(Json{{"name", "check_spell_remote"}});

    ASSERT_TRUE(QFile::exists(remainder_path()));
    const Json stored = Json::parse(read_file(remainder_path()).toStdString());
    EXPECT_EQ(stored["sheet"], "Review");
    EXPECT_EQ(stored["workbook"], handler->get_excel_handler()->workbook().fullName().toStdString());
    EXPECT_EQ(stored["entries"]["1"]["position"], Json::parse("[[1, 1]]"));
    EXPECT_EQ(stored["entries"]["3"]["text"], "I recieve it");
    ASSERT_FALSE(window->messages.empty());
    const ChatMessage stop_message = window->messages.back();
    EXPECT_EQ(stop_message.sender, QStringLiteral("ai"));
    EXPECT_EQ(stop_message.origin, TextOrigin::Program) << "its continue link must stay";
    QString stored_text = Messages::get_message(QStringLiteral("check_spell_stored"));
    stored_text.replace(QStringLiteral("【VAR1】"), QStringLiteral("1")); // cells after the one stopped at
    EXPECT_EQ(stop_message.message,
              set_link_in_message(stored_text, QStringLiteral("vesk://window/check_spell_continue")));

    // Another sheet is active now and A2 was edited by hand: the resumption
    // still works on "Review" and leaves the edited cell alone.
    sheet.range(QStringLiteral("A2")).setValue(QStringLiteral("I recieve it, edited"));
    handler->get_excel_handler()->workbook().worksheets().item(1).activate();
    // Cleared so that the count below covers the resumed review alone.
    window->dialogs.clear();
    window->answer_next(APPLY);
    run(Json{{"name", "check_spell_continue"}});

    ASSERT_EQ(window->dialogs.size(), 1u);
    // The counter starts again at 1 of 1: the edited cell is left out of the total as well, not
    // just passed over. The stored text is what reveals that A2 has changed.
    EXPECT_EQ(window->dialogs[0].message, QStringLiteral("   teh cat\n-> the cat\n\n") + counter(1, 1));
    EXPECT_EQ(value(sheet, "B2"), QStringLiteral("the cat"));
    EXPECT_EQ(value(sheet, "A2"), QStringLiteral("I recieve it, edited"));
    EXPECT_FALSE(QFile::exists(remainder_path()));
    EXPECT_EQ(window->messages.back().message, Messages::get_message(QStringLiteral("check_spell_complete")));
}

TEST_F(SpellingTest, ResumptionRefusesAReviewOfAnotherWorkbook)
{
    // The open workbook has a sheet of the same name with the same text in A1, so the workbook
    // path is the one thing that can make the resumption refuse.
    review_sheet({{QStringLiteral("teh cat")}});
    const QByteArray foreign =
        R"({"workbook": "/elsewhere/other.xlsx", "sheet": "Review", "origin": [1, 1],)"
        R"( "entries": {"1": {"value": "the cat", "text": "teh cat", "position": [[0, 0]]}}})";
    write_file(remainder_path(), foreign);
    // The refusal is written to the console and not to the chat, so standard output is captured
    // around the run.
    testing::internal::CaptureStdout();
    run(Json{{"name", "check_spell_continue"}});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("继续处理拼写检查时出错: "), std::string::npos) << out;
    EXPECT_TRUE(window->dialogs.empty());
    // The stored review is kept byte for byte, so it can still be continued from the workbook it
    // belongs to.
    EXPECT_EQ(read_file(remainder_path()), foreign);
}

TEST_F(SpellingTest, ResumptionWithoutWorkSaysSoOnTheConsole)
{
    // A missing file, an empty object and text that is not JSON each have their own console line;
    // the last shares its line with the refusal of another workbook.
    const struct {
        const char* file; // null: no file
        const char* line;
    } cases[] = {
        {nullptr, "没有找到未完成的拼写检查任务"},
        {"{}", "未完成的拼写检查任务为空"},
        {"not json", "继续处理拼写检查时出错: "},
    };
    for (const auto& c : cases) {
        // Each case starts without a file, so the one written for the case before cannot be taken
        // for this one's.
        QFile::remove(remainder_path());
        if (c.file)
            write_file(remainder_path(), c.file);
        // Captured anew for each case, so a line printed by an earlier case cannot satisfy the
        // search.
        testing::internal::CaptureStdout();
        run(Json{{"name", "check_spell_continue"}});
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        EXPECT_EQ(QFile::exists(remainder_path()), c.file != nullptr) << "the file stays as it was";
    }
    EXPECT_TRUE(window->dialogs.empty());
}

// Above 2000 cells the texts go as an uploaded file, one text per line; a
// text with a line break must not shift the corrections onto other cells.
TEST_F(SpellingTest, LargeRangeUploadsTextsWithLineBreaksEscaped)
{
    // 41 rows of 50 columns are 2050 cells, just above the limit. Only four of them hold text, so
    // it is the size of the range and not the number of texts that chooses the upload.
    xl::Rows rows(41, xl::Row(50, QVariant()));
    rows[0][0] = QStringLiteral("teh first\nline");
    rows[1][0] = QStringLiteral("plain");
    rows[2][0] = QStringLiteral("I recieve it");
    // The last corner must be filled, or the used range would end at A3 and stay far below the
    // limit.
    rows[40][49] = QStringLiteral("end");
    xl::Worksheet sheet = review_sheet(rows);
    window->answer_next(APPLY);
    window->answer_next(APPLY);
    run(Json{{"name", "check_spell_remote"}});

    const QString upload = QDir(TMP_FOLDER).filePath(QStringLiteral("orch_WeeklySales_spellcheck.txt"));
    EXPECT_EQ(read_file(upload), QByteArray("teh first\\nline\nplain\nI recieve it\nend\n"));
    const auto requests = operation_requests("check-spell");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(Json::parse(requests[0].body)["data"].contains("content_file"));
    // On the way back the escape is undone, so the cell has a real line break again.
    EXPECT_EQ(value(sheet, "A1"), QStringLiteral("the first\nline"));
    EXPECT_EQ(value(sheet, "A2"), QStringLiteral("plain"));
    EXPECT_EQ(value(sheet, "A3"), QStringLiteral("I receive it"));
}

// "spell" asks for Chinese: the check runs in Chinese whatever the interface
// language, and only Chinese words are offered.
TEST_F(SpellingTest, LocalCheckUsesTheLanguageAskedFor)
{
    // The interface is set to English on purpose: had the check followed the interface, "teh cat"
    // would be offered and the Chinese text would not.
    UI_LANG = QStringLiteral("en");
    UI_REGION = QStringLiteral("GB");
    const QString speller = dir.filePath(QStringLiteral("zh-speller.txt"));
    const QString words = dir.filePath(QStringLiteral("zh-words.txt"));
    // The two lists differ in one word: 天汽 is in the word list with the lowest number and is
    // missing from the speller list, which has 天气 instead.
    write_file(speller, "今天 80\n天气 80\n很 100\n好 100\n");
    write_file(words, "今天 80\n天气 80\n天汽 1\n很 100\n好 100\n");
    // The setting points the check at these small lists, so the result does not depend on the full
    // dictionaries.
    setConfig("zh", "spell", {{"path", speller.toStdString()}, {"words_path", words.toStdString()}});
    xl::Worksheet sheet =
        review_sheet({{QStringLiteral("今天天汽很好"), QStringLiteral("teh cat"), QVariant()}});
    sheet.range(QStringLiteral("C1")).setValue(QStringLiteral("=\"今天天\"&\"汽很好\"")); // a formula stays
    // One answer is enough, because A1 is the one cell that should lead to a dialog.
    window->answer_next(APPLY);

    const Json result = run(Json{{"name", "spell"}});
    EXPECT_EQ(result["status"], "success");
    EXPECT_TRUE(result["snapshot"].is_string());
    ASSERT_EQ(window->dialogs.size(), 1u);
    // The local check shows the cell's text followed by the whole corrected text in brackets,
    // without the counter that the remote review adds.
    EXPECT_EQ(window->dialogs[0].message, QStringLiteral("今天天汽很好【今天天气很好】"));
    EXPECT_EQ(value(sheet, "A1"), QStringLiteral("今天天气很好"));
    // The English mistake stays and was not offered either, as the single dialog above shows.
    EXPECT_EQ(value(sheet, "B1"), QStringLiteral("teh cat"));
    EXPECT_EQ(sheet.range(QStringLiteral("C1")).formulas()[0][0], QStringLiteral("=\"今天天\"&\"汽很好\""));
}

} // namespace
} // namespace orv::test
