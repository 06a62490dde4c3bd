#include "support/engine_environment.h"

#include "controller/excel_manager/excel_manager.h"
#include "platform/excel/vb_project.h"

#include <QThreadPool>

namespace orv::test
{

namespace
{

class EngineEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override { ExcelManager::get_app(false); }
    void TearDown() override
    {
        // Pool workers may still be styling a copy on the engine.
        QThreadPool::globalInstance()->waitForDone(30000);
        ExcelManager::close_app();
    }
};

} // namespace

bool use_engine_environment(const EnvironmentOptions& options)
{
    // GoogleTest sets environments up in this order and tears them down in reverse.
    use_suite_environment(options);
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
    return true;
}

xl::Application engine()
{
    return ExcelManager::get_app(false);
}

void close_all_workbooks()
{
    for (auto& book : engine().workbooks().all())
        book.close(false);
}

void EngineTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    log_start_ = log_size();
}

void EngineTest::TearDown()
{
    close_all_workbooks();
}

QString EngineTest::copyOf(const QString& workbook) const
{
    return copy_test_workbook(workbook, dir.path());
}

std::pair<QString, QString> EngineTest::madeAndSavedTwice(const QString& module) const
{
    auto app = engine();
    const QString first = path(QStringLiteral("first.xlsx"));
    auto book = app.workbooks().add();
    runMacro(book, module, QStringLiteral("Make"));
    book.saveAs(first);
    book.close(false);
    const QString second = path(QStringLiteral("second.xlsx"));
    auto reopened = app.workbooks().open(first);
    reopened.saveAs(second);
    reopened.close(false);
    return {first, second};
}

QVariant EngineTest::runMacro(const xl::Workbook& book, const QString& module, const QString& procedure)
{
    book.vbProject().vbComponents().add().codeModule().addFromString(module);
    return engine().run(QStringLiteral("'%1'!%2").arg(book.name(), procedure));
}

} // namespace orv::test
