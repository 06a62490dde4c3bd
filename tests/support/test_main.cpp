// One QApplication for the whole test executable, then GoogleTest. The run
// has a data folder of its own (ORVANTEL_HOME), inherited by every program a
// test starts, so that no test writes the user's settings or the source tree.
// As in the programs, a write to a closed pipe or socket (a child or an engine
// that ended) fails where it happens instead of ending the whole executable.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("ORVANTEL_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
