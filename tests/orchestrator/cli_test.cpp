// The command-line road: one request against a workbook file, saved under a
// new name only when it succeeded, never over a file except by a rename.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "controller/one_request/console_window.h"
#include "controller/one_request/one_request.h"
#include "controller/one_request/request_files.h"
#include "controller/one_request/service_for_run.h"
#include "controller/window_ops/workbook_file.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/messages.h"
#include "main/cli/cli_setup.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/range_format.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/mount.h>

namespace orv::test
{

namespace
{

const char* const kTotalMacro = R"(Function OrvTotal() As Variant
    Dim s As Worksheet
    Set s = ActiveSheet
    s.Range("E1").Value = "Total sales"
    s.Range("E2").Value = WorksheetFunction.Sum(s.Range("B2:B11"))
    s.Range("E1").Font.Bold = True
    OrvTotal = Array("success", "Total written")
End Function
)";

// Changes the workbook, then reports its own failure.
const char* const kRefusingMacro = R"(Function OrvRefuse() As Variant
    ActiveSheet.Range("A1").Value = "half done"
    OrvRefuse = Array("failure", "Column B <holds> no numbers")
End Function
)";

Json codes(const char* macro, const char* function_name)
{
    return Json::array(
        {Json{{"status", "success"},
              {"result", {{"type", "codes"}, {"codes", macro}, {"function_name", function_name}}}}});
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A small file system of its own (tmpfs), for a full disk or a read-only
// folder; needs the right to mount, which a test run may lack.
class ScratchMount
{
  public:
    ScratchMount(const QString& folder, const char* size) : folder_(folder)
    {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                           (QByteArray("size=") + size).constData()) == 0;
    }
    ~ScratchMount()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool make_read_only()
    {
        return ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

  private:
    QString folder_;
    bool mounted_ = false;
};

} // namespace

class CliTest : public OrchestratorTest
{
  protected:
    OneRequest request_for(const QString& workbook)
    {
        OneRequest request;
        request.workbook = workbook;
        request.text = QStringLiteral("Write the total sales into E2");
        request.timeout_ms = 60000;
        request.elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(request.elsewhere);
        return request;
    }
    QString weekly(const QString& folder, const QString& name = QStringLiteral("weekly.xlsx"))
    {
        QDir().mkpath(folder);
        return copy_test_workbook(QStringLiteral("orch_WeeklySales.xlsx"), folder, name);
    }
};

TEST_F(CliTest, OneRequestRunsThroughTheOrchestratorAndTheResultIsSaved)
{
    script_operations({{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}});
    const QString folder = dir.filePath(QStringLiteral("work"));
    const QString workbook = weekly(folder);
    const QByteArray before = digest(workbook);

    const RequestOutcome outcome = run_one_request(request_for(workbook));

    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.last_status, QStringLiteral("success"));
    EXPECT_EQ(outcome.saved, QDir(folder).filePath(QStringLiteral("weekly_orvantel.xlsx")));
    PrivateCopy saved(outcome.saved);
    const auto rows = saved.book().worksheets().item(1).usedRange().values();
    ASSERT_GE(rows.size(), 2u);
    ASSERT_GE(rows[0].size(), 5u);
    EXPECT_EQ(rows[0][4].toString(), QStringLiteral("Total sales"));
    double expected = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        expected += rows[i][1].toDouble();
    EXPECT_DOUBLE_EQ(rows[1][4].toDouble(), expected);
    // The user's file is untouched, and nothing but the result was added.
    EXPECT_EQ(digest(workbook), before);
    EXPECT_EQ(entries(folder),
              (QStringList{QStringLiteral("weekly.xlsx"), QStringLiteral("weekly_orvantel.xlsx")}));
}

// A run that fails writes nothing: not over the input named as the output,
// not over an earlier good result, and no file of its own.
TEST_F(CliTest, AFailedRequestWritesNothing)
{
    script_operations({{"action-with-sheet", codes(kRefusingMacro, "OrvRefuse")},
                       {"reaction-with-sheet", codes(kRefusingMacro, "OrvRefuse")}});
    for (const bool output_is_input : {true, false}) {
        SCOPED_TRACE(output_is_input ? "--output is the input" : "an earlier result exists");
        const QString folder =
            dir.filePath(output_is_input ? QStringLiteral("same") : QStringLiteral("earlier"));
        const QString workbook = weekly(folder);
        const QString output =
            output_is_input ? workbook : weekly(folder, QStringLiteral("weekly_orvantel.xlsx"));
        const QStringList files_before = entries(folder);
        const QByteArray input_before = digest(workbook), output_before = digest(output);

        OneRequest request = request_for(workbook);
        if (output_is_input)
            request.output = workbook;
        const RequestOutcome outcome = run_one_request(request);

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.last_status, QStringLiteral("failure"));
        EXPECT_TRUE(outcome.saved.isEmpty());
        EXPECT_EQ(digest(workbook), input_before);
        EXPECT_EQ(digest(output), output_before);
        EXPECT_EQ(entries(folder), files_before);
    }
}

// A macro that saves the workbook saves the request's private copy: the
// user's file stays as it was, whether the run then succeeds or fails.
TEST_F(CliTest, AMacroThatSavesLeavesTheUsersFileAsItWas)
{
    const char* const saving = R"(Function OrvSave() As Variant
    ActiveSheet.Range("E1").Value = "saved by the macro"
    ThisWorkbook.Save
    OrvSave = Array("success", "Saved.")
End Function
)";
    const char* const savingThenFailing = R"(Function OrvSave() As Variant
    ActiveSheet.Range("E1").Value = "saved by the macro"
    ActiveWorkbook.Save
    OrvSave = Array("failure", "Half done")
End Function
)";
    for (const char* macro : {saving, savingThenFailing}) {
        script_operations({{"action-with-sheet", codes(macro, "OrvSave")},
                           {"reaction-with-sheet", codes(macro, "OrvSave")}});
        const bool succeeds = macro == saving;
        SCOPED_TRACE(succeeds ? "succeeds" : "fails");
        const QString folder = dir.filePath(succeeds ? QStringLiteral("ok") : QStringLiteral("failed"));
        const QString workbook = weekly(folder);
        const QByteArray before = digest(workbook);

        const RequestOutcome outcome = run_one_request(request_for(workbook));

        EXPECT_EQ(digest(workbook), before);
        EXPECT_EQ(outcome.saved.isEmpty(), !succeeds);
        if (succeeds) {
            PrivateCopy saved(outcome.saved);
            EXPECT_EQ(saved.book().worksheets().item(1).range(QStringLiteral("E1")).value().toString(),
                      QStringLiteral("saved by the macro"));
        }
    }
}

// The macro's own words reach the user when the last run fails, as text.
TEST_F(CliTest, TheMacrosOwnFailureTextIsShown)
{
    script_operations({{"action-with-sheet", codes(kRefusingMacro, "OrvRefuse")},
                       {"reaction-with-sheet", codes(kRefusingMacro, "OrvRefuse")}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    trigger(QStringLiteral("ai_action"), QStringLiteral("Write the total sales into E2"));
    ASSERT_TRUE(wait_finished());
    // The failure note, followed by the note that the workbook went with the report.
    const QString failure_start =
        Messages::get_message(QStringLiteral("run_code_failure")).section(QStringLiteral("【a】"), 0, 0);
    const auto note = std::find_if(window->messages.begin(), window->messages.end(),
                                   [&](const ChatMessage& m) { return m.message.startsWith(failure_start); });
    ASSERT_NE(note, window->messages.end());
    EXPECT_TRUE(note->message.contains(QStringLiteral("Column B &lt;holds&gt; no numbers")))
        << note->message.toStdString();
}

// Sheets the engine drops at load (names it refuses) would be missing from any
// saved result: the run is refused, says which sheets, and writes nothing.
TEST_F(CliTest, AWorkbookWhoseSheetsCannotAllBeKeptIsRefused)
{
    script_operations({{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}});
    const QString folder = dir.filePath(QStringLiteral("refused"));
    QDir().mkpath(folder);
    const QString workbook =
        copy_test_workbook(QStringLiteral("refused_sheet_names.xlsx"), folder, QStringLiteral("names.xlsx"));
    const QStringList files_before = entries(folder);
    try {
        run_one_request(request_for(workbook));
        ADD_FAILURE() << "the run went on without the refused sheets";
    } catch (const RequestFileError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("A/B, 'quoted, Q1:Q2")))
            << error.what();
    }
    EXPECT_TRUE(operation_requests("action-with-sheet").empty());
    EXPECT_EQ(entries(folder), files_before);
}

// A pivot table the engine could not open (it lays out none on a protected
// sheet) would be missing from the result: the request is refused, and the
// desktop program tells the user at load.
TEST_F(CliTest, AWorkbookWithAPivotTableNotKeptIsRefused)
{
    script_operations({{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}});
    const QString folder = dir.filePath(QStringLiteral("protected"));
    QDir().mkpath(folder);
    const QString workbook = copy_test_workbook(QStringLiteral("pivot_on_protected_sheet.xlsx"), folder,
                                                QStringLiteral("pivot.xlsx"));
    const QStringList files_before = entries(folder);
    try {
        run_one_request(request_for(workbook));
        ADD_FAILURE() << "the run went on without the pivot table";
    } catch (const RequestFileError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("Sheet1!RepSales")))
            << error.what();
    }
    EXPECT_TRUE(operation_requests("action-with-sheet").empty());
    EXPECT_EQ(entries(folder), files_before);

    load(QStringLiteral("pivot_on_protected_sheet.xlsx"));
    const QString told =
        Messages::get_message(QStringLiteral("pivots_not_kept")).arg(QStringLiteral("Sheet1!RepSales"));
    EXPECT_TRUE(std::any_of(window->messages.begin(), window->messages.end(),
                            [&](const ChatMessage& m) { return m.message == told; }));
}

// In the desktop program the same load tells the user in the chat.
TEST_F(CliTest, LoadTellsWhichSheetsWereNotKept)
{
    load(QStringLiteral("refused_sheet_names.xlsx"));
    EXPECT_EQ(handler->sheets_not_kept().size(), 3);
    const QString told =
        Messages::get_message(QStringLiteral("sheets_not_kept")).arg(QStringLiteral("A/B, 'quoted, Q1:Q2"));
    EXPECT_TRUE(std::any_of(window->messages.begin(), window->messages.end(),
                            [&](const ChatMessage& m) { return m.message == told; }));
}

// An output that cannot be written is refused before the service is asked.
TEST_F(CliTest, AnOutputThatCannotBeWrittenIsRefusedBeforeTheServiceIsCalled)
{
    script_operations({{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}});
    const QString workbook = weekly(dir.filePath(QStringLiteral("work")));
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    OneRequest request = request_for(workbook);
    request.output = dir.filePath(QStringLiteral("not-a-folder/out.xlsx"));
    EXPECT_THROW(run_one_request(request), RequestFileError);
    EXPECT_TRUE(operation_requests("action-with-sheet").empty());
}

// A workbook in a folder that cannot be written is opened read-only, and the
// result goes elsewhere, as the user is told.
TEST_F(CliTest, AWorkbookInAReadOnlyFolderIsOpenedAndTheResultSavedElsewhere)
{
    const QString folder = dir.filePath(QStringLiteral("readonly"));
    ScratchMount mount(folder, "4m");
    if (!mount.mounted())
        GTEST_SKIP() << "mounting a scratch file system is not allowed here";
    const QString workbook = weekly(folder);
    ASSERT_TRUE(mount.make_read_only());
    script_operations({{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}});

    const OneRequest request = request_for(workbook);
    const RequestFiles files = plan_request_files(workbook, {}, request.elsewhere);
    EXPECT_EQ(files.output, QDir(request.elsewhere).filePath(QStringLiteral("weekly_orvantel.xlsx")));
    EXPECT_EQ(files.notes, QStringList{Messages::get_message(QStringLiteral("workbook_read_only"))
                                           .arg(QStringLiteral("weekly.xlsx"), files.output)});

    const RequestOutcome outcome = run_one_request(request);
    EXPECT_EQ(outcome.last_status, QStringLiteral("success"));
    EXPECT_EQ(outcome.saved, files.output);
    EXPECT_EQ(
        PrivateCopy(outcome.saved).book().worksheets().item(1).range(QStringLiteral("E1")).value().toString(),
        QStringLiteral("Total sales"));
}

// A failed save names its cause in the user's words, and leaves no part of a
// file behind: a full disk, and a file another program holds open.
TEST_F(CliTest, AFailedSaveNamesItsCause)
{
    script_operations({{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}});
    const QString workbook = weekly(dir.filePath(QStringLiteral("work")));

    // Another program's lock on the result.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    const QString held = weekly(locked, QStringLiteral("held.xlsx"));
    QFile lock(QDir(locked).filePath(QStringLiteral(".~lock.held.xlsx#")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(",someone,otherhost,18.12.2026 06:00,file:///home/someone/.config/office;");
    lock.close();
    const QByteArray held_before = digest(held);
    OneRequest request = request_for(workbook);
    request.output = held;
    try {
        run_one_request(request);
        ADD_FAILURE() << "the save over a held file went through";
    } catch (const xl::SaveError& error) {
        EXPECT_EQ(error.cause(), xl::SaveError::Cause::Locked);
        EXPECT_EQ(
            error.message(),
            Messages::get_message(QStringLiteral("save_failed_locked")).arg(QStringLiteral("held.xlsx")));
    }
    EXPECT_EQ(digest(held), held_before);

    // A disk with no room for the result.
    const QString full = dir.filePath(QStringLiteral("full"));
    ScratchMount mount(full, "256k");
    if (!mount.mounted())
        GTEST_SKIP() << "mounting a scratch file system is not allowed here";
    QFile filler(QDir(full).filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    filler.write(QByteArray(250 * 1024, 'x'));
    filler.close();
    request.output = QDir(full).filePath(QStringLiteral("out.xlsx"));
    try {
        run_one_request(request);
        ADD_FAILURE() << "the save on a full disk went through";
    } catch (const xl::SaveError& error) {
        EXPECT_EQ(error.cause(), xl::SaveError::Cause::DiskFull);
        EXPECT_EQ(
            error.message(),
            Messages::get_message(QStringLiteral("save_failed_disk_full")).arg(QStringLiteral("out.xlsx")));
    }
    EXPECT_EQ(entries(full), QStringList{QStringLiteral("filler")});
}

// A CSV input: the result is a workbook beside it, the user is told, and
// nothing else appears beside it; an empty .xlsx is no workbook.
TEST_F(CliTest, ACsvResultIsAWorkbookAndAnEmptyWorkbookFileIsRefused)
{
    script_operations({{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}});
    const QString folder = dir.filePath(QStringLiteral("csv"));
    QDir().mkpath(folder);
    QFile csv(QDir(folder).filePath(QStringLiteral("weekly.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Week,Sales\n1,10\n2,20\n3,30\n4,40\n5,50\n6,60\n7,70\n8,80\n9,90\n10,100\n");
    csv.close();

    const OneRequest request = request_for(csv.fileName());
    const QString expected = QDir(folder).filePath(QStringLiteral("weekly_orvantel.xlsx"));
    EXPECT_EQ(plan_request_files(csv.fileName(), {}, request.elsewhere).notes,
              QStringList{Messages::get_message(QStringLiteral("csv_result_as_xlsx")).arg(expected)});
    const RequestOutcome outcome = run_one_request(request);
    EXPECT_EQ(outcome.last_status, QStringLiteral("success"));
    EXPECT_EQ(outcome.saved, expected);
    EXPECT_EQ(entries(folder),
              (QStringList{QStringLiteral("weekly.csv"), QStringLiteral("weekly_orvantel.xlsx")}));
    PrivateCopy saved(outcome.saved);
    EXPECT_DOUBLE_EQ(saved.book().worksheets().item(1).range(QStringLiteral("E2")).value().toDouble(), 550.0);
    EXPECT_TRUE(xl::Font(saved.book().worksheets().item(1).range(QStringLiteral("E1"))).bold());

    QFile empty(QDir(folder).filePath(QStringLiteral("empty.xlsx")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_THROW(run_one_request(request_for(empty.fileName())), xl::ExcelError);
    EXPECT_EQ(operation_requests("action-with-sheet").size(), 1u);
}

// A service address given on the command line serves that run only.
TEST_F(CliTest, AServiceGivenForOneRunIsNotStored)
{
    ServiceStandin other(standin->script());
    other.start();
    Json script = other.script();
    script["operations"] = {{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}};
    other.set_script(script);
    const Json configured = getConfig("url", "service");

    use_service_for_this_run(QString::fromStdString(other.base_url()));
    const RequestOutcome outcome = run_one_request(request_for(weekly(dir.filePath(QStringLiteral("work")))));
    saveConfig();

    EXPECT_EQ(outcome.last_status, QStringLiteral("success"));
    EXPECT_TRUE(operation_requests("action-with-sheet").empty());
    EXPECT_EQ(getConfig("url", "service"), configured);
    use_service_for_this_run({});
    other.stop();
}

// An address given without its last slash ("http://host:port") still serves.
TEST_F(CliTest, AServiceAddressWithoutItsLastSlashServes)
{
    script_operations({{"action-with-sheet", codes(kTotalMacro, "OrvTotal")}});
    QString address = QString::fromStdString(standin->base_url());
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    use_service_for_this_run(address);
    const RequestOutcome outcome = run_one_request(request_for(weekly(dir.filePath(QStringLiteral("work")))));
    use_service_for_this_run({});

    EXPECT_EQ(outcome.last_status, QStringLiteral("success"));
    EXPECT_EQ(operation_requests("action-with-sheet").size(), 1u);
}

// The command line reads the interface language, not message keys.
TEST_F(CliTest, TheInterfaceTranslationIsLoaded)
{
    const Json stored = getConfig(keys::UI_LOCALE.key, keys::UI_LOCALE.category);
    setConfig(keys::UI_LOCALE.key, keys::UI_LOCALE.category, "ja");
    // Loading a translation reads the configuration files again.
    setConfig("tmp_folder", "file", dir.filePath(QStringLiteral("tmp")).toStdString());
    setConfig("region", "app/env", "GB");
    saveConfig();
    const std::unique_ptr<QTranslator> translator = install_interface_translation();
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(Messages::get_message(QStringLiteral("result_not_saved")),
              QStringLiteral("リクエストが成功しなかったため、何も保存されませんでした。"));
    QCoreApplication::removeTranslator(translator.get());
    setConfig(keys::UI_LOCALE.key, keys::UI_LOCALE.category, stored);
    saveConfig();
}

TEST_F(CliTest, ConsoleWindowNeverDiscardsUnasked)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "--yes" : "no --yes");
        {
            ConsoleWindow console(*handler, yes);
            EXPECT_EQ(registered_objects::mainWindow, &console);
            EXPECT_EQ(console.ask_save(QStringLiteral("Save?")), yes ? SaveChoice::Save : SaveChoice::Cancel);
            EXPECT_EQ(console.confirm(QStringLiteral("Go on?")), std::optional<bool>(yes));
        }
        EXPECT_EQ(registered_objects::mainWindow, nullptr);
    }
}

} // namespace orv::test
