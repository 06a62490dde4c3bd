#include "platform/excel/engine_message.h"

#include <gtest/gtest.h>

namespace
{

using xl::detail::engineMessage;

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

} // namespace
