// The engine-window embedder under X11 (run under xvfb-run with
// QT_QPA_PLATFORM=xcb; skipped on other platforms): the workbook's own frame
// is held and follows the host's size; closing asks before edits are lost
// and ends the engine it started.
#include "support/engine_environment.h"
#include "support/gui_test_base.h"

#include "platform/excel/window.h"
#include "tool/dev_windows/excel_embedder.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>

namespace orv::test
{
namespace
{

class EmbedderTest : public EngineTest
{
  protected:
    // Skipping returns before the base set-up and before the sample is written, and GoogleTest
    // then leaves out the test body.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "the embedder needs an X11 display (xvfb-run, QT_QPA_PLATFORM=xcb)";
        EngineTest::SetUp();
        sample = path(QStringLiteral("sample.xlsx"));
        xl::Workbook book = engine().workbooks().add();
        book.worksheets()
            .item(1)
            .range(QStringLiteral("A1:B2"))
            .setValues(
                {{QStringLiteral("Region"), QStringLiteral("Sales")}, {QStringLiteral("North"), 120.0}});
        book.saveAs(sample);
        // The file is saved and closed here so that the embedder can open it from disk in the
        // engine it starts itself.
        book.close(false);
    }
    QString sample;
};

TEST_F(EmbedderTest, HoldsTheWorkbooksFrameAndResizesIt)
{
    dev::ExcelEmbedder embedder(sample);
    ASSERT_TRUE(embedder.workbook.has_value());
    // The held handle must be the frame of this very workbook, and the next check makes sure it
    // maps to an existing X11 window.
    EXPECT_EQ(embedder.excel_hwnd, xl::workbookWindow(*embedder.workbook).hwnd());
    EXPECT_NE(xl::frames::nativeWindow(embedder.excel_hwnd), 0u);
    embedder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&embedder));

    embedder.resize(700, 450);
    // The window system applies the new size asynchronously, so the frame is polled for up to 5
    // seconds instead of being read once.
    ASSERT_TRUE(
        wait_until([&] { return xl::frames::rect(embedder.excel_hwnd).size() == QSize(700, 450); }, 5000))
        << "frame is " << xl::frames::rect(embedder.excel_hwnd).width() << "x"
        << xl::frames::rect(embedder.excel_hwnd).height();
    QTest::qWait(1500); // let the engine paint its cells
    // Our window paints nothing itself: whatever shows in it is the engine's frame.
    const QImage shown = embedder.screen()->grabWindow(embedder.winId()).toImage();
    save_picture(shown, QStringLiteral("embedder"), QStringLiteral("dev_windows"));
    // Every seventh pixel in both directions is enough: a 700 by 450 picture gives 100 by 65
    // samples. A window without the engine's frame would be nearly one flat colour, while painted
    // cells, grid lines and text bring more than five.
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 7)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 5) << "the window shows no engine frame";

    // The application handle is copied first, so the engine can still be asked after the embedder
    // has closed.
    xl::Application app = *embedder.app;
    embedder.close();
    EXPECT_FALSE(app.isAlive()) << "closing ends the engine the embedder started";
}

TEST_F(EmbedderTest, UnsavedEditsAreNotLostWithoutAQuestion)
{
    dev::ExcelEmbedder embedder(sample);
    xl::Application app = *embedder.app;
    embedder.workbook->worksheets().item(1).range(QStringLiteral("A2")).setValue(QStringLiteral("South"));
    int asked = 0;
    // Captured by reference, so assigning a new answer later changes what the same callback
    // returns.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    // Replaces the question to the user, so no dialog blocks the test, and counts how often it is
    // asked.
    embedder.ask_to_save = [&] {
        ++asked;
        return answer;
    };
    embedder.show();

    // QWidget::close() returns false when the window refuses the close event.
    EXPECT_FALSE(embedder.close()) << "Cancel keeps the window and the workbook";
    EXPECT_TRUE(app.isAlive());
    answer = QMessageBox::Save;
    EXPECT_TRUE(embedder.close());
    // One question per attempt to close: the cancelled one and the saved one.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(app.isAlive());

    // Read back from disk through the fixture's engine, since the embedder's has ended. A2 held
    // "North" before the edit.
    xl::Workbook saved = engine().workbooks().open(sample);
    EXPECT_EQ(saved.worksheets().item(1).range(QStringLiteral("A2")).value().toString(),
              QStringLiteral("South"));
    saved.close(false);
}

// Live child processes of this test program (the shared engine among them).
int child_processes()
{
    // Linux lists a child under the thread that started it, so the lists of all threads are added
    // up. A list holds process ids separated by spaces: "812 955 " counts as 2, as the empty piece
    // at the end is skipped. A thread that ends meanwhile has no list to open and adds nothing.
    int count = 0;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(QStringLiteral("/proc/self/task/%1/children").arg(task));
        if (children.open(QIODevice::ReadOnly))
            count += static_cast<int>(
                QString::fromLatin1(children.readAll()).split(u' ', Qt::SkipEmptyParts).size());
    }
    return count;
}

TEST_F(EmbedderTest, AWorkbookThatCannotOpenLeavesNoEngineBehind)
{
    const int before = child_processes();
    // A constructor that throws never gets its destructor run, so the engine already started has
    // to be ended on the way out of the constructor.
    EXPECT_THROW(dev::ExcelEmbedder(path(QStringLiteral("missing.xlsx"))), std::exception);
    // The count from before includes the shared engine, hence a comparison with it and not with
    // zero. A process takes a moment to go away, so this waits up to 10 seconds.
    EXPECT_TRUE(wait_until([&] { return child_processes() <= before; }, 10000));
}

} // namespace
} // namespace orv::test
