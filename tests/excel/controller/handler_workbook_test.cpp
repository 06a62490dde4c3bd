/*
 * Follows a workbook through the handler: creating, opening, converting from CSV, saving,
 * numbering backups, hashing and closing. The tests use real files in a temporary folder and
 * compare the handler's recorded paths with what is on disk. Constructing a handler closes the
 * workbooks open in the shared engine, so a test with two handlers can use only the newer one's
 * workbook. The ExcelManager tests stop or kill that engine and therefore come last.
 */
#include "excel/controller/handler_fixture.h"

#include "app_config/environment.h"
#include "controller/excel_manager/excel_manager.h"
#include "platform/excel/excel_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

namespace
{

using orv::ExcelManager;
using orv::test::HandlerDouble;
using orv::test::HandlerTest;

// ASSERT_TRUE leaves only this function, which must return void for it; a caller goes on after a
// failure. The value 12.5 lands in B2 once the file is opened.
void writeCsv(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("region,total\nNorth,12.5\nSouth,7\n");
}

TEST_F(HandlerTest, NewWorkbookWhenThePathIsEmpty)
{
    HandlerDouble handler;
    ASSERT_TRUE(handler.has_workbook());
    // Both paths stay empty until the workbook has a file, so an empty path marks one that was
    // never saved.
    EXPECT_TRUE(handler.filepath().isEmpty());
    EXPECT_TRUE(handler.org_filepath().isEmpty());
    EXPECT_EQ(handler.current_sheet().name(), QStringLiteral("Sheet1"));
    EXPECT_EQ(handler.change_marks().backup_seq(), 0);
    EXPECT_EQ(handler.app().automationSecurity(), xl::msoAutomationSecurityLow);
}

TEST_F(HandlerTest, ConstructorClosesOtherWorkbooks)
{
    HandlerDouble first;
    const QString path = copyOf(QStringLiteral("SalesRep.xlsx"));
    HandlerDouble second(path);
    EXPECT_EQ(second.app().workbooks().count(), 1);
    // The first handler still exists but its workbook is closed. It must not be used as if it were
    // open.
    EXPECT_FALSE(first.workbook().isOpen());
    EXPECT_EQ(second.workbook().fullName(), QFileInfo(path).absoluteFilePath());
}

// One conversion: the CSV file's name, the files already lying beside it, and how the name of the
// new workbook must begin.
struct CsvCase {
    const char* file;
    std::vector<const char*> existing;
    const char* expectedPrefix; // of the copy's file name
};

class CsvConversion : public HandlerTest, public ::testing::WithParamInterface<CsvCase>
{
};

TEST_P(CsvConversion, CopiesBesideTheCsvWithoutOverwriting)
{
    const QString csv = path(QString::fromLatin1(GetParam().file));
    writeCsv(csv);
    // Files already in the way get known contents, which are compared after the conversion to
    // prove that none was overwritten.
    for (const char* existing : GetParam().existing) {
        QFile file(path(QString::fromLatin1(existing)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    HandlerDouble handler(csv);
    // The handler remembers both files: org_filepath() is the CSV that was asked for, filepath()
    // the workbook copy it works on.
    EXPECT_EQ(handler.org_filepath(), csv);
    const QString name = QFileInfo(handler.filepath()).fileName();
    EXPECT_TRUE(name.startsWith(QString::fromLatin1(GetParam().expectedPrefix))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".xlsx")));
    EXPECT_TRUE(QFileInfo::exists(handler.filepath()));
    for (const char* existing : GetParam().existing) {
        QFile file(path(QString::fromLatin1(existing)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("keep me"));
    }
    EXPECT_EQ(handler.current_sheet().range(QStringLiteral("B2")).value(), QVariant(12.5));
    // A plain save writes the copy, never the CSV file.
    handler.save();
    EXPECT_EQ(QFileInfo(handler.filepath()).suffix(), QStringLiteral("xlsx"));
}

// If data.xlsx is taken, data_orvantel.xlsx is tried. If that is taken too, the name starts with
// data_orvantel_orvantel_ and has a variable ending, which is why only prefixes are compared. The
// last case shows that an upper-case extension is also recognized as CSV.
INSTANTIATE_TEST_SUITE_P(
    Names, CsvConversion,
    ::testing::Values(CsvCase{"data.csv", {}, "data.xlsx"},
                      CsvCase{"data.csv", {"data.xlsx"}, "data_orvantel.xlsx"},
                      CsvCase{"data.csv", {"data.xlsx", "data_orvantel.xlsx"}, "data_orvantel_orvantel_"},
                      CsvCase{"DATA.CSV", {}, "DATA.xlsx"}));

TEST_F(HandlerTest, OpenReplacesTheWorkbookAndKeepsCounting)
{
    HandlerDouble handler;
    const QString folder = path(QStringLiteral("backups"));
    // The backup name is built from the workbook's name and a counter that starts at one.
    EXPECT_EQ(handler.save_copy_as(folder),
              QDir(folder).filePath(handler.workbook().name() + QStringLiteral("_backup_1.xlsx")));
    const QString sales = copyOf(QStringLiteral("SalesRep.xlsx"));
    handler.open(sales, false);
    EXPECT_TRUE(handler.app().visible()); // a false visible never hides
    EXPECT_EQ(handler.filepath(), sales);
    EXPECT_EQ(handler.current_sheet().name(), QStringLiteral("Sheet1"));
    // The counter belongs to the handler, not the workbook: after open() it continues with 2 under
    // the new name.
    EXPECT_EQ(handler.save_copy_as(folder), QDir(folder).filePath(QStringLiteral("SalesRep_backup_2.xlsx")));
    // A suffix given by the caller is used as it stands and does not advance the counter, which is
    // still 2 afterwards.
    EXPECT_EQ(handler.save_copy_as(folder, {}, QStringLiteral("_backup_0")),
              QDir(folder).filePath(QStringLiteral("SalesRep_backup_0.xlsx")));
    EXPECT_EQ(handler.change_marks().backup_seq(), 2);
    // Only the last extension is removed, so "a.b.xlsx" gives a.b_backup_3.xlsx, and a relative
    // folder stays relative in the result.
    EXPECT_EQ(handler.save_copy_as(QStringLiteral("rel"), QStringLiteral("a.b.xlsx")),
              QStringLiteral("rel/a.b_backup_3.xlsx"));
    EXPECT_FALSE(handler.change_marks().hash().has_value());
    // Without a path, open() switches to a new workbook, so the recorded path becomes empty.
    handler.open();
    EXPECT_TRUE(handler.filepath().isEmpty());
}

TEST_F(HandlerTest, OpenAfterTheWorkbookWasClosedOutside)
{
    HandlerDouble handler;
    // Closed directly, without telling the handler, which still holds the old workbook; open()
    // must cope with that.
    handler.workbook().close(false);
    handler.open(copyOf(QStringLiteral("SalesRep.xlsx")));
    EXPECT_TRUE(handler.workbook().isOpen());
}

TEST_F(HandlerTest, CloseTwiceAnswersTrue)
{
    HandlerDouble handler;
    EXPECT_TRUE(handler.close());
    EXPECT_FALSE(handler.has_workbook());
    // Closing again with no workbook left still counts as success.
    EXPECT_TRUE(handler.close());
}

TEST_F(HandlerTest, SaveInPlaceOrUnderANewPath)
{
    HandlerDouble handler(copyOf(QStringLiteral("SalesRep.xlsx")));
    handler.current_sheet().range(QStringLiteral("H1")).setValue(5.0);
    // Saving under the handler's own path is an ordinary save in place, with no overwrite flag
    // needed.
    handler.save(handler.filepath());
    EXPECT_TRUE(handler.workbook().saved());
    const QString other = path(QStringLiteral("other.xlsx"));
    handler.save(other);
    // Saving elsewhere moves the handler to the new file, so later saves go there.
    EXPECT_EQ(handler.filepath(), other);
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(HandlerTest, NewWorkbookIsNotSavedOverAnExistingFile)
{
    HandlerDouble handler;
    const QString taken = copyOf(QStringLiteral("SalesRep.xlsx"));
    const auto before = QFileInfo(taken).size();
    // The target exists and is not this workbook's own file, so saving is refused. The file's size
    // and the empty path show that neither side changed.
    EXPECT_THROW(handler.save(taken), xl::ExcelError);
    EXPECT_EQ(QFileInfo(taken).size(), before);
    EXPECT_TRUE(handler.filepath().isEmpty());
    // True as the second argument allows the overwrite.
    handler.save(taken, true);
    EXPECT_EQ(handler.filepath(), taken);
}

TEST_F(HandlerTest, ModifiedTimeAndQuickHash)
{
    HandlerDouble fresh;
    // A workbook without a file has no time, so the optional is empty. This must be asked before
    // the next handler is built, since that closes this workbook.
    EXPECT_FALSE(fresh.get_file_modified_time().has_value());
    HandlerDouble handler(copyOf(QStringLiteral("SalesRep.xlsx")));
    EXPECT_GT(*handler.get_file_modified_time(), 1.0e9);

    const QString hash = handler.get_quick_hash();
    EXPECT_EQ(hash.size(), 32);
    // The hash must repeat while nothing changes, otherwise it could not be used to detect edits.
    EXPECT_EQ(handler.get_quick_hash(), hash);
    handler.current_sheet().range(QStringLiteral("B2")).setValue(1.0);
    const QString changed = handler.get_quick_hash();
    EXPECT_NE(changed, hash);
    // One more row with an empty sampled part still changes the hash.
    handler.current_sheet().range(QStringLiteral("A12")).setValue(QStringLiteral("extra"));
    EXPECT_NE(handler.get_quick_hash(), changed);
}

TEST_F(HandlerTest, ModifiedTimeOfAMissingFileFails)
{
    HandlerDouble handler(copyOf(QStringLiteral("SalesRep.xlsx")));
    const QString gone = path(QStringLiteral("gone.xlsx"));
    // Saving under a new path makes gone.xlsx the handler's file, so removing it leaves a recorded
    // path with nothing behind it. That throws, whereas a workbook never saved gives an empty
    // optional.
    handler.save(gone);
    ASSERT_TRUE(QFile::remove(gone));
    EXPECT_THROW(handler.get_file_modified_time(), std::runtime_error);
}

// Last: these tests restart the shared engine.
TEST(ExcelManager, KeepsOneApplication)
{
    auto hidden = ExcelManager::get_app(false);
    auto again = ExcelManager::get_app(false);
    EXPECT_EQ(hidden, again);
    // Without an argument get_app() makes the application visible. It returns the same
    // application, so the handle obtained earlier sees the change.
    EXPECT_EQ(ExcelManager::get_app(), hidden);
    EXPECT_TRUE(hidden.visible());
    // Never hidden again.
    EXPECT_TRUE(ExcelManager::get_app(false).visible());

    ExcelManager::close_app();
    // A second close with no engine running must do nothing.
    ExcelManager::close_app();
    EXPECT_FALSE(hidden.isAlive());
    // The old handle stays dead. A new engine starts with no workbooks and, since false was
    // passed, hidden.
    auto fresh = ExcelManager::get_app(false);
    EXPECT_FALSE(fresh == hidden);
    EXPECT_TRUE(fresh.isAlive());
    EXPECT_FALSE(fresh.visible());
    EXPECT_EQ(fresh.workbooks().count(), 0);
}

TEST(ExcelManager, StartsANewEngineAfterTheOldOneWasKilled)
{
    auto app = ExcelManager::get_app(false);
    auto book = app.workbooks().add();
    // SIGKILL cannot be handled, so the engine ends without any shutdown and ExcelManager is not
    // told.
    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), SIGKILL), 0);
    // Handles into the dead engine throw DisconnectedError. The next get_app() must then start a
    // new engine and not return the old one.
    EXPECT_THROW(book.worksheets().item(1).range(QStringLiteral("A1")).value(), xl::DisconnectedError);
    auto fresh = ExcelManager::get_app(false);
    EXPECT_TRUE(fresh.isAlive());
    EXPECT_FALSE(fresh == app);
    EXPECT_EQ(fresh.workbooks().count(), 0);
}

} // namespace
