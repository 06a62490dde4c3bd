#include "tool/utility/locale_parts.h"

#include <gtest/gtest.h>

namespace
{

struct LocaleCase {
    QString locale;
    QString lang;
    std::optional<QString> region;
};

class AnalyzeLocale : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(AnalyzeLocale, SplitsLanguageAndRegion)
{
    const LocaleCase& c = GetParam();
    const orv::LocaleParts parts = orv::analyze_locale(c.locale);
    EXPECT_EQ(parts.locale, c.locale);
    EXPECT_EQ(parts.lang, c.lang);
    EXPECT_EQ(parts.region, c.region);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyzeLocale,
    ::testing::Values(LocaleCase{"zh_CN", "zh", QString("CN")}, LocaleCase{"en", "en", std::nullopt},
                      LocaleCase{"", "", std::nullopt}, LocaleCase{"sr_RS_Latn", "sr", QString("RS")},
                      LocaleCase{"_CN", "", QString("CN")}, LocaleCase{"zh_", "zh", QString("")}));

} // namespace
