/*
 * Runs the Excel handler on sample workbooks and checks what becomes of the open workbook, its
 * file and its window when it is closed, saved, copied, scrolled or lost. The closing tests make
 * an unsaved edit, let an AnsweringWindow play the user, call close, and then look at the handler,
 * the questions the window kept and, in some, the file reopened by cellOf. That window is reached
 * through the global registered_objects::mainWindow or through a WindowHolder set as the handler's
 * parent. The registry test stands apart: it needs no workbook and works on JSON files in a
 * temporary folder.
 */
#include "excel_win/win_fixture.h"

#include "app_config/environment.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/main_window_port.h"
#include "data/window_object/messages.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/window.h"
#include "platform/registry/registry.h"
#include "platform/win32/win32.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orv::test
{
namespace
{

// Answers every question with one answer and keeps what was asked; the
// registered main window while it lives.
class AnsweringWindow : public MainWindowPort
{
  public:
    explicit AnsweringWindow(std::optional<bool> answer, bool registered = true)
        : answer_(answer), registered_(registered)
    {
        // The global is a single slot without ownership. A second registered window would replace
        // the first, and the destructor of either one empties the slot, so keep at most one
        // registered window alive at a time.
        if (registered_)
            registered_objects::mainWindow = this;
    }
    ~AnsweringWindow() override
    {
        if (registered_)
            registered_objects::mainWindow = nullptr;
    }

    DialogAnswer show_custom_dialog(const DialogRequest& request) override
    {
        // The request is copied, so a test can still inspect it after close() has returned.
        asked.push_back(request);
        return DialogAnswer{answer_, std::nullopt};
    }
    // The remaining calls of the port do nothing here, so dialog requests are the only trace a
    // handler leaves in this window.
    void update_status_progress(const QString&, int, int) override {}
    void add_chat_message(const ChatMessage&) override {}
    void open_setting(int) override {}
    void refresh_widgets(const QString&) override {}
    void retry_with_mode(const Json&, const QString&) override {}
    void open_beautify_themes(const Json&) override {}
    void open_beautify_themes_chart(const Json&) override {}

    std::vector<DialogRequest> asked;

  private:
    // true stands for Save, false for Don't save, and an empty value for Cancel or a dialog closed
    // without a choice.
    std::optional<bool> answer_;
    bool registered_;
};

// The handler's owner as the orchestrator is one: it names its main window.
class WindowHolder : public QObject, public MainWindowHolder
{
  public:
    // Keeps a plain pointer and does not own the window, which has to outlive the holder.
    explicit WindowHolder(MainWindowPort* window) : window_(window) {}
    MainWindowPort* main_window() const override { return window_; }

  private:
    MainWindowPort* window_;
};

class LifeCycleTest : public WinHandlerTest
{
  protected:
    // Reads the cell through a second handler, so the value comes from the file on disk and not
    // from the workbook a test has been editing. The forced close asks no question, which matters
    // because a test may have no window left to answer it.
    static QString cellOf(const QString& file, const QString& address)
    {
        ExcelWinHandler reopened(file, false);
        const QString value = reopened.active_sheet().range(address).value().toString();
        reopened.close(true);
        return value;
    }
};

TEST_F(LifeCycleTest, CloseAsksOnlyForUnsavedChanges)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    AnsweringWindow window(std::nullopt); // Cancel, or closed without a choice
    // Without an edit there would be nothing unsaved and close() would have no reason to ask.
    h->active_sheet().range(QStringLiteral("A1")).setValue(QStringLiteral("changed"));
    EXPECT_FALSE(h->close()); // cancelled: still open
    EXPECT_TRUE(h->has_workbook());
    ASSERT_EQ(window.asked.size(), 1u);
    EXPECT_EQ(window.asked[0].dialog_type, QStringLiteral("triple_confirm"));
    EXPECT_EQ(window.asked[0].message, Messages::get_message(QStringLiteral("save_dialog")));
    EXPECT_TRUE(h->close(true)); // forced: no question
    EXPECT_EQ(window.asked.size(), 1u);
    EXPECT_FALSE(h->has_workbook());
    // Once closed, the handler reports the missing sheet with an exception instead of handing out
    // a stale one.
    EXPECT_THROW(h->current_sheet(), xl::DisconnectedError);
    EXPECT_TRUE(h->close()); // nothing left to close
}

struct SaveAnswerCase {
    const char* label;
    std::optional<bool> answer; // Save, Don't save, Cancel
    bool closed;
    const char* kept; // E1 of the file afterwards
};

TEST_F(LifeCycleTest, EachSaveAnswerDoesWhatItSays)
{
    const std::vector<SaveAnswerCase> cases{
        {"save", true, true, "changed"},
        {"don't save", false, true, "Week"},
        {"cancel", std::nullopt, false, "Week"},
    };
    // One sample is copied out and then copied again for each case, so an answer that saves cannot
    // change the starting point of the next case.
    const QString original = copyOf(QStringLiteral("win_WeeklySales.xlsx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString file = path(QString::fromUtf8(c.label) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(QFile::copy(original, file));
        ExcelWinHandler h(file, false);
        // Lives for one pass of the loop: it registers itself here and leaves the global empty
        // again before the next case registers its own window.
        AnsweringWindow window(c.answer);
        h.active_sheet().range(QStringLiteral("A1")).setValue(QStringLiteral("changed"));
        EXPECT_EQ(h.close(), c.closed);
        EXPECT_EQ(h.has_workbook(), !c.closed);
        // After Cancel the edit must still be in the open workbook. The forced close then drops
        // it, so that cellOf can reopen the file and find the old value.
        if (!c.closed) {
            EXPECT_EQ(h.active_sheet().range(QStringLiteral("A1")).value().toString(),
                      QStringLiteral("changed"));
            h.close(true);
        }
        // Compares with A1 of the reopened file: "changed" if the answer saved the edit, otherwise
        // "Week", the text the sample has there.
        EXPECT_EQ(cellOf(file, QStringLiteral("A1")), QString::fromUtf8(c.kept));
    }
}

// With nobody to ask, close() may neither save nor discard on its own. It returns false, leaves
// the workbook open and writes the reason to the log; only the forced close then drops the edit.
TEST_F(LifeCycleTest, WithoutAWindowToAskTheChangesStayOpen)
{
    const QString file = copyOf(QStringLiteral("win_WeeklySales.xlsx"));
    ExcelWinHandler h(file, false);
    // The rest of the test means something only if no window is registered, so a leftover from
    // elsewhere stops it here.
    ASSERT_EQ(registered_objects::mainWindow, nullptr);
    h.active_sheet().range(QStringLiteral("A1")).setValue(QStringLiteral("kept"));
    EXPECT_FALSE(h.close());
    ASSERT_TRUE(h.has_workbook());
    EXPECT_EQ(h.active_sheet().range(QStringLiteral("A1")).value().toString(), QStringLiteral("kept"));
    EXPECT_TRUE(log().contains(QStringLiteral("no window to ask")));
    EXPECT_TRUE(h.close(true));
    EXPECT_EQ(cellOf(file, QStringLiteral("A1")), QStringLiteral("Week"));
}

TEST_F(LifeCycleTest, TheOwnersWindowIsAskedBeforeTheRegisteredOne)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    // The two windows give different answers on purpose. Don't save from this one would close the
    // workbook, while Cancel from the owner's keeps it open, so the result of close() alone shows
    // which answer was followed.
    AnsweringWindow registered(false);
    AnsweringWindow owners(std::nullopt, false);
    WindowHolder owner(&owners);
    h->set_parent(&owner);
    h->active_sheet().range(QStringLiteral("A1")).setValue(QStringLiteral("changed"));
    EXPECT_FALSE(h->close());
    EXPECT_EQ(owners.asked.size(), 1u);
    EXPECT_TRUE(registered.asked.empty());
    h->close(true);
}

TEST_F(LifeCycleTest, ASaveThatFailsKeepsTheWorkbookOpen)
{
    // The workbook gets a folder of its own, which can be deleted under it while the rest of the
    // temporary folder stays.
    const QString folder = path(QStringLiteral("gone"));
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("book.xlsx"));
    QFile::copy(copyOf(QStringLiteral("win_WeeklySales.xlsx")), file);
    ExcelWinHandler h(file, false);
    AnsweringWindow window(true);
    h.active_sheet().range(QStringLiteral("A1")).setValue(QStringLiteral("unsaved"));
    // The user answers Save, but the folder to write to is gone. The failure must come back as
    // false from close(), with the edit still in memory and the error in the log, because closing
    // now would lose the only copy.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(h.close());
    ASSERT_TRUE(h.has_workbook());
    EXPECT_EQ(h.active_sheet().range(QStringLiteral("A1")).value().toString(), QStringLiteral("unsaved"));
    EXPECT_TRUE(log().contains(QStringLiteral("Error closing workbook: ")));
    h.close(true);
}

TEST_F(LifeCycleTest, ANeverSavedWorkbookIsNotWrittenOverAFile)
{
    const QString previous = QDir::currentPath();
    // A new workbook has no path yet and is saved into the current directory, so that is moved to
    // the temporary folder first.
    QDir::setCurrent(dir.path());
    auto h = handler();
    // The engine picks the name of a new workbook, so the colliding file is named after it at run
    // time.
    const QString target = dir.filePath(h->workbook().name() + QStringLiteral(".xlsx"));
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    AnsweringWindow window(true);
    h->active_sheet().range(QStringLiteral("A1")).setValue(1.0);
    EXPECT_TRUE(h->close());
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("keep me"));
    // Cuts the five characters of ".xlsx" and adds a counter: for a workbook called Book1 the
    // taken name Book1.xlsx leads to "Book1 (1).xlsx".
    EXPECT_TRUE(QFile::exists(target.left(target.size() - 5) + QStringLiteral(" (1).xlsx")));
    QDir::setCurrent(previous);
}

TEST_F(LifeCycleTest, BackupCopiesKeepTheWorkbookAsItIs)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    h->active_sheet().range(QStringLiteral("A2")).setValue(QStringLiteral("unsaved"));
    // The folder is given as a relative name, yet the returned path has to be absolute. The first
    // backup gets the suffix _backup_1.
    const QString copy = h->save_copy_as(QStringLiteral("tmp_rel"));
    EXPECT_TRUE(QFileInfo(copy).isAbsolute());
    EXPECT_TRUE(copy.endsWith(QStringLiteral("tmp_rel/win_WeeklySales_backup_1.xlsx"))) << copy.toStdString();
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(h->workbook().name(), QStringLiteral("win_WeeklySales.xlsx"));
    // Writing a copy must not mark the workbook itself as saved, or a later close() would drop the
    // edit in A2 without asking.
    EXPECT_FALSE(h->workbook().saved());
    // The folder is found through the returned path and removed here, since a relative name need
    // not lead into the test's temporary folder.
    QDir(QFileInfo(copy).absolutePath()).removeRecursively();
}

TEST_F(LifeCycleTest, ChangeReadingsAndTheLostWorkbook)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    // Each reading becomes the base for the next one. The first has nothing to compare with and
    // counts as a change, the second sees the same sheet and returns false, and the edit of B3
    // brings one more true.
    EXPECT_TRUE(h->is_sheet_changed());
    EXPECT_FALSE(h->is_sheet_changed());
    h->active_sheet().range(QStringLiteral("B3")).setValue(999.0);
    EXPECT_TRUE(h->is_sheet_changed());
    EXPECT_FALSE(h->is_sheet_changed());

    // B3 holds 999 from the edit above, so the formula gives 999 * 2 = 1998. The next expression
    // has no leading equals sign and is accepted too; its error arrives as a CellError value, not
    // as an exception.
    EXPECT_DOUBLE_EQ(h->evaluate_excel(QStringLiteral("=SUM(B3:B3)*2")).toDouble(), 1998.0);
    EXPECT_EQ(h->evaluate_excel(QStringLiteral("1/0")).value<xl::CellError>().code, xl::xlErrDiv0);
    EXPECT_EQ(h->workbook().worksheets().count(), 1); // no scratch sheet left behind

    // Closing through the workbook object goes past the handler, which still believes it has a
    // workbook. Its next access finds the loss, logs it and throws.
    h->workbook().close(false); // closed outside the program
    EXPECT_THROW(h->active_sheet(), xl::DisconnectedError);
    EXPECT_TRUE(log().contains(QStringLiteral("-2147417848, Workbook was terminated outside. ")));
}

TEST_F(LifeCycleTest, OpenRebindsTheVbaHandler)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    // Gives the VBA handler a component of the first workbook, which must not survive the switch
    // to the second.
    h->vba_handler().inject_vba(QStringLiteral("Sub A()\nEnd Sub\n"), QStringLiteral("A"));
    // Alerts are turned off beforehand so that the check after open() shows that open() turns them
    // on again.
    h->app().setDisplayAlerts(false);
    h->open(copyOf(QStringLiteral("win_SalesRep.xlsx")), false);
    EXPECT_FALSE(h->vba_handler().vbacomponent.has_value());
    EXPECT_TRUE(h->vba_handler().workbook == h->workbook());
    EXPECT_TRUE(h->app().displayAlerts());
}

TEST_F(LifeCycleTest, SheetAsCsvLeavesTheWorkbookAlone)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    // An empty sheet name selects the sheet by default, and the name of that sheet becomes part of
    // the file name. The workbook must keep its own name and not turn into the CSV.
    const QString csv = h->save_sheet_as_csv({}, dir.path());
    EXPECT_EQ(QFileInfo(csv).fileName(), QStringLiteral("win_WeeklySales_Sheet1.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readLine().startsWith("Week,Sales,COGS"));
    EXPECT_EQ(h->workbook().name(), QStringLiteral("win_WeeklySales.xlsx"));
    EXPECT_ANY_THROW(h->save_sheet_as_csv(QStringLiteral("Nope"), dir.path()));
}

class WindowTest : public WinHandlerTest
{
};

TEST_F(WindowTest, GeometryOfCellsAndWindows)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    const Json handle = h->init_window();
    ASSERT_TRUE(h->window().has_value());
    EXPECT_EQ(h->window_pid(), std::optional<qint64>(handle.get<qint64>()));
    // Fixes the screen size the handler calculates with, so the expected positions do not depend
    // on the display of the machine.
    SCREEN_WIDTH = 1920;
    SCREEN_HEIGHT = 1080;
    const xl::Range cell = h->active_sheet().range(QStringLiteral("B2"));
    const QPoint point = h->get_cell_position(cell, 0, 0);
    // Excel measures in points, 72 to the inch, and the result is in pixels at 96 to the inch: 72
    // points become 96 pixels. The sum is a double, so no fraction is lost before the final
    // rounding.
    const double left = (h->window()->left() + cell.left() + cell.width() + 30) * 96 / 72;
    const double top = (h->window()->top() + cell.top() + cell.height() + 150) * 96 / 72;
    // The formula holds only for a point on the screen. Past the edge the handler answers with the
    // centre, as the ZZ1 check below shows: 1920 / 2 = 960 and 1080 / 2 = 540.
    if (left <= 1920 && top <= 1080) {
        EXPECT_EQ(point, QPoint(qRound(left), qRound(top)));
    }
    EXPECT_EQ(h->get_cell_position(h->active_sheet().range(QStringLiteral("ZZ1")), 0, 0), QPoint(960, 540));
    EXPECT_EQ(h->get_window_property(QStringLiteral("size")), QPoint());

    EXPECT_TRUE(h->is_range_visible(h->active_sheet().range(QStringLiteral("A1:B3"))));
    EXPECT_FALSE(h->is_range_visible(h->active_sheet().range(QStringLiteral("XFA1000:XFB1001"))));
    // Scrolls until the cell is the top left one of the visible range; Z is column 26.
    h->goto_cell(QStringLiteral("Z100"));
    const xl::Range shown = xl::workbookWindow(h->workbook()).visibleRange();
    EXPECT_EQ(shown.row(), 100);
    EXPECT_EQ(shown.column(), 26);
    EXPECT_TRUE(h->is_range_visible(h->active_sheet().range(QStringLiteral("Z100"))));
}

TEST_F(WindowTest, Win32FunctionsOverTheEngineWindows)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    const win32::HWND hwnd = xl::applicationHwnd(h->app());
    ASSERT_NE(hwnd, 0);
    EXPECT_TRUE(win32::IsWindow(hwnd));
    EXPECT_EQ(win32::GetClassName(hwnd), QStringLiteral("XLMAIN"));
    EXPECT_FALSE(win32::IsTopmost(hwnd)); // the constructor left the always-on-top band
    // The two flags make the call ignore the zero position and size, so only the place in the
    // window order changes.
    win32::SetWindowPos(hwnd, win32::HWND_TOPMOST, 0, 0, 0, 0, win32::SWP_NOMOVE | win32::SWP_NOSIZE);
    EXPECT_TRUE(win32::IsTopmost(hwnd));
    const auto all = ExcelWinHandler::get_all_excel_hwnds();
    EXPECT_NE(std::find(all.begin(), all.end(), hwnd), all.end());
    EXPECT_EQ(ExcelWinHandler::get_excel_hwnd(QStringLiteral("no such title")), std::nullopt);
    h->fore_window();
    EXPECT_TRUE(h->bring_to_front());
    // The number after a valid handle serves as one that names no window. IsWindow answers false
    // for it, while GetWindowRect has no result to give and throws.
    EXPECT_FALSE(win32::IsWindow(hwnd + 1));
    EXPECT_THROW(win32::GetWindowRect(hwnd + 1), win32::Win32Error);
    h->close(true);
    EXPECT_FALSE(win32::IsWindow(hwnd));
}

TEST(RegistryTest, ValuesAndTheirFailures)
{
    QTemporaryDir folder;
    registry::Registry store(folder.filePath(QStringLiteral("registry.json")));
    const QString key = registry::excelSecurityKey(QStringLiteral("16.0"));
    // The file does not exist yet. That counts as a missing value and not as an error, and the
    // setDword below creates what it needs.
    EXPECT_EQ(store.queryDword(key, registry::kAccessVbom).status, registry::Status::NotFound);
    EXPECT_EQ(store.setDword(key, registry::kAccessVbom, 1), registry::Status::Ok);
    const auto value = store.queryDword(key, registry::kAccessVbom);
    EXPECT_EQ(value.status, registry::Status::Ok);
    EXPECT_EQ(value.value, 1u);
    EXPECT_EQ(store.subKeys(registry::kOfficeKey), QStringList{QStringLiteral("16.0")});
    EXPECT_FALSE(registry::installedOfficeVersions().isEmpty());

    // Unreadable content must be told apart from a missing value, or a damaged store would look
    // like an empty one.
    QFile broken(folder.filePath(QStringLiteral("broken.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{not json");
    broken.close();
    EXPECT_EQ(registry::Registry(broken.fileName()).queryDword(key, registry::kAccessVbom).status,
              registry::Status::OtherError);
    const QString locked = folder.filePath(QStringLiteral("locked.json"));
    QFile(locked).open(QIODevice::WriteOnly);
    // Takes away every permission, so that both reading and writing have to report AccessDenied.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (!QFile(locked).open(QIODevice::ReadOnly)) { // not when running as a superuser
        EXPECT_EQ(registry::Registry(locked).queryDword(key, registry::kAccessVbom).status,
                  registry::Status::AccessDenied);
        EXPECT_EQ(registry::Registry(locked).setDword(key, registry::kAccessVbom, 1),
                  registry::Status::AccessDenied);
    }
}

} // namespace
} // namespace orv::test
