// A look at a styled sheet in the engine's own window. Needs a window system:
// run under xvfb-run with QT_QPA_PLATFORM=xcb; skipped elsewhere.
#include "beautify/beautify_fixture.h"

#include "app_config/environment.h"
#include "support/gui_test_base.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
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
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    save_picture(screen, QStringLiteral("business_theme_engine_window"), QStringLiteral("beautify"));
    // The engine's window shows the styled cells: far more than a bare screen's colours.
    QSet<QRgb> colours;
    for (int y = 0; y < screen.height(); y += 7)
        for (int x = 0; x < screen.width(); x += 7)
            colours.insert(screen.pixel(x, y));
    EXPECT_GT(colours.size(), 5) << "the screen shows no engine window";
    shown.close(false);
    visible.quit();
}

} // namespace
} // namespace orv::test
