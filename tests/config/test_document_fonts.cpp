// The report font chosen at start-up from the locale of documents and answers.
#include "app_config/document_fonts.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"

#include <gtest/gtest.h>

namespace
{

using orv::Json;

TEST(DocumentFonts, FamilyFollowsTheLocaleAsWholeText)
{
    // The match is exact and case-sensitive: "zh" and "ZH_CN" miss the table and get the default
    // family, as do null, the empty text and a number.
    const struct {
        Json locale;
        const char* family;
    } cases[] = {
        {"zh_CN", "微软雅黑"}, {"zh_TW", "微软正黑体"}, {"zh_HK", "微软正黑体"}, {"ja_JP", "Meiryo"},
        {"en_US", "Segoe UI"}, {"ko_KR", "Segoe UI"},   {"zh", "Segoe UI"},      {"ZH_CN", "Segoe UI"},
        {nullptr, "Segoe UI"}, {"", "Segoe UI"},        {42, "Segoe UI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orv::document_font_family(c.locale), QString::fromUtf8(c.family)) << c.locale.dump();
}

TEST(DocumentFonts, LoadingFillsTheThreeDocumentKindsAndKeepsOtherEntries)
{
    // The configuration and SYS_FONTS are shared by the whole process, so the tree is put back at
    // the end and the fonts are left as an empty object.
    const Json saved_tree = orv::config_snapshot();
    // The two locales differ so that reading ui_locale by mistake would give Segoe UI and fail.
    orv::replace_config(Json{{"settings", {{"general", {{"locale", "zh_TW"}, {"ui_locale", "en_US"}}}}}});
    // Loading must overwrite word, create the absent ppt and pdf, and leave html alone.
    orv::SYS_FONTS = Json{{"word", {{"main", "Arial"}}}, {"html", {{"main", "Arial"}}}};
    orv::load_document_fonts();
    const Json expected = Json{{"main", "微软正黑体"}};
    EXPECT_EQ(orv::SYS_FONTS["word"], expected);
    EXPECT_EQ(orv::SYS_FONTS["ppt"], expected);
    EXPECT_EQ(orv::SYS_FONTS["pdf"], expected);
    EXPECT_EQ(orv::SYS_FONTS["html"], (Json{{"main", "Arial"}}));

    // Without a stored locale (a first start) the documents get the default family.
    orv::replace_config(Json::object());
    orv::load_document_fonts();
    EXPECT_EQ(orv::SYS_FONTS["pdf"], (Json{{"main", "Segoe UI"}}));
    orv::replace_config(saved_tree);
    orv::SYS_FONTS = Json::object();
}

} // namespace
