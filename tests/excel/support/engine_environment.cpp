/*
 * Starts one spreadsheet engine before the first test, lends it out by reference and quits it
 * after the last test. The engine exists only between the environment's SetUp and TearDown, so
 * engine() and closeAllWorkbooks() must not be called outside that span. Test workbooks are opened
 * from writable copies in a temporary folder.
 */
#include "excel/support/engine_environment.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace orv::test
{

namespace
{

std::unique_ptr<xl::Application> sharedEngine;

class EngineEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        sharedEngine = std::make_unique<xl::Application>(
            xl::Application::Options{false, QStringLiteral(ORV_TEMPLATE_PATH), 120000});
    }
    void TearDown() override
    {
        if (sharedEngine)
            sharedEngine->quit();
        sharedEngine.reset();
    }
};

// GoogleTest takes ownership of the environment, so it is not deleted here; the initialiser
// registers it before main runs.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

} // namespace

xl::Application& engine()
{
    return *sharedEngine;
}

void closeAllWorkbooks()
{
    for (auto& book : engine().workbooks().all())
        book.close(false);
}

WorkbookFolder::WorkbookFolder() = default;

QString WorkbookFolder::path(const QString& name) const
{
    return dir_.filePath(name);
}

QString WorkbookFolder::copyOf(const QString& workbook) const
{
    const QString target = dir_.filePath(workbook);
    // QFile::copy does not overwrite, so an earlier copy of that name has to go first.
    QFile::remove(target);
    QFile::copy(QStringLiteral(ORV_TEST_DATA_DIR "/workbooks/") + workbook, target);
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

} // namespace orv::test
