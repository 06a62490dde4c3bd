#include "support/engine_environment.h"

#include "platform/excel/chart.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/pivot.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class Workbooks : public orv::test::EngineTest
{
};

TEST_F(Workbooks, OpenReadsNameAndSheets)
{
    const QString original = copyOf(QStringLiteral("SalesRep.xlsx"));
    auto book = engine().workbooks().open(original);
    EXPECT_EQ(book.name(), QStringLiteral("SalesRep.xlsx"));
    EXPECT_EQ(book.fullName(), QFileInfo(original).absoluteFilePath());
    EXPECT_EQ(book.worksheets().names(), QStringList{QStringLiteral("Sheet1")});
    EXPECT_TRUE(book.saved());
    // The same file again hands back the open workbook.
    EXPECT_EQ(engine().workbooks().open(original), book);
    EXPECT_EQ(engine().workbooks().count(), 1);
}

// The engine leaves out sheets whose names it refuses; the workbook says so
// instead of passing for the whole file.
TEST_F(Workbooks, OpenTellsWhichSheetsTheEngineLeftOut)
{
    auto book = engine().workbooks().open(copyOf(QStringLiteral("refused_sheet_names.xlsx")));
    EXPECT_EQ(book.worksheets().names(), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("ok2")}));
    EXPECT_EQ(book.sheetsNotKept(),
              (QStringList{QStringLiteral("A/B"), QStringLiteral("'quoted"), QStringLiteral("Q1:Q2")}));
    book.close(false);

    auto whole = engine().workbooks().open(copyOf(QStringLiteral("SalesRep.xlsx")));
    EXPECT_TRUE(whole.sheetsNotKept().isEmpty());
    whole.close(false);
}

TEST_F(Workbooks, OpenRefusesWhatExcelRefuses)
{
    const xl::Application app = engine();
    EXPECT_THROW(engine().workbooks().open(path(QStringLiteral("missing.xlsx"))), xl::ExcelError);

    // The same file name from another folder.
    engine().workbooks().open(copyOf(QStringLiteral("SalesRep.xlsx")));
    QTemporaryDir other;
    EXPECT_THROW(engine().workbooks().open(
                     orv::test::copy_test_workbook(QStringLiteral("SalesRep.xlsx"), other.path())),
                 xl::ExcelError);

    // A damaged file is refused and the engine keeps running.
    QFile broken(path(QStringLiteral("broken.xlsx")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("PK\x03\x04 this is not a workbook");
    broken.close();
    EXPECT_THROW(engine().workbooks().open(broken.fileName()), xl::ExcelError);
    EXPECT_TRUE(app.isAlive());
    EXPECT_EQ(engine().workbooks().count(), 1);
}

TEST_F(Workbooks, AddStartsFromTheTemplate)
{
    auto first = engine().workbooks().add();
    auto second = engine().workbooks().add();
    EXPECT_TRUE(first.name().startsWith(QStringLiteral("Book")));
    EXPECT_NE(first.name(), second.name());
    EXPECT_EQ(first.fullName(), first.name());
    EXPECT_TRUE(first.path().isEmpty());
    EXPECT_EQ(first.worksheets().names(), QStringList{QStringLiteral("Sheet1")});
    EXPECT_THROW(first.save(), xl::ExcelError);
    // Sheets added later are sheets of their own, not aliases of the first.
    auto added = first.worksheets().add();
    added.range(QStringLiteral("A1")).setValue(QStringLiteral("new"));
    EXPECT_FALSE(
        first.worksheets().item(QStringLiteral("Sheet1")).range(QStringLiteral("A1")).value().isValid());
}

struct SaveCase {
    const char* file;
    bool keepsSecondSheet;
};

class SaveAsFormats : public Workbooks, public ::testing::WithParamInterface<SaveCase>
{
};

TEST_P(SaveAsFormats, WritesTheFormatTheExtensionNames)
{
    auto book = engine().workbooks().add();
    auto sheet = *book.activeSheet();
    sheet.range(QStringLiteral("A1:B2"))
        .setValue(QVariantList{QVariantList{QStringLiteral("name"), QStringLiteral("total")},
                               QVariantList{QStringLiteral("north"), 12.5}});
    book.worksheets().add(std::nullopt, sheet).setName(QStringLiteral("Second"));
    sheet.activate();
    const QString saved = path(QString::fromLatin1(GetParam().file));
    book.saveAs(saved);
    EXPECT_EQ(book.fullName(), QFileInfo(saved).absoluteFilePath());
    EXPECT_EQ(book.name(), QFileInfo(saved).fileName());
    book.close();

    auto reopened = engine().workbooks().open(saved);
    EXPECT_EQ(reopened.worksheets().count(), GetParam().keepsSecondSheet ? 2 : 1);
    EXPECT_EQ(reopened.worksheets().item(1).range(QStringLiteral("B2")).value(), QVariant(12.5));
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveAsFormats,
                         ::testing::Values(SaveCase{"out.xlsx", true}, SaveCase{"out.xlsm", true},
                                           SaveCase{"out.csv", false}));

// A copy is written by the format's own export filter (.xlsx, .xlsm) or by
// the document (.xls, .ods); either way the workbook stays as it was.
class SaveCopyAsFormats : public Workbooks, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SaveCopyAsFormats, LeavesTheWorkbookAlone)
{
    const QString original = copyOf(QStringLiteral("SalesRep.xlsx"));
    auto book = engine().workbooks().open(original);
    const QString copy = path(QStringLiteral("SalesRep_backup_1.") + QLatin1String(GetParam()));
    book.saveCopyAs(copy);
    EXPECT_TRUE(book.saved());
    // A change after a copy still counts.
    book.worksheets().item(1).range(QStringLiteral("A1")).setValue(QStringLiteral("changed"));
    EXPECT_FALSE(book.saved());
    book.saveCopyAs(copy);
    EXPECT_FALSE(book.saved());
    EXPECT_EQ(book.fullName(), QFileInfo(original).absoluteFilePath());
    auto reopened = engine().workbooks().open(copy);
    EXPECT_EQ(reopened.worksheets().item(1).range(QStringLiteral("A1")).value(),
              QVariant(QStringLiteral("changed")));
    EXPECT_EQ(reopened.worksheets().item(1).range(QStringLiteral("B2")).value(),
              book.worksheets().item(1).range(QStringLiteral("B2")).value());
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveCopyAsFormats, ::testing::Values("xlsx", "xlsm", "xls", "ods"));

// The copy before a run is what a failed run restores: a macro workbook's
// copy keeps its VBA project, as its save does.
TEST_F(Workbooks, CopyOfAMacroWorkbookKeepsItsModules)
{
    auto book = engine().workbooks().add();
    book.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Function KeptCode()\n    KeptCode = 41\nEnd Function\n"));
    const QString saved = path(QStringLiteral("macros.xlsm"));
    book.saveAs(saved);
    const QString copy = path(QStringLiteral("macros_copy.xlsm"));
    book.saveCopyAs(copy);
    book.close(false);
    const auto project = [](const QString& file) {
        const auto package = xl::ooxml::Package::open(file);
        return package ? package->part(QStringLiteral("xl/vbaProject.bin")).value_or(QByteArray())
                       : QByteArray();
    };
    ASSERT_FALSE(project(saved).isEmpty()) << "the engine wrote no VBA project";
    EXPECT_EQ(project(copy).size(), project(saved).size());
}

TEST_F(Workbooks, SaveAndCloseWithSave)
{
    const QString original = copyOf(QStringLiteral("SalesRep.xlsx"));
    auto book = engine().workbooks().open(original);
    book.worksheets().item(1).range(QStringLiteral("H1")).setValue(42.0);
    book.close(true);
    EXPECT_FALSE(book.isOpen());
    EXPECT_THROW(book.name(), xl::DisconnectedError);
    auto reopened = engine().workbooks().open(original);
    EXPECT_EQ(reopened.worksheets().item(1).range(QStringLiteral("H1")).value(), QVariant(42.0));
}

TEST_F(Workbooks, CloseWithSaveKeepsTheWorkbookWhenTheSaveFails)
{
    const QString original = copyOf(QStringLiteral("SalesRep.xlsx"));
    auto book = engine().workbooks().open(original);
    book.worksheets().item(1).range(QStringLiteral("H1")).setValue(1.0);
    // A folder in the file's place makes the save fail.
    QFile::remove(original);
    QDir().mkpath(original);
    EXPECT_THROW(book.close(true), xl::ExcelError);
    EXPECT_TRUE(book.isOpen());
    EXPECT_FALSE(book.saved());
}

TEST_F(Workbooks, PasswordProtectedFileIsRefused)
{
    const xl::Application app = engine();
    auto book = engine().workbooks().add();
    book.worksheets().item(1).range(QStringLiteral("A1")).setValue(QStringLiteral("secret"));
    EXPECT_THROW(book.saveAs(path(QStringLiteral("locked.xlsx")), QStringLiteral("pw")), xl::ExcelError);
    const QString saved = path(QStringLiteral("locked.ods"));
    book.saveAs(saved, QStringLiteral("pw"));
    book.close();
    EXPECT_THROW(engine().workbooks().open(saved), xl::ExcelError);
    EXPECT_TRUE(app.isAlive());
}

TEST_F(Workbooks, ApplicationSettingsRoundTrip)
{
    auto app = engine();
    EXPECT_FALSE(app.visible());
    EXPECT_FALSE(app.version().isEmpty());
    app.setCalculation(xl::xlCalculationManual);
    EXPECT_EQ(app.calculation(), xl::xlCalculationManual);
    app.setCalculation(xl::xlCalculationAutomatic);
    EXPECT_THROW(app.setCalculation(7), xl::ExcelError);
    app.setScreenUpdating(false);
    auto book = app.workbooks().add();
    book.worksheets().item(1).range(QStringLiteral("A1")).setValue(1.0);
    app.setScreenUpdating(true);
    EXPECT_TRUE(app.screenUpdating());
    app.setDisplayAlerts(false);
    EXPECT_FALSE(app.displayAlerts());
    app.setDisplayAlerts(true);
    app.setAutomationSecurity(xl::msoAutomationSecurityLow);
    EXPECT_EQ(app.automationSecurity(), xl::msoAutomationSecurityLow);
}

} // namespace

namespace
{

// The engine's lock file beside a workbook, naming the profile at `profile`.
void write_lock(const QString& workbook, const QString& profile)
{
    const QFileInfo info(workbook);
    QFile lock(info.dir().filePath(QStringLiteral(".~lock.%1#").arg(info.fileName())));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(
        (",someone,host,18.12.2026 06:00," + QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded) + ";")
            .toUtf8());
}

QString lock_of(const QString& workbook)
{
    const QFileInfo info(workbook);
    QFile lock(info.dir().filePath(QStringLiteral(".~lock.%1#").arg(info.fileName())));
    return lock.open(QIODevice::ReadOnly) ? QString::fromUtf8(lock.readAll()) : QString();
}

} // namespace

// A lock that an engine of ours left when it was killed goes when the workbook
// is opened again; another program's lock makes saves over its file refused.
TEST_F(Workbooks, LocksOfKilledEnginesGoAndOtherProgramsLocksAreRespected)
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                         QStringLiteral("/orvantel-engine");
    const QString killed = root + QStringLiteral("/run-00000000-0000-0000-0000-000000000000");
    QDir().mkpath(killed);
    const QString left = copyOf(QStringLiteral("SalesRep.xlsx"));
    write_lock(left, killed);
    auto book = engine().workbooks().open(left);
    EXPECT_FALSE(book.readOnly());
    EXPECT_FALSE(lock_of(left).contains(QStringLiteral("run-00000000"))) << lock_of(left).toStdString();
    book.close();
    EXPECT_TRUE(lock_of(left).isEmpty());
    QDir(killed).removeRecursively();

    const QString held = path(QStringLiteral("held.xlsx"));
    QFile::copy(left, held);
    write_lock(held, QStringLiteral("/home/someone/.config/office"));
    const QByteArray before = [&] {
        QFile file(held);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    auto other = engine().workbooks().add();
    try {
        other.saveCopyAs(held);
        ADD_FAILURE() << "saved over a file another program holds";
    } catch (const xl::SaveError& error) {
        EXPECT_EQ(error.cause(), xl::SaveError::Cause::Locked);
    }
    QFile file(held);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    other.close();
}

// The engine counts a workbook modified while one of its charts is: a save
// must leave both unmodified, or closing would ask to save again.
TEST_F(Workbooks, ReadsAsSavedAfterSaveAndSaveAsWithCharts)
{
    const QString original = copyOf(QStringLiteral("Invoices.xlsx"));
    auto book = engine().workbooks().open(original);
    auto sheet = book.worksheets().item(1);
    auto pivot = xl::pivotTableWizard(sheet, sheet.range(QStringLiteral("A1:G19")),
                                      sheet.range(QStringLiteral("J3")), QStringLiteral("Reps"));
    pivot.pivotFields(QStringLiteral("Sales Rep")).setOrientation(xl::xlRowField);
    pivot.pivotFields(QStringLiteral("Sales")).setOrientation(xl::xlDataField);
    sheet.chartObjects().add(300, 10, 300, 200).chart().setSourceData(pivot.tableRange1());
    sheet.chartObjects().add(300, 220, 300, 200).chart().setSourceData(sheet.range(QStringLiteral("F1:G19")));
    book.save();
    EXPECT_TRUE(book.saved());
    sheet.range(QStringLiteral("G2")).setValue(800.0);
    EXPECT_FALSE(book.saved());
    book.saveAs(path(QStringLiteral("elsewhere.xlsx")));
    EXPECT_TRUE(book.saved());
    sheet.range(QStringLiteral("G3")).setValue(300.0);
    book.setSaved(true);
    EXPECT_TRUE(book.saved());
    book.close(false);
    // Opened again, the pivot's captions and charts are laid out anew, unmarked.
    EXPECT_TRUE(engine().workbooks().open(path(QStringLiteral("elsewhere.xlsx"))).saved());
}
