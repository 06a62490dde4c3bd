// The error catalogue, its details, failure dictionaries and the application exception.
#include "data/error_object/app_errors.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <thread>

namespace orv
{
namespace
{

// Every test leaves the error language as the catalogue starts with it.
class ErrorCatalogueTest : public ::testing::Test
{
  protected:
    // The language is set through a static function and outlives the test object, so setting it
    // here as well guards a test against whatever code ran before it in the same process.
    void SetUp() override { AppErrors::set_locale(QStringLiteral("en")); }
    void TearDown() override { AppErrors::set_locale(QStringLiteral("en")); }
};

// Collects the keys in iteration order, so comparing the result with a vector checks their order
// as well as their presence.
std::vector<std::string> keys_of(const Json& dict)
{
    std::vector<std::string> keys;
    for (const auto& item : dict.items())
        keys.push_back(item.key());
    return keys;
}

TEST_F(ErrorCatalogueTest, MembersAreUniqueOrderedAndHaveChineseTextsExceptOne)
{
    std::set<int> codes;
    // One below the lowest group value that an enum counting from 0 can have, so the first member
    // passes the order check.
    int previous_group = -1;
    for (const ErrorMember* m : AppErrors::members()) {
        // insert() reports false in second when the code is already in the set, so a code used by
        // two members fails here and is printed.
        EXPECT_TRUE(codes.insert(m->code()).second) << m->code();
        // Equal groups are allowed because a group has several members, but a smaller value than
        // the one before fails. Members of a group must therefore stand together, in the order of
        // the enum.
        EXPECT_GE(static_cast<int>(m->group()), previous_group);
        previous_group = static_cast<int>(m->group());
        // The category is reached in two ways, by number range and by group. A member whose code
        // lies outside the range of its group would make them disagree.
        EXPECT_EQ(ErrorRanges::get_category(m->code()), error_category(m->group()));
        const bool has_zh = AppErrors::_translations().at(QStringLiteral("zh")).count(m->code()) == 1;
        // Comparing two booleans checks both directions: a code other than 3001 without a Chinese
        // text fails, and so does 3001 if it gains one. The zh_CN case for 3001 further down
        // depends on that gap to reach the English text.
        EXPECT_EQ(has_zh, m->code() != 3001) << m->code();
    }
    // Counts distinct codes, so adding or removing a member means changing this number too.
    EXPECT_EQ(codes.size(), 34u);
    // Addresses are compared, not contents: the lists must point to the static members themselves,
    // in declared order from INVALID_TOKEN to FILE_HANDLE_ERROR.
    EXPECT_EQ(AppErrors::members(ErrorGroup::Auth).front(), &AppErrors::Auth::INVALID_TOKEN);
    EXPECT_EQ(AppErrors::members(ErrorGroup::Sys).back(), &AppErrors::Sys::FILE_HANDLE_ERROR);
    EXPECT_EQ(AppErrors::Excel::APP_DOWN.name(), "APP_DOWN");
    const auto value = AppErrors::Auth::WRONG_CAPTCHA.value();
    EXPECT_EQ(value.code, 1005);
    EXPECT_EQ(value.message, "Wrong captcha");
    EXPECT_EQ(value.desc, "Please check captcha");
}

// One lookup and its expected texts. The strings are UTF-8 and are decoded with fromUtf8 in the
// test, since the Chinese and Japanese ones would not survive a Latin-1 reading.
struct MessageCase {
    const char* locale;
    int code;
    const char* message;
    const char* desc;
};

// Deriving from the fixture gives each parameter the language reset before and after it;
// WithParamInterface adds the parameter without bringing in a second Test base.
class GetMessageTest : public ErrorCatalogueTest, public ::testing::WithParamInterface<MessageCase>
{
};

TEST_P(GetMessageTest, FollowsTheLanguageFallbackChain)
{
    const MessageCase c = GetParam();
    AppErrors::set_locale(QString::fromUtf8(c.locale));
    const ErrorTexts texts = AppErrors::get_message(c.code);
    EXPECT_EQ(texts.message, QString::fromUtf8(c.message));
    EXPECT_EQ(texts.desc, QString::fromUtf8(c.desc));
}

// The cases walk down the chain. "ja_JP" with 4002 is answered in Japanese by way of "ja", "fr"
// has no texts and ends in English, and "zh_CN" with 3001 finds the language but not the code, so
// it ends in English too. A code without a member, such as 5001, gets a made-up text with its
// number instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Languages, GetMessageTest,
    ::testing::Values(MessageCase{"en", 1001, "Invalid API token", "Please check Authorization header"},
                      MessageCase{"zh_CN", 1001, "无效API令牌", "请检查Authorization头"},
                      MessageCase{"zh_TW", 1001, "无效API令牌", "请检查Authorization头"},
                      MessageCase{"zh", 1001, "无效API令牌", "请检查Authorization头"},
                      // No base-language step without "_", and keys compare case included.
                      MessageCase{"zh-CN", 1001, "Invalid API token", "Please check Authorization header"},
                      MessageCase{"ZH_CN", 1001, "Invalid API token", "Please check Authorization header"},
                      MessageCase{"zh_CN", 3001, "LLM Service Unaviable", "Please check service status"},
                      MessageCase{"ja_JP", 4002, "Excel のシートにデータがありません。",
                                  "Excel に有効なデータがあることを確認してください。"},
                      MessageCase{"fr", 4002, "No data in Excel sheet", "Make sure excel data is available."},
                      MessageCase{"en_US", 6004, "Application Server connection error",
                                  "Please check your network/firewall setting"},
                      MessageCase{"en", 0, "Unknown error (code: 0)", "No description available"},
                      MessageCase{"zh_CN", 5001, "Unknown error (code: 5001)", "No description available"}));

TEST_F(ErrorCatalogueTest, ExplicitLocaleWinsAndEmptyMeansErrorLanguage)
{
    // The fixture has set English here, so a Chinese answer can come only from the argument. The
    // last check turns this round, with Chinese set and English asked for.
    EXPECT_EQ(AppErrors::get_message(1001, QStringLiteral("zh_CN")).message, "无效API令牌");
    EXPECT_EQ(AppErrors::get_message(1001, QString()).message, "Invalid API token");
    AppErrors::set_locale(QStringLiteral("zh_CN"));
    EXPECT_EQ(AppErrors::get_message(1001, QStringLiteral("en")).message, "Invalid API token");
}

TEST_F(ErrorCatalogueTest, GetErrorFindsMembersByCode)
{
    EXPECT_EQ(AppErrors::get_error(2010), &AppErrors::DB::NO_DATA_FOUND);
    // Repeated lookups give the same pointer, so callers may compare results by address.
    EXPECT_EQ(AppErrors::get_error(2010), AppErrors::get_error(2010));
    EXPECT_EQ(AppErrors::get_error(0), nullptr);
    // 5000 lies inside the "api" range but belongs to no member, so a code with a valid category
    // can still give a null pointer.
    EXPECT_EQ(AppErrors::get_error(5000), nullptr);
}

TEST_F(ErrorCatalogueTest, MembersCompareByIdentity)
{
    // Bound by reference so that both sides of the first comparison are the same object.
    const ErrorMember& result = AppErrors::Excel::EXCEL_NOT_INSTALLED;
    EXPECT_TRUE(result == AppErrors::Excel::EXCEL_NOT_INSTALLED);
    EXPECT_FALSE(result == AppErrors::Excel::VBA_SET_FAILURE);
}

TEST_F(ErrorCatalogueTest, RangesNameTheirCodes)
{
    // Both ends of a range belong to it, as 5000 and 5999 show for "api". 999 and 7000 are the
    // nearest codes outside all ranges, and zero and negative codes are answered with "unknown" as
    // well.
    const std::pair<int, const char*> cases[] = {
        {1000, "auth"}, {2999, "db"},     {3001, "llm"},     {4010, "excel"}, {5000, "api"},  {5999, "api"},
        {6999, "sys"},  {999, "unknown"}, {7000, "unknown"}, {0, "unknown"},  {-1, "unknown"}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(ErrorRanges::get_category(code), name) << code;
}

TEST_F(ErrorCatalogueTest, DetailFollowsTheErrorLanguageOfTheMoment)
{
    const ErrorDetail en = AppErrors::Auth::INVALID_TOKEN.detail();
    EXPECT_EQ(en, ErrorDetail(1001, "Invalid API token", "auth", "auth_service",
                              "Please check Authorization header"));

    AppErrors::set_locale(QStringLiteral("zh_CN"));
    const ErrorDetail zh = AppErrors::Auth::INVALID_TOKEN.detail();
    EXPECT_EQ(zh, ErrorDetail(1001, "无效API令牌", "auth", "auth_service", "请检查Authorization头"));
    // Details made earlier keep their texts.
    EXPECT_EQ(en.message, "Invalid API token");
}

TEST_F(ErrorCatalogueTest, DetailsAreSeparateValues)
{
    ErrorDetail first = AppErrors::DB::TIMEOUT.detail();
    const ErrorDetail second = AppErrors::DB::TIMEOUT.detail();
    EXPECT_EQ(first, second);
    // Changing one detail must reach neither its sibling nor the texts from which later details
    // are made, which the last line checks with a fresh one.
    first.message = QStringLiteral("changed");
    EXPECT_EQ(second.message, "Database timeout");
    EXPECT_EQ(AppErrors::DB::TIMEOUT.detail().message, "Database timeout");
}

TEST_F(ErrorCatalogueTest, CategoryAndSourceByGroup)
{
    const std::pair<const ErrorMember*, const char*> cases[] = {
        {&AppErrors::Auth::WRONG_PASSWORD, "auth"},
        {&AppErrors::DB::CONNECTION_LOST, "db"},
        {&AppErrors::LLM::TOKEN_LIMIT, "llm"},
        {&AppErrors::Excel::RUN_VBA_CODE_ERROR, "excel"},
        {&AppErrors::Sys::OS_NOT_SUPPORT, "sys"}};
    for (const auto& [member, category] : cases) {
        const ErrorDetail d = member->detail();
        EXPECT_EQ(d.category, category);
        // The source is the category with "_service" added, so "db" gives "db_service".
        EXPECT_EQ(d.source, QString::fromLatin1(category) + "_service");
    }
}

TEST_F(ErrorCatalogueTest, RegistryKeepsEnglishTexts)
{
    // Chinese is set before the registry is read, to show that the registry does not follow the
    // language while detail() does.
    AppErrors::set_locale(QStringLiteral("zh_CN"));
    EXPECT_EQ(AppErrors::Auth::WRONG_CAPTCHA.detail().message, "验证码错误");
    // An ASSERT, because the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(get_error_by_code(1005).has_value());
    EXPECT_EQ(get_error_by_code(1005)->message, "Wrong captcha");
    AppErrors::set_locale(QStringLiteral("en"));
    EXPECT_EQ(AppErrors::Auth::WRONG_CAPTCHA.detail().message, "Wrong captcha");
    EXPECT_EQ(get_error_by_code(1005)->message, "Wrong captcha");
    EXPECT_FALSE(get_error_by_code(0).has_value());
    // Equal sizes mean that no member was left out of the registry or replaced by another with the
    // same code.
    EXPECT_EQ(_error_registry().size(), AppErrors::members().size());
}

TEST_F(ErrorCatalogueTest, FailureDictionaryKeepsKeyOrderAndFillsPlaceholders)
{
    const Json dict = AppErrors::Sys::APP_NOT_INSTALLED.detail().to_dict({"Excel"});
    EXPECT_EQ(keys_of(dict),
              (std::vector<std::string>{"status", "message", "code", "desc", "category", "source"}));
    // Comparing the dumped string pins the key order, the integer form of the code and the
    // substitution in both message and desc.
    EXPECT_EQ(dict.dump(),
              R"({"status":"failure","message":"App Excel is not installed","code":6002,)"
              R"("desc":"Please install Excel and retry.","category":"sys","source":"sys_service"})");

    // Without arguments the placeholders stay in the texts, so a caller that forgets them shows
    // the raw marker.
    const Json bare = AppErrors::Sys::APP_NOT_INSTALLED.detail().to_dict();
    EXPECT_EQ(bare["message"], "App 【VAR1】 is not installed");
    EXPECT_EQ(bare["desc"], "Please install 【VAR1】 and retry.");
    // Neither text has a second placeholder, so the surplus "Word" is ignored and the result
    // equals the one for a single argument.
    EXPECT_EQ(AppErrors::Sys::APP_NOT_INSTALLED.detail().to_dict({"Excel", "Word"}), dict);
}

TEST_F(ErrorCatalogueTest, PlaceholderSubstitutionChainsAndMatchesExactly)
{
    // Arguments are filled in one after another over the whole text: "x【VAR1】y" becomes
    // "xa【VAR2】y", and the second pass turns that into "xaby". An argument holding a later
    // placeholder is therefore expanded itself.
    EXPECT_EQ(fill_placeholders("x【VAR1】y", {"a【VAR2】", "b"}), "xaby");
    // An earlier placeholder inside a later argument stays.
    EXPECT_EQ(fill_placeholders("【VAR1】-【VAR2】", {"p", "【VAR1】"}), "p-【VAR1】");
    // Only the exact token counts: square brackets and lower case are left alone.
    EXPECT_EQ(fill_placeholders("[VAR1] 【var1】 【VAR1】", {"z"}), "[VAR1] 【var1】 z");

    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("a%1").arg(i);
    // The closing bracket is part of the token, so 【VAR1】 does not match the start of 【VAR10】
    // although it is filled first.
    EXPECT_EQ(fill_placeholders("【VAR10】|【VAR1】", ten), "a10|a1");
}

TEST_F(ErrorCatalogueTest, ToExceptionCarriesSubstitutedTexts)
{
    AppErrors::set_locale(QStringLiteral("zh_CN"));
    // The language and the arguments are both applied by now; the exception carries finished
    // texts.
    const AppException e = AppErrors::Sys::APP_NOT_INSTALLED.detail().to_exception({"Excel"});
    EXPECT_EQ(e.message(), "Excel应用没有安装。");
    EXPECT_EQ(e.desc(), "请安装Excel后重试。");
    EXPECT_EQ(e.code(), 6002);
    EXPECT_EQ(e.category(), "sys");
    EXPECT_EQ(e.source(), "sys_service");
    // The arguments went into the texts only. params stays empty until set_params is called.
    EXPECT_TRUE(e.params().empty());
    EXPECT_EQ(e.text(), "Excel应用没有安装。 (code: 6002, category: sys, source: sys_service)");
    // what() gives the same text as UTF-8 bytes, Chinese characters included.
    EXPECT_STREQ(e.what(), "Excel应用没有安装。 (code: 6002, category: sys, source: sys_service)");
}

TEST_F(ErrorCatalogueTest, ExceptionDictionaryAndParams)
{
    // Built without desc and source, which then default to an empty text and "app".
    AppException e(4002, "No data in Excel sheet", "excel");
    EXPECT_EQ(e.text(), "No data in Excel sheet (code: 4002, category: excel, source: app)");
    Json dict = e.to_dict();
    EXPECT_EQ(keys_of(dict), (std::vector<std::string>{"status", "message", "code", "desc", "category",
                                                       "source", "params"}));
    EXPECT_EQ(dict["desc"], "");
    EXPECT_EQ(dict["source"], "app");
    // Without params the key is still written, as an empty object and not as null, so readers need
    // no special case.
    EXPECT_EQ(dict["params"], Json::object());

    e.set_params(Json{{"sheet", "Sheet1"}});
    e.set_params(Json{{"rows", 3}});
    // The second call replaces the first instead of merging with it: "sheet" is gone and only
    // "rows" is left.
    EXPECT_EQ(e.to_dict()["params"], (Json{{"rows", 3}}));
}

TEST_F(ErrorCatalogueTest, ExceptionIsCaughtByItsTypeFirstThenAsAnyError)
{
    auto raise = [] { throw AppErrors::Excel::BLANK_SHEET_NO_DATA.detail().to_exception(); };
    // 0 would mean that nothing was thrown and -1 that the general handler took it, so the final
    // value tells the outcomes apart.
    int reached = 0;
    try {
        raise();
    } catch (const AppException& e) {
        // Handlers are tried in order, so the specific type has to stand before std::exception,
        // its base, or it would never be reached.
        reached = e.code();
    } catch (const std::exception&) {
        reached = -1;
    }
    EXPECT_EQ(reached, 4002);

    try {
        raise();
    } catch (const std::exception& e) {
        // Seen through the base class, the exception still gives its full text, because what() is
        // virtual.
        EXPECT_STREQ(e.what(), "No data in Excel sheet (code: 4002, category: excel, source: excel_service)");
    }
}

TEST_F(ErrorCatalogueTest, ConcurrentLookupsShareOneIndex)
{
    std::vector<std::thread> threads;
    // Sized before the threads start, so it never reallocates, and each thread writes only its own
    // slot; that is why no lock is needed. The index i is captured by value because the loop goes
    // on changing it.
    std::vector<const ErrorMember*> found(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < 200; ++n)
                found[i] = AppErrors::get_error(3001);
            (void)AppErrors::LLM::SERVICE_UNAVAILABLE.detail();
        });
    // All threads must be joined before found is read, and before it goes out of scope, since they
    // hold a reference to it.
    for (auto& t : threads)
        t.join();
    for (const ErrorMember* m : found)
        EXPECT_EQ(m, &AppErrors::LLM::SERVICE_UNAVAILABLE);
}

} // namespace
} // namespace orv
