#include "support/engine_environment.h"

#include "platform/excel/application.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{

// The profile folder an engine process was started on, from its command line.
QString profileOf(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = "-env:UserInstallation=";
    for (const QByteArray& arg : cmdline.readAll().split('\0')) {
        if (arg.startsWith(prefix))
            return QUrl(QString::fromUtf8(arg.mid(prefix.size()))).toLocalFile();
    }
    return {};
}

// A profile that has not seen the engine's version makes the engine run its
// graphics self-tests at every start, seconds each time; a start on a kept
// profile must not.
TEST(EngineStart, KeptProfileSkipsTheGraphicsSelfTests)
{
    for (int start = 0; start < 2; ++start) {
        xl::Application app({false, {}, 120000});
        const QString profile = profileOf(app.processId());
        ASSERT_FALSE(profile.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(profile + QStringLiteral("/user/registrymodifications.xcu")));
        EXPECT_FALSE(QFileInfo::exists(profile + QStringLiteral("/user/GraphicsRenderTests.log")))
            << "start " << start;
        app.quit();
    }
}

} // namespace
