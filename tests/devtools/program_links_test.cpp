// The developer tools, the developer windows and the older window copies stay
// out of the program, and the headless services stay below the windows: the
// link lines of the build say which libraries each executable takes in.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace
{

// The libraries named on the link edge of `target` in build.ninja.
std::optional<QStringList> linked_libraries(const QString& ninja, const QString& target)
{
    const QString head = QStringLiteral("build ") + target + QStringLiteral(": CXX_EXECUTABLE_LINKER");
    const qsizetype start = ninja.indexOf(QRegularExpression(
        QStringLiteral("^") + QRegularExpression::escape(head), QRegularExpression::MultilineOption));
    if (start < 0)
        return std::nullopt;
    // The edge runs to its first blank line: the build line and its variables.
    qsizetype end = ninja.indexOf(QStringLiteral("\n\n"), start);
    const QString edge = ninja.mid(start, end < 0 ? -1 : end - start);
    QStringList libraries;
    static const QRegularExpression library(QStringLiteral(R"((?:^|[\s/])(lib[\w.+-]+\.(?:a|so)))"));
    for (auto it = library.globalMatch(edge); it.hasNext();)
        libraries << it.next().captured(1);
    libraries.removeDuplicates();
    return libraries;
}

class ProgramLinks : public testing::Test
{
  protected:
    void SetUp() override
    {
        QFile file(QStringLiteral(ORV_BUILD_DIR "/build.ninja"));
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "the build is not a Ninja build";
        ninja_ = QString::fromUtf8(file.readAll());
    }
    QString ninja_;
};

bool is_developer_library(const QString& library)
{
    return library == QLatin1String("liborv_devtools.a") || library == QLatin1String("liborv_devwindows.a") ||
           library.startsWith(QLatin1String("liborv_ui_legacy"));
}

TEST_F(ProgramLinks, TheProgramAndItsServicesLeaveTheDeveloperToolsOut)
{
    for (const char* program : {"orvantel", "orvantel-cli", "orvantel-headless"}) {
        const std::optional<QStringList> libraries = linked_libraries(ninja_, QString::fromLatin1(program));
        if (!libraries) {
            // The headless front is optional; the others are always built.
            EXPECT_STREQ(program, "orvantel-headless");
            continue;
        }
        EXPECT_FALSE(libraries->isEmpty()) << program;
        for (const QString& library : *libraries)
            EXPECT_FALSE(is_developer_library(library)) << program << " links " << library.toStdString();
    }
}

// A window library, the widgets, or the command-line entry's own library.
bool is_above_the_windowless_road(const QString& library)
{
    return library.startsWith(QLatin1String("liborv_ui_")) ||
           (library.startsWith(QLatin1String("libQt6")) && library.contains(QLatin1String("Widgets"))) ||
           library == QLatin1String("liborv_cli.a");
}

TEST_F(ProgramLinks, TheHeadlessServicesAndTheirWorkersLinkNoWindows)
{
    for (const char* program : {"orvantel-headless", "orvantel-headless-old"}) {
        const std::optional<QStringList> libraries = linked_libraries(ninja_, QString::fromLatin1(program));
        ASSERT_TRUE(libraries) << program;
        // The same reading finds the road they do take.
        EXPECT_TRUE(libraries->contains(QStringLiteral("liborv_one_request.a"))) << program;
        EXPECT_TRUE(libraries->contains(QStringLiteral("liborv_orchestrator.a"))) << program;
        for (const QString& library : *libraries)
            EXPECT_FALSE(is_above_the_windowless_road(library))
                << program << " links " << library.toStdString();
    }
}

TEST_F(ProgramLinks, TheLaunchersDoLinkTheTools)
{
    // The same reading finds the library where it is linked.
    for (const char* launcher : {"orvantel-update-builder", "orvantel-devconsole"}) {
        const std::optional<QStringList> libraries = linked_libraries(ninja_, QString::fromLatin1(launcher));
        ASSERT_TRUE(libraries) << launcher;
        EXPECT_TRUE(libraries->contains(QStringLiteral("liborv_devtools.a"))) << launcher;
    }
}

} // namespace
