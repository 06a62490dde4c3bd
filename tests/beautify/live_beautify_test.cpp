#include "beautify/beautify_fixture.h"

#include "data/error_object/app_exception.h"
#include "data/source_manager/source_themes.h"
#include "platform/excel/range_format.h"

namespace orv::test
{
namespace
{

using LiveBeautifyTest = BeautifyTest;

TEST_F(LiveBeautifyTest, BusinessStylesEveryPartOfATypedTable)
{
    handler = typed_workbook();
    const double region_width_before = range(QStringLiteral("A1")).columnWidth();
    const auto result = handler->beautify_sheet(QStringLiteral("business"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first, QStringLiteral("Business"));
    EXPECT_EQ(result->second, QStringLiteral("business"));

    const xl::Font header(range(QStringLiteral("A1:F1")));
    EXPECT_TRUE(header.bold());
    EXPECT_EQ(header.name(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(header.size(), 11);
    EXPECT_EQ(header.color(), excel_colour(0xFFFFFF));
    EXPECT_EQ(xl::Interior(range(QStringLiteral("A1:F1"))).color(), excel_colour(0x1F4E78));
    EXPECT_EQ(xl::horizontalAlignment(range(QStringLiteral("C1"))), xl::xlHAlignCenter);

    const xl::Font data(range(QStringLiteral("A2:F13")));
    EXPECT_EQ(data.name(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(data.size(), 10);
    EXPECT_EQ(data.color(), excel_colour(0x262626));
    // Alternate rows: the first, third... data rows are banded, the others are not.
    EXPECT_EQ(xl::Interior(range(QStringLiteral("A2:F2"))).color(), excel_colour(0xDDEBF7));
    EXPECT_EQ(xl::Interior(range(QStringLiteral("A12:F12"))).color(), excel_colour(0xDDEBF7));
    EXPECT_FALSE(xl::Interior(range(QStringLiteral("A3:F3"))).hasFill());

    struct Typed {
        const char* column;
        const char* format;
        int alignment;
    } typed[] = {{"B", "#,##0", xl::xlHAlignRight},
                 {"C", "#,##0.00", xl::xlHAlignRight},
                 {"D", "yyyy-mm-dd", xl::xlHAlignCenter},
                 {"E", "¥#,##0.00", xl::xlHAlignRight},
                 {"F", "0.00%", xl::xlHAlignRight}};
    for (const auto& t : typed) {
        const QString letter = QString::fromLatin1(t.column);
        const xl::Range column = range(letter + QStringLiteral("2:") + letter + QStringLiteral("13"));
        EXPECT_EQ(xl::numberFormat(column).value_or(QString()).toLower(),
                  QString::fromUtf8(t.format).toLower())
            << t.column;
        EXPECT_EQ(xl::horizontalAlignment(column), t.alignment) << t.column;
    }
    // The text column has no type style.
    EXPECT_EQ(xl::horizontalAlignment(range(QStringLiteral("A5"))), xl::xlHAlignGeneral);

    for (int edge : {xl::xlEdgeLeft, xl::xlEdgeTop, xl::xlEdgeBottom, xl::xlEdgeRight}) {
        const xl::Border border(range(QStringLiteral("C7")), edge);
        EXPECT_EQ(border.lineStyle(), xl::xlContinuous) << edge;
        EXPECT_EQ(border.color(), excel_colour(0x9BC2E6)) << edge;
    }
    EXPECT_GT(range(QStringLiteral("A1")).columnWidth(), region_width_before);
    EXPECT_GE(range(QStringLiteral("A1")).columnWidth(), 20); // "Northwest Regional Office" fits
    EXPECT_TRUE(log().contains(QStringLiteral("已应用business主题样式")));
}

struct UserSettings {
    const char* name;
    bool screen;
    bool alerts;
    bool events;
    int calculation;
};

class SettingsRestoredTest : public BeautifyTest, public ::testing::WithParamInterface<UserSettings>
{
};

// The user's own settings come back, whatever they were; a failed styling
// and a blank sheet restore them as well.
TEST_P(SettingsRestoredTest, AfterSuccessFailureAndBlankSheet)
{
    const UserSettings user = GetParam();
    handler = typed_workbook(3);
    xl::Application app = handler->app();
    const auto set_user = [&] {
        app.setScreenUpdating(user.screen);
        app.setDisplayAlerts(user.alerts);
        app.setEnableEvents(user.events);
        app.setCalculation(user.calculation);
    };
    const auto expect_user = [&](const char* when) {
        EXPECT_EQ(app.screenUpdating(), user.screen) << when;
        EXPECT_EQ(app.displayAlerts(), user.alerts) << when;
        EXPECT_EQ(app.enableEvents(), user.events) << when;
        EXPECT_EQ(app.calculation(), user.calculation) << when;
    };
    set_user();
    ASSERT_TRUE(handler->beautify_sheet(QStringLiteral("modern")));
    expect_user("after a styling");

    Json themes = *source_manager::BEAUTIFY_SHEET_FORMAT;
    themes["business"].erase("alternate_row");
    source_manager::BEAUTIFY_SHEET_FORMAT = themes;
    EXPECT_FALSE(handler->beautify_sheet(QStringLiteral("business")));
    expect_user("after a failed styling");

    range(QStringLiteral("A1:F4")).clearContents();
    try {
        handler->beautify_sheet(QStringLiteral("business"));
        ADD_FAILURE() << "a blank sheet was styled";
    } catch (const AppException& e) {
        EXPECT_EQ(e.code(), 4002);
    }
    expect_user("after a blank sheet");
    app.setScreenUpdating(true);
    app.setCalculation(xl::xlCalculationAutomatic);
    app.setEnableEvents(true);
    app.setDisplayAlerts(true);
}

INSTANTIATE_TEST_SUITE_P(
    User, SettingsRestoredTest,
    ::testing::Values(UserSettings{"manual_calculation_events_off", true, true, false,
                                   xl::xlCalculationManual},
                      UserSettings{"everything_on", true, true, true, xl::xlCalculationAutomatic},
                      UserSettings{"screen_off", false, false, true, xl::xlCalculationSemiautomatic}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveBeautifyTest, AHeaderOnlySheetKeepsItsHeaderStyle)
{
    handler = typed_workbook(0);
    ASSERT_TRUE(handler->beautify_sheet(QStringLiteral("business")));
    const xl::Font header(range(QStringLiteral("A1:F1")));
    EXPECT_DOUBLE_EQ(header.size(), 11);
    EXPECT_EQ(header.color(), excel_colour(0xFFFFFF));
    EXPECT_EQ(xl::Interior(range(QStringLiteral("A1:F1"))).color(), excel_colour(0x1F4E78));
    // Nothing was written under the header either.
    EXPECT_FALSE(xl::Interior(range(QStringLiteral("A2:F2"))).hasFill());
    EXPECT_EQ(xl::Border(range(QStringLiteral("A1")), xl::xlEdgeTop).color(), excel_colour(0x9BC2E6));
}

TEST_F(LiveBeautifyTest, NoAlternateRowsAboveAThousandUsedRows)
{
    handler = typed_workbook(1000); // 1001 used rows
    ASSERT_TRUE(handler->beautify_sheet(QStringLiteral("business")));
    EXPECT_FALSE(xl::Interior(range(QStringLiteral("A2:F2"))).hasFill());
    EXPECT_EQ(xl::Interior(range(QStringLiteral("A1:F1"))).color(), excel_colour(0x1F4E78));
}

TEST_F(LiveBeautifyTest, UnknownKeyFallsBackAndNoKeyDrawsOne)
{
    handler = typed_workbook(3);
    const auto fallback = handler->beautify_sheet(QStringLiteral("no_such_theme"));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->second, QStringLiteral("business"));
    EXPECT_TRUE(log().contains(QStringLiteral("未找到主题: no_such_theme，使用默认business主题")));
    const auto drawn = handler->beautify_sheet();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(source_manager::BEAUTIFY_SHEET_FORMAT->contains(drawn->second.toStdString()));
}

} // namespace
} // namespace orv::test
