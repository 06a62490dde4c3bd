// The second engine for file work: a headless engine process of its own,
// started on the thread that uses it, whose hidden documents hold copies
// styled in the background. It never sees the user's workbook; the user's
// engine never waits on it. One thread per FileEngine.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/workbook.h"

#include <QString>

#include <optional>

namespace orv::excel_utility
{

class FileEngine
{
  public:
    // Starts nothing yet; the engine starts at the first open.
    FileEngine() = default;
    // Uses an engine that is already running (tests, the developer tools).
    explicit FileEngine(xl::Application app);
    FileEngine(const FileEngine&) = delete;
    FileEngine& operator=(const FileEngine&) = delete;
    ~FileEngine(); // ends the engine when this object started it

    // Opens a workbook file hidden; throws xl::ExcelError when it cannot.
    xl::Workbook open(const QString& path);
    // A new empty hidden workbook.
    xl::Workbook add();

  private:
    xl::Application app();

    std::optional<xl::Application> app_;
    bool owned_ = false;
};

// A workbook of the file engine that is closed unsaved when this goes, on
// every way out that did not close it before.
class HiddenBook
{
  public:
    explicit HiddenBook(xl::Workbook book) : book_(std::move(book)) {}
    HiddenBook(const HiddenBook&) = delete;
    HiddenBook& operator=(const HiddenBook&) = delete;
    ~HiddenBook();
    xl::Workbook& operator*() { return book_; }
    xl::Workbook* operator->() { return &book_; }

  private:
    xl::Workbook book_;
};

} // namespace orv::excel_utility
