#include "engine_fixture.h"

#include "platform/excel/workbook.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv::test
{

namespace
{

std::unique_ptr<xl::Application> engine;

class EngineEnvironment : public ::testing::Environment
{
  public:
    void TearDown() override
    {
        if (engine && engine->isAlive())
            engine->quit();
        engine.reset();
    }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

} // namespace

xl::Application& vbaEngine()
{
    // A case that brings the engine down must not take the others with it.
    if (!engine || !engine->isAlive())
        engine = std::make_unique<xl::Application>(
            xl::Application::Options{false, QStringLiteral(ORV_TEMPLATE_PATH), 120000});
    return *engine;
}

void closeAllVbaWorkbooks()
{
    for (auto& book : vbaEngine().workbooks().all())
        book.close(false);
}

} // namespace orv::test
