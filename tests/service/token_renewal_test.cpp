// A token the service stops accepting before its local expiry (the service
// restarted, the token was revoked): every call that carries it drops it, asks
// once for a new one with the stored credentials and repeats itself once.
#include "service_fixture.h"

#include "tool/utility/token_file.h"

#include <functional>
#include <thread>

namespace orv::test
{
namespace
{

struct RenewalCase {
    const char* name;
    const char* path;           // the call's own path on the stand-in
    std::function<bool()> call; // true when the call came back with its success answer
};

bool succeeded(const Json& answer)
{
    return answer.is_object() && answer.value("status", Json()) == "success";
}

class TokenRenewalTest : public ServiceFixture, public testing::WithParamInterface<RenewalCase>
{
  protected:
    // A token in use, then refused by the service although its expiry lies ahead.
    void refuse_the_token_in_use()
    {
        ASSERT_TRUE(llm_ops::request_token().first.has_value());
        standin_->expire_tokens();
        standin_->clear_requests();
    }
};

TEST_P(TokenRenewalTest, RefusedTokenIsRenewedOnceAndTheCallRepeatedOnce)
{
    const RenewalCase& c = GetParam();
    refuse_the_token_in_use();
    const QString refused = *llm_ops::request_token().first;

    EXPECT_TRUE(c.call());

    EXPECT_EQ(standin_->requests_to(c.path).size(), 2u);
    EXPECT_EQ(standin_->requests_to("/get-token").size(), 1u);
    const auto renewed = llm_ops::request_token().first;
    ASSERT_TRUE(renewed.has_value());
    EXPECT_NE(*renewed, refused);
    EXPECT_EQ(load_token(), renewed);
    // The repeated request carries the new token.
    EXPECT_EQ(standin_->requests_to(c.path).back().header("Authorization"), "Bearer " + text(*renewed));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TokenRenewalTest,
    testing::Values(
        RenewalCase{"Operation", "/core/call-service",
                    [] {
                        return succeeded(
                            llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a")));
                    }},
        RenewalCase{
            "OlderOperation", "/core/call-operator",
            [] { return llm_ops::call_operator(QStringLiteral("insert a chart")).contains("operation"); }},
        RenewalCase{"Feedback", "/core/call-feedback",
                    [] {
                        return succeeded(llm_ops::call_feedback(QStringLiteral("R-1"), Json::object(), 1,
                                                                QStringLiteral("good")));
                    }},
        RenewalCase{"KeyedRequest", "/app/notice",
                    [] { return succeeded(llm_ops::request_data(QStringLiteral("notices"))); }},
        RenewalCase{
            "BundleCheck", "/app/check-source",
            [] { return succeeded(llm_ops::check_source(QStringLiteral("2026-12-01T08:00:00+00:00"))); }},
        RenewalCase{"Bundle", "/app/get-source",
                    [] {
                        return std::holds_alternative<QByteArray>(
                            llm_ops::request_source(QStringLiteral("id"), QStringLiteral("en")));
                    }},
        RenewalCase{"FailureReport", "/app/report-failure",
                    [] { return succeeded(llm_ops::report_failure(QStringLiteral("boom"))); }},
        RenewalCase{"ProfileUpdate", "/user/update-profile",
                    [] { return succeeded(llm_ops::update_profile()); }}),
    [](const testing::TestParamInfo<RenewalCase>& info) { return std::string(info.param.name); });

class TokenRenewalRefusedTest : public TokenRenewalTest
{
};

TEST_F(TokenRenewalRefusedTest, RefusedRenewalDropsTheTokenAndReturnsTheRefusalAsItCame)
{
    refuse_the_token_in_use();
    script([](Json& s) { s["token"]["refuse"] = {{"http_status", 401}, {"detail", "Bad credentials"}}; });

    const Json answer = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"));

    // The service's own authentication refusal: the answer side shows it as one.
    EXPECT_FALSE(answer.contains("status"));
    EXPECT_EQ(answer["detail"]["code"], 1001);
    EXPECT_EQ(standin_->requests_to("/core/call-service").size(), 1u);
    EXPECT_EQ(standin_->requests_to("/get-token").size(), 1u);
    EXPECT_FALSE(load_token().has_value());
    EXPECT_TRUE(getConfig("token_valid_time", "app/profile").is_null());
}

TEST_F(TokenRenewalRefusedTest, CallsThatMeetTheRefusalTogetherRenewItOnce)
{
    refuse_the_token_in_use();
    std::vector<std::thread> threads;
    std::vector<Json> answers(4);
    for (std::size_t i = 0; i < answers.size(); ++i)
        threads.emplace_back([&answers, i] {
            answers[i] = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"));
        });
    for (auto& t : threads)
        t.join();
    for (const Json& answer : answers)
        EXPECT_EQ(answer["status"], "success") << answer.dump();
    EXPECT_EQ(standin_->requests_to("/get-token").size(), 1u);
}

} // namespace
} // namespace orv::test
