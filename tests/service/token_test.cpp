// The access token: fetched with the profile's credentials, cached, renewed
// after its expiry (converted from its offset), refused, and renewed once when
// threads meet an expired token together.
#include "service_fixture.h"

#include "controller/service/token_time.h"
#include "tool/utility/token_file.h"

#include <atomic>
#include <thread>
#include <vector>

namespace orv::test
{
namespace
{

using llm_ops::TimePoint;
using namespace std::chrono;

class TokenTest : public ServiceFixture
{
  protected:
    // Reads the expiry text from the configuration and parses it to a UTC instant. A token must
    // have been fetched first, because the parsed value is dereferenced directly.
    TimePoint stored_expiry() const
    {
        const Json text = getConfig("token_valid_time", "app/profile");
        EXPECT_TRUE(text.is_string());
        return *llm_ops::parse_iso_utc(QString::fromStdString(text.get<std::string>()));
    }
    // The instant is captured by value, so the client sees the same time until the next call. The
    // fixture's TearDown puts the real clock back.
    void freeze_clock(TimePoint at)
    {
        llm_ops::set_clock([at] { return at; });
    }
};

TEST_F(TokenTest, FetchesOnceThenServesTheCachedToken)
{
    const auto [token, message] = llm_ops::request_token();
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(message, Json::object());
    const auto [again, message_again] = llm_ops::request_token();
    EXPECT_EQ(again, token);
    EXPECT_EQ(standin_->tokens_issued(), 1);

    // The body: profile credentials, the captcha setting, environment, members in order.
    const auto sent = standin_->requests_to("/get-token");
    ASSERT_EQ(sent.size(), 1u);
    const Json body = Json::parse(sent[0].body);
    // ElementsAre compares in order, so this pins the order of the members as well as their names.
    // A JSON type that sorted its keys would put captcha first.
    std::vector<std::string> keys;
    for (const auto& item : body.items())
        keys.push_back(item.key());
    EXPECT_THAT(keys, testing::ElementsAre("username", "password", "email", "phone", "machineid", "captcha",
                                           "user_info", "remember"));
    EXPECT_EQ(body["captcha"], "7085");
    EXPECT_EQ(body["machineid"], "machine-under-test");
    EXPECT_EQ(body["user_info"]["profile"], (Json{{"lang", "en"}, {"region", "GB"}}));
    EXPECT_EQ(body["user_info"]["environment"]["app_version"], APP_VERSION.toStdString());
    EXPECT_EQ(body["remember"], true);
    // The request that fetches a token cannot carry one.
    EXPECT_FALSE(sent[0].has_header("Authorization"));

    // Stored copies: the token file and the expiry text exactly as received, saved.
    EXPECT_EQ(load_token(), token);
    EXPECT_TRUE(QFileInfo::exists(CONFIG_FILE));
    EXPECT_NE(read_file(CONFIG_FILE).indexOf("token_valid_time"), -1);
}

TEST_F(TokenTest, ExpiryInstantIsStillValidAndOneMicrosecondLaterRenews)
{
    const auto first = llm_ops::request_token().first;
    const TimePoint expiry = stored_expiry();

    // The limit is inclusive: a token is served while the clock is at or before its expiry, and
    // one microsecond past it a new one is requested.
    freeze_clock(expiry);
    EXPECT_EQ(llm_ops::request_token().first, first);
    EXPECT_EQ(standin_->tokens_issued(), 1);

    freeze_clock(expiry + microseconds(1));
    const auto renewed = llm_ops::request_token().first;
    ASSERT_TRUE(renewed.has_value());
    EXPECT_NE(renewed, first);
    EXPECT_EQ(standin_->tokens_issued(), 2);
}

TEST_F(TokenTest, ExpiryWithAnOffsetIsConvertedNotRelabelled)
{
    // The service writes its expiry at +08:00: one hour from now is 8 hours ahead on its clock.
    script([](Json& s) { s["token"]["utc_offset"] = "+08:00"; });
    llm_ops::request_token();
    const std::string text = getConfig("token_valid_time", "app/profile").get<std::string>();
    EXPECT_THAT(text, testing::EndsWith("+08:00"));

    // Taken after the token request, so the expiry lies no later than about an hour from here. For
    // a request at 10:00 UTC the stored text reads 19:00+08:00, which is 11:00 UTC; the clock is
    // set to 11:01, past it. Reading 19:00 as UTC would keep the old token and leave the count at
    // 1.
    const auto real_now = time_point_cast<microseconds>(system_clock::now());
    // An hour and a bit later the token has expired; read as relabelled UTC it would live 8 more hours.
    freeze_clock(real_now + hours(1) + minutes(1));
    llm_ops::request_token();
    EXPECT_EQ(standin_->tokens_issued(), 2);
}

TEST_F(TokenTest, StoredTokenWithoutStoredExpiryAsksForANewToken)
{
    // Only the token file is written here. With no expiry beside it the token cannot be judged
    // valid, so it is replaced rather than sent.
    save_token(QStringLiteral("left-over-token"));
    const auto [token, message] = llm_ops::request_token();
    ASSERT_TRUE(token.has_value());
    EXPECT_NE(*token, QStringLiteral("left-over-token"));
    EXPECT_EQ(standin_->tokens_issued(), 1);
}

// A token file the installation cannot open (damaged, or sealed under a key it
// no longer has, as in a worker started afresh) must not fail every request.
TEST_F(TokenTest, UnreadableStoredTokenCountsAsMissing)
{
    for (const QByteArray& file :
         {QByteArray(R"({"token": "gAAAAABsealed-under-another-key"})"), QByteArray("not json at all")}) {
        SCOPED_TRACE(file.toStdString());
        // The second pass would otherwise be answered from the token that the first pass left in
        // memory, and the damaged file would never be read.
        llm_ops::client()->access_token.reset();
        QFile stored(TOKEN_FILE);
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
        stored.write(file);
        stored.close();
        // The counter runs on across both passes, so each pass compares with its own starting
        // value.
        const int issued = standin_->tokens_issued();
        const auto [token, message] = llm_ops::request_token();
        ASSERT_TRUE(token.has_value()) << message.dump();
        EXPECT_EQ(standin_->tokens_issued(), issued + 1);
        // The renewal also overwrites the damaged file, so the next read succeeds.
        EXPECT_EQ(load_token(), token);
    }
}

TEST_F(TokenTest, CaptchaAnswerIsASettingAndAnUnreadableStoredExpiryCountsAsMissing)
{
    script([](Json& s) { s["captcha"] = "4321"; });
    configure([](Json& tree) {
        tree["service"]["fixed_captcha"] = "4321";
        tree["app"]["profile"]["token_valid_time"] = "not a time";
    });
    save_token(QStringLiteral("left-over-token"));
    const auto [token, message] = llm_ops::request_token();
    ASSERT_TRUE(token.has_value()) << message.dump();
    // That a request was recorded at all shows the left-over token was not served despite its
    // unreadable expiry.
    EXPECT_EQ(Json::parse(standin_->requests_to("/get-token").back().body)["captcha"], "4321");
    EXPECT_EQ(llm_ops::fixed_captcha(), QStringLiteral("4321"));
}

TEST_F(TokenTest, AfterAReloadTheStoredCopiesServeWithoutARequest)
{
    const auto token = llm_ops::request_token().first;
    llm_ops::load();
    EXPECT_EQ(llm_ops::request_token().first, token);
    EXPECT_EQ(standin_->tokens_issued(), 1);
}

TEST_F(TokenTest, RefusalWithTextDetailGivesTheFailureMapAndClearsOnlyTheCachedToken)
{
    const auto token = llm_ops::request_token().first;
    const std::string stored_expiry_text = getConfig("token_valid_time", "app/profile").get<std::string>();
    freeze_clock(stored_expiry() + seconds(1));
    script([](Json& s) { s["token"]["refuse"] = {{"http_status", 401}, {"detail", "Account locked"}}; });

    const auto [none, message] = llm_ops::request_token();
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(message, (Json{{"status", "failure"}, {"code", 401}, {"message", "Account locked"}}));
    // A refused token request leaves the token file and the expiry text alone. This differs from a
    // token the service rejects in use, where a refused renewal removes both.
    EXPECT_EQ(load_token(), token);
    EXPECT_EQ(getConfig("token_valid_time", "app/profile"), stored_expiry_text);
}

TEST_F(TokenTest, RefusalWithAListDetailGivesTheListAsItCame)
{
    script([](Json& s) {
        s["token"]["refuse"] = {{"http_status", 422}, {"detail", Json::array({{{"msg", "field required"}}})}};
    });
    const auto [none, message] = llm_ops::request_token();
    EXPECT_FALSE(none.has_value());
    // A list detail is passed on without the status, code and message wrapper that a text detail
    // gets, so a caller cannot assume the message is an object.
    EXPECT_EQ(message, Json::array({{{"msg", "field required"}}}));
}

TEST_F(TokenTest, WrongPasswordIsRefusedAndTheGivenCredentialsAreSent)
{
    const auto [none, message] =
        llm_ops::request_token(QStringLiteral("alice"), QStringLiteral("wrong-password"), std::nullopt);
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(message["code"], 401);
    const Json body = Json::parse(standin_->requests_to("/get-token").back().body);
    // Passing nullopt for the email sends null instead of the profile's address, while the phone,
    // which is not an argument, still comes from the profile.
    EXPECT_TRUE(body["email"].is_null());
    EXPECT_EQ(body["phone"], "13800000000");
}

TEST_F(TokenTest, UnreachableServiceRaisesToTheCaller)
{
    // A refusal comes back as an empty token with a message, but a failed connection is thrown, so
    // callers have to handle both.
    configure([](Json& tree) { tree["service"]["url"] = text(unreachable_url()); });
    EXPECT_THROW(llm_ops::request_token(), TransportError);
}

TEST_F(TokenTest, ThreadsMeetingAnEmptyCacheRenewOnce)
{
    std::vector<std::thread> threads;
    // Atomic because all eight threads may increment it at the same time.
    std::atomic<int> got{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            if (llm_ops::request_token().first)
                ++got;
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(got.load(), 8);
    EXPECT_EQ(standin_->tokens_issued(), 1);
}

TEST_F(TokenTest, PasswordsAndTokensNeverReachTheLog)
{
    const auto token = llm_ops::request_token().first;
    // Covers three ways a secret is handled: the profile's token request, a login, and a token
    // request with a password the script does not know.
    llm_ops::request_login(QString::fromLatin1(EMAIL), QString::fromLatin1(PASSWORD),
                           QString::fromLatin1(EMAIL), QString(), QStringLiteral("0000"));
    llm_ops::request_token(QStringLiteral("alice"), QStringLiteral("Other-S3cret-7"), std::nullopt);
    // The log belongs to the whole suite, so a match may also come from a test that ran earlier.
    const QByteArray log = read_file(log_path());
    EXPECT_EQ(log.indexOf(PASSWORD), -1);
    EXPECT_EQ(log.indexOf("Other-S3cret-7"), -1);
    EXPECT_EQ(log.indexOf(token->toUtf8()), -1);
}

struct ExpiryCase {
    const char* text;
    const char* utc; // nullptr: not a date-time
};

class ExpiryParseTest : public testing::TestWithParam<ExpiryCase>
{
};

TEST_P(ExpiryParseTest, ReadsAsUtc)
{
    const auto parsed = llm_ops::parse_iso_utc(QString::fromLatin1(GetParam().text));
    // Texts that must be rejected end here, before the null pointer could reach the comparison
    // below.
    if (!GetParam().utc) {
        EXPECT_FALSE(parsed.has_value());
        return;
    }
    ASSERT_TRUE(parsed.has_value());
    // Comparing formatted text checks format_utc as well: it writes six decimals and +00:00
    // whatever offset was read.
    EXPECT_EQ(llm_ops::format_utc(*parsed).toStdString(), GetParam().utc);
}

// The offset is subtracted: 10:00+08:00 becomes 02:00, and 01:30-02:30 becomes 04:00. 00:30+01:00
// on 1 March falls back to 23:30 on 28 February, so the date must move too. Text without an offset
// is read as UTC, a bare date as midnight, and .5 as 500000 microseconds. 30 February is rejected,
// not rolled over into March.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExpiryParseTest,
    testing::Values(ExpiryCase{"2026-03-01T10:00:00+08:00", "2026-03-01 02:00:00.000000+00:00"},
                    ExpiryCase{"2026-03-01T01:30:00-02:30", "2026-03-01 04:00:00.000000+00:00"},
                    ExpiryCase{"2026-03-01T00:30:00.123456+01:00", "2026-02-28 23:30:00.123456+00:00"},
                    ExpiryCase{"2026-03-01T10:00:00Z", "2026-03-01 10:00:00.000000+00:00"},
                    ExpiryCase{"2026-03-01 10:00:00.5", "2026-03-01 10:00:00.500000+00:00"},
                    ExpiryCase{"2026-03-01", "2026-03-01 00:00:00.000000+00:00"},
                    ExpiryCase{"2026-02-30T10:00:00", nullptr}, ExpiryCase{"tomorrow", nullptr},
                    ExpiryCase{"", nullptr}));

} // namespace
} // namespace orv::test
