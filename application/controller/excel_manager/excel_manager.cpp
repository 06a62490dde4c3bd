/*
 * Keeps one Excel application in a static optional and routes every use through get_app, which
 * replaces a dead engine and starts a missing one. Opening or creating a workbook can therefore
 * launch Excel, and after close_app the next request starts afresh.
 */
#include "controller/excel_manager/excel_manager.h"

#include "app_config/environment.h"
#include "app_config/logger.h"

namespace orv
{

std::optional<xl::Application> ExcelManager::_app;

QString ExcelManager::template_path()
{
    return path_join(SYS_RESOURCES_PATH, QStringLiteral("template/new_workbook.xlsx"));
}

xl::Application ExcelManager::get_app(bool visible)
{
    if (_app && !_app->isAlive()) {
        // The engine ended outside the program: its workbooks are gone with it.
        setupLogger().warning(QStringLiteral("Excel application lost, starting a new one"));
        _app.reset();
    }
    if (!_app)
        _app.emplace(xl::Application::Options{visible, template_path(), 60000});
    if (!_app->visible() && visible)
        _app->setVisible(true);
    return *_app;
}

void ExcelManager::close_app()
{
    if (!_app)
        return;
    // Alerts are switched off only on a living engine, before quitting, so that no prompt holds it
    // up.
    if (_app->isAlive())
        _app->setDisplayAlerts(false);
    _app->quit();
    _app.reset();
}

xl::Workbook ExcelManager::open_workbook(const QString& file_path)
{
    return get_app().workbooks().open(file_path);
}

xl::Workbook ExcelManager::create_workbook()
{
    return get_app().workbooks().add();
}

} // namespace orv
