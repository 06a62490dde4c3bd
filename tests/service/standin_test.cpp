// The stand-in as a newcomer meets it: the shipped script lets any profile in,
// refuses requests without a bearer token, and answers unknown methods with a
// catalogue failure. Also several threads sharing the client's one session.
#include "service_fixture.h"

#include <atomic>
#include <set>
#include <thread>

namespace orv::test
{
namespace
{

class StandinTest : public ServiceFixture
{
};

TEST_F(StandinTest, ShippedScriptLetsANewProfileIn)
{
    // The script and the profile must both change before the token is requested: the fixture's
    // strict script accepts known accounts only.
    standin_->set_script(ServiceStandin::default_script());
    configure([](Json& tree) {
        tree["app"]["profile"]["email"] = "newcomer@example.test";
        tree["app"]["profile"]["password"] = "any-pass-1";
    });
    const auto [token, message] = llm_ops::request_token();
    ASSERT_TRUE(token.has_value()) << message.dump();
    const Json answer =
        llm_ops::call_service(QStringLiteral("action-with-sheet"), QStringLiteral("bold header"));
    EXPECT_EQ(answer["result"]["type"], "codes");
    EXPECT_THAT(answer["result"]["codes"].get<std::string>(),
                testing::HasSubstr("Function OrvantelBoldHeader"));
}

TEST_F(StandinTest, RequestsWithoutABearerTokenAreRefused)
{
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.url = base() + QStringLiteral("core/call-service");
    request.body_kind = HttpRequest::Body::Json;
    request.body = R"({"method":"think-with-sheet","text":"","data":{},"param":{}})";
    const HttpResponse response = HttpSession::send_plain(request);
    EXPECT_EQ(response.status, 401);
    EXPECT_EQ(Json::parse(response.body.toStdString()), (Json{{"detail", "Not authenticated"}}));
}

TEST_F(StandinTest, UnknownMethodIsAnUnhandledFailure)
{
    const Json answer = llm_ops::call_service(QStringLiteral("no-such-method"), QStringLiteral("x"));
    EXPECT_EQ(answer["status"], "failure");
    EXPECT_EQ(answer["code"], 3999);
}

TEST_F(StandinTest, SpellingOfAContentMapIsCorrectedBySequenceNumber)
{
    // The texts are the keys and seq names each one in the answer: seq 1 comes back as "The total"
    // and seq 3 as "receive date", while seq 2 needs no correction and is left out.
    const Json data = {{"content_dict",
                        {{"Teh total", {{"position", {{0, 0}}}, {"seq", 1}}},
                         {"fine", {{"position", {{0, 1}}}, {"seq", 2}}},
                         {"recieve date", {{"position", {{1, 0}}}, {"seq", 3}}}}}};
    const Json answer =
        llm_ops::call_service(QStringLiteral("check-spell"), QStringLiteral("check spell request"), data);
    EXPECT_EQ(answer["result"], (Json{{"1", "The total"}, {"3", "receive date"}}));
}

TEST_F(StandinTest, ThreadsShareTheSessionTokenAndHistory)
{
    constexpr int threads_count = 8;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each one writes its own element without a lock or a
    // reallocation. The answers are read only after the joins.
    std::vector<Json> answers(threads_count);
    for (int i = 0; i < threads_count; ++i)
        threads.emplace_back([&answers, i] {
            answers[std::size_t(i)] = llm_ops::call_service(QStringLiteral("think-with-sheet"),
                                                            QStringLiteral("question %1").arg(i));
        });
    for (auto& t : threads)
        t.join();
    // A set drops duplicates, so its size equals the thread count only if no two calls shared a
    // request id.
    std::set<std::string> ids;
    for (const Json& answer : answers) {
        ASSERT_EQ(answer["status"], "success") << answer.dump();
        ids.insert(answer["request_id"].get<std::string>());
        EXPECT_EQ(
            llm_ops::get_service_history(QString::fromStdString(answer["request_id"].get<std::string>())),
            answer);
    }
    EXPECT_EQ(ids.size(), std::size_t(threads_count));
    EXPECT_EQ(standin_->tokens_issued(), 1);
}

} // namespace
} // namespace orv::test
