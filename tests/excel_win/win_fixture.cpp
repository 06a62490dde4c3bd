#include "excel_win/win_fixture.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"

#include <QFile>

namespace orv::test
{

namespace
{

QTemporaryDir* scratch = nullptr;

QString logPath()
{
    return scratch->filePath(QStringLiteral("application.log"));
}

class WinEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        scratch = new QTemporaryDir;
        load_environment();
        TMP_FOLDER = scratch->filePath(QStringLiteral("tmp"));
        SYS_FORMAT_PATH = QStringLiteral(ORV_FORMAT_DIR);
        qputenv("ORV_REGISTRY_FILE", scratch->filePath(QStringLiteral("registry.json")).toLocal8Bit());
        setupLogger(logPath());
        ExcelManager::get_app(false);
    }
    void TearDown() override
    {
        ExcelManager::close_app();
        delete scratch;
        scratch = nullptr;
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new WinEnvironment);

} // namespace

QString scratchFolder()
{
    return scratch->path();
}

qint64 logSize()
{
    return QFile(logPath()).size();
}

QString logSince(qint64 offset)
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(offset);
    return QString::fromUtf8(file.readAll());
}

void WinHandlerTest::SetUp()
{
    logStart = logSize();
}

void WinHandlerTest::TearDown()
{
    auto app = ExcelManager::get_app(false);
    for (auto& book : app.workbooks().all())
        book.close(false);
}

QString WinHandlerTest::copyOf(const QString& workbook)
{
    const QString target = dir.filePath(workbook);
    QFile::copy(QStringLiteral(ORV_TEST_DATA_DIR "/workbooks/") + workbook, target);
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

std::unique_ptr<ExcelWinHandler> WinHandlerTest::handler(const QString& workbook)
{
    return std::make_unique<ExcelWinHandler>(workbook.isEmpty() ? QString() : copyOf(workbook), false);
}

} // namespace orv::test
