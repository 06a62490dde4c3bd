// The settings window: its frame and page list, the developer gate, applying
// the general page and the avatar, and the engine information and about pages.
#include "settings/settings_fixture.h"

#include "data/agent_object/app_agent.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

namespace orv::test
{
namespace
{

using SettingsWindowTest = SettingsFixture;

// Picks an entry by its stored data, not by its text or position. The helper returns void because
// ASSERT_GE needs that, and a failed assertion leaves only this helper: the failure is recorded,
// but the calling test goes on with the old choice.
void choose(QComboBox* combo, const QVariant& data)
{
    const int index = combo->findData(data);
    // findData gives -1 for a value the box does not offer, and setCurrentIndex(-1) would clear
    // the selection instead of failing, so the index is checked first.
    ASSERT_GE(index, 0) << data.toString().toStdString();
    combo->setCurrentIndex(index);
}

TEST_F(SettingsWindowTest, FrameSizeAndPageSwitching)
{
    SettingsWindow& w = open(1);
    EXPECT_EQ(w.size(), QSize(600, 400));
    auto* list = widget<QListWidget>("options_list");
    EXPECT_EQ(list->width(), 120);
    EXPECT_EQ(current_page(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    // Starting from row 1, each step is a real change of row (1 to 3, 3 to 0, 0 to 2), so the list
    // has a change to announce every time and the stack must follow it.
    for (int page : {3, 0, 2}) {
        list->setCurrentRow(page);
        EXPECT_EQ(current_page(), page);
    }
    w.change_page(2);
    EXPECT_EQ(list->currentRow(), 2);
}

TEST_F(SettingsWindowTest, ClosingHidesAndCancelWritesNothing)
{
    SettingsWindow& w = open();
    choose(widget<QComboBox>("update_combo"), 30);
    widget<QPushButton>("cancel_button")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(getConfig("check_update_frequency", "settings/general"), 7);
    // Cancel only hides the window, so the same widgets come back here. The box still holds the
    // unsaved 30 while the stored interval is still 7.
    w.show();
    EXPECT_EQ(widget<QComboBox>("update_combo")->currentData(), QVariant(30));
}

// One account for the gate. The address is a Json value, not a string, so that a case can also
// hold null; pages is the expected number of list rows and of stacked pages alike.
struct GateCase {
    const char* name;
    Json email;
    int pages;
};

class DeveloperGate : public SettingsFixture, public testing::WithParamInterface<GateCase>
{
};

TEST_P(DeveloperGate, OnlyAnExactDeveloperAddressGetsTheDeveloperPage)
{
    // The address has to be in the profile before open(), because the pages are counted straight
    // afterwards and nothing refreshes the window in between.
    profile({{"email", GetParam().email}});
    open();
    EXPECT_EQ(widget<QListWidget>("options_list")->count(), GetParam().pages);
    EXPECT_EQ(widget<QStackedWidget>("stacked_widget")->count(), GetParam().pages);
    // findChild searches the whole tree below the window and finds hidden widgets too. With four
    // pages the debug page must therefore not exist at all; hiding it would fail here.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("debug_page")) != nullptr, GetParam().pages == 5);
}

// The capital D and the leading blank each have to leave four pages, so folding case or trimming
// before the comparison would break these cases. The last argument turns the name into the test's
// suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Accounts, DeveloperGate,
                         testing::Values(GateCase{"Normal", ALICE_EMAIL, 4}, GateCase{"Absent", nullptr, 4},
                                         GateCase{"OtherCase", "Dev@example.test", 4},
                                         GateCase{"Padded", " dev@example.test", 4},
                                         GateCase{"Developer", DEVELOPER_EMAIL, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, ApplyWithNothingChangedWritesAndSendsNothing)
{
    open();
    // Both the snapshot and the clearing of requests come after open(), so whatever opening the
    // window writes or sends is not blamed on applying.
    const Json before = config_snapshot();
    standin_->clear_requests();
    window->apply_settings();
    // The second call checks that the first one left nothing behind that would count as a change.
    window->apply_settings();
    EXPECT_TRUE(standin_->requests().empty());
    EXPECT_EQ(config_snapshot(), before);
    EXPECT_TRUE(port.progress.empty());
    EXPECT_TRUE(port.dialogs.empty());
}

TEST_F(SettingsWindowTest, WithoutTheGeneralSettingsApplyWritesNoEmptyChoices)
{
    // The entry "general" under "settings" is the section the other tests read as
    // "settings/general". Emptying it before open() leaves the boxes without stored values, and
    // applying must keep the object empty instead of adding blank entries.
    setConfig("general", "settings", Json::object());
    open();
    window->apply_settings();
    EXPECT_EQ(getConfig("general", "settings"), Json::object());
    EXPECT_TRUE(port.dialogs.empty());
}

TEST_F(SettingsWindowTest, OnlyTheIntervalIsStoredWithoutServiceOrQuestion)
{
    open();
    standin_->clear_requests();
    // The stored interval starts at 7, so 1 is a real change. Unlike the AI language it concerns
    // no service call, and unlike the interface language it asks no question.
    choose(widget<QComboBox>("update_combo"), 1);
    window->apply_settings();
    EXPECT_EQ(getConfig("check_update_frequency", "settings/general"), 1);
    EXPECT_TRUE(standin_->requests().empty());
    EXPECT_TRUE(port.dialogs.empty());
}

TEST_F(SettingsWindowTest, AcceptedAiLanguageIsStoredReloadsTheBundleAndTheMatcher)
{
    open();
    // Dropping the global agent first makes the later check mean something: a non-null appAgent
    // can then only have been built while the settings were applied.
    registered_objects::appAgent.reset();
    choose(widget<QComboBox>("locale_combo"), QStringLiteral("en_US"));
    window->apply_settings();

    EXPECT_EQ(getConfig("locale", "settings/general"), "en_US");
    // The one code "en_US" is stored whole as the locale and also split at the underscore into
    // language "en" and region "US". The same two parts must reach the service in the request
    // below.
    EXPECT_EQ(getConfig("lang", "app/profile"), "en");
    EXPECT_EQ(getConfig("region", "app/profile"), "US");
    EXPECT_EQ(LOCALE, QStringLiteral("en_US"));
    EXPECT_EQ(REGION, QStringLiteral("US"));
    // The count is asserted, not just expected, because the next line takes element 0 and would
    // read past the end of an empty list.
    ASSERT_EQ(requests("/user/update-profile"), 1u);
    const Json sent = Json::parse(standin_->requests_to("/user/update-profile")[0].body);
    EXPECT_EQ(sent["lang"], "en");
    EXPECT_EQ(sent["region"], "US");
    ASSERT_EQ(requests("/app/get-source"), 1u);
    EXPECT_NE(standin_->requests_to("/app/get-source")[0].body.find("en_US"), std::string::npos);
    ASSERT_TRUE(registered_objects::appAgent);
    // A fresh agent alone is not enough: finding the "bold" command shows that its matcher was
    // filled from the reloaded bundle.
    EXPECT_NE(registered_objects::appAgent->get_command(QStringLiteral("bold")), nullptr);
    ASSERT_EQ(port.progress.size(), 1u);
    EXPECT_EQ(port.progress[0].message, Messages::get_message(QStringLiteral("status_finish")));
    EXPECT_TRUE(port.dialogs.empty());
}

TEST_F(SettingsWindowTest, RefusedAiLanguageIsRevertedAndSaidSo)
{
    open();
    // Two steps are needed for a refusal. Expired tokens alone could be replaced by signing in
    // again, so the password held by the service is changed as well.
    standin_->expire_tokens();
    script([](Json& s) { s["users"][0]["password"] = "changed-elsewhere-1"; }); // no new token either
    choose(widget<QComboBox>("locale_combo"), QStringLiteral("en_US"));
    window->apply_settings();

    // After the refusal the stored locale, both profile parts and the global LOCALE must all show
    // the old zh_CN, and no bundle may be fetched for the refused language.
    EXPECT_EQ(getConfig("locale", "settings/general"), "zh_CN");
    EXPECT_EQ(getConfig("lang", "app/profile"), "zh");
    EXPECT_EQ(getConfig("region", "app/profile"), "CN");
    EXPECT_EQ(LOCALE, QStringLiteral("zh_CN"));
    EXPECT_EQ(requests("/app/get-source"), 0u);
    ASSERT_EQ(port.dialogs.size(), 1u);
    EXPECT_EQ(port.dialogs[0].dialog_type, QStringLiteral("single_confirm"));
    EXPECT_EQ(port.dialogs[0].message,
              Messages::get_text(QStringLiteral("SettingsWindow"), QStringLiteral("error_on_update")));
    ASSERT_EQ(port.progress.size(), 1u);
    EXPECT_EQ(port.progress[0].message, Messages::get_message(QStringLiteral("status_error")));
    // Only the stored values and globals are put back. The box keeps the refused choice, so it
    // differs from the configuration at this point.
    EXPECT_EQ(widget<QComboBox>("locale_combo")->currentData(), QVariant(QStringLiteral("en_US")));
}

TEST_F(SettingsWindowTest, ALanguageCodeWithoutRegionStoresNoRegion)
{
    open();
    choose(widget<QComboBox>("locale_combo"), QStringLiteral("ja"));
    window->apply_settings();
    EXPECT_EQ(getConfig("lang", "app/profile"), "ja");
    // "ja" has no underscore and so yields no region. The former "CN" must not survive next to the
    // new language, neither in the profile nor in the optional REGION.
    EXPECT_TRUE(getConfig("region", "app/profile").is_null());
    EXPECT_FALSE(REGION.has_value());
}

// One way to leave the restart question: the answer the dialog double gives, and how often the
// program should then have been restarted.
struct RestartCase {
    const char* name;
    DialogAnswer answer;
    int restarts;
};

class InterfaceLanguage : public SettingsFixture, public testing::WithParamInterface<RestartCase>
{
};

TEST_P(InterfaceLanguage, IsStoredAndRestartsOnlyWhenConfirmed)
{
    open();
    // The answer has to be queued before applying, since the question is asked and answered inside
    // apply_settings().
    port.answer_next(GetParam().answer);
    choose(widget<QComboBox>("ui_locale_combo"), QStringLiteral("en_US"));
    window->apply_settings();
    EXPECT_EQ(getConfig("ui_locale", "settings/general"), "en_US");
    ASSERT_EQ(port.dialogs.size(), 1u);
    EXPECT_EQ(port.dialogs[0].dialog_type, QStringLiteral("dual_confirm"));
    // The language is stored whatever the answer was; the answer decides only about the restart.
    // Confirming gives 1, declining or closing gives 0.
    EXPECT_EQ(restarts, GetParam().restarts);
    // The interface language is a local matter, so no profile update goes out, in contrast to the
    // AI language.
    EXPECT_EQ(requests("/user/update-profile"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, InterfaceLanguage,
                         testing::Values(RestartCase{"Confirmed", {true, std::nullopt}, 1},
                                         RestartCase{"Declined", {false, std::nullopt}, 0},
                                         RestartCase{"Closed", PortDouble::closed(), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, APickedAvatarIsStoredRelativeAndSentOnce)
{
    // This is the avatar that select_avatar() will come back with, so it is set before that call.
    // Its path lies below the avatar folder, which is what allows a relative form to be stored.
    picked = std::make_shared<AppAvatar>(QStringLiteral("cat"),
                                         SYS_RESOURCES_USR_AVATAR_PATH + QStringLiteral("/user_cat.png"),
                                         QStringLiteral("user"));
    registered_objects::usrAvatars = std::make_shared<AppAvatars>();
    open(1);
    window->select_avatar();
    // The label's property carries the full path, whereas the configuration gets only the part
    // after the avatar folder, here "user_cat.png".
    EXPECT_EQ(widget<QWidget>("avatar_label")->property("avatar").toString(), picked->path);
    EXPECT_EQ(getConfig("avatar", "app/profile"), "user_panda.png"); // only apply stores it
    window->apply_settings();
    EXPECT_EQ(getConfig("avatar", "app/profile"), "user_cat.png");
    // Shared pointers compare by address, so this asks for the very object that was picked, not
    // for an equal copy.
    EXPECT_EQ(USER_AVATAR, picked);
    EXPECT_EQ(requests("/user/update-profile"), 1u);
    // The pick now equals what is stored, so applying again must find no change and the request
    // count stays at 1.
    window->apply_settings();
    EXPECT_EQ(requests("/user/update-profile"), 1u);
}

TEST_F(SettingsWindowTest, TheCheckUpdateButtonRunsTheManualCheck)
{
    open();
    widget<QPushButton>("check_update_btn")->click();
    EXPECT_EQ(update_checks, 1);
}

TEST_F(SettingsWindowTest, EngineInformationIsShownAsText)
{
    use_language(QStringLiteral("en"));
    // The values hold markup on purpose and are set before open(). The label shows rich text, so
    // they must be escaped on their way into it.
    OS_INFO = QStringLiteral("<b>Linux</b> & <a href='file:///etc'>x</a>");
    setConfig("version", "excel/info", "<img src=x>7.4");
    open(2);
    // Parsing the label's HTML and taking its plain text gives what a reader sees. An escaped <b>
    // comes back as the characters <b>, while an unescaped tag would disappear from the text and
    // fail the check.
    QTextDocument shown;
    shown.setHtml(widget<QLabel>("table_label")->text());
    EXPECT_TRUE(shown.toPlainText().contains(
        QStringLiteral("System version: <b>Linux</b> & <a href='file:///etc'>x</a>")))
        << shown.toPlainText().toStdString();
    EXPECT_TRUE(shown.toPlainText().contains(QStringLiteral("Spreadsheet version: <img src=x>7.4")));
}

// The window's own texts follow the interface language, and no page name is
// cut short at 100 % or 150 % (screenshots for a look by eye).
TEST_F(SettingsWindowTest, TextsFollowTheLanguageAndFitAtEveryScale)
{
    profile({{"email", DEVELOPER_EMAIL}}); // all five page names
    struct Case {
        const char* lang;
        const char* title;
        const char* system_line;
    };
    // The scale is a global, so its first value is kept for two uses: each pass multiplies it
    // afresh, which stops the factors 1.0 and 1.5 from piling up across languages, and the end of
    // the test restores it.
    const double base_scale = FONT_DPI_SCALE;
    for (const Case c : {Case{"en", "Settings", "System version:"}, Case{"zh_CN", "设置", "系统版本:"},
                         Case{"ja", "設定", "システムのバージョン:"}}) {
        use_language(QString::fromLatin1(c.lang));
        for (const double scale : {1.0, 1.5}) {
            SCOPED_TRACE(std::string(c.lang) + " at " + std::to_string(scale));
            FONT_DPI_SCALE = base_scale * scale;
            SettingsWindow& w = open(2);
            // Titles need fromUtf8 because they hold Chinese and Japanese text; the language codes
            // are plain ASCII, for which fromLatin1 is enough.
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
            QTextDocument table_text;
            table_text.setHtml(widget<QLabel>("table_label")->text());
            EXPECT_TRUE(table_text.toPlainText().contains(QString::fromUtf8(c.system_line)))
                << table_text.toPlainText().toStdString();
            auto* list = widget<QListWidget>("options_list");
            ASSERT_EQ(list->count(), 5);
            for (int row = 0; row < list->count(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                // The size hint is the width the row asks for, and the viewport is what remains of
                // the list inside its frame and any scroll bar. A hint above that means a name is
                // cut short.
                EXPECT_LE(list->sizeHintForIndex(index).width(), list->viewport()->width())
                    << list->item(row)->text().toStdString();
            }
            save_screenshot(
                shown(&w), QStringLiteral("settings_%1_%2").arg(QLatin1String(c.lang)).arg(int(scale * 100)));
            // The window goes before the next pass, so that each combination is built anew under
            // its own language and scale. The reference w must not be used after this.
            window.reset();
        }
    }
    FONT_DPI_SCALE = base_scale;
    use_language({});
}

struct LinkCase {
    const char* name;
    const char* web_url;
    bool opened;
};

class WebsiteLink : public SettingsFixture, public testing::WithParamInterface<LinkCase>
{
};

TEST_P(WebsiteLink, OpensOnlyWebAddresses)
{
    // These schemes are recorded as well, so that an address wrongly passed on shows up in
    // browser.opened and the refusing cases can fail.
    for (const char* scheme : {"file", "action", "smb"})
        record_scheme(QString::fromLatin1(scheme));
    WEB_URL = QString::fromLatin1(GetParam().web_url);
    open(3);
    // Emitting the label's signal stands for a click on the link and hands the slot the same
    // address that WEB_URL was given before open().
    emit widget<QLabel>("website_label")->linkActivated(QString::fromLatin1(GetParam().web_url));
    ASSERT_EQ(browser.opened.size(), GetParam().opened ? 1u : 0u);
    if (GetParam().opened) {
        EXPECT_EQ(browser.opened[0], QUrl(QString::fromLatin1(GetParam().web_url)));
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, WebsiteLink,
                         testing::Values(LinkCase{"Https", "https://orvantel.example/", true},
                                         LinkCase{"Http", "http://orvantel.example/", true},
                                         LinkCase{"File", "file:///etc/passwd", false},
                                         LinkCase{"Other", "smb://server/share", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, TheTermsLinkOpensTheTermsDialogNotTheBrowser)
{
    record_scheme(QStringLiteral("action"));
    open(3);
    bool dialog_shown = false;
    // The timer must be set before the link is activated. A modal dialog runs its own event loop
    // and holds up the emit until it closes, so only something already queued can run inside that
    // loop, note the dialog and close it.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialog_shown = true;
            modal->close();
        }
    });
    emit widget<QLabel>("terms_label")->linkActivated(QStringLiteral("action://click"));
    EXPECT_TRUE(dialog_shown);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SettingsWindowTest, DeveloperSourceReloadsTheBundleAndConfirms)
{
    profile({{"email", DEVELOPER_EMAIL}});
    // Index 4 is the fifth page, which exists only for a developer account, so the profile is
    // changed first.
    open(4);
    registered_objects::appAgent.reset();
    port.answer_next({true, std::nullopt});
    emit widget<QLabel>("source_label")->linkActivated(QStringLiteral("action://click"));
    EXPECT_EQ(requests("/app/get-source"), 1u);
    ASSERT_TRUE(registered_objects::appAgent);
    EXPECT_NE(registered_objects::appAgent->get_command(QStringLiteral("bold")), nullptr);
    ASSERT_EQ(port.dialogs.size(), 1u);
    EXPECT_EQ(port.dialogs[0].message, QStringLiteral("更新成功"));
}

// Every page in each language, for review by eye, in test-output/gui/settings.
using SettingsScreenshots = SettingsFixture;

TEST_F(SettingsScreenshots, ScreenshotsOfEveryPage)
{
    profile({{"email", DEVELOPER_EMAIL}});
    ASSERT_TRUE(llm_ops::request_token().first); // a standard account
    setConfig("version", "excel/info", "7.4");
    OS_INFO = QStringLiteral("Linux 6.1 Debian 12");
    USER_AVATAR = std::make_shared<AppAvatar>(
        QStringLiteral("panda"), QStringLiteral(ORV_PACKAGE_DIR "/resources/pic/usr_avatar/user_panda.png"),
        QStringLiteral("user"));
    // Used for file names and failure texts, as in "general_en". The order must match the page
    // indices, since the loop picks the name by page number.
    const char* pages[] = {"general", "account", "excel", "about", "debug"};
    for (const QString& lang : {QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("ja")}) {
        use_language(lang);
        open();
        for (int page = 0; page < 5; ++page) {
            window->change_page(page);
            save_screenshot(shown(window.get()),
                            QStringLiteral("%1_%2").arg(QLatin1String(pages[page]), lang),
                            QStringLiteral("settings"));
            // The page shown is the one chosen in the list.
            EXPECT_EQ(widget<QStackedWidget>("stacked_widget")->currentIndex(), page) << pages[page];
            EXPECT_EQ(widget<QListWidget>("options_list")->currentRow(), page) << pages[page];
        }
        // Signed in: the account's details show, not the log-in form.
        window->change_page(1);
        // A widget on a page that is not current counts as invisible, and the loop ended on page
        // 4. The account page therefore has to be chosen again before visibility is checked.
        EXPECT_TRUE(widget<QWidget>("account_info_container")->isVisible());
        EXPECT_FALSE(widget<QWidget>("login_container")->isVisible());
        window.reset();
        // The signed-out state needs a new window: the old one is destroyed, the password is
        // emptied, and only then is the account page opened with its log-in form.
        profile({{"password", ""}});
        open(1);
        save_screenshot(shown(window.get()), QStringLiteral("account_login_") + lang,
                        QStringLiteral("settings"));
        EXPECT_TRUE(widget<QWidget>("login_container")->isVisible());
        EXPECT_TRUE(widget<QPushButton>("login_button")->isEnabled());
        window.reset();
        // The password is put back so that the next language starts signed in again and its
        // account details can show.
        profile({{"password", ALICE_PASSWORD}});
    }
}

} // namespace
} // namespace orv::test
