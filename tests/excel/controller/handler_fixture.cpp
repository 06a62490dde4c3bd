/*
 * Starts one engine for the whole test program and cleans up between tests. A global environment
 * makes the scratch folder, points TMP_FOLDER and the log into it and launches the engine; each
 * HandlerTest then closes the workbooks it leaves behind.
 */
#include "excel/controller/handler_fixture.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"

#include <QFile>

namespace orv::test
{

namespace
{

// Valid only between the environment's SetUp() and TearDown(); scratchFolder() dereferences it
// without a check.
QTemporaryDir* scratch = nullptr;

class HandlerEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        scratch = new QTemporaryDir;
        load_environment();
        // Set after load_environment(), so this value stands whatever that call assigns.
        TMP_FOLDER = scratch->filePath(QStringLiteral("tmp"));
        setupLogger(scratch->filePath(QStringLiteral("application.log")));
        ExcelManager::get_app(false);
    }
    void TearDown() override
    {
        // The engine is closed before the folder that holds its files is deleted.
        ExcelManager::close_app();
        delete scratch;
        scratch = nullptr;
    }
};

// Registered during static initialization, before RUN_ALL_TESTS(); GoogleTest owns and deletes the
// object.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new HandlerEnvironment);

} // namespace

QString scratchFolder()
{
    return scratch->path();
}

void HandlerTest::TearDown()
{
    // Each test starts without workbooks left by the one before.
    auto app = ExcelManager::get_app(false);
    for (auto& book : app.workbooks().all())
        book.close(false);
}

QString HandlerTest::copyOf(const QString& workbook)
{
    const QString target = dir.filePath(workbook);
    QFile::copy(QStringLiteral(ORV_SHARED_TEST_DATA_DIR "/workbooks/") + workbook, target);
    // QFile::copy() carries permissions over, so a copy of read-only test data would otherwise not
    // be writable.
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

} // namespace orv::test
