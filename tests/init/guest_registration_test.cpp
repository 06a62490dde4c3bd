// Guest registration against the stand-in: what is generated, sent and stored.
#include "init/init_fixture.h"
#include "tool/init/guest_registration.h"

#include <QRegularExpression>

namespace orv::test
{
namespace
{

// A field of the multipart form the registration is sent as.
std::string field(const RecordedRequest& r, const char* name)
{
    // An absent part gives "<missing>" and not an empty string, so the check that the phone is
    // sent empty also fails when the field is left out.
    const RecordedRequest::Part* part = r.part(name);
    return part ? part->content : std::string("<missing>");
}

class GuestRegistrationTest : public InitFixture
{
  protected:
    void SetUp() override
    {
        // The base set-up runs first because store() changes the configuration it prepares. Each
        // test then starts without a user name and with a domain for the guest's address.
        InitFixture::SetUp();
        store([](Json& tree) {
            tree["app"]["profile"] = Json::object();
            tree["service"]["guest_email_domain"] = "guest.example.test";
        });
    }
};

TEST_F(GuestRegistrationTest, RegistersAndStoresACompleteProfile)
{
    ASSERT_TRUE(register_guest());

    const auto sent = standin_->requests_to("/user/register");
    ASSERT_EQ(sent.size(), 1u);
    const RecordedRequest& r = sent[0];
    EXPECT_EQ(field(r, "is_guest"), "True");
    EXPECT_EQ(field(r, "phone"), "");
    EXPECT_EQ(field(r, "captcha_text"), "7085");
    EXPECT_EQ(field(r, "locale"), get_sys_locale().toStdString());

    // The user name, address and password are generated, so the stored values can only be compared
    // with the ones sent. A second draw between sending and storing would leave an account nobody
    // can log in to.
    const Json profile = getConfig("profile", "app");
    EXPECT_EQ(profile["username"], field(r, "username"));
    EXPECT_EQ(profile["email"], field(r, "email"));
    EXPECT_EQ(profile["password"], field(r, "password"));
    EXPECT_EQ(profile["phone"], "");
    EXPECT_EQ(profile["avatar"], "user_panda.png");
    const QString locale = get_sys_locale();
    // Only the part before the underscore is the language: en_GB gives en. The two settings below
    // keep the full locale.
    EXPECT_EQ(profile["lang"], locale.section(QLatin1Char('_'), 0, 0).toStdString());
    EXPECT_EQ(getConfig("ui_locale", "settings/general"), locale.toStdString());
    EXPECT_EQ(getConfig("locale", "settings/general"), locale.toStdString());
    // The offset shows that the time of first use is stored in UTC, not in local time.
    EXPECT_TRUE(QString::fromStdString(getConfig("first_usage", "app/general").get<std::string>())
                    .endsWith(QStringLiteral("+00:00")));
    // The password never reaches the log.
    EXPECT_FALSE(read_file(log_path()).contains(QByteArray::fromStdString(field(r, "password"))));

    // The next start logs in with what was stored.
    EXPECT_EQ(llm_ops::request_login(QString::fromStdString(profile["username"].get<std::string>()),
                                     QString::fromStdString(profile["password"].get<std::string>()),
                                     QString::fromStdString(profile["email"].get<std::string>()), {},
                                     llm_ops::fixed_captcha())["status"],
              "success");
}

TEST_F(GuestRegistrationTest, AStoredUserNameCountsAsAProfile)
{
    // The name alone is enough, with no address or password stored: the call reports success and
    // sends nothing.
    store([](Json& tree) { tree["app"]["profile"]["username"] = "alice"; });
    EXPECT_TRUE(register_guest());
    EXPECT_TRUE(standin_->requests_to("/user/register").empty());
}

// The profile a log-out leaves (an empty user name) gets a guest account, as the first-run check expects.
TEST_F(GuestRegistrationTest, AnEmptyUserNameAfterLogOutIsNoProfile)
{
    // The key exists but is empty, unlike the fixture's profile, which has no such key; both count
    // as having no account.
    store([](Json& tree) { tree["app"]["profile"]["username"] = ""; });
    EXPECT_FALSE(has_stored_username());
    EXPECT_TRUE(register_guest());
    EXPECT_EQ(standin_->requests_to("/user/register").size(), 1u);
    EXPECT_TRUE(has_stored_username());
}

TEST_F(GuestRegistrationTest, ARefusalLogsAndLeavesTheProfileAsItWas)
{
    // The registration sends 7085 as its captcha text, so a service that expects 0000 refuses it.
    script([](Json& s) { s["captcha"] = "0000"; });
    const Json before = getConfig("profile", "app");
    EXPECT_FALSE(register_guest());
    // Comparing the whole profile shows that nothing generated for the refused attempt was stored,
    // not even in part.
    EXPECT_EQ(getConfig("profile", "app"), before);
    EXPECT_TRUE(read_file(log_path()).contains("注册失败:"));
}

TEST(GuestCredentials, HaveTheirForms)
{
    static const QRegularExpression name(
        QStringLiteral("^(Happy|Smart|Brave|Silent|Fast|Clever|Lucky|Mighty|Cool|Gentle) "
                       "(Tiger|Fox|Panda|Eagle|Wolf|Lion|Falcon|Bear|Dragon|Otter)$"));
    // The suffix may begin with digits, but it is always the last four characters, so the split is
    // unambiguous: g170000000012ab gives 1700000000 and 12ab.
    static const QRegularExpression id(QStringLiteral("^g(\\d+)[a-z0-9]{4}$"));
    // The values are random, so one draw proves little. A generator that broke the password rule
    // one time in four would pass all 200 rounds with a chance of about 0.75 to the power 200,
    // practically zero.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(name.match(generate_username()).hasMatch());
        const auto match = id.match(generate_userid_timestamp());
        ASSERT_TRUE(match.hasMatch());
        // The clock may move on between generating and checking, hence the tolerance of 2 seconds.
        EXPECT_NEAR(match.captured(1).toLongLong(), QDateTime::currentSecsSinceEpoch(), 2);
        const QString password = generate_password();
        ASSERT_EQ(password.size(), 12);
        // Codes 33 to 126 are the 94 printable ASCII characters without the space. Of these 84 are
        // not digits, so twelve uniform draws would contain no digit with a chance of (84/94)^12,
        // about 0.26.
        for (QChar c : password)
            EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << password.toStdString();
        // The service's rule, which a uniform draw misses about one time in four.
        EXPECT_TRUE(std::any_of(password.begin(), password.end(), [](QChar c) { return c.isDigit(); }));
        EXPECT_TRUE(std::any_of(password.begin(), password.end(), [](QChar c) { return c.isLetter(); }));
    }
    // Twelve is only the default length; a caller's own length is kept exactly.
    EXPECT_EQ(generate_password(30).size(), 30);
}

} // namespace
} // namespace orv::test
