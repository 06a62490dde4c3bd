// Operation calls: headers, bodies, the answer kinds the script gives, the call
// history, failure mapping and the time-out.
#include "service_fixture.h"

#include <cmath>

namespace orv::test
{
namespace
{

// Exercises the operation call from the request it builds to the history it keeps. Answers are
// scripted per operation name; the call returns the service's map or a replacement with code 3001,
// and accepted answers can be fetched again by request identifier. The parameterised classes
// beside this one split the work into good answers, unreadable answers and time-out settings.
class OperationTest : public ServiceFixture
{
};

// Two calls are needed because the request identifier must be new each time; one call could only
// show that it is well formed.
TEST_F(OperationTest, SendsTheBodyAndTheStandardHeaders)
{
    llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("what is in here"));
    llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("and now"));
    const auto sent = standin_->requests_to("/core/call-service");
    ASSERT_EQ(sent.size(), 2u);
    const Json body = Json::parse(sent[0].body);
    // Comparing the text instead of the values also fixes the order of the members, and shows that
    // omitted data and param are sent as empty maps rather than left out.
    EXPECT_EQ(body.dump(), R"({"method":"think-with-sheet","text":"what is in here","data":{},"param":{}})");

    // This relies on the token being kept between calls: asking again must give the one the
    // earlier request carried.
    const std::string token = llm_ops::request_token().first->toStdString();
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer " + token);
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].header("X-User-ID"), EMAIL);
    EXPECT_EQ(sent[0].header("X-Machine-ID"), "machine-under-test");
    EXPECT_TRUE(is_uuid4(sent[0].header("X-Request-ID")));
    EXPECT_TRUE(is_uuid4(sent[1].header("X-Request-ID")));
    EXPECT_NE(sent[0].header("X-Request-ID"), sent[1].header("X-Request-ID"));
}

// An empty e-mail counts as missing, just like null, and the phone number takes its place. With
// neither, the header is omitted entirely instead of being sent empty, and the call still
// succeeds.
TEST_F(OperationTest, UserIdentifierFallsBackToThePhoneAndIsLeftOutWithoutBoth)
{
    configure([](Json& tree) { tree["app"]["profile"]["email"] = ""; });
    llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"));
    EXPECT_EQ(standin_->requests_to("/core/call-service").back().header("X-User-ID"), "13800000000");

    configure([](Json& tree) {
        tree["app"]["profile"]["email"] = nullptr;
        tree["app"]["profile"]["phone"] = nullptr;
    });
    const Json b = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("b"));
    EXPECT_EQ(b["status"], "success") << b.dump();
    EXPECT_FALSE(standin_->requests_to("/core/call-service").back().has_header("X-User-ID"))
        << standin_->requests_to("/core/call-service").back().header("X-User-ID");
}

// One request with the trait that identifies its answer. The expected value has two reserved
// words, "map" and "list", which check the shape instead of a text.
struct AnswerCase {
    const char* method;
    const char* text;
    const char* expect_key;   // a member of the result
    const char* expect_value; // its value (or a type word for maps and lists)
};

class OperationAnswerTest : public ServiceFixture, public testing::WithParamInterface<AnswerCase>
{
};

// The same workbook data goes with every row, and each answer must be retrievable from the history
// exactly as it was returned.
TEST_P(OperationAnswerTest, ScriptedAnswerComesBackWithItsRequestIdentifier)
{
    const AnswerCase& c = GetParam();
    const Json data = {{"workbook", {{"active_sheet", "Sales"}, {"active_table_range", "B3:F40"}}}};
    const Json answer =
        llm_ops::call_service(QString::fromLatin1(c.method), QString::fromLatin1(c.text), data);
    ASSERT_EQ(answer["status"], "success") << answer.dump();
    EXPECT_TRUE(is_uuid4(answer["request_id"].get<std::string>()));
    // Turned into a string so that the comparisons below look at the characters and not at pointer
    // values.
    const std::string expected = c.expect_value;
    // The words look in different places: "list" expects the result itself to be a list whose
    // first element has the key, while "map" expects a map stored under the key.
    if (expected == "list") {
        ASSERT_TRUE(answer["result"].is_array()) << answer.dump();
        EXPECT_TRUE(answer["result"][0].contains(c.expect_key));
    } else if (expected == "map") {
        EXPECT_TRUE(answer["result"][c.expect_key].is_object()) << answer.dump();
    } else {
        EXPECT_EQ(answer["result"][c.expect_key], expected) << answer.dump();
    }
    EXPECT_EQ(llm_ops::get_service_history(QString::fromStdString(answer["request_id"].get<std::string>())),
              answer);
}

// For one operation the text selects the answer: the action-with-sheet rows yield codes,
// impossibility, clarification and analyst. The last row's sentence contains Sales and B3:F40,
// which come from the request data, so it also shows that the data reached the service.
INSTANTIATE_TEST_SUITE_P(
    DefaultScript, OperationAnswerTest,
    testing::Values(
        AnswerCase{"action-with-sheet", "make the header bold", "type", "codes"},
        AnswerCase{"action-with-sheet", "make the header bold", "function_name", "OrvantelBoldHeader"},
        AnswerCase{"action-with-sheet", "tell me the weather", "type", "impossibility"},
        AnswerCase{"action-with-sheet", "sum which column?", "type", "clarification"},
        AnswerCase{"action-with-sheet", "analyze the trend", "type", "analyst"},
        AnswerCase{"reaction-with-sheet", "Division by zero", "type", "codes"},
        AnswerCase{"check-data-integrity", "check", "Unique Column", "map"},
        AnswerCase{"check-complex-integrity", "check", "title", "list"},
        AnswerCase{"beautify-sheet", "style", "formats", "map"},
        AnswerCase{"beautify-sheet-analysis", "chart", "chart", "map"},
        AnswerCase{"think-with-sheet", "explain", "response",
                   "The sheet Sales holds a table in B3:F40. Its first row names the columns; the rows "
                   "below hold one record each. Ask about a column to get totals, averages or trends."}));

TEST_F(OperationTest, AnswersNameTheRangesOfTheRequest)
{
    const Json data = {{"workbook", {{"active_sheet", "Sales"}, {"active_table_range", "B3:F40"}}}};
    const Json styled =
        llm_ops::call_service(QStringLiteral("beautify-sheet"), QStringLiteral("style"), data);
    EXPECT_TRUE(styled["result"]["formats"].contains("B3:F3")) << styled.dump();
    const Json chart =
        llm_ops::call_service(QStringLiteral("beautify-sheet-analysis"), QStringLiteral("c"), data);
    EXPECT_EQ(chart["result"]["chart"]["source"], "Sales!B3:F40");
}

// A failure reported without an HTTP error status is a regular answer, so it enters the history
// like a success and can be looked up later.
TEST_F(OperationTest, FailureAnswerIsStoredAndReturned)
{
    script([](Json& s) {
        s["operations"]["think-with-sheet"] = {{{"status", "failure"},
                                                {"code", 3002},
                                                {"message", "Exceed Token Limit"},
                                                {"request_id", "R-1"}}};
    });
    const Json answer = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("long"));
    EXPECT_EQ(answer["code"], 3002);
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("R-1")), answer);
}

// The scripted list is used in order, one entry per call, and both entries share an identifier.
// The history holds one answer per identifier, so the second displaces the first; an unknown
// identifier gives an empty map, not an error.
TEST_F(OperationTest, SameRequestIdentifierReplacesTheEarlierAnswer)
{
    script([](Json& s) {
        s["operations"]["analyze-sheet"] = {{{"request_id", "R-2"}, {"result", {{"response", "first"}}}},
                                            {{"request_id", "R-2"}, {"result", {{"response", "second"}}}}};
    });
    llm_ops::call_service(QStringLiteral("analyze-sheet"), QStringLiteral("a"));
    llm_ops::call_service(QStringLiteral("analyze-sheet"), QStringLiteral("a"));
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("R-2"))["result"]["response"], "second");
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("unknown")), Json::object());
}

// The HTTP status decides about storage, not the content. This map has an identifier and a code
// like any stored failure, but it came with status 500, so the caller receives it while the
// history stays empty.
TEST_F(OperationTest, NonSuccessStatusComesBackAsItCameAndIsNotStored)
{
    script([](Json& s) {
        s["operations"]["analyze-sheet"] = {{{"http_status", 500},
                                             {"request_id", "R-3"},
                                             {"status", "failure"},
                                             {"code", 3999},
                                             {"message", "Unhandled error"}}};
    });
    const Json answer = llm_ops::call_service(QStringLiteral("analyze-sheet"), QStringLiteral("a"));
    EXPECT_EQ(answer["code"], 3999);
    EXPECT_EQ(answer["request_id"], "R-3");
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("R-3")), Json::object());
}

// An answer that lacks something the client needs before it can accept it.
struct BrokenCase {
    const char* name;
    Json answer;
};

class OperationFailureTest : public ServiceFixture, public testing::WithParamInterface<BrokenCase>
{
};

// Whatever the defect, the caller sees the same result: code 3001, category "llm" and source
// "llm_service". It has no request identifier, so a caller must not assume one is present on
// failure.
TEST_P(OperationFailureTest, UnreadableAnswersBecomeTheServiceUnavailableResult)
{
    script([&](Json& s) { s["operations"]["think-with-sheet"] = GetParam().answer; });
    const Json answer = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"));
    EXPECT_EQ(answer["status"], "failure");
    EXPECT_EQ(answer["code"], 3001);
    EXPECT_EQ(answer["category"], "llm");
    EXPECT_EQ(answer["source"], "llm_service");
    EXPECT_FALSE(answer.contains("request_id"));
}

// The last two rows are valid JSON and still rejected: a success needs a request identifier, and a
// failure needs a code even if it has one.
INSTANTIATE_TEST_SUITE_P(
    Answers, OperationFailureTest,
    testing::Values(BrokenCase{"NotJson", {{"raw_body", "<html>gateway</html>"}}},
                    BrokenCase{"ErrorNotJson", {{"http_status", 502}, {"raw_body", "Bad Gateway"}}},
                    BrokenCase{"NoRequestId", {{"body", {{"status", "success"}, {"result", {}}}}}},
                    BrokenCase{"FailureWithoutCode",
                               {{"body", {{"status", "failure"}, {"request_id", "x"}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// No answer at all ends in the same code as an unreadable one, so callers need only one branch for
// both.
TEST_F(OperationTest, UnreachableServiceGivesTheServiceUnavailableResult)
{
    configure([](Json& tree) { tree["service"]["url"] = text(unreachable_url()); });
    const Json answer = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"));
    EXPECT_EQ(answer["code"], 3001);
    EXPECT_FALSE(answer.contains("request_id"));
}

// JSON has no way to write NaN, so the body cannot be built faithfully. The call gives 3001 before
// anything reaches the operation address; sending it with a substitute value would change the
// caller's data unnoticed.
TEST_F(OperationTest, NonFiniteNumbersAreNotSent)
{
    const Json data = {{"value", std::nan("")}};
    const Json answer = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"), data);
    EXPECT_EQ(answer["code"], 3001);
    EXPECT_TRUE(standin_->requests_to("/core/call-service").empty());
}

// The answer is held back for 4 seconds against a time-out of 1, a gap wide enough that a slow
// machine does not blur the outcome.
TEST_F(OperationTest, AnswerSlowerThanTheTimeOutGivesTheServiceUnavailableResult)
{
    configure([](Json& tree) { tree["service"]["timeout"] = 1; });
    script([](Json& s) { s["operations"]["think-with-sheet"] = {{{"delay_ms", 4000}}}; });
    const Json answer = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"));
    EXPECT_EQ(answer["code"], 3001);
}

// When the first token is refused, that refusal is the result: the HTTP status 401 becomes the
// code and the detail text the message. It is not replaced by 3001, so the user can be told about
// the credentials.
TEST_F(OperationTest, RefusedTokenIsReturnedAndNothingIsSent)
{
    script([](Json& s) { s["token"]["refuse"] = {{"http_status", 401}, {"detail", "Bad credentials"}}; });
    const Json answer = llm_ops::call_service(QStringLiteral("think-with-sheet"), QStringLiteral("a"));
    EXPECT_EQ(answer, (Json{{"status", "failure"}, {"code", 401}, {"message", "Bad credentials"}}));
    EXPECT_TRUE(standin_->requests_to("/core/call-service").empty());
}

// This call returns the inner result directly, without status or code around it. Its body also
// differs: the method is fixed to "AI" and there is no param member.
TEST_F(OperationTest, OlderOperationCallReturnsTheResultMember)
{
    const Json result = llm_ops::call_operator(QStringLiteral("insert a chart"), {{"sheet", "Sales"}});
    EXPECT_EQ(result["operation"], "Insert Bar Chart");
    const Json body = Json::parse(standin_->requests_to("/core/call-operator").back().body);
    EXPECT_EQ(body.dump(), R"({"method":"AI","text":"insert a chart","data":{"sheet":"Sales"}})");
}

} // namespace
} // namespace orv::test

namespace orv::test
{
namespace
{

// A missing or unusable time-out setting must not mean "wait forever".
class TimeOutSettingTest : public ServiceFixture, public testing::WithParamInterface<Json>
{
};

// Each value goes into both settings, and each must fall back to its own default. The result is
// compared with a filled optional, so a state without a time-out fails as well.
TEST_P(TimeOutSettingTest, FallsBackToTheShippedDefault)
{
    configure([&](Json& tree) {
        // A discarded value stands for "no such setting", because null is already a case of its
        // own. It is never written into the settings; the keys are erased instead.
        if (GetParam().is_discarded()) {
            tree["service"].erase("timeout");
            tree["service"].erase("timeout_short");
        } else {
            tree["service"]["timeout"] = GetParam();
            tree["service"]["timeout_short"] = GetParam();
        }
    });
    const auto state = llm_ops::client();
    EXPECT_EQ(state->timeout, std::optional<double>(llm_ops::ClientState::DEFAULT_TIMEOUT));
    EXPECT_EQ(state->timeout_short, std::optional<double>(llm_ops::ClientState::DEFAULT_TIMEOUT_SHORT));
}

// Five ways to have no usable number: absent, null, a text, zero and a negative one. Zero and -5
// are numbers, so checking the type alone would let them through.
INSTANTIATE_TEST_SUITE_P(Settings, TimeOutSettingTest,
                         testing::Values(Json(Json::value_t::discarded), Json(nullptr), Json("abc"), Json(0),
                                         Json(-5)));

} // namespace
} // namespace orv::test
