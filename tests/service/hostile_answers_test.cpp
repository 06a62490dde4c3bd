// The client under a hostile service: answers that trickle in a byte at a
// time, huge answers, malformed answers and error statuses without a result
// map. Each ends in a failure result that says what happened, in bounded time
// and memory, and none is mistaken for an authentication refusal.
#include "service_fixture.h"

#include "controller/service/service_support.h"
#include "support/hostile_service.h"

#include <functional>
#include <thread>

namespace orv::test
{
namespace
{

using namespace std::chrono_literals;

// The one call most tests here repeat. Its content is irrelevant, since the hostile service gives
// its prepared answer regardless of what was asked.
Json operation()
{
    return llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"));
}

// Points the client at a service that misbehaves on purpose and checks the failure each call ends
// in. Token requests are counted apart from the others, so a test can obtain a token normally,
// choose a bad answer with answer_with, and then make the call. Where the failure has a particular
// cause, the result carries a notice with a key and a value on top of code 3001.
class HostileAnswerTest : public ServiceFixture
{
  protected:
    void SetUp() override
    {
        // The base set-up must come first, because use_hostile changes the settings it prepares.
        ServiceFixture::SetUp();
        use_hostile();
    }
    void TearDown() override
    {
        // The flag is static and so outlives the test. Left set, it would make the calls of every
        // later test in the process end at once, even after a failed assertion here.
        HttpSession::set_calls_abandoned(false);
        ServiceFixture::TearDown();
    }

    // Sets the address first and applies the caller's change afterwards, so a change may also
    // override the address. Without an argument the function object is empty and is skipped;
    // calling it would throw.
    void use_hostile(const std::function<void(Json&)>& change = {})
    {
        configure([&](Json& tree) {
            tree["service"]["url"] = hostile_.base_url();
            if (change)
                change(tree);
        });
    }

    // Code 3001 alone does not tell the causes apart, so the complete notice is compared. The
    // answer is printed on a mismatch because the failure is reported from this shared helper.
    static void expect_notice(const Json& answer, const char* key, const std::string& value)
    {
        EXPECT_EQ(answer["code"], 3001) << answer.dump();
        EXPECT_EQ(answer["notice"], (Json{{"key", key}, {"value", value}})) << answer.dump();
    }

    // As a member it is constructed before SetUp runs, so its address is already known when the
    // settings are written.
    HostileService hostile_;
};

// A byte every two seconds never lets the wait for data run out: only the
// deadline of the whole call ends it.
struct SlowCase {
    const char* name;
    const char* setting; // the time-out setting that is the call's deadline
    std::function<Json()> call;
};

class SlowAnswerTest : public HostileAnswerTest, public testing::WithParamInterface<SlowCase>
{
};

// Both time-outs start at 60 seconds and only the one under test drops to 3, so a call governed by
// the wrong setting would not end at its deadline. With a byte every 2 seconds, a 3-second wait
// that restarted at each byte would never expire; a total deadline ends the call at 3 seconds.
TEST_P(SlowAnswerTest, TricklingAnswerIsGivenUpAtTheCallsDeadline)
{
    use_hostile([](Json& tree) {
        tree["service"]["timeout"] = 60;
        tree["service"]["timeout_short"] = 60;
        tree["service"][GetParam().setting] = 3;
    });
    // The token is obtained before the slow answer is set up, so the timed call has only its own
    // request left.
    ASSERT_TRUE(llm_ops::request_token().first.has_value());
    hostile_.answer_with(HostileService::slow(2000ms));

    const Json answer = GetParam().call();

    EXPECT_EQ(answer["status"], "failure") << answer.dump();
    EXPECT_EQ(answer["notice"]["key"], "service_no_answer_in_time") << answer.dump();
    // Shows that the client gave up early, rather than reading to the end and then reporting a
    // failure.
    EXPECT_FALSE(hostile_.slow_answer_completed());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SlowAnswerTest,
    testing::Values(SlowCase{"Operation", "timeout", [] { return operation(); }},
                    SlowCase{"KeyedRequest", "timeout_short",
                             [] { return llm_ops::request_data(QStringLiteral("notices")); }}),
    [](const testing::TestParamInfo<SlowCase>& info) { return std::string(info.param.name); });

// Abandoning has two effects: a call already waiting is ended, and later calls fail without being
// sent. The 60-second time-out keeps the deadline from being what ends the first call.
TEST_F(HostileAnswerTest, AbandonedCallsEndAtOnceAndLaterOnesAreNotSent)
{
    use_hostile([](Json& tree) { tree["service"]["timeout"] = 60; });
    ASSERT_TRUE(llm_ops::request_token().first.has_value());
    hostile_.answer_with(HostileService::slow(2000ms));

    Json waiting;
    std::thread worker([&waiting] { waiting = operation(); });
    // Waits until the request has reached the service. Setting the flag earlier could stop the
    // call before it was sent, and the request count below would be 0 instead of 1.
    while (hostile_.other_requests() == 0)
        std::this_thread::sleep_for(10ms);
    HttpSession::set_calls_abandoned(true);
    // The join must precede any look at the answer, since the worker thread writes it.
    worker.join();

    EXPECT_EQ(waiting["code"], 3001) << waiting.dump();
    EXPECT_FALSE(hostile_.slow_answer_completed());
    EXPECT_EQ(operation()["code"], 3001);
    // Still 1 after two calls, which proves the second was turned away inside the client.
    EXPECT_EQ(hostile_.other_requests(), 1);

    // The flag is not a one-way switch; once cleared, the same client works again.
    HttpSession::set_calls_abandoned(false);
    hostile_.answer_with(
        HostileService::raw(200, R"({"status": "success", "code": 0, "request_id": "r", "result": {}})"));
    EXPECT_EQ(operation()["status"], "success");
}

// One answer size against one limit. A chunked answer announces no length, so the client can
// notice the excess only while reading; otherwise the length is known from the header.
struct HugeCase {
    const char* name;
    Json limit_mb; // null: the shipped default
    std::size_t bytes;
    bool chunked;
    const char* shown_limit; // empty: the answer is within the limit
};

class HugeAnswerTest : public HostileAnswerTest, public testing::WithParamInterface<HugeCase>
{
};

// An answer above the limit must be refused with the limit shown as it was configured, such as
// "0.5". One below it must arrive whole, which the length of the response text confirms.
TEST_P(HugeAnswerTest, AnswersAboveTheLimitAreRefusedWithTheLimitNamed)
{
    const HugeCase& c = GetParam();
    use_hostile([&](Json& tree) {
        if (!c.limit_mb.is_null())
            tree["service"]["max_answer_mb"] = c.limit_mb;
    });
    hostile_.answer_with(HostileService::huge(c.bytes, c.chunked));

    // Capturing begins just before the call and ends just after it, so the measured text is that
    // of the call and not of a failing check.
    testing::internal::CaptureStdout();
    const Json answer = operation();
    const std::string console = testing::internal::GetCapturedStdout();

    if (std::string(c.shown_limit).empty()) {
        EXPECT_EQ(answer["status"], "success");
        EXPECT_EQ(answer["result"]["response"].get<std::string>().size(), c.bytes);
    } else {
        expect_notice(answer, "service_answer_too_large", c.shown_limit);
    }
    // Whatever came, the console and the log get a shortened form.
    EXPECT_LT(console.size(), 20000u);
}

// The sizes are shifts: 2 << 20 is 2 MiB against a limit of 1, and 17 << 20 is just above the
// default of 16. 900 << 10 is 921600 bytes and stays below 1048576 with room for the JSON around
// the text.
INSTANTIATE_TEST_SUITE_P(Sizes, HugeAnswerTest,
                         testing::Values(HugeCase{"WithLength", Json(1), 2 << 20, false, "1"},
                                         HugeCase{"Chunked", Json(1), 2 << 20, true, "1"},
                                         HugeCase{"FractionalLimit", Json(0.5), 1 << 20, true, "0.5"},
                                         HugeCase{"ShippedDefault", Json(nullptr), 17 << 20, true, "16"},
                                         HugeCase{"WithinTheLimit", Json(1), 900 << 10, true, ""}),
                         [](const testing::TestParamInfo<HugeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HostileAnswerTest, LargeAnswersAreLoggedShortened)
{
    // The log already has content from the set-up, so only its growth during the call is measured.
    const qsizetype log_before = read_file(log_path()).size();
    hostile_.answer_with(
        HostileService::raw(200, R"({"status": "failure", "code": 3999, "request_id": "r", "message": ")" +
                                     std::string(500000, 'm') + R"("})"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(operation()["code"], 3999);
    const std::string console = testing::internal::GetCapturedStdout();
    // The message alone has 500000 characters, so staying below 20000 is possible only if it was
    // shortened. The console and the log file are checked separately.
    EXPECT_LT(console.size(), 20000u);
    EXPECT_LT(read_file(log_path()).size() - log_before, 20000);
}

// Error statuses: the service's own result map and the authentication refusal
// come back as they came; every other error says the service failed.
struct StatusCase {
    const char* name;
    HostileService::Answer answer;
    // The JSON type selects the check, so a status for the notice must be written as a text and
    // not as a number.
    Json expected; // an object: the answer as it came; a text: the status shown in the notice
};

class ErrorStatusTest : public HostileAnswerTest, public testing::WithParamInterface<StatusCase>
{
};

// An error answer passes unchanged in two situations: it is a result map of the service, or its
// status is 401 or 403. A 500 with code 3999 is kept, while a 500 with only a detail text becomes
// 3001 with the notice value "500".
TEST_P(ErrorStatusTest, OnlyAnAuthenticationRefusalReadsAsOne)
{
    const StatusCase& c = GetParam();
    hostile_.answer_with(c.answer);
    const Json answer = operation();
    if (c.expected.is_string())
        expect_notice(answer, "service_error_status", c.expected.get<std::string>());
    else
        EXPECT_EQ(answer, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, ErrorStatusTest,
    testing::Values(
        StatusCase{"ServerErrorWithDetail",
                   HostileService::raw(500, R"({"detail": "Internal Server Error"})"), Json("500")},
        StatusCase{"GatewayPage", HostileService::raw(502, "<html>Bad Gateway</html>", "text/html"),
                   Json("502")},
        StatusCase{"EmptyUnavailable", HostileService::raw(503, ""), Json("503")},
        StatusCase{"ValidationList", HostileService::raw(422, R"({"detail": [{"msg": "field required"}]})"),
                   Json("422")},
        StatusCase{
            "ServiceResultMap",
            HostileService::raw(500, R"({"status": "failure", "code": 3999, "message": "Unhandled error"})"),
            Json{{"status", "failure"}, {"code", 3999}, {"message", "Unhandled error"}}},
        StatusCase{
            "TokenRefused",
            HostileService::raw(
                401, R"({"detail": {"status": "failure", "code": 1001, "message": "Invalid API token"}})"),
            Json{{"detail", {{"status", "failure"}, {"code", 1001}, {"message", "Invalid API token"}}}}},
        StatusCase{"Forbidden", HostileService::raw(403, R"({"detail": "Forbidden"})"),
                   Json{{"detail", "Forbidden"}}}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// Traces the single retry: first token, call refused, second token, call refused again, stop. Two
// of each is the expected total; more would mean that a lasting refusal keeps the client repeating
// itself.
TEST_F(HostileAnswerTest, RefusedTokenIsRenewedOnceBeforeTheRefusalIsBelieved)
{
    hostile_.answer_with(HostileService::raw(401, R"({"detail": "Not authenticated"})"));
    operation();
    EXPECT_EQ(hostile_.token_requests(), 2);
    EXPECT_EQ(hostile_.other_requests(), 2);
}

class MalformedAnswerTest : public HostileAnswerTest,
                            public testing::WithParamInterface<HostileService::Answer>
{
};

// The whole result is compared, so these answers must give the plain unavailable result without a
// notice or any remains of the bad body.
TEST_P(MalformedAnswerTest, UnreadableSuccessAnswersBecomeTheServiceUnavailableResult)
{
    hostile_.answer_with(GetParam());
    const Json answer = operation();
    EXPECT_EQ(answer, llm_ops::service_unavailable_failure());
}

// The bodies range from truncated JSON to valid JSON of the wrong shape: a list, a bare text, a
// success without a request identifier and a failure without a code. The binary body gives its
// length of 12 explicitly, since its zero bytes would otherwise end the string after 8.
INSTANTIATE_TEST_SUITE_P(
    Bodies, MalformedAnswerTest,
    testing::Values(
        HostileService::raw(200, R"({"status": "success", "code": 0, "request_id": "r", "res)"),
        HostileService::raw(200, ""),
        HostileService::raw(200, std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12), "image/png"),
        HostileService::raw(200, R"([1, 2, 3])"), HostileService::raw(200, R"("just a text")"),
        HostileService::raw(200, R"({"status": "success", "result": {}})"),
        HostileService::raw(200, R"({"status": "failure", "request_id": "r", "message": "no code"})")));

} // namespace
} // namespace orv::test
