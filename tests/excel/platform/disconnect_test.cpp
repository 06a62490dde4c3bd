#include "support/engine_environment.h"

#include "controller/excel_manager/excel_manager.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/range.h"

#include <QTemporaryDir>

#include <csignal>

#include <gtest/gtest.h>

namespace
{

TEST(Disconnected, ClosedWorkbookRaisesTheDistinctError)
{
    auto book = orv::test::engine().workbooks().add();
    auto sheet = book.worksheets().item(1);
    book.close();
    EXPECT_THROW(book.worksheets(), xl::DisconnectedError);
    EXPECT_THROW(sheet.range(QStringLiteral("A1")).value(), xl::DisconnectedError);
    EXPECT_THROW(book.close(), xl::DisconnectedError);
}

TEST(Disconnected, EngineKilledFromOutside)
{
    // An engine of its own: the shared one must survive this test.
    xl::Application app({false, orv::ExcelManager::template_path(), 120000});
    auto book = app.workbooks().add();
    auto cell = book.worksheets().item(1).range(QStringLiteral("A1"));
    cell.setValue(1.0);
    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), SIGKILL), 0);
    try {
        cell.value();
        ADD_FAILURE() << "reading from an ended engine succeeded";
    } catch (const xl::DisconnectedError& error) {
        // The error says how the engine ended.
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String("crashed with signal 9")))
            << error.what();
    }
    EXPECT_THROW(app.workbooks().add(), xl::DisconnectedError);
    EXPECT_FALSE(app.isAlive());
    EXPECT_NO_THROW(app.quit());
}

// A crash the engine reports (its stack of libraries): the message says how
// it ended and leaves the report to the log.
TEST(Disconnected, EngineCrashReportIsForTheLogOnly)
{
    xl::Application app({false, orv::ExcelManager::template_path(), 120000});
    auto cell = app.workbooks().add().worksheets().item(1).range(QStringLiteral("A1"));
    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), SIGSEGV), 0);
    try {
        cell.value();
        ADD_FAILURE() << "reading from a crashed engine succeeded";
    } catch (const xl::DisconnectedError& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(QLatin1String("crashed with signal"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QLatin1String("libreoffice"))) << message.toStdString();
        EXPECT_TRUE(error.logText().contains(QLatin1String("Fatal exception"))) << error.logText().toStdString();
    }
    EXPECT_NO_THROW(app.quit());
}

TEST(Disconnected, OpenThatDoesNotAnswerInTimeEndsTheEngine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("book.xlsx"));
    {
        xl::Application maker({false, orv::ExcelManager::template_path(), 120000});
        auto book = maker.workbooks().add();
        book.worksheets().item(1).range(QStringLiteral("A1:A2000")).setValue(2.5);
        book.saveAs(file);
        maker.quit();
    }
    // No engine opens a workbook within a millisecond: the open is taken to hang.
    xl::Application app({false, orv::ExcelManager::template_path(), 120000, 1});
    try {
        app.workbooks().open(file);
        ADD_FAILURE() << "an open past its time limit succeeded";
    } catch (const xl::DisconnectedError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String("did not answer within")))
            << error.what();
    }
    EXPECT_FALSE(app.isAlive());
    EXPECT_NO_THROW(app.quit());
}

TEST(Disconnected, QuitEndsTheEngine)
{
    xl::Application app({false, orv::ExcelManager::template_path(), 120000});
    auto book = app.workbooks().add();
    book.worksheets().item(1).range(QStringLiteral("A1")).setValue(1.0); // unsaved: quit must not ask
    app.quit();
    EXPECT_FALSE(app.isAlive());
    EXPECT_THROW(book.name(), xl::DisconnectedError);
    EXPECT_NO_THROW(app.quit());
}

} // namespace
