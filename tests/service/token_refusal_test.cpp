// Every call that needs the bearer token meets a refused token the same way:
// one log line asking to check the credentials, nothing sent on its own path
// and nothing read before the refusal, then the call's own refusal result.
#include "service_fixture.h"

#include "controller/service/service_support.h"
#include "data/error_object/app_exception.h"

#include <functional>

namespace orv::test
{
namespace
{

const QString CREDENTIALS_LINE = QStringLiteral("Please check your username and password.");

struct RefusalCase {
    const char* name;
    const char* path; // the call's own path on the stand-in
    std::function<Json()> call;
    enum Outcome { Refusal, ConnectFailure, Raises1001 } outcome;
};

class TokenRefusalTest : public ServiceFixture, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(TokenRefusalTest, LogsOnceSendsNothingAndGivesTheCallsResult)
{
    const RefusalCase& c = GetParam();
    // Not 401: the token request itself then logs nothing about the credentials,
    // so the one line counted is the call's.
    script([](Json& s) { s["token"]["refuse"] = {{"http_status", 403}, {"detail", "Account locked"}}; });
    const qsizetype lines_before = QString::fromUtf8(read_file(log_path())).count(CREDENTIALS_LINE);

    const Json result = c.call();

    const Json refusal = {{"status", "failure"}, {"code", 403}, {"message", "Account locked"}};
    switch (c.outcome) {
    case RefusalCase::Refusal:
        EXPECT_EQ(result, refusal);
        break;
    case RefusalCase::ConnectFailure:
        EXPECT_EQ(result, llm_ops::server_connect_failure());
        break;
    case RefusalCase::Raises1001:
        EXPECT_EQ(result, (Json{{"raised", 1001}}));
        break;
    }
    EXPECT_TRUE(standin_->requests_to(c.path).empty());
    EXPECT_EQ(QString::fromUtf8(read_file(log_path())).count(CREDENTIALS_LINE), lines_before + 1);
}

// The resource bundle raises the missing-token error instead of returning a result.
Json bundle_outcome()
{
    try {
        llm_ops::request_source(QStringLiteral("id"), QStringLiteral("en"));
        return Json{{"raised", nullptr}};
    } catch (const AppException& e) {
        return Json{{"raised", e.code()}};
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TokenRefusalTest,
    testing::Values(
        RefusalCase{
            "Operation", "/core/call-service",
            [] { return llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a")); },
            RefusalCase::Refusal},
        RefusalCase{"OlderOperation", "/core/call-operator",
                    [] { return llm_ops::call_operator(QStringLiteral("insert a chart")); },
                    RefusalCase::Refusal},
        RefusalCase{"Feedback", "/core/call-feedback",
                    [] {
                        return llm_ops::call_feedback(QStringLiteral("R-1"), Json::object(), 4010,
                                                      QStringLiteral("x"));
                    },
                    RefusalCase::Refusal},
        // The file does not exist: nothing is read before the token is there.
        RefusalCase{"Upload", "/core/upload-file",
                    [] { return llm_ops::upload_file(QStringLiteral("/nonexistent/book.xlsx")); },
                    RefusalCase::Refusal},
        RefusalCase{"BundleCheck", "/app/check-source",
                    [] { return llm_ops::check_source(QStringLiteral("2026-12-01T08:00:00+00:00")); },
                    RefusalCase::Refusal},
        RefusalCase{"FailureReport", "/app/report-failure",
                    [] { return llm_ops::report_failure(QStringLiteral("boom")); }, RefusalCase::Refusal},
        RefusalCase{"ProfileUpdate", "/user/update-profile",
                    [] { return llm_ops::update_profile(QStringLiteral("bob")); }, RefusalCase::Refusal},
        RefusalCase{"KeyedRequest", "/app/notice",
                    [] { return llm_ops::request_data(QStringLiteral("notices")); },
                    RefusalCase::ConnectFailure},
        RefusalCase{"Bundle", "/app/get-source", bundle_outcome, RefusalCase::Raises1001}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orv::test
