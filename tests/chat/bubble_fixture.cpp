#include "chat/bubble_fixture.h"

#include "controller/excel_win/win_backend.h"
#include "data/registered_objects/registered_objects.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QThreadPool>

namespace orv::test
{

void WorkbookBubbleTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(EngineTest::SetUp());
    OperationHandler::set_backend(std::make_shared<WinBackend>());
    handler = std::make_unique<OperationHandler>();
    handler->set_parent(&port);
    chat_window.handler = handler.get();
    registered_objects::mainWindow = &port;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "handle");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "handle");
}

void WorkbookBubbleTest::TearDown()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QThreadPool::globalInstance()->waitForDone(30000);
    QCoreApplication::processEvents();
    registered_objects::mainWindow = nullptr;
    if (handler && handler->get_excel_handler())
        handler->get_excel_handler()->close(true);
    handler.reset();
    EngineTest::TearDown();
}

void WorkbookBubbleTest::load(const QString& workbook)
{
    handler->load_excel(copyOf(workbook));
    ASSERT_NE(handler->get_excel_handler(), nullptr);
}

QString WorkbookBubbleTest::selection() const
{
    const auto selected = handler->get_excel_handler()->get_sheet_selection();
    return selected ? selected->select_name : QString();
}

} // namespace orv::test
