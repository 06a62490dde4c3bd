// A window shown at a file's own zoom below 100 % splits and freezes where the
// macro said: the engine's split of a row there came out at none.
#include "support/engine_environment.h"

#include "platform/excel/application.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/window.h"
#include "platform/excel/workbook.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

// Each test edits or saves a workbook file through the engine, then opens the saved package and
// checks the sheet XML itself, so a value the engine only held in memory would not pass.
class ZoomedWindow : public orv::test::EngineTest
{
  protected:
    // A copy of SalesRep.xlsx whose sheet opens at `zoom` percent.
    QString salesRepAtZoom(int zoom) const
    {
        const QString file = copyOf(QStringLiteral("SalesRep.xlsx"));
        auto package = xl::ooxml::Package::open(file, true);
        EXPECT_TRUE(package.has_value());
        const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
        QByteArray sheet = package->part(part).value_or(QByteArray());
        // One arg() call fills both %1 places: 70 gives zoomScale="70" zoomScaleNormal="70". The
        // text must match the sheet's XML exactly, attribute order included, or nothing is
        // replaced.
        sheet.replace("<sheetView tabSelected=\"1\"",
                      QStringLiteral("<sheetView tabSelected=\"1\" zoomScale=\"%1\" zoomScaleNormal=\"%1\"")
                          .arg(zoom)
                          .toUtf8());
        package->replace(part, sheet);
        // The edit has to be in the file before the caller opens the returned path in the engine.
        EXPECT_TRUE(package->commit());
        return file;
    }
};

TEST_F(ZoomedWindow, SplitRowAndColumnFreezeAtBoth)
{
    const QString file = salesRepAtZoom(70);
    auto book = orv::test::engine().workbooks().open(file);
    // The macro reads both splits back before it freezes, so the answer shows what the window took
    // from the two assignments alone.
    const QVariant read = runMacro(book,
                                   QStringLiteral("Function Freeze()\n"
                                                  "    ActiveWindow.SplitRow = 1\n"
                                                  "    ActiveWindow.SplitColumn = 2\n"
                                                  "    Freeze = ActiveWindow.SplitRow & \" \" & "
                                                  "ActiveWindow.SplitColumn\n"
                                                  "    ActiveWindow.FreezePanes = True\n"
                                                  "End Function\n"),
                                   QStringLiteral("Freeze"));
    EXPECT_EQ(read.toString(), QStringLiteral("1 2"));
    book.save();
    book.close(false);
    const auto package = xl::ooxml::Package::open(file);
    ASSERT_TRUE(package.has_value());
    const QString sheet =
        QString::fromUtf8(package->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()));
    // xSplit counts columns and ySplit rows: two columns and one row held still leave C2 as the
    // first cell that scrolls.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<pane xSplit=\"2\" ySplit=\"1\" topLeftCell=\"C2\"")));
}

// The window's zoom is the active sheet's, as each sheet of an Excel workbook
// has its own (the engine's window zoomed every sheet alike).
TEST_F(ZoomedWindow, ZoomIsTheActiveSheets)
{
    const QString file = copyOf(QStringLiteral("vba_pricing.xlsx"));
    auto book = orv::test::engine().workbooks().open(file);
    const xl::Window window = xl::workbookWindow(book);
    book.worksheets().item(2).activate();
    // One window object serves both sheets, so each zoom must land on the sheet activated just
    // before it. A zoom shared by the window would end as 80 on both.
    window.setZoom(150);
    book.worksheets().item(1).activate();
    window.setZoom(80);
    book.save();
    book.close(false);
    const auto package = xl::ooxml::Package::open(file);
    ASSERT_TRUE(package.has_value());
    // The quote right after the equals sign keeps zoomScaleNormal from matching. A sheet without a
    // zoom adds an empty string, which fails the comparison below.
    static const QRegularExpression zoom(QStringLiteral("zoomScale=\"(\\d+)\""));
    QStringList zooms;
    for (const auto& sheet : package->sheets())
        zooms << zoom.match(QString::fromUtf8(package->part(sheet.second).value_or(QByteArray()))).captured(1);
    // The list follows the package's sheet order, not the order of setting, so 80 comes first.
    EXPECT_EQ(zooms, (QStringList{QStringLiteral("80"), QStringLiteral("150")}));
}

} // namespace
