// A saved workbook file read without the user's workbook: the file is opened
// in the engine under a private name of its own, so that neither the user's
// open workbook nor another of the same name is handed back or closed. GUI
// thread only, like every engine call.
#pragma once

#include "platform/excel/workbook.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace orv
{

class PrivateCopy
{
  public:
    // Throws std::runtime_error for a missing or unreadable file, xl::ExcelError
    // for one the engine cannot open.
    explicit PrivateCopy(const QString& file_path);
    ~PrivateCopy();
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    xl::Workbook& book() { return *book_; }

  private:
    QTemporaryDir dir_;
    std::optional<xl::Workbook> book_;
};

} // namespace orv
