#include "tool/excel_utility/file_engine.h"

#include "app_config/environment.h"

namespace orv::excel_utility
{

FileEngine::FileEngine(xl::Application app) : app_(std::move(app)) {}

FileEngine::~FileEngine()
{
    if (owned_ && app_ && app_->isAlive())
        app_->quit();
}

xl::Application FileEngine::app()
{
    if (!app_ || !app_->isAlive()) {
        // Headless and invisible: nothing of it ever shows beside the user's workbook.
        app_.emplace(xl::Application::Options{
            false, path_join(SYS_RESOURCES_PATH, QStringLiteral("template/new_workbook.xlsx")), 60000});
        owned_ = true;
    }
    return *app_;
}

xl::Workbook FileEngine::open(const QString& path)
{
    return app().workbooks().open(path);
}

xl::Workbook FileEngine::add()
{
    return app().workbooks().add();
}

HiddenBook::~HiddenBook()
{
    try {
        if (book_.isOpen())
            book_.close(false);
    } catch (const std::exception&) {
        // The engine has gone, and the book with it.
    }
}

} // namespace orv::excel_utility
