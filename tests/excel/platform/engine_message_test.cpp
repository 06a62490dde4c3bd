#include "platform/excel/engine_message.h"

#include <gtest/gtest.h>

namespace
{

using xl::detail::engineMessage;
using xl::detail::runErrorText;

TEST(EngineMessage, LeavesOutTheEnginesSourceLocations)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"at /build/libreoffice-7.4.7/chart2/source/model/main/ChartModel.cxx:412: no data", "no data"},
        {"/build/libreoffice-7.4.7/sc/source/ui/unoobj/chart2uno.cxx:1021: ", ""},
        {"DataSeries index invalid at ./chart2/source/controller/chartapiwrapper/DiagramWrapper.cxx:642",
         "DataSeries index invalid"},
        {"Division by zero.", "Division by zero."},
        {"Cannot open C:/data/book.xlsx", "Cannot open C:/data/book.xlsx"},
    };
    for (const auto& c : cases) {
        const QString shown = engineMessage(QString::fromUtf8(c.message), QStringLiteral("RuntimeException"));
        if (*c.shown)
            EXPECT_EQ(shown.toStdString(), c.shown) << c.message;
        else
            EXPECT_EQ(shown.toStdString(),
                      "The spreadsheet engine could not carry out the request (RuntimeException)");
        EXPECT_FALSE(shown.contains(QStringLiteral(".cxx"))) << c.message;
    }
}

// A macro's error that is an engine exception reads as its message, without the
// exception's type or the engine's source; other errors stay as they are.
TEST(EngineMessage, RunErrorsOfTheEngineReadWithoutItsSource)
{
    const struct {
        const char* reported;
        const char* shown;
    } cases[] = {
        {"1: An exception occurred \nType: com.sun.star.uno.RuntimeException\nMessage: at "
         "./sc/source/ui/unoobj/funcuno.cxx:645.",
         "1: The spreadsheet engine could not carry out the request (RuntimeException)"},
        {"1: An exception occurred \nType: com.sun.star.container.NoSuchElementException\nMessage: ",
         "1: Subscript out of range"},
        {"1: An exception occurred \nType: com.sun.star.lang.IndexOutOfBoundsException\nMessage: ",
         "1: Subscript out of range"},
        {"1: An exception occurred \nType: com.sun.star.lang.IllegalArgumentException\nMessage: no data at "
         "/build/chart2/source/model/main/ChartModel.cxx:412",
         "1: no data"},
        {"1004: Unable to get the VLookup property of the WorksheetFunction class",
         "1004: Unable to get the VLookup property of the WorksheetFunction class"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runErrorText(QString::fromUtf8(c.reported)).toStdString(), c.shown) << c.reported;
}

} // namespace
