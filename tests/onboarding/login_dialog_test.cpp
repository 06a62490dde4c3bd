// The e-mail log-in dialog against the stand-in: local checks, the service's
// refusals, a successful log-in, leaving the dialog, the captcha picture.
#include "onboarding_fixture.h"

#include "app_config/config_keys.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"
#include "ui/onboarding/captcha_label.h"
#include "ui/onboarding/login_dialog.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace orv::test
{
namespace
{

class LoginDialogTest : public OnboardingFixture
{
  protected:
    void SetUp() override
    {
        OnboardingFixture::SetUp();
        dialog_ = std::make_unique<LoginDialog>();
        dialog_->show();
        ASSERT_TRUE(wait_until([&] { return !captcha()->pixmap().isNull(); }));
    }

    void TearDown() override
    {
        dialog_.reset();
        OnboardingFixture::TearDown();
    }

    // A missing widget is recorded by name with EXPECT, since ASSERT cannot be used in a function
    // that returns a value. This member hides the free find() of the namespace, so the screenshot
    // test has to write orv::test::find.
    template <typename T> T* find(const char* name) const
    {
        T* widget = dialog_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLabel* captcha() const { return find<QLabel>("captcha_label"); }
    QLabel* message() const { return find<QLabel>("message_label"); }

    void fill(const QString& email, const QString& password, const QString& captcha_text)
    {
        find<QLineEdit>("email_input")->setText(email);
        find<QLineEdit>("password_input")->setText(password);
        find<QLineEdit>("captcha_input")->setText(captcha_text);
    }

    // Clicks log-in and waits for the answer (the button comes back).
    void log_in()
    {
        auto* button = find<QPushButton>("login_button");
        button->click();
        // A refusal ends the wait by enabling the button again, an accepted log-in by hiding the
        // dialog. On a timeout the ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(wait_until([&] { return button->isEnabled() || !dialog_->isVisible(); }));
    }

    std::size_t login_requests() const { return standin_->requests_to("/user/login").size(); }

    std::unique_ptr<LoginDialog> dialog_;
};

struct LocalCheck {
    const char* name;
    const char* email;
    const char* password;
    const char* captcha;
    const char* shown; // English catalogue message
};

class LoginLocalCheck : public LoginDialogTest, public testing::WithParamInterface<LocalCheck>
{
};

TEST_P(LoginLocalCheck, StopsBeforeTheServiceWithTheMessageAlone)
{
    const LocalCheck& c = GetParam();
    fill(QString::fromUtf8(c.email), QString::fromUtf8(c.password), QString::fromUtf8(c.captcha));
    find<QPushButton>("login_button")->click();
    EXPECT_EQ(message()->text(), QString::fromUtf8(c.shown));
    QTest::qWait(50);
    EXPECT_EQ(login_requests(), 0u);
    EXPECT_TRUE(dialog_->isVisible());
}

// Each row spoils one field and leaves the other two acceptable. The blank values are spaces
// rather than empty strings, so they are caught only if the check ignores surrounding space.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginLocalCheck,
    testing::Values(LocalCheck{"EmptyEmail", "  ", "secret", "7085", "Email is not valid"},
                    LocalCheck{"NoAtSign", "alice.example.test", "secret", "7085", "Email is not valid"},
                    LocalCheck{"BlankPassword", "alice@example.test", "   ", "7085",
                               "Password is too simple, and requires eight letters and numbers"},
                    LocalCheck{"EmptyCaptcha", "alice@example.test", "secret", " ", "Wrong captcha"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    const char* password;
    const char* captcha;
    bool unreachable;
    const char* shown;
};

class LoginRefusal : public LoginDialogTest, public testing::WithParamInterface<Refusal>
{
};

TEST_P(LoginRefusal, ShowsMessageAndDescriptionAndANewCaptcha)
{
    const Refusal& c = GetParam();
    // The address changes after SetUp has loaded the first captcha, so the log-in request is the
    // one that fails.
    if (c.unreachable)
        configure([](Json& tree) { tree["service"]["url"] = "http://127.0.0.1:9/"; });
    // The baseline includes the picture fetched in SetUp; only a higher count proves a refresh
    // after the refusal.
    const auto captchas = standin_->requests_to("/captcha").size();
    fill(QStringLiteral("alice@example.test"), QString::fromUtf8(c.password), QString::fromUtf8(c.captcha));
    log_in();
    EXPECT_EQ(message()->text(), QString::fromUtf8(c.shown));
    // 0 is also the value of QDialog::Rejected, so the visibility check below is needed to show
    // that the dialog was not closed.
    EXPECT_EQ(dialog_->result(), 0);
    EXPECT_TRUE(dialog_->isVisible());
    // The inputs keep what was typed, so the user can correct one field without entering the rest
    // again.
    EXPECT_EQ(find<QLineEdit>("password_input")->text(), QString::fromUtf8(c.password));
    EXPECT_EQ(find<QLineEdit>("captcha_input")->text(), QString::fromUtf8(c.captcha));
    if (!c.unreachable) {
        EXPECT_TRUE(wait_until([&] { return standin_->requests_to("/captcha").size() > captchas; }));
    }
    // The default is null, so a value that is not a string means the refused log-in stored no user
    // name.
    EXPECT_FALSE(getConfig("username", "app/profile", nullptr).is_string());
}

// The first two rows each get one credential wrong: the right password with captcha 1111, then a
// wrong password with captcha 7085. The expected text is the message, two spaces and the
// description.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRefusal,
    testing::Values(
        Refusal{"WrongCaptcha", "Alice-S3cret-9", "1111", false, "Wrong captcha  Please check captcha"},
        Refusal{"WrongPassword", "nope-1234", "7085", false,
                "Wrong user or password  Password error, try password recovery"},
        Refusal{"Unreachable", "Alice-S3cret-9", "7085", true,
                "Application Server connection error  Please check your network/firewall setting"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginFailureText, AnAnswerWithoutCodeCountsAsAWrongPassword)
{
    EXPECT_EQ(login_failure_text(Json{{"status", "failure"}}),
              QStringLiteral("Wrong user or password  Password error, try password recovery"));
    // An empty answer and code 1003 must read the same, which ties the fallback to the
    // wrong-password code.
    EXPECT_EQ(login_failure_text(Json()), login_failure_text(Json{{"code", 1003}}));
}

TEST_F(LoginDialogTest, SuccessStoresTheTrimmedAccountAndSavesIt)
{
    // The spy must exist before the click, because a signal emitted earlier would not be recorded.
    QSignalSpy finished(dialog_.get(), &QDialog::finished);
    fill(QStringLiteral("  alice@example.test "), QStringLiteral(" Alice-S3cret-9  "),
         QStringLiteral(" 7085 "));
    log_in();
    ASSERT_EQ(finished.count(), 1) << message()->text().toStdString();
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    EXPECT_TRUE(dialog_->is_login);
    EXPECT_EQ(text_config("email", "app/profile"), QStringLiteral("alice@example.test"));
    EXPECT_EQ(text_config("password", "app/profile"), QStringLiteral("Alice-S3cret-9"));
    EXPECT_EQ(text_config("username", "app/profile"), QStringLiteral("alice"));
    EXPECT_EQ(text_config("lang", "app/profile"), QStringLiteral("en"));
    // GB differs from the region "chn" that configure() puts under app.env, so the profile value
    // cannot be a copy of that one.
    EXPECT_EQ(text_config("region", "app/profile"), QStringLiteral("GB"));
    const RecordedRequest sent = standin_->requests_to("/user/login").back();
    EXPECT_EQ(sent.param("password"), "Alice-S3cret-9");
    EXPECT_EQ(sent.param("captcha"), "7085");
    // Saved: the encrypted file holds the account, the plain one never the password.
    EXPECT_TRUE(QFile::exists(CONFIG_ENCRYPTED_FILE));
    const QByteArray plain = read_file(CONFIG_FILE);
    EXPECT_TRUE(plain.contains("alice@example.test"));
    EXPECT_FALSE(plain.contains("Alice-S3cret-9"));
    EXPECT_FALSE(read_file(LOG_FILE).contains("Alice-S3cret-9"));
}

TEST_F(LoginDialogTest, AUserNameWithTheAtSignAloneReachesTheService)
{
    // A bare "alice@" and a one-letter password pass the local checks, which leaves judging them
    // to the service.
    fill(QStringLiteral("alice@"), QStringLiteral("x"), QStringLiteral("7085"));
    log_in();
    EXPECT_EQ(login_requests(), 1u);
}

TEST_F(LoginDialogTest, ExitAndSystemCloseReject)
{
    QSignalSpy finished(dialog_.get(), &QDialog::finished);
    find<QPushButton>("exit_button")->click();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Rejected));

    // The first dialog has already finished, so closing by the window system needs a second one
    // with its own spy.
    LoginDialog other;
    other.show();
    QSignalSpy closed(&other, &QDialog::finished);
    other.close();
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toInt(), int(QDialog::Rejected));
    EXPECT_FALSE(other.is_login);
}

TEST_F(LoginDialogTest, PressingTheCaptchaFetchesANewPicture)
{
    const auto before = standin_->requests_to("/captcha").size();
    // find() returns a plain QLabel, but the signal belongs to CaptchaLabel. The static_cast is
    // not checked at run time, so the widget named captcha_label must really be of that class.
    QSignalSpy refreshed(static_cast<CaptchaLabel*>(captcha()), &CaptchaLabel::refreshed);
    // Using the right button shows that the refresh is not tied to a left click.
    QTest::mousePress(captcha(), Qt::RightButton);
    ASSERT_TRUE(refreshed.wait(5000));
    EXPECT_TRUE(refreshed.at(0).at(0).toBool());
    EXPECT_EQ(standin_->requests_to("/captcha").size(), before + 1);
}

TEST_F(LoginDialogTest, WithoutACaptchaPictureTheDialogStaysUsable)
{
    configure([](Json& tree) { tree["service"]["url"] = "http://127.0.0.1:9/"; });
    LoginDialog offline;
    offline.show();
    auto* label = offline.findChild<QLabel*>(QStringLiteral("captcha_label"));
    ASSERT_TRUE(wait_until([&] { return !label->text().isEmpty(); }));
    EXPECT_TRUE(label->pixmap().isNull());
    EXPECT_TRUE(offline.findChild<QPushButton*>(QStringLiteral("login_button"))->isEnabled());
}

// The stand-in's captcha is a picture of the characters it expects: one block of ink per character.
TEST_F(LoginDialogTest, TheCaptchaPictureShowsTheExpectedCharacters)
{
    // The lengths 4, 2 and 5 show that the number of blocks follows the text and is not fixed at
    // four.
    for (const std::string expected : {"7085", "31", "90451"}) {
        script([&](Json& s) { s["captcha"] = expected; });
        const auto bytes = llm_ops::request_captcha();
        ASSERT_TRUE(bytes);
        const QImage picture = QImage::fromData(*bytes);
        ASSERT_EQ(picture.size(), QSize(120, 40));
        int blocks = 0;
        bool in_block = false;
        for (int x = 0; x < picture.width(); ++x) {
            bool ink = false;
            // A column counts as inked as soon as one of its pixels has a red value below 100.
            for (int y = 0; y < picture.height(); ++y)
                ink = ink || qRed(picture.pixel(x, y)) < 100;
            // Adds one only where ink begins after a clear column: clear, ink, ink, clear, ink
            // gives 2. Characters must therefore be at least one clear column apart.
            blocks += ink && !in_block;
            in_block = ink;
        }
        EXPECT_EQ(blocks, int(expected.size())) << expected;
    }
}

TEST_F(LoginDialogTest, ScreenshotsInEachLanguage)
{
    for (const char* lang : {"en", "zh_CN", "ja"}) {
        // The translator is installed before the dialog is built, so texts set during construction
        // are already in this language.
        use_language(QString::fromLatin1(lang));
        LoginDialog dialog;
        dialog.show();
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("captcha_label"));
        ASSERT_TRUE(wait_until([&] { return !label->pixmap().isNull(); }));
        dialog.findChild<QLineEdit*>(QStringLiteral("password_input"))
            ->setText(QStringLiteral("Alice-S3cret-9"));
        dialog.findChild<QLineEdit*>(QStringLiteral("captcha_input"))->setText(QStringLiteral("1111"));
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("login_button"));
        dialog.findChild<QLineEdit*>(QStringLiteral("email_input"))
            ->setText(QStringLiteral("alice@example.test"));
        button->click();
        ASSERT_TRUE(wait_until([&] { return button->isEnabled(); }));
        save_screenshot(shown(&dialog), QStringLiteral("login_dialog_%1").arg(QLatin1String(lang)));
        // The refusal in red above the log-in button, which takes another try.
        EXPECT_TRUE(shows(orv::test::find<QLabel>(&dialog, QStringLiteral("message_label")),
                          login_failure_text(Json{{"code", AppErrors::Auth::WRONG_CAPTCHA.code()}})));
        EXPECT_TRUE(
            shows(button, Messages::get_text(QStringLiteral("SettingsWindow"), QStringLiteral("login"))));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(label->isVisible());
        EXPECT_FALSE(label->pixmap().isNull());
    }
}

} // namespace
} // namespace orv::test
