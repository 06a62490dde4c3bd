// The earlier copy's frame: nothing is built before first use, its holders
// are its own (never the program's dialogs, never a registry slot), its two
// module values, and no program links it.
#include "ui/legacy/dialogs/add_bookmark_window.h"
#include "ui/legacy/dialogs/confirm_dialog.h"
#include "ui/legacy/dialogs/module_values.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "data/registered_objects/registered_objects.h"
#include "support/gui_test_base.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orv
{
namespace
{

// What the copy holds before any test has used it.
struct StartState {
    // The defaults are the opposite of what the test expects, so it fails if the state was never
    // recorded.
    bool confirm_built = true;
    bool add_bookmark_built = true;
    int top_level_windows = -1;
};
StartState start_state;

// An environment's SetUp runs before the first test, so the record does not depend on the order in
// which tests run.
class RecordStartState : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        // has_instance only asks; calling instance() here would build the very dialogs whose
        // absence is being recorded.
        start_state = {legacy::ConfirmDialog::has_instance(), legacy::AddBookmarkWindow::has_instance(),
                       static_cast<int>(QApplication::topLevelWidgets().size())};
    }
};
// The variable exists only so that its initialiser registers the environment before main starts
// the tests. GoogleTest owns the object and deletes it.
[[maybe_unused]] const auto* const record_start_state =
    ::testing::AddGlobalTestEnvironment(new RecordStartState);

TEST(LegacyModuleFrame, NothingIsBuiltBeforeFirstUse)
{
    EXPECT_FALSE(start_state.confirm_built);
    EXPECT_FALSE(start_state.add_bookmark_built);
    EXPECT_EQ(start_state.top_level_windows, 0);
}

class LegacyHolders : public test::GuiTest
{
};

TEST_F(LegacyHolders, TheCopysSingletonsAreItsOwnAndFillNoSlot)
{
    // Both slots are remembered as they are now, not assumed empty, so the comparison at the end
    // holds whatever they contained.
    MainWindowPort* const main_window = registered_objects::mainWindow;
    const auto bookmarks = registered_objects::bookmarks;

    legacy::ConfirmDialog* legacy_confirm = legacy::ConfirmDialog::instance(QStringLiteral("first"));
    EXPECT_EQ(legacy::ConfirmDialog::instance(QStringLiteral("second")), legacy_confirm);
    // The cast brings both pointers to the program's class for the comparison. A copy that merely
    // inherited the program's holder would return the same object here.
    EXPECT_NE(static_cast<ConfirmDialog*>(legacy_confirm), ConfirmDialog::instance());

    QWidget first_parent;
    QWidget second_parent;
    legacy::AddBookmarkWindow* legacy_add = legacy::AddBookmarkWindow::instance(&first_parent);
    EXPECT_EQ(legacy::AddBookmarkWindow::instance(&second_parent), legacy_add);
    EXPECT_NE(static_cast<AddBookmarkWindow*>(legacy_add), AddBookmarkWindow::instance());
    // No Qt parent that may go before it.
    EXPECT_EQ(legacy_add->parent(), nullptr);

    EXPECT_EQ(registered_objects::mainWindow, main_window);
    EXPECT_EQ(registered_objects::bookmarks, bookmarks);
    // Parentless dialogs would outlive the test, so both add-bookmark instances are deleted by
    // hand, including the program's one that the comparison above may have just built.
    delete AddBookmarkWindow::instance();
    delete legacy_add;
    // Deleting the dialog must empty its holder, or the next instance() would hand out a dangling
    // pointer.
    EXPECT_FALSE(legacy::AddBookmarkWindow::has_instance());
}

TEST(LegacyModuleValues, PictureFolderIsTakenAtFirstUseAndKept)
{
    // The program's path is a global, so it is kept here and put back at the end for later tests.
    const QString saved = SYS_RESOURCES_PIC_PATH;
    // Has to be set before anything in this process calls the copy's function, because its first
    // call fixes the value for good.
    SYS_RESOURCES_PIC_PATH = QStringLiteral("/opt/orvantel/resources/pic");
    const QString taken = legacy::SYS_RESOURCES_PIC_PATH();
    SYS_RESOURCES_PIC_PATH = QStringLiteral("/elsewhere/pic");
    EXPECT_EQ(taken, QStringLiteral("/opt/orvantel/resources/pic"));
    EXPECT_EQ(legacy::SYS_RESOURCES_PIC_PATH(), taken);
    // Compares addresses: the copy must use the same logger object, not an equal one.
    EXPECT_EQ(&legacy::logger(), &setupLogger());
    SYS_RESOURCES_PIC_PATH = saved;
}

// The ninja statement that links `target`, with its variables, or empty.
QString link_statement(const QString& ninja, const QString& target)
{
    // The colon right after the name keeps "orvantel" from matching the statement of
    // "orvantel-cli". Escaping makes characters such as "-" and "." literal, and the multiline
    // option lets ^ match at each line.
    const QRegularExpression start(
        QStringLiteral("^build %1: \\S*LINKER\\S*").arg(QRegularExpression::escape(target)),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = start.match(ninja);
    if (!found.hasMatch())
        return {};
    // A statement and its indented variables end at the first blank line; when there is none, the
    // length of -1 takes the rest of the file.
    const qsizetype end = ninja.indexOf(QStringLiteral("\n\n"), found.capturedStart());
    return ninja.mid(found.capturedStart(), end < 0 ? -1 : end - found.capturedStart());
}

TEST(LegacyLinkLines, NoProgramLinksTheCopy)
{
    QFile file(QStringLiteral(ORV_BUILD_DIR "/build.ninja"));
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "not a Ninja build";
    const QString ninja = QString::fromUtf8(file.readAll());

    // The check would see the copy: the test itself links it.
    EXPECT_TRUE(link_statement(ninja, QStringLiteral("tests/test_legacy_dialogs"))
                    .contains(QStringLiteral("orv_ui_legacy")));
    // built_here tells whether a missing link statement is a failure. "orvantel-headless" may be
    // absent, but if it has a statement, that is checked like the others.
    struct Program {
        const char* name;
        bool built_here;
    };
    for (const auto& [name, built_here] :
         {Program{"orvantel", true}, Program{"orvantel-cli", true}, Program{"orvantel-headless", false}}) {
        const QString statement = link_statement(ninja, QString::fromLatin1(name));
        if (statement.isEmpty()) {
            EXPECT_FALSE(built_here) << name << " has no link statement";
            continue;
        }
        // Looks for any "legacy" in the statement, which is wider than the library name and also
        // catches object files and paths.
        EXPECT_FALSE(statement.contains(QStringLiteral("legacy"))) << name;
    }
}

TEST(LegacyLinkLines, NoProgramCodeReachesTheCopy)
{
    // Only the copy's own folder names it: no window, link handler, registry
    // slot or factory of the program can make one of its classes.
    const QString root = QStringLiteral(ORV_SOURCE_DIR "/application");
    // The trailing slash limits the exception to the folder itself; a neighbour such as
    // ui/legacy_x.cpp would still be searched.
    const QString own = root + QStringLiteral("/ui/legacy/");
    int files = 0;
    for (QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (path.startsWith(own))
            continue;
        QFile source(path);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray text = source.readAll();
        // This is a plain text search, so even a comment or string in program code that contains
        // either form fails the test.
        EXPECT_FALSE(text.contains("ui/legacy/") || text.contains("legacy::")) << path.toStdString();
        ++files;
    }
    // A wrong root would find no files and let the loop pass without checking anything; the count
    // rules that out.
    EXPECT_GT(files, 100);
}

} // namespace
} // namespace orv
