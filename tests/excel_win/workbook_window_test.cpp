#include "excel_win/win_fixture.h"

#include "app_config/environment.h"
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

class LifeCycleTest : public WinHandlerTest
{
};

TEST_F(LifeCycleTest, CloseAsksOnlyForUnsavedChanges)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    int asked = 0;
    ExcelWinHandler::ask_save_question = [&](const QString&) -> std::optional<bool> {
        ++asked;
        return std::nullopt;
    };
    h->active_sheet().range(QStringLiteral("A1")).setValue(QStringLiteral("changed"));
    EXPECT_FALSE(h->close()); // cancelled: still open
    EXPECT_TRUE(h->wb.has_value());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(h->close(true)); // forced: no question
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(h->wb.has_value());
    EXPECT_FALSE(h->sheet.has_value());
    EXPECT_TRUE(h->close()); // nothing left to close
}

TEST_F(LifeCycleTest, SaveAnswerWritesTheFileAndNoMainWindowDiscards)
{
    const QString file = copyOf(QStringLiteral("win_WeeklySales.xlsx"));
    {
        ExcelWinHandler h(file, false);
        ExcelWinHandler::ask_save_question = [](const QString&) -> std::optional<bool> { return true; };
        h.active_sheet().range(QStringLiteral("E1")).setValue(QStringLiteral("saved"));
        EXPECT_TRUE(h.close());
    }
    {
        ExcelWinHandler h(file, false);
        EXPECT_EQ(h.active_sheet().range(QStringLiteral("E1")).value().toString(), QStringLiteral("saved"));
        ExcelWinHandler::ask_save_question = nullptr;
        h.active_sheet().range(QStringLiteral("E1")).setValue(QStringLiteral("lost"));
        EXPECT_TRUE(h.close());
        EXPECT_TRUE(log().contains(QStringLiteral("Error closing workbook: ")));
    }
    ExcelWinHandler h(file, false);
    EXPECT_EQ(h.active_sheet().range(QStringLiteral("E1")).value().toString(), QStringLiteral("saved"));
}

TEST_F(LifeCycleTest, ANeverSavedWorkbookIsNotWrittenOverAFile)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    auto h = handler();
    const QString target = dir.filePath(h->wb->name() + QStringLiteral(".xlsx"));
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    ExcelWinHandler::ask_save_question = [](const QString&) -> std::optional<bool> { return true; };
    h->active_sheet().range(QStringLiteral("A1")).setValue(1.0);
    EXPECT_TRUE(h->close());
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("keep me"));
    EXPECT_TRUE(QFile::exists(target.left(target.size() - 5) + QStringLiteral(" (1).xlsx")));
    QDir::setCurrent(previous);
}

TEST_F(LifeCycleTest, BackupCopiesKeepTheWorkbookAsItIs)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    h->active_sheet().range(QStringLiteral("A2")).setValue(QStringLiteral("unsaved"));
    const QString copy = h->save_copy_as(QStringLiteral("tmp_rel"));
    EXPECT_TRUE(QFileInfo(copy).isAbsolute());
    EXPECT_TRUE(copy.endsWith(QStringLiteral("tmp_rel/win_WeeklySales_backup_1.xlsx"))) << copy.toStdString();
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(h->wb->name(), QStringLiteral("win_WeeklySales.xlsx"));
    EXPECT_FALSE(h->wb->saved());
    QDir(QFileInfo(copy).absolutePath()).removeRecursively();
}

TEST_F(LifeCycleTest, ChangeReadingsAndTheLostWorkbook)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    EXPECT_TRUE(h->is_sheet_changed());
    EXPECT_FALSE(h->is_sheet_changed());
    h->active_sheet().range(QStringLiteral("B3")).setValue(999.0);
    EXPECT_TRUE(h->is_sheet_changed());
    EXPECT_FALSE(h->is_sheet_changed());

    EXPECT_DOUBLE_EQ(h->evaluate_excel(QStringLiteral("=SUM(B3:B3)*2")).toDouble(), 1998.0);
    EXPECT_EQ(h->evaluate_excel(QStringLiteral("1/0")).value<xl::CellError>().code, xl::xlErrDiv0);
    EXPECT_EQ(h->wb->worksheets().count(), 1); // no scratch sheet left behind

    h->wb->close(false); // closed outside the program
    EXPECT_FALSE(h->active_sheet_if_present().has_value());
    EXPECT_TRUE(log().contains(QStringLiteral("-2147417848, Workbook was terminated outside. ")));
}

TEST_F(LifeCycleTest, OpenRebindsTheVbaHandler)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    h->vba->inject_vba(QStringLiteral("Sub A()\nEnd Sub\n"), QStringLiteral("A"));
    h->app->setDisplayAlerts(false);
    h->open(copyOf(QStringLiteral("win_SalesRep.xlsx")), false);
    EXPECT_FALSE(h->vba->vbacomponent.has_value());
    EXPECT_TRUE(h->vba->workbook == *h->wb);
    EXPECT_TRUE(h->app->displayAlerts());
}

TEST_F(LifeCycleTest, SheetAsCsvLeavesTheWorkbookAlone)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    const QString csv = h->save_sheet_as_csv({}, dir.path());
    EXPECT_EQ(QFileInfo(csv).fileName(), QStringLiteral("win_WeeklySales_Sheet1.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readLine().startsWith("Week,Sales,COGS"));
    EXPECT_EQ(h->wb->name(), QStringLiteral("win_WeeklySales.xlsx"));
    EXPECT_ANY_THROW(h->save_sheet_as_csv(QStringLiteral("Nope"), dir.path()));
}

class WindowTest : public WinHandlerTest
{
};

TEST_F(WindowTest, GeometryOfCellsAndWindows)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    const Json handle = h->init_window();
    ASSERT_TRUE(h->window.has_value());
    EXPECT_EQ(h->window_pid, std::optional<qint64>(handle.get<qint64>()));
    SCREEN_WIDTH = 1920;
    SCREEN_HEIGHT = 1080;
    const xl::Range cell = h->active_sheet().range(QStringLiteral("B2"));
    const QPoint point = h->get_cell_position(cell, 0, 0);
    const double left = (h->window->left() + cell.left() + cell.width() + 30) * 96 / 72;
    const double top = (h->window->top() + cell.top() + cell.height() + 150) * 96 / 72;
    if (left <= 1920 && top <= 1080) {
        EXPECT_EQ(point, QPoint(qRound(left), qRound(top)));
    }
    EXPECT_EQ(h->get_cell_position(h->active_sheet().range(QStringLiteral("ZZ1")), 0, 0), QPoint(960, 540));
    EXPECT_EQ(h->get_window_property(QStringLiteral("size")), QPoint());

    EXPECT_TRUE(h->is_range_visible(h->active_sheet().range(QStringLiteral("A1:B3"))));
    EXPECT_FALSE(h->is_range_visible(h->active_sheet().range(QStringLiteral("XFA1000:XFB1001"))));
    h->goto_cell(QStringLiteral("Z100"));
    const xl::Range shown = xl::workbookWindow(*h->wb).visibleRange();
    EXPECT_EQ(shown.row(), 100);
    EXPECT_EQ(shown.column(), 26);
    EXPECT_TRUE(h->is_range_visible(h->active_sheet().range(QStringLiteral("Z100"))));
}

TEST_F(WindowTest, Win32FunctionsOverTheEngineWindows)
{
    auto h = handler(QStringLiteral("win_WeeklySales.xlsx"));
    const win32::HWND hwnd = xl::applicationHwnd(*h->app);
    ASSERT_NE(hwnd, 0);
    EXPECT_TRUE(win32::IsWindow(hwnd));
    EXPECT_EQ(win32::GetClassName(hwnd), QStringLiteral("XLMAIN"));
    EXPECT_FALSE(win32::IsTopmost(hwnd)); // the constructor left the always-on-top band
    win32::SetWindowPos(hwnd, win32::HWND_TOPMOST, 0, 0, 0, 0, win32::SWP_NOMOVE | win32::SWP_NOSIZE);
    EXPECT_TRUE(win32::IsTopmost(hwnd));
    const auto all = ExcelWinHandler::get_all_excel_hwnds();
    EXPECT_NE(std::find(all.begin(), all.end(), hwnd), all.end());
    EXPECT_EQ(ExcelWinHandler::get_excel_hwnd(QStringLiteral("no such title")), std::nullopt);
    h->fore_window();
    EXPECT_TRUE(h->bring_to_front());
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
    EXPECT_EQ(store.queryDword(key, registry::kAccessVbom).status, registry::Status::NotFound);
    EXPECT_EQ(store.setDword(key, registry::kAccessVbom, 1), registry::Status::Ok);
    const auto value = store.queryDword(key, registry::kAccessVbom);
    EXPECT_EQ(value.status, registry::Status::Ok);
    EXPECT_EQ(value.value, 1u);
    EXPECT_EQ(store.subKeys(registry::kOfficeKey), QStringList{QStringLiteral("16.0")});
    EXPECT_FALSE(registry::installedOfficeVersions().isEmpty());

    QFile broken(folder.filePath(QStringLiteral("broken.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{not json");
    broken.close();
    EXPECT_EQ(registry::Registry(broken.fileName()).queryDword(key, registry::kAccessVbom).status,
              registry::Status::OtherError);
    const QString locked = folder.filePath(QStringLiteral("locked.json"));
    QFile(locked).open(QIODevice::WriteOnly);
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
