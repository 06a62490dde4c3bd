/*
 * Points the configuration at a shell script written into the test's folder, so that the handler's
 * script calls get a chosen answer and leave a log to read back. SetUp installs a program that
 * fails at once, and a test replaces it by calling use_script_program() again, which rewrites the
 * same file. The log is appended to and not cleared by that call, so entries add up over a test.
 */
#include "excel_mac/mac_fixture.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"

#include <QDir>
#include <QFile>

namespace orv::test
{

void MacHandlerTest::SetUp()
{
    EngineTest::SetUp();
    // Nothing answers until a test says how.
    use_script_program(QString(), 1);
    setConfig(keys::OSASCRIPT_TIMEOUT_MS.key, keys::OSASCRIPT_TIMEOUT_MS.category, 1500);
}

void MacHandlerTest::TearDown()
{
    setConfig(keys::OSASCRIPT_PROGRAM.key, keys::OSASCRIPT_PROGRAM.category, "");
    setConfig(keys::OSASCRIPT_TIMEOUT_MS.key, keys::OSASCRIPT_TIMEOUT_MS.category, 3000);
    EngineTest::TearDown();
}

std::unique_ptr<ExcelMacHandler> MacHandlerTest::handler(const QString& workbook)
{
    return std::make_unique<ExcelMacHandler>(workbook.isEmpty() ? QString() : copyOf(workbook), false);
}

void MacHandlerTest::use_script_program(const QString& out, int status, bool hang)
{
    const QString program = path(QStringLiteral("osascript_standin"));
    QFile file(program);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QString text =
        QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$2\" >> '%1'\n").arg(path(QStringLiteral("scripts.log")));
    // exec lets the sleep take over the shell's process, so ending that process ends the sleep
    // too.
    if (hang)
        text += QStringLiteral("exec sleep 30\n");
    // The answer stands inside single quotes and is filled in before the status, so it must hold
    // neither a single quote nor a %1-style marker.
    text += QStringLiteral("printf '%s\\n' '%1'\nexit %2\n").arg(out).arg(status);
    file.write(text.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setConfig(keys::OSASCRIPT_PROGRAM.key, keys::OSASCRIPT_PROGRAM.category, program.toStdString());
}

QStringList MacHandlerTest::scripts_run() const
{
    QFile file(path(QStringLiteral("scripts.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Each entry ends in a NUL, which keeps scripts with line breaks whole. Two scripts therefore
    // split into three parts, the last of them empty.
    QStringList scripts = QString::fromUtf8(file.readAll()).split(QChar(0));
    scripts.removeLast();
    return scripts;
}

} // namespace orv::test
