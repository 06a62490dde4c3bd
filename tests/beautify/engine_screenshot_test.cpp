// A look at a styled sheet in the engine's own window. Needs a window system:
// run under xvfb-run with QT_QPA_PLATFORM=xcb; skipped elsewhere.
#include "beautify/beautify_fixture.h"

#include "app_config/environment.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace orv::test
{
namespace
{

using EngineScreenshotTest = BeautifyTest;

TEST_F(EngineScreenshotTest, BusinessThemeInTheEngineWindow)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs a window system (xvfb-run with QT_QPA_PLATFORM=xcb)";
    handler = typed_workbook();
    ASSERT_TRUE(handler->beautify_sheet(QStringLiteral("business")));
    const QString styled = path(QStringLiteral("styled.xlsx"));
    handler->workbook().saveCopyAs(styled);

    xl::Application visible(
        {true, path_join(SYS_RESOURCES_PATH, QStringLiteral("template/new_workbook.xlsx")), 60000});
    xl::Workbook shown = visible.workbooks().open(styled);
    QThread::msleep(3000); // the engine paints its window
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString folder = QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/beautify");
    QDir().mkpath(folder);
    EXPECT_TRUE(screen.save(QDir(folder).filePath(QStringLiteral("business_theme_engine_window.png"))));
    shown.close(false);
    visible.quit();
}

} // namespace
} // namespace orv::test
