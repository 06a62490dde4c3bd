// A package built by the release tool, served by the stand-in, accepted by
// the self-updater (digest and signature) and handed over: the installed
// folder ends in the new version's state.
#include "devtools/devtools_fixture.h"
#include "init/init_fixture.h"
#include "tool/devtools/update_builder.h"
#include "tool/init/handover_script.h"
#include "tool/init/self_updater.h"

#include <QDirIterator>
#include <QProcess>
#include <QTest>

#include <signal.h>

#include <map>
#include <sstream>

namespace orv::test
{
namespace
{

// Maps each file's path relative to root to its bytes, so trees under different roots compare with
// ==. Hidden files are included; empty folders do not show.
std::map<QString, QByteArray> tree_of(const QString& root)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(root).relativeFilePath(path)] = read_bytes(path);
    }
    return files;
}

class UpdateRoundTrip : public InitFixture
{
  protected:
    // The environment is switched after the base set-up has run, and TearDown puts it back to dev
    // before the base cleans up, so the setting does not leak into other tests.
    void SetUp() override
    {
        InitFixture::SetUp();
        ENV = QStringLiteral("prd");
    }
    void TearDown() override
    {
        ENV = QStringLiteral("dev");
        InitFixture::TearDown();
    }

    // Serves the package with the digest and signature the tool printed.
    void publish(const QByteArray& package, const devtools::UpdatePackage& built, const QString& public_key)
    {
        // The key comes in separately from the package, so a test can publish a package together
        // with a key that did not sign it.
        store([&](Json& tree) { tree["app"]["version"]["update_public_key"] = public_key.toStdString(); });
        script([&](Json& s) {
            // The archive travels as Base64 because the script is JSON, which cannot hold raw
            // bytes.
            s["downloads"]["pkg.zip"] = {{"base64", package.toBase64().toStdString()}};
            s["version"]["answer"] = {{"status", "success"},
                                      {"result",
                                       {{"current_version", "0.8.8"},
                                        {"version", "0.9.0"},
                                        {"download_url", standin_->base_url() + "download/pkg.zip"},
                                        {"force_update", true},
                                        {"update_notes", ""},
                                        {"file_hash", built.sha256.toStdString()},
                                        {"file_signature", built.signature.toStdString()}}}};
        });
    }

    // Runs the updater; returns the hand-over script it started, if any.
    QString run_updater(const QString& app)
    {
        // Stays empty if the updater never reaches the hand-over, which is how the tests tell a
        // refusal from an acceptance.
        QString started;
        SelfUpdater::Options options;
        options.program_folder = app;
        options.executable = QStringLiteral("orvantel");
        options.close_delay_ms = 10;
        // Records the script instead of running it and reports success, so the updater goes on as
        // if the hand-over had started. Capturing the local by reference is fine, as the updater
        // does not outlive this function.
        options.start_handover = [&started](const QString& script) {
            started = script;
            return true;
        };
        // Does nothing, because ending the process for real would take the test program down with
        // it.
        options.end_process = [](int) {};
        SelfUpdater updater(options);
        updater.check_and_update_app(true);
        return started;
    }

    // The hand-over as the script does it once the program has ended.
    void hand_over(const QString& app)
    {
        // A process that has ended, as the program has by then (detached, so it is reaped).
        qint64 ended = 0;
        ASSERT_TRUE(QProcess::startDetached(QStringLiteral("true"), {}, {}, &ended));
        // Signal 0 sends nothing and only asks whether the process exists, so a non-zero result
        // means that it is gone. The script is given this process id as that of the ended program.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(ended), 0) != 0, 5000);
        const QString script = dir_.filePath(QStringLiteral("handover.sh"));
        // The script text is made anew here rather than run from the update.sh the updater wrote,
        // so that it can name the ended process.
        write_bytes(script,
                    handover_script_text(
                        {dir_.filePath(QStringLiteral("update.log")), app + QStringLiteral("/temp_update"),
                         app + QStringLiteral("/backup_update"), app, QStringLiteral("orvantel"), ended, 5})
                        .toUtf8());
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {script});
        ASSERT_TRUE(shell.waitForFinished(30000));
        ASSERT_EQ(shell.exitCode(), 0)
            << read_bytes(dir_.filePath(QStringLiteral("update.log"))).toStdString();
    }
};

// Runs the whole chain: build from two releases, publish, update, hand over, then compare the
// installed folder file by file.
TEST_F(UpdateRoundTrip, TheUpdaterAcceptsTheBuiltPackageAndReachesTheNewTree)
{
    const QString old_tree = dir_.filePath(QStringLiteral("release-0.8.8"));
    const QString new_tree = dir_.filePath(QStringLiteral("release-0.9.0"));
    // The trees cover the four possible fates: orvantel changes, libcore.so stays equal, libnew.so
    // and the picture are new, and old_only.txt exists in the old release alone.
    write_bytes(old_tree + "/orvantel", "program 0.8.8");
    write_bytes(old_tree + "/lib/libcore.so", "core unchanged");
    write_bytes(old_tree + "/resources/old_only.txt", "stays");
    write_bytes(new_tree + "/orvantel", "program 0.9.0");
    write_bytes(new_tree + "/lib/libcore.so", "core unchanged");
    write_bytes(new_tree + "/lib/libnew.so", "new library");
    // Bytes that are not valid UTF-8, so any step that treated the file as text would alter it.
    write_bytes(new_tree + "/resources/format/pic/business.png", QByteArray(300, '\x89'));

    // The installation in the field is a copy of the old release.
    const QString app = dir_.filePath(QStringLiteral("installed"));
    for (const auto& [name, bytes] : tree_of(old_tree))
        write_bytes(app + '/' + name, bytes);

    const auto signer = fresh_signer();
    std::ostringstream report;
    const QString zip = dir_.filePath(QStringLiteral("update.zip"));
    const std::optional<devtools::UpdatePackage> built =
        devtools::build_update_zip(old_tree, new_tree, signer, report, zip);
    ASSERT_TRUE(built);
    // The changed program, the new library and the picture; the unchanged libcore.so is left out.
    EXPECT_EQ(built->entries.size(), 3);
    publish(read_bytes(zip), *built, signer.public_key_base64());

    // A returned path means that the digest and signature were accepted and the files are ready
    // for the hand-over.
    ASSERT_EQ(run_updater(app), app + QStringLiteral("/update.sh"));
    hand_over(app);

    std::map<QString, QByteArray> expected = tree_of(new_tree);
    // The package carries no deletions, so a file known only to the old release survives the
    // update.
    expected[QStringLiteral("resources/old_only.txt")] = "stays";
    std::map<QString, QByteArray> installed = tree_of(app);
    // The hand-over script lies in the program folder and belongs to neither release. Files left
    // in temp_update or backup_update are not excused and would fail the comparison.
    installed.erase(QStringLiteral("update.sh"));
    EXPECT_EQ(installed, expected);
}

// Builds with one fresh key and publishes the public half of another. The digest still matches, so
// the signature alone must stop the update.
TEST_F(UpdateRoundTrip, APackageSignedWithAnotherKeyIsRefused)
{
    const QString new_tree = dir_.filePath(QStringLiteral("new"));
    write_bytes(new_tree + "/orvantel", "program 0.9.0");
    const QString app = dir_.filePath(QStringLiteral("installed"));
    write_bytes(app + "/orvantel", "program 0.8.8");

    std::ostringstream report;
    const QString zip = dir_.filePath(QStringLiteral("update.zip"));
    // The old folder does not exist, so the whole new tree is packed.
    const auto built = devtools::build_update_zip(dir_.filePath(QStringLiteral("old")), new_tree,
                                                  fresh_signer(), report, zip);
    ASSERT_TRUE(built);
    publish(read_bytes(zip), *built, fresh_signer().public_key_base64());

    EXPECT_EQ(run_updater(app), QString());
    EXPECT_EQ(read_bytes(app + "/orvantel"), "program 0.8.8");
    // Nothing of the refused package may have been unpacked, not even into the temporary folder.
    EXPECT_FALSE(QFile::exists(app + QStringLiteral("/temp_update/orvantel")));
}

} // namespace
} // namespace orv::test
