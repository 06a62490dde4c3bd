// Account calls: captcha, log-in, registration, profile update and avatars.
#include "service_fixture.h"

namespace orv::test
{
namespace
{

// Calls the account functions against a local test service and checks both the answer they return
// and the request that arrived. The fixture supplies the service, its recorded requests and a
// settings tree that a test can change between calls. Failures are provoked by wrong input, by
// another service address or by scripting the service's replies, and the tests then look at which
// part of the reply reaches the caller.
class AccountTest : public ServiceFixture
{
};

TEST_F(AccountTest, CaptchaIsAPictureAndAMissingOneIsNothing)
{
    const auto picture = llm_ops::request_captcha();
    ASSERT_TRUE(picture.has_value());
    // The first four bytes of the PNG signature are enough to show that the picture arrived as raw
    // bytes.
    EXPECT_TRUE(picture->startsWith("\x89PNG"));

    // The service still runs, but nothing is served below this path, so this is an error reply and
    // not a lost connection.
    configure([&](Json& tree) { tree["service"]["url"] = text(base()) + "missing/"; });
    EXPECT_FALSE(llm_ops::request_captcha().has_value());
}

TEST_F(AccountTest, LoginSucceedsWithTheFormFieldsInOrder)
{
    const Json answer = llm_ops::request_login(QString::fromLatin1(EMAIL), QString::fromLatin1(PASSWORD),
                                               QString::fromLatin1(EMAIL), QString(), QStringLiteral("7085"));
    ASSERT_EQ(answer["status"], "success") << answer.dump();
    EXPECT_EQ(answer["result"]["region"], "GB");

    const RecordedRequest sent = standin_->requests_to("/user/login").back();
    // Logging in comes before there is a token, so none may be sent.
    EXPECT_FALSE(sent.has_header("Authorization"));
    // Cutting at the first ampersand shows that username is the first field, with its @ sent as
    // %40.
    EXPECT_EQ(sent.body.substr(0, sent.body.find('&')), "username=alice%40example.test");
    EXPECT_EQ(sent.param("machineid"), "machine-under-test");
    // This form field is itself a JSON text and has to be parsed a second time.
    const Json info = Json::parse(sent.param("user_info"));
    EXPECT_EQ(info["profile"], (Json{{"lang", "en"}, {"region", "GB"}}));
    EXPECT_EQ(info["environment"]["machine_id"], "machine-under-test");
}

TEST_F(AccountTest, RefusedLoginGivesTheServiceDetail)
{
    const Json detail = llm_ops::request_login(QString::fromLatin1(EMAIL), QStringLiteral("wrong"),
                                               QString::fromLatin1(EMAIL), QString(), QStringLiteral("7085"));
    // The caller gets the inner detail object itself, without a wrapper around it.
    EXPECT_EQ(detail, (Json{{"status", "failure"}, {"code", 1003}, {"message", "Wrong user or password"}}));
    // Here the password is right and only the captcha differs, so the other code shows that the
    // two refusals can be told apart.
    const Json captcha =
        llm_ops::request_login(QString::fromLatin1(EMAIL), QString::fromLatin1(PASSWORD),
                               QString::fromLatin1(EMAIL), QString(), QStringLiteral("1111"));
    EXPECT_EQ(captcha["code"], 1005);
}

TEST_F(AccountTest, LoginAnswerWithoutDetailOrServiceGivesTheConnectionFailure)
{
    // Nobody answers at this address, so code 6004 has to come from the client itself, which also
    // writes the failure to the log.
    configure([&](Json& tree) { tree["service"]["url"] = text(unreachable_url()); });
    EXPECT_EQ(llm_ops::request_login(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"), QString(),
                                     QStringLiteral("7085"))["code"],
              6004);
    EXPECT_NE(read_file(log_path()).lastIndexOf("Request Login Failed:"), -1);
}

TEST_F(AccountTest, RegistrationSendsPlainPartsInOrderWithItsOwnHeaders)
{
    const Json answer = llm_ops::request_register(
        QStringLiteral("bob"), QStringLiteral("bob@example.test"), QString(), QStringLiteral("Bob12345"),
        QStringLiteral("Bob12345"), QStringLiteral("en_US"), QStringLiteral("7085"));
    ASSERT_EQ(answer["status"], "success") << answer.dump();
    EXPECT_TRUE(answer["result"].contains("email_login_url"));

    const RecordedRequest sent = standin_->requests_to("/user/register").back();
    // Names are gathered in the order they were sent. An empty file name marks a plain form part
    // and not an upload.
    std::vector<std::string> names;
    for (const auto& part : sent.parts) {
        names.push_back(part.name);
        EXPECT_TRUE(part.filename.empty()) << part.name;
    }
    // Checks order and number together: all eight parts are sent, the phone among them although it
    // is empty.
    EXPECT_THAT(names, testing::ElementsAre("username", "email", "phone", "password", "confirm_password",
                                            "captcha_text", "locale", "is_guest"));
    // The flag goes out as the word with a capital F, not as a JSON or C++ false.
    EXPECT_EQ(sent.part("is_guest")->content, "False");
    EXPECT_EQ(sent.header("X-VeskApp-Client"), "true");
    EXPECT_TRUE(is_uuid4(sent.header("X-Request-ID")));
    EXPECT_EQ(sent.header("X-Machine-ID"), "machine-under-test");
    // A user who is only now registering has neither a token nor a user id to send.
    EXPECT_FALSE(sent.has_header("Authorization"));
    EXPECT_FALSE(sent.has_header("X-User-ID"));

    // The same address again is refused with the service's detail.
    const Json again = llm_ops::request_register(
        QStringLiteral("bob"), QStringLiteral("bob@example.test"), QString(), QStringLiteral("Bob12345"),
        QStringLiteral("Bob12345"), QStringLiteral("en_US"), QStringLiteral("7085"));
    // The service remembers the first registration, so repeating the same call is what provokes
    // this refusal.
    EXPECT_EQ(again["code"], 1013);
}

TEST_F(AccountTest, ProfileUpdateSendsStoredValuesForAbsentOrEmptyArguments)
{
    // Only "US" is given and it takes the region field. The two absent values and the empty string
    // give way to the stored ones, so lang stays "en".
    const Json answer = llm_ops::update_profile(std::nullopt, std::nullopt, QString(), QStringLiteral("US"));
    EXPECT_EQ(answer["status"], "success") << answer.dump();
    const Json body = Json::parse(standin_->requests_to("/user/update-profile").back().body);
    // Compared as text and not as JSON, so that the order of the fields is checked too.
    EXPECT_EQ(body.dump(),
              R"({"username":"alice","password":")" + std::string(PASSWORD) +
                  R"(","email":"alice@example.test","lang":"en","region":"US","avatar":"user_cat.png"})");
}

TEST_F(AccountTest, ProfileUpdateErrorAnswerComesBackUnchanged)
{
    // The token is refused, and so is its renewal.
    llm_ops::request_token();
    // A token is fetched first so that there is one to expire. The update then meets a refused
    // token, and the scripted 401 stops it from getting a new one.
    standin_->expire_tokens();
    script([](Json& s) { s["token"]["refuse"] = {{"http_status", 401}, {"detail", "Bad credentials"}}; });
    const Json answer = llm_ops::update_profile();
    // The code sits below "detail": unlike log-in, this call hands the service's error body on as
    // it came.
    EXPECT_EQ(answer["detail"]["code"], 1001);
}

TEST_F(AccountTest, AvatarIsWrittenUnderTheNameOfItsType)
{
    const auto name = llm_ops::download_avatar(base() + QStringLiteral("avatar/user_z.png"), dir_.path(),
                                               QStringLiteral("user_z"));
    ASSERT_TRUE(name.has_value());
    // The caller gave the name without a suffix; the returned one has it added and is relative to
    // the folder.
    EXPECT_EQ(*name, QStringLiteral("user_z.png"));
    EXPECT_TRUE(read_file(dir_.filePath(QStringLiteral("user_z.png"))).startsWith("\x89PNG"));
    // The picture is fetched without the user's token. Header names are stored in lower case here.
    EXPECT_TRUE(standin_->requests_to("/avatar/user_z.png").back().headers.count("authorization") == 0);
}

TEST_F(AccountTest, AvatarOfAnotherTypeOrMissingIsNothing)
{
    // One type that is not accepted and one PNG type with a parameter added. Both give nothing, so
    // the type has to match as a whole and not just at its start.
    script([](Json& s) {
        s["avatars"]["bmp"] = "image/bmp";
        s["avatars"]["params"] = "image/png; charset=binary";
    });
    EXPECT_FALSE(
        llm_ops::download_avatar(base() + QStringLiteral("avatar/bmp"), dir_.path(), QStringLiteral("u")));
    EXPECT_FALSE(
        llm_ops::download_avatar(base() + QStringLiteral("avatar/params"), dir_.path(), QStringLiteral("u")));
    EXPECT_FALSE(
        llm_ops::download_avatar(base() + QStringLiteral("avatar/none"), dir_.path(), QStringLiteral("u")));
    // A refused download must not leave a file behind, whatever its suffix.
    EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("u.*")}).isEmpty());
}

} // namespace
} // namespace orv::test
