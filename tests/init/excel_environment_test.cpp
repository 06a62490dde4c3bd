// The engine set-up: which Office versions count, which key is written, and
// what the start-up is told, with the engine start and the Office key as seams.
#include "init/init_fixture.h"
#include "data/error_object/app_errors.h"
#include "tool/init/engine_probe.h"
#include "tool/init/excel_environment.h"

#include <vector>

namespace orv::test
{
namespace
{

class ExcelEnvironmentTest : public InitFixture
{
  protected:
    // A missing list and a list without a usable version are different inputs. The probes and the
    // port capture the fixture, so the result must not outlive the test.
    ExcelEnvironment environment(std::optional<QStringList> keys, bool engine_starts = true)
    {
        ExcelEnvironment::Probes probes;
        probes.office_keys = [keys] { return keys; };
        probes.start_engine = [this, engine_starts] {
            // Counted before the possible throw, so a failed start counts as an attempt too.
            ++engine_starts_;
            if (!engine_starts)
                throw std::runtime_error("the engine did not answer");
            return QStringLiteral("7.4");
        };
        // The questions are answered through the port, as the main window would: confirmed.
        const QuestionPort ask = [this](const DialogRequest& request) {
            questions_.push_back(request);
            return DialogAnswer{true, std::nullopt};
        };
        return ExcelEnvironment(ask, registry::Registry(store_path()), probes);
    }

    QString store_path() const
    {
        // A test that sets store_path_ moves the store for both the set-up and the checks, so it
        // must do so before calling environment().
        return store_path_.isEmpty() ? dir_.filePath(QStringLiteral("registry.json")) : store_path_;
    }
    registry::DwordValue access(const char* version) const
    {
        // Opens the store afresh on each call, so the checks see what was written to it and not a
        // state held by the set-up.
        return registry::Registry(store_path())
            .queryDword(registry::excelSecurityKey(QString::fromLatin1(version)), registry::kAccessVbom);
    }
    QByteArray log() const { return read_file(log_path()); }

    // The one error question, a single-answer box titled "Error" with the catalogue's texts.
    void expect_one_error_question(const ErrorMember& error) const
    {
        // Fatal, because front() on an empty vector is undefined; it leaves only this helper, and
        // the calling test goes on.
        ASSERT_EQ(questions_.size(), 1u);
        const ErrorDetail detail = error.detail();
        EXPECT_EQ(questions_.front().message, detail.message + '\n' + detail.desc);
        EXPECT_EQ(questions_.front().dialog_type, QStringLiteral("single_confirm"));
        EXPECT_EQ(questions_.front().title, QStringLiteral("Error"));
    }

    QString store_path_;
    int engine_starts_ = 0;
    std::vector<DialogRequest> questions_;
};

TEST_F(ExcelEnvironmentTest, VersionsOfTwelveOrMoreNewestFirst)
{
    // 12.0 is the lowest version kept, and "Common" is dropped as it is no version. The comparison
    // has to be numeric: as text, "8.0" would rank above "16.0".
    EXPECT_EQ(environment(QStringList{"15.0", "Common", "16.0", "8.0", "11.0", "12.0"})
                  .detect_office_version_possibilities(),
              (QStringList{"16.0", "15.0", "12.0"}));
    // Here keys exist but none qualifies, which gives the same empty list as having no keys at
    // all.
    EXPECT_TRUE(
        environment(QStringList{"Common", "8.0", "11.0"}).detect_office_version_possibilities().isEmpty());
    EXPECT_TRUE(environment(std::nullopt).detect_office_version_possibilities().isEmpty());
    EXPECT_TRUE(log().contains("未检测到 Office 安装路径。"));
}

TEST_F(ExcelEnvironmentTest, OnlyTheNewestVersionIsTrustedAndStored)
{
    ASSERT_TRUE(environment(QStringList{"15.0", "16.0"}).init_excel());
    EXPECT_EQ(access("16.0").status, registry::Status::Ok);
    EXPECT_EQ(access("16.0").value, 1u);
    // The older version is installed as well, yet its key is never created.
    EXPECT_EQ(access("15.0").status, registry::Status::NotFound);
    EXPECT_EQ(getConfig("version", "excel/info"), "16.0");
    EXPECT_EQ(getConfig("trust_developer", "excel/security"), true);
    EXPECT_EQ(engine_starts_, 1);
    // The log tells three cases apart: a value newly set, as here, one already right, and one
    // updated from something else. The next test covers the other two.
    EXPECT_TRUE(log().contains("[16.0] 已设置新值 AccessVBOM = 1"));
    EXPECT_TRUE(questions_.empty());
}

TEST_F(ExcelEnvironmentTest, AValueAlreadySetIsLeftAndReportedAsSuccess)
{
    registry::Registry(store_path()).setDword(registry::excelSecurityKey("16.0"), registry::kAccessVbom, 1);
    // The success result alone would not show whether the value was written again; an unchanged
    // modification time does.
    const QDateTime before = QFileInfo(store_path()).lastModified();
    const TrustResult result = environment(QStringList{"16.0"}).check_and_set_vba_trust();
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.version, QStringLiteral("16.0"));
    EXPECT_EQ(QFileInfo(store_path()).lastModified(), before);
    EXPECT_TRUE(log().contains("[16.0] AccessVBOM 已是所需值 1"));

    // A value of 0 is present but wrong, so it is replaced by 1 and logged as updated.
    registry::Registry(store_path()).setDword(registry::excelSecurityKey("16.0"), registry::kAccessVbom, 0);
    EXPECT_TRUE(environment(QStringList{"16.0"}).check_and_set_vba_trust().success);
    EXPECT_EQ(access("16.0").value, 1u);
    EXPECT_TRUE(log().contains("[16.0] 已更新 AccessVBOM = 1"));
}

TEST_F(ExcelEnvironmentTest, AnEngineThatCannotStartIsNotInstalledAndEndsTheStart)
{
    EXPECT_FALSE(environment(QStringList{"16.0"}, false).init_excel());
    EXPECT_TRUE(log().contains("Excel 不可用，错误：the engine did not answer"));
    expect_one_error_question(AppErrors::Excel::EXCEL_NOT_INSTALLED);
    // The failed start ends the set-up before the key is written, so neither the store nor the
    // configuration records any trust.
    EXPECT_EQ(access("16.0").status, registry::Status::NotFound);
    EXPECT_TRUE(getConfig("trust_developer", "excel/security").is_null());
}

TEST_F(ExcelEnvironmentTest, NoOfficeIsNotInstalledWithoutStartingTheEngine)
{
    const TrustResult result = environment(QStringList{"Common"}).check_and_set_vba_trust();
    EXPECT_FALSE(result.success);
    // Compares addresses: the result points at the catalogue's own entry, so this checks which
    // error it is and not just its text.
    EXPECT_EQ(result.error, &AppErrors::Excel::EXCEL_NOT_INSTALLED);
    EXPECT_EQ(engine_starts_, 0);
}

TEST_F(ExcelEnvironmentTest, AStoreThatCannotBeWrittenShowsTheQuestionAndStartUpGoesOn)
{
    QDir().mkpath(store_path()); // a folder where the store's file should be
    const bool go_on = environment(QStringList{"16.0", "15.0"}).init_excel();
    // A failed trust setting is shown to the user but does not end the start-up, unlike an engine
    // that cannot start, for which init_excel returns false.
    EXPECT_TRUE(go_on);
    expect_one_error_question(AppErrors::Excel::VBA_SET_FAILURE);
    EXPECT_TRUE(getConfig("trust_developer", "excel/security").is_null());
}

TEST_F(ExcelEnvironmentTest, ADeniedStoreStopsAtTheNewestVersion)
{
    // Nobody, root included, may create files there.
    store_path_ = QStringLiteral("/proc/orvantel-denied/registry.json");
    const TrustResult result = environment(QStringList{"16.0", "15.0"}).check_and_set_vba_trust();
    EXPECT_EQ(result.error, &AppErrors::Excel::VBA_SET_FAILURE);
    // A refusal for lack of rights has its own log line, though the caller gets the same
    // VBA_SET_FAILURE as for other write errors.
    EXPECT_TRUE(log().contains("权限不足，写入注册表失败: "));
}

} // namespace
} // namespace orv::test

namespace orv::test
{
namespace
{

// The real engine, started as the set-up starts it: it answers with its version
// and leaves the user's own engine profile alone.
TEST(EngineProbe, StartsTheEngineWithItsOwnProfileAndQuitsIt)
{
    QTemporaryDir home;
    const QByteArray saved_home = qgetenv("HOME");
    // An empty home makes a profile created in the usual place visible, and keeps the real one out
    // of the test.
    qputenv("HOME", home.path().toUtf8());
    QString version;
    // The macro catches a throw and carries on, so HOME is restored for the later tests even when
    // the engine fails.
    EXPECT_NO_THROW(version = probe_engine());
    qputenv("HOME", saved_home);
    EXPECT_FALSE(version.isEmpty());
    // The desktop's caches may appear; no engine profile of the user's does.
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/.config/libreoffice")));
}

} // namespace
} // namespace orv::test
