// The translation build script: compiles every source in order, reports each
// one, keeps going after a failure and then exits non-zero.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Runs the translation build script with bash on six .ts sources and checks its exit code, its
// output lines and the .qm files it leaves. The fixture copies the sources into a temporary folder
// for each test, so a test can delete or damage one without touching the package. run_script uses
// that folder as the working directory, and the tests match its output lines to kSources by
// position.
const QString kLangDir = QStringLiteral(ORV_PACKAGE_DIR "/resources/lang");
const QString kScript = QStringLiteral(ORV_PACKAGE_DIR "/../scripts/build-translations");
// The order is part of the check: output line i belongs to entry i, so the failure tests look for
// translate_zh_CN at 1 and translate_ja at 2.
const QStringList kSources{"translate_en",     "translate_zh_CN",     "translate_ja",
                           "translate_en.int", "translate_zh_CN.int", "translate_ja.int"};

struct ScriptRun {
    // Stays -1 when the script does not finish, which matches neither the 0 nor the 1 the tests
    // expect.
    int exit_code = -1;
    QStringList lines;
};

ScriptRun run_script(const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("bash"), {kScript});
    ScriptRun run;
    if (!process.waitForFinished(120000))
        return run;
    run.exit_code = process.exitCode();
    // The trailing newline would add an empty last entry, so empty parts are dropped before lines
    // are counted.
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return run;
}

class TranslationScriptTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const QString& name : kSources)
            ASSERT_TRUE(QFile::copy(kLangDir + '/' + name + ".ts", dir_.filePath(name + ".ts")));
    }
    bool compiled(const QString& name) const { return QFile::exists(dir_.filePath(name + ".qm")); }

    QTemporaryDir dir_;
};

TEST_F(TranslationScriptTest, CompilesAllSourcesInOrder)
{
    const ScriptRun run = run_script(dir_.path());
    EXPECT_EQ(run.exit_code, 0);
    QStringList expected;
    for (const QString& name : kSources)
        expected << QStringLiteral("✅ 成功生成 ./%1.qm").arg(name);
    EXPECT_EQ(run.lines, expected);
    for (const QString& name : kSources)
        EXPECT_TRUE(compiled(name)) << qPrintable(name);
}

TEST_F(TranslationScriptTest, MissingSourceIsReportedTheOthersCompiledAndTheRunFails)
{
    ASSERT_TRUE(QFile::remove(dir_.filePath("translate_zh_CN.ts")));
    const ScriptRun run = run_script(dir_.path());
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.lines.size(), 6);
    EXPECT_TRUE(run.lines[1].startsWith("❌ 错误：")) << qPrintable(run.lines[1]);
    EXPECT_TRUE(run.lines[1].contains("translate_zh_CN.ts"));
    // These entries come after the missing one, so their .qm files prove that the run went on past
    // the failure.
    for (int i : {2, 3, 4, 5})
        EXPECT_TRUE(compiled(kSources[i])) << qPrintable(kSources[i]);
}

TEST_F(TranslationScriptTest, BrokenSourceFailsTheRun)
{
    QFile broken(dir_.filePath("translate_ja.ts"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text stops inside the closing source tag, so the file exists but is not well-formed XML.
    broken.write("<TS><context><name>Messages</name><message><source>x</sour");
    broken.close();
    const ScriptRun run = run_script(dir_.path());
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.lines.size(), 6);
    EXPECT_TRUE(run.lines[2].startsWith("❌ 错误：")) << qPrintable(run.lines[2]);
    EXPECT_FALSE(compiled("translate_ja"));
    EXPECT_TRUE(compiled("translate_ja.int"));
}

TEST(TranslationScriptFolder, AnotherFolderHasNoSources)
{
    QTemporaryDir empty;
    const ScriptRun run = run_script(empty.path());
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_EQ(run.lines.size(), 6);
    for (const QString& line : run.lines)
        EXPECT_TRUE(line.startsWith("❌ 错误：")) << qPrintable(line);
}

} // namespace
