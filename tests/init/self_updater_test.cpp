// The self-updater against the stand-in: the choice, the download, the checks,
// the unpacking, the backup and the hand-over, with a stand-in update window.
#include "init/init_fixture.h"
#include "init/zip_maker.h"
#include "platform/service/standin_codec.h"
#include "platform/service/standin_signing.h"
#include "tool/init/self_updater.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace orv::test
{
namespace
{

// What the update window would do: it records what it is told and answers
// the prompt the way the test says, or is closed without a choice.
class PromptWindow : public QWidget
{
  public:
    enum Answer { Now, Later, CloseWindow };

    // Each connection names the window as its context object, so Qt drops them all when the window
    // is destroyed and the updater can be used without it afterwards.
    PromptWindow(SelfUpdater& updater, Answer answer) : updater_(updater)
    {
        QObject::connect(&updater, &SelfUpdater::prompt_opened, this,
                         [this, answer](const UpdateOffer& offer) {
                             offers.push_back(offer);
                             show();
                             // A forced offer gets no answer at all, whatever the test chose, so a
                             // download that follows can only have been started by the updater
                             // itself.
                             if (offer.force_update)
                                 return;
                             // The answer comes from the event loop once the prompt_opened handler
                             // has returned, as a click would. It therefore arrives only if the
                             // updater runs an event loop while it waits for the choice.
                             QTimer::singleShot(0, this, [this, answer] {
                                 if (answer == Now)
                                     updater_.update_now();
                                 else if (answer == Later)
                                     updater_.update_later();
                                 else
                                     close();
                             });
                         });
        QObject::connect(&updater, &SelfUpdater::progress_state_shown, this,
                         [this] { progress_shown = true; });
        QObject::connect(&updater, &SelfUpdater::status_changed, this,
                         [this](const QString& key) { statuses << key; });
        QObject::connect(&updater, &SelfUpdater::progress_changed, this,
                         [this](int value) { progress.push_back(value); });
        QObject::connect(&updater, &SelfUpdater::prompt_close_requested, this, [this] {
            // Counts only the closings the updater asks for. A window closed by CloseWindow goes
            // straight to close() and leaves the count at 0.
            ++close_requests;
            close();
        });
    }

    std::vector<UpdateOffer> offers;
    bool progress_shown = false;
    QStringList statuses;
    std::vector<int> progress;
    int close_requests = 0;

  protected:
    // Each close() ends up here, including one the updater asked for, so prompt_closed() must cope
    // with being called after an answer was already given.
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        updater_.prompt_closed();
    }

  private:
    // Held by reference, so the updater has to outlive the window. The tests declare the updater
    // first, and the window is then destroyed before it.
    SelfUpdater& updater_;
};

class SelfUpdaterTest : public InitFixture
{
  protected:
    void SetUp() override
    {
        InitFixture::SetUp();
        app_ = dir_.filePath(QStringLiteral("app"));
        write_file(app_ + QStringLiteral("/orvantel"), "old program");
        write_file(app_ + QStringLiteral("/lib/libold.so"), "old library");
        // The package overlaps the installation only in part: orvantel replaces an old file,
        // lib/libnew.so is new, and lib/libold.so is not in it. That lets a test tell staged files
        // from backed-up ones.
        package_ = zip_bytes(dir_.filePath(QStringLiteral("made.zip")),
                             {{"orvantel", "new program"}, {"lib/", ""}, {"lib/libnew.so", "new library"}});
        publish(package_);
        store([](Json& tree) {
            tree["app"]["version"]["update_public_key"] = standin::signing_public_key();
            tree["settings"]["general"]["check_update_frequency"] = 7;
        });
        // The default for these tests is a production run, because an automatic check in a "dev"
        // run ends before it asks the service.
        ENV = QStringLiteral("prd");
    }

    void TearDown() override
    {
        // ENV is a global that outlives the fixture, so it is put back for the tests that run
        // later in the same process.
        ENV = QStringLiteral("dev");
        InitFixture::TearDown();
    }

    void publish(const QByteArray& package, bool forced = false)
    {
        // The script is JSON, which cannot carry arbitrary bytes in a string, so the package
        // travels as base64.
        const std::string encoded = package.toBase64().toStdString();
        script([&](Json& s) {
            s["version"] = {{"version", "0.9.0"},
                            {"package", "pkg.zip"},
                            {"force_update", forced},
                            {"update_notes", "Faster charts."}};
            // The name has to agree with the "package" entry above and with the path that
            // downloads() counts.
            s["downloads"]["pkg.zip"] = {{"base64", encoded}};
        });
    }

    // A version answer of the test's own (a changed digest, signature or address).
    void answer_version(const std::function<void(Json&)>& change)
    {
        // Starts from an answer that is complete and matches package_, so a case that changes one
        // field is refused for that field alone. The digest and signature are taken at the time of
        // the call, so package_ must be set before it.
        Json result = {{"version", "0.9.0"},
                       {"download_url", standin_->base_url() + "download/pkg.zip"},
                       {"force_update", false},
                       {"update_notes", ""},
                       {"file_hash", standin::sha256_hex(package_.toStdString())},
                       {"file_signature", standin::sign_package(package_.toStdString())}};
        change(result);
        script([&](Json& s) { s["version"]["answer"] = {{"status", "success"}, {"result", result}}; });
    }

    std::unique_ptr<SelfUpdater> updater()
    {
        // The two steps that would touch the real system, starting the script and ending the
        // process, are replaced by callbacks that append to events. They capture the fixture, so
        // the updater must not outlive the test.
        SelfUpdater::Options options;
        options.program_folder = app_;
        options.executable = QStringLiteral("orvantel");
        options.close_delay_ms = 10;
        options.start_handover = [this](const QString& script) {
            events << QStringLiteral("handover ") + script;
            return true;
        };
        options.end_process = [this](int code) { events << QStringLiteral("exit %1").arg(code); };
        auto made = std::make_unique<SelfUpdater>(options);
        // exit_allowed is read when the sequence runs, not when the updater is made, so a test can
        // change it at any point before the check.
        made->set_exit_sequence([this] {
            events << QStringLiteral("exit sequence");
            return exit_allowed;
        });
        return made;
    }

    QString app_file(const QString& name) const { return QString::fromUtf8(read_file(app_ + '/' + name)); }
    size_t downloads() const { return standin_->requests_to("/download/pkg.zip").size(); }
    size_t version_checks() const
    {
        // Takes a copy first, so that begin() and end() belong to the same container.
        const auto all = standin_->requests();
        return size_t(std::count_if(all.begin(), all.end(), [](const RecordedRequest& r) {
            return QString::fromStdString(r.path).endsWith(QStringLiteral("/app/version"));
        }));
    }
    QByteArray log() const { return read_file(log_path()); }

    QString app_;
    QByteArray package_;
    // One list for the exit sequence, the hand-over and the exit, so that a single comparison
    // proves their order as well as their presence.
    QStringList events;
    bool exit_allowed = true;
};

TEST_F(SelfUpdaterTest, AnAcceptedUpdateIsStagedBackedUpAndHandedOver)
{
    auto u = updater();
    PromptWindow window(*u, PromptWindow::Now);
    // The spies have to exist before the check, since the signals are emitted while the call below
    // is running.
    QSignalSpy splash(u.get(), &SelfUpdater::splash_status);
    QSignalSpy received(u.get(), &SelfUpdater::download_progress);

    // The result is false even after a complete update, so the outcome has to be read from the
    // signals, the files and the recorded events.
    EXPECT_FALSE(u->check_and_update_app());

    ASSERT_EQ(window.offers.size(), 1u);
    EXPECT_EQ(window.offers[0].current_version, QStringLiteral("0.8.8"));
    EXPECT_EQ(window.offers[0].version, QStringLiteral("0.9.0"));
    EXPECT_EQ(window.offers[0].update_notes, QStringLiteral("Faster charts."));
    EXPECT_EQ(splash.size(), 1);
    EXPECT_TRUE(window.progress_shown);
    EXPECT_EQ(window.statuses, (QStringList{"downloading", "updating", "update_complete"}));
    // The whole list is compared, so a repeated, missing or misplaced step fails as well as a
    // wrong value.
    EXPECT_EQ(window.progress, (std::vector<int>{0, 50, 100}));
    ASSERT_FALSE(received.isEmpty());
    EXPECT_EQ(received.last().at(0).toLongLong(), package_.size());

    // The package's files wait in the staging folder; the backup holds the old ones.
    EXPECT_EQ(app_file("temp_update/lib/libnew.so"), QStringLiteral("new library"));
    // The archive must be gone by now, because the hand-over script copies what the staging folder
    // holds into the program folder.
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/temp_update/update.zip")));
    EXPECT_EQ(app_file("backup_update/orvantel"), QStringLiteral("old program"));
    EXPECT_EQ(app_file("backup_update/lib/libold.so"), QStringLiteral("old library"));
    // Both working folders lie inside the program folder, so the backup has to leave out the
    // staging folder or it would copy the new files along with the old.
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/backup_update/temp_update")));
    // The installed program is still the old one at this point; replacing it is left to the
    // script, which waits for the process to end.
    EXPECT_EQ(app_file("orvantel"), QStringLiteral("old program"));

    // The save question comes before the script starts and the process ends.
    const QString script = app_ + QStringLiteral("/update.sh");
    EXPECT_EQ(events, (QStringList{"exit sequence", "handover " + script, "exit 0"}));
    EXPECT_TRUE(app_file("update.sh").contains(QStringLiteral("cp -R -p")));
    EXPECT_EQ(getConfig("update_notes", "app/version"), "Faster charts.");
    // The times depend on the clock, so only their presence as strings is checked.
    EXPECT_TRUE(getConfig("last_update_time", "app/version").is_string());
    EXPECT_TRUE(getConfig("last_check_time", "app/version").is_string());
}

struct ChoiceCase {
    const char* name;
    PromptWindow::Answer answer;
};

class UpdateDeclined : public SelfUpdaterTest, public testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(UpdateDeclined, DownloadsNothing)
{
    auto u = updater();
    PromptWindow window(*u, GetParam().answer);
    EXPECT_FALSE(u->check_and_update_app());
    // The prompt did open, which shows that the missing download is due to the answer and not to a
    // check that ended early.
    EXPECT_EQ(window.offers.size(), 1u);
    EXPECT_EQ(downloads(), 0u);
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/temp_update")));
    EXPECT_TRUE(events.isEmpty());
    // With "Later" the window does not close itself, so being hidden means the updater asked it to
    // close before the check returned.
    EXPECT_FALSE(window.isVisible());
}

// The generator turns the case name into part of the test name, so GoogleTest needs it to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Choices, UpdateDeclined,
                         testing::Values(ChoiceCase{"Later", PromptWindow::Later},
                                         // Closed another way than its buttons: "later".
                                         ChoiceCase{"ClosedWindow", PromptWindow::CloseWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfUpdaterTest, AForcedUpdateShowsItsProgressAndStartsAtOnce)
{
    publish(package_, true);
    auto u = updater();
    // Later is chosen on purpose: the window never sends it for a forced offer, and if it did, the
    // download expected below would not happen.
    PromptWindow window(*u, PromptWindow::Later);
    u->check_and_update_app();
    ASSERT_EQ(window.offers.size(), 1u);
    EXPECT_TRUE(window.offers[0].force_update);
    EXPECT_TRUE(window.progress_shown);
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(events.last(), QStringLiteral("exit 0"));
}

TEST_F(SelfUpdaterTest, WithoutAWindowToAskTheUpdateWaits)
{
    auto u = updater();
    // No window is connected to prompt_opened here. The call has to return by itself, since nobody
    // could ever answer it.
    EXPECT_FALSE(u->check_and_update_app());
    EXPECT_EQ(downloads(), 0u);
}

TEST_F(SelfUpdaterTest, AClosingThatIsCancelledKeepsTheProgramRunning)
{
    exit_allowed = false;
    auto u = updater();
    PromptWindow window(*u, PromptWindow::Now);
    EXPECT_FALSE(u->check_and_update_app());
    // A refused exit sequence stops everything after it: neither the hand-over nor the exit is
    // recorded.
    EXPECT_EQ(events, QStringList{"exit sequence"});
    // The request to close may come after the check has returned, so it is polled for with the
    // event loop running.
    QTRY_COMPARE(window.close_requests, 1);
}

struct RefusalCase {
    const char* name;
    std::function<void(Json&)> change;
};

class PackageRefused : public SelfUpdaterTest, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(PackageRefused, EndsWithDownloadFailedAndInstallsNothing)
{
    answer_version(GetParam().change);
    auto u = updater();
    PromptWindow window(*u, PromptWindow::Now);
    EXPECT_FALSE(u->check_and_update_app());
    EXPECT_EQ(window.statuses.last(), QStringLiteral("download_failed"));
    // "updating" is the status that follows "downloading" in a full update, so its absence shows
    // that the refusal came before unpacking.
    EXPECT_FALSE(window.statuses.contains(QStringLiteral("updating")));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/update.sh")));
    QTRY_COMPARE(window.close_requests, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, PackageRefused,
    testing::Values(
        RefusalCase{"NoDigest", [](Json& r) { r.erase("file_hash"); }},
        RefusalCase{"EmptyDigest", [](Json& r) { r["file_hash"] = ""; }},
        RefusalCase{"UpperCaseDigest",
                    [](Json& r) {
                        // The digest is the same number in capitals, for instance "ab12" sent as
                        // "AB12". It is refused, so the comparison is exact and expects lower
                        // case.
                        r["file_hash"] =
                            QString::fromStdString(r["file_hash"].get<std::string>()).toUpper().toStdString();
                    }},
        // A digest that matches is not enough: the release key must have signed the package.
        RefusalCase{"NoSignature", [](Json& r) { r.erase("file_signature"); }},
        RefusalCase{"ForeignSignature",
                    [](Json& r) { r["file_signature"] = standin::sign_package("other"); }},
        RefusalCase{"PlainHttpAddress",
                    [](Json& r) { r["download_url"] = "http://updates.example.com/pkg.zip"; }},
        RefusalCase{"MissingPackage",
                    [](Json& r) { r["download_url"] = r["download_url"].get<std::string>() + "-gone"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfUpdaterTest, TheBuiltInKeyRefusesTheStandinsTestSignature)
{
    // Only the key differs from the accepted update: same package, same digest, same signature.
    store([](Json& tree) { tree["app"]["version"].erase("update_public_key"); });
    auto u = updater();
    PromptWindow window(*u, PromptWindow::Now);
    u->check_and_update_app();
    EXPECT_EQ(window.statuses.last(), QStringLiteral("download_failed"));
    // Every refusal ends in the same status, so the log line is what shows that the signature was
    // the reason.
    EXPECT_TRUE(log().contains("下载文件签名无效"));
}

struct BadPackageCase {
    const char* name;
    std::vector<ZipMember> members;
};

class BadPackage : public SelfUpdaterTest, public testing::WithParamInterface<BadPackageCase>
{
};

TEST_P(BadPackage, EndsWithUpdateFailedAndExtractsNothing)
{
    // publish() offers the bad archive as a regular package, so it passes the download checks and
    // fails only when it is unpacked. The expected status is therefore "update_failed" and not
    // "download_failed".
    package_ = zip_bytes(dir_.filePath(QStringLiteral("bad.zip")), GetParam().members);
    publish(package_);
    auto u = updater();
    PromptWindow window(*u, PromptWindow::Now);
    EXPECT_FALSE(u->check_and_update_app());
    EXPECT_EQ(window.statuses.last(), QStringLiteral("update_failed"));
    // good.txt comes first in each archive, so unpacking member by member would have left it
    // behind. Its absence shows that all members are checked before the first is written.
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/temp_update/good.txt")));
    // Seen from temp_update, "../evil.txt" is evil.txt in the program folder, which is where it
    // would appear if the path were followed.
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/evil.txt")));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(log().contains("解压文件失败: "));
}

INSTANTIATE_TEST_SUITE_P(
    Members, BadPackage,
    testing::Values(
        BadPackageCase{"Damaged", {{"good.txt", "x"}, {"bad.txt", "content", ZipMember::Damaged}}},
        BadPackageCase{"LeavesTheFolder", {{"good.txt", "x"}, {"../evil.txt", "x"}}},
        BadPackageCase{"Link", {{"good.txt", "x"}, {"evil.txt", "/etc/passwd", ZipMember::Link}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfUpdaterTest, AManualCheckInADevelopmentRunVerifiesButNeverInstalls)
{
    ENV = QStringLiteral("dev");
    auto u = updater();
    PromptWindow window(*u, PromptWindow::Now);
    // The argument marks a manual check, which is let through in a development run where an
    // automatic one is skipped.
    EXPECT_FALSE(u->check_and_update_app(true));
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(window.statuses, QStringList{"downloading"});
    // The verified archive stays in the staging folder, because the run stops before the unpacking
    // that would remove it.
    EXPECT_TRUE(QFile::exists(app_ + QStringLiteral("/temp_update/update.zip")));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(log().contains("Dev, Skip Updating"));
    QTRY_COMPARE(window.close_requests, 1);
}

TEST_F(SelfUpdaterTest, AnAutomaticCheckInADevelopmentRunIsSkipped)
{
    ENV = QStringLiteral("dev");
    EXPECT_FALSE(updater()->check_and_update_app());
    EXPECT_EQ(version_checks(), 0u);
}

struct FrequencyCase {
    const char* name;
    double days_ago; // negative: nothing stored
    // Kept as JSON and not as a number, so that a case can store a value of the wrong type.
    Json frequency;
    size_t checks;
};

class CheckFrequency : public SelfUpdaterTest, public testing::WithParamInterface<FrequencyCase>
{
};

TEST_P(CheckFrequency, DecidesWhetherTheServiceIsAsked)
{
    const FrequencyCase c = GetParam();
    store([&](Json& tree) {
        tree["settings"]["general"]["check_update_frequency"] = c.frequency;
        // A negative value leaves last_check_time out of the configuration. Otherwise the days
        // become milliseconds before now: 6.9 days is 596160000 ms.
        if (c.days_ago >= 0)
            tree["app"]["version"]["last_check_time"] = QDateTime::currentDateTimeUtc()
                                                            .addMSecs(-qint64(c.days_ago * 86400000.0))
                                                            .toOffsetFromUtc(0)
                                                            .toString(Qt::ISODateWithMs)
                                                            .toStdString();
    });
    // Offering the installed version ends the check right after the answer, so no prompt opens and
    // only the request itself is counted.
    script([](Json& s) { s["version"]["version"] = "0.8.8"; });
    EXPECT_FALSE(updater()->check_and_update_app());
    EXPECT_EQ(version_checks(), c.checks);
}

// With a frequency of 7, 6.9 days is 2.4 hours short and asks nothing, while 7.0001 days is about
// 8.6 seconds over and asks once. A frequency of 0 is due even when the last check was just now.
INSTANTIATE_TEST_SUITE_P(
    Schedules, CheckFrequency,
    testing::Values(FrequencyCase{"FirstRun", -1, 7, 1}, FrequencyCase{"Recent", 6.9, 7, 0},
                    FrequencyCase{"ExactlyDue", 7.0001, 7, 1}, FrequencyCase{"EveryTime", 0, 0, 1},
                    // Not a number: the general handler ends the check before any request.
                    FrequencyCase{"NotANumber", 1, "weekly", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfUpdaterTest, TheSameVersionEndsQuietlyButIsRecorded)
{
    script([](Json& s) { s["version"]["version"] = "0.8.8"; });
    auto u = updater();
    PromptWindow window(*u, PromptWindow::Now);
    EXPECT_FALSE(u->check_and_update_app());
    EXPECT_TRUE(window.offers.empty());
    // A check that finds nothing new still stores its time, since the next automatic check is
    // scheduled from it.
    EXPECT_TRUE(getConfig("last_check_time", "app/version").is_string());
    EXPECT_TRUE(log().contains("当前已是最新版本"));
}

TEST_F(SelfUpdaterTest, ACheckStartedWhileOneWaitsIsNotRun)
{
    auto u = updater();
    // Starts as true, so that false at the end proves the inner call was made and turned away.
    bool inner = true;
    // The handler runs inside the outer check while that check is still open. The inner call must
    // return at once, and update_later() then answers the prompt so that the outer one can finish.
    QObject::connect(u.get(), &SelfUpdater::prompt_opened, u.get(), [&] {
        inner = u->check_and_update_app(true);
        u->update_later();
    });
    EXPECT_FALSE(u->check_and_update_app());
    EXPECT_FALSE(inner);
    EXPECT_EQ(version_checks(), 1u);
}

TEST_F(SelfUpdaterTest, ASecondUpdateStartsFromEmptyFolders)
{
    // A stale file in the staging folder would be copied into the program by the hand-over, and
    // one in the backup would mix two versions, so both folders have to be emptied first.
    write_file(app_ + QStringLiteral("/temp_update/stale.txt"), "left over");
    write_file(app_ + QStringLiteral("/backup_update/stale.txt"), "left over");
    auto u = updater();
    PromptWindow window(*u, PromptWindow::Now);
    u->check_and_update_app();
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/temp_update/stale.txt")));
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/backup_update/stale.txt")));
}

} // namespace
} // namespace orv::test
