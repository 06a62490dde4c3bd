// The suite environment plus one headless engine for the whole test
// executable, held by ExcelManager and shared by all its tests: started after
// the environment values are set, stopped once the pool's work is done. A test
// that brings the engine down does not take the others with it: the next use
// starts a new one. EngineTest gives each test a folder, copies of the test
// workbooks, the log written since it began, and closes what it left open.
#pragma once

#include "support/suite_environment.h"

#include "platform/excel/application.h"
#include "platform/excel/workbook.h"

#include <QString>
#include <QTemporaryDir>

#include <utility>

#include <gtest/gtest.h>

namespace orv::test
{

// use_suite_environment, then the engine.
bool use_engine_environment(const EnvironmentOptions& options);

// The shared engine, started again when it has gone away.
xl::Application engine();

// Closes every workbook without saving, so tests do not see each other's.
void close_all_workbooks();

class EngineTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;
    // A copy of tests/data/workbooks/<workbook> in this test's folder.
    QString copyOf(const QString& workbook) const;
    QString path(const QString& name) const { return dir.filePath(name); }
    // Adds `module` to the workbook's VBA project (the layer rewrites it as
    // for a generated macro) and runs its procedure `procedure`.
    static QVariant runMacro(const xl::Workbook& book, const QString& module, const QString& procedure);
    // A new workbook in which `module`'s procedure Make runs, saved as
    // first.xlsx and closed, then opened and saved again as second.xlsx, as a
    // user saves a reopened file: the two files' paths.
    std::pair<QString, QString> madeAndSavedTwice(const QString& module) const;
    // The log lines written since the test began.
    QString log() const { return log_since(log_start_); }

    QTemporaryDir dir;

  private:
    qint64 log_start_ = 0;
};

} // namespace orv::test
