// Excel's Application over the spreadsheet engine. Creating one starts a new
// engine process of its own (never one the user started) with a throw-away
// profile, headless when invisible; quit() ends and reaps it. The handle is
// shared: copies refer to the same engine. GUI thread only.
#pragma once

#include "platform/excel/types.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

namespace xl
{

namespace detail
{
struct AppState;
struct Access;
}

class Workbook;

struct OpenOptions {
    bool readOnly = false;
    bool updateLinks = false;
    // Never shown, whether the application is visible or not: a file the
    // program reads for itself, not one the user opened.
    bool hidden = false;
};

class Workbooks
{
  public:
    int count() const;
    Workbook item(int index) const; // 1-based
    std::optional<Workbook> item(const QString& name) const;
    std::vector<Workbook> all() const;

    // Opens a workbook file (.xlsx, .xlsm, .xls, .csv, .ods). A path that does
    // not exist, a broken or password-protected file, or a file whose name
    // equals that of an open workbook from another folder is refused with
    // ExcelError; the same file already open is handed back.
    Workbook open(const QString& path, const OpenOptions& options = {}) const;
    // A new workbook from the stand-in's empty template, named "Book<n>".
    Workbook add() const;
    // Opens the saved copy at copyPath in place of the workbook `fullName` (its
    // path, or the name of a never-saved one), which must not be open: the
    // copy's content under the original's name and path, so that Save writes
    // the original; unsaved unless `modified` is false (the copy is what the
    // file holds). The way back after a run was stopped or the engine ended
    // (Excel's document recovery).
    Workbook openRecovered(const QString& copyPath, const QString& fullName, bool modified = true) const;

  private:
    friend class Application;
    explicit Workbooks(std::shared_ptr<detail::AppState> app) : app_(std::move(app)) {}
    std::shared_ptr<detail::AppState> app_;
};

class Application
{
  public:
    struct Options {
        bool visible = true;
        QString templatePath; // the empty .xlsx that new workbooks start from
        int startTimeoutMs = 60000;
        // How long opening a workbook may take before the engine is taken to
        // hang and is ended (the open then fails instead of waiting forever).
        int openTimeoutMs = 300000;
    };

    // Starts the engine; throws ExcelError when it cannot start or connect.
    explicit Application(const Options& options);

    Workbooks workbooks() const;
    std::optional<Workbook> activeWorkbook() const;

    bool visible() const;
    void setVisible(bool visible);
    bool screenUpdating() const;
    void setScreenUpdating(bool on);
    bool displayAlerts() const;
    void setDisplayAlerts(bool on);
    bool enableEvents() const;
    void setEnableEvents(bool on);
    int calculation() const; // XlCalculation
    void setCalculation(int mode);
    int automationSecurity() const; // MsoAutomationSecurity
    void setAutomationSecurity(int level);
    QString version() const; // the engine's version, e.g. "7.4"

    // Brings the active workbook's window to the front.
    void activate();

    // Application.Run: runs a public procedure of an open workbook's VBA
    // project ("Proc", "Module.Proc" or "'Book.xlsx'!Module.Proc") and returns
    // its value (arrays as lists). Throws VbaError with the engine's message
    // for a missing procedure, a compile error or a run-time error.
    QVariant run(const QString& macro, const QVariantList& args = {});

    // Ends the engine without saving anything; later calls raise DisconnectedError.
    void quit();
    bool isAlive() const;
    qint64 processId() const;

    bool operator==(const Application& other) const { return state_ == other.state_; }

  private:
    friend struct detail::Access;
    explicit Application(std::shared_ptr<detail::AppState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::AppState> state_;
};

} // namespace xl
