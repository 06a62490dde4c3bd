// The Windows back end's tests: one headless engine for the executable (held
// by ExcelManager), the environment pointed at a scratch folder, the log
// readable, and copies of the test workbooks.
#pragma once

#include "controller/excel_win/excel_win_handler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orv::test
{

QString scratchFolder();
// The log lines written since the test began.
QString logSince(qint64 offset);
qint64 logSize();

class WinHandlerTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;
    // A copy of tests/data/workbooks/<name> in a folder of this test.
    QString copyOf(const QString& workbook);
    QString path(const QString& name) const { return dir.filePath(name); }
    // A handler on a new workbook, or on a copy of a test workbook.
    std::unique_ptr<ExcelWinHandler> handler(const QString& workbook = {});
    QString log() const { return logSince(logStart); }

    QTemporaryDir dir;
    qint64 logStart = 0;
};

} // namespace orv::test
