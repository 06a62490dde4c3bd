// One headless engine per test executable, shared by all its tests, and a
// scratch folder with copies of the test workbooks.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/workbook.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test
{

// The shared engine; started by the environment before the first test.
xl::Application& engine();

// Closes every workbook the test left open, so tests do not see each other's.
void closeAllWorkbooks();

// A fresh folder holding copies of tests/data/workbooks.
class WorkbookFolder
{
  public:
    WorkbookFolder();
    QString path(const QString& name) const;       // a file in the folder
    QString copyOf(const QString& workbook) const; // path of the copy of a test workbook
  private:
    QTemporaryDir dir_;
};

} // namespace orv::test
