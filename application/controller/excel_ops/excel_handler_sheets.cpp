// Sheets and sheet copies of the workbook handler.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/sheet_name.h"

#include <QDir>
#include <QRandomGenerator>

namespace orv
{

namespace
{

// The upper bound is exclusive, so results run from 100000 to 999999 and always have six digits.
int randomSixDigits()
{
    return QRandomGenerator::global()->bounded(100000, 1000000);
}

QString folderOrTmp(const QString& output_dir)
{
    const QString folder = output_dir.isEmpty() ? TMP_FOLDER : output_dir;
    QDir().mkpath(folder);
    return folder;
}

// Application settings an operation switches off, put back as they were.
class QuietSettings
{
  public:
    // The four settings are read in the initialiser list, before the body overwrites them. Nothing
    // is restored on destruction, so the user of this class must call restore() on every way out,
    // including the one by exception.
    explicit QuietSettings(xl::Application& app)
        : app_(app), screen_(app.screenUpdating()), alerts_(app.displayAlerts()), events_(app.enableEvents()),
          calculation_(app.calculation())
    {
        app_.setScreenUpdating(false);
        app_.setDisplayAlerts(false);
        app_.setEnableEvents(false);
        app_.setCalculation(xl::xlCalculationManual);
    }
    void restore()
    {
        app_.setScreenUpdating(screen_);
        app_.setDisplayAlerts(alerts_);
        app_.setEnableEvents(events_);
        app_.setCalculation(calculation_);
    }

  private:
    // Held by reference, so the application object has to outlive this one.
    xl::Application& app_;
    bool screen_, alerts_, events_;
    int calculation_;
};

} // namespace

// A given name moves the handler's current sheet to that sheet. An empty name follows whichever
// sheet is active in the workbook, and keeps the remembered one if the workbook reports none.
// Nothing is activated in Excel itself.
xl::Worksheet ExcelHandler::active_sheet(const QString& sheet_name)
{
    if (!sheet_name.isEmpty()) {
        book_.sheet = workbook().worksheets().item(sheet_name);
    } else if (auto active = workbook().activeSheet();
               active && (!book_.sheet || !(*book_.sheet == *active))) {
        book_.sheet = *active;
    }
    return current_sheet();
}

// Without overwrite an existing sheet is returned as it stands, and visible is not applied to it.
// Otherwise the old sheet is removed and a new one takes its name at the end of the workbook.
xl::Worksheet ExcelHandler::add_sheet(const QString& sheet_name, bool visible, bool overwrite)
{
    xl::Worksheet remembered = current_sheet();
    auto sheets = workbook().worksheets();
    const QStringList names = sheets.names();
    if (names.contains(sheet_name) && !overwrite)
        return sheets.item(sheet_name);
    // Does nothing when the name is free. It has to run before the names are read again, or the
    // old sheet would still occupy the name being checked.
    remove_sheet(sheet_name);
    // Check the name before adding, so a refused name leaves no stray sheet.
    QStringList others = sheets.names();
    xl::checkSheetName(sheet_name, others);
    xl::Worksheet added = sheets.add(std::nullopt, sheets.item(sheets.count()));
    added.setName(sheet_name);
    if (!visible)
        added.setVisible(xl::xlSheetHidden);
    // Excel makes a newly added sheet the active one, so activation is handed back to the sheet
    // that was current at the start.
    remembered.activate();
    return added;
}

// Removing a name that is not there is not an error, which lets add_sheet call this
// unconditionally.
void ExcelHandler::remove_sheet(const QString& sheet_name)
{
    if (!workbook().worksheets().names().contains(sheet_name))
        return;
    const bool alerts = book_.app->displayAlerts();
    // Excel asks for confirmation before deleting a sheet while alerts are on. The former setting
    // is put back on both the normal and the failing path.
    book_.app->setDisplayAlerts(false);
    try {
        workbook().worksheets().item(sheet_name).remove();
    } catch (...) {
        book_.app->setDisplayAlerts(alerts);
        throw;
    }
    book_.app->setDisplayAlerts(alerts);
}

void ExcelHandler::replace_sheet(const QString& snapshot, const QString& sheet_name_)
{
    QString sheet_name = sheet_name_;
    xl::Worksheet target = sheet_name.isEmpty() ? current_sheet() : workbook().worksheets().item(sheet_name);
    if (sheet_name.isEmpty())
        sheet_name = target.name();
    const QString backupName = sheet_name + QStringLiteral("_backup");
    // The suffix adds seven characters, so a 25-character sheet name would become 32, one over
    // Excel's limit of 31. Checking here, before anything has changed, means a refusal needs no
    // undo.
    xl::checkSheetName(backupName, {});

    // Undo depends on this: a failing step puts the application, the old
    // sheet's name and the snapshot workbook back as they were.
    const bool wasVisible = book_.app->visible();
    book_.app->setVisible(false);
    std::optional<xl::Workbook> source;
    bool renamed = false;
    try {
        source = book_.app->workbooks().open(snapshot, xl::OpenOptions{true, false});
        const xl::Worksheet original = source->worksheets().item(sheet_name);
        // The old sheet gives up its name first so that the incoming copy can keep it; Excel would
        // otherwise call the copy something like "Data (2)". The old sheet is deleted only once
        // the copy is in place.
        target.setName(backupName);
        renamed = true;
        original.copy(std::nullopt, target);
        const bool alerts = book_.app->displayAlerts();
        book_.app->setDisplayAlerts(false);
        target.remove();
        book_.app->setDisplayAlerts(alerts);
        // The old sheet is gone from here on, so a failure while closing the snapshot must not try
        // to rename it or drop the copy that replaced it.
        renamed = false;
        source->close(false);
        source.reset();
    } catch (...) {
        if (renamed) {
            // Drop a copy that came in, then give the old sheet its name back.
            if (auto copy = workbook().worksheets().find(sheet_name); copy && copy->name() == sheet_name)
                copy->remove();
            target.setName(sheet_name);
        }
        if (source && source->isOpen())
            source->close(false);
        book_.app->setVisible(wasVisible);
        throw;
    }
    book_.app->setVisible(wasVisible);
    // The sheet is looked up again by name because the former handle may point at the deleted
    // sheet.
    book_.sheet = workbook().worksheets().item(sheet_name);
    book_.sheet->activate();
}

// Reports failure by returning false and logging, not by throwing a standard exception. An empty
// sheet name means the first sheet of the source file.
bool ExcelHandler::load_sheet_from_xlsx(const QString& source_file, const QString& sheet_name_)
{
    auto& log = setupLogger();
    std::optional<xl::Workbook> source;
    try {
        source = book_.app->workbooks().open(source_file, xl::OpenOptions{true, false});
        const QString sheet_name = sheet_name_.isEmpty() ? source->worksheets().item(1).name() : sheet_name_;
        if (!source->worksheets().names().contains(sheet_name)) {
            log.error(QStringLiteral("源文件中不存在sheet页: ") + sheet_name);
            source->close(false);
            return false;
        }
        const xl::Worksheet from = source->worksheets().item(sheet_name);
        // Decided before the swap, because afterwards book_.sheet may refer to a sheet that has
        // been removed.
        const bool replacesCurrent = book_.sheet && book_.sheet->name() == sheet_name;
        QuietSettings quiet(*book_.app);
        try {
            if (workbook().worksheets().names().contains(sheet_name)) {
                xl::Worksheet target = workbook().worksheets().item(sheet_name);
                const QString temporary = QStringLiteral("_vesk_") + sheet_name;
                // The copy goes in directly before the sheet it replaces and so inherits its place
                // in the tab order. It carries a temporary name until the old sheet is deleted and
                // the real name is free.
                xl::Worksheet copy = from.copy(target);
                copy.setName(temporary);
                target.remove();
                workbook().worksheets().item(temporary).setName(sheet_name);
                if (replacesCurrent)
                    book_.sheet = workbook().worksheets().item(sheet_name);
            } else {
                auto sheets = workbook().worksheets();
                from.copy(std::nullopt, sheets.item(sheets.count())).setName(sheet_name);
            }
            log.info(QStringLiteral("成功从 ") + source_file + QStringLiteral(" 加载sheet页 ") + sheet_name);
        } catch (...) {
            // Settings are restored first, then the error goes on to the outer handler, which logs
            // it, closes the source and returns false.
            quiet.restore();
            throw;
        }
        // The settings go back to what they were before, not to fixed values.
        quiet.restore();
        source->close(false);
        return true;
    } catch (const std::exception& e) {
        log.error(QStringLiteral("加载sheet页时出错: ") + QString::fromUtf8(e.what()));
        if (source && source->isOpen()) {
            try {
                source->close(false);
            } catch (const std::exception&) {
                // The engine is gone; nothing is left open.
            }
        }
        return false;
    }
}

// A given file_name is used exactly as it is, without output_dir being put in front. Otherwise the
// name is built from workbook, sheet and a random number, such as "Sales_Q1_482913.xlsx" for a
// workbook named "Sales".
QString ExcelHandler::save_sheet_as_xlsx(const QString& sheet_name_, const QString& output_dir,
                                         const QString& file_name)
{
    const QString folder = folderOrTmp(output_dir);
    const QString book_name = workbook().name();
    const QString sheet_name = sheet_name_.isEmpty() ? current_sheet().name() : sheet_name_;
    const QString output =
        !file_name.isEmpty()
            ? file_name
            : QDir(folder).filePath(
                  QStringLiteral("%1_%2_%3.xlsx").arg(book_name, sheet_name).arg(randomSixDigits()));
    const xl::Worksheet from = workbook().worksheets().item(sheet_name);
    xl::Workbook copyBook = book_.app->workbooks().add();
    try {
        // The blank sheet of the new workbook may already bear the wanted name, for instance
        // "Sheet1". The copy therefore waits under a temporary name until the blank one is
        // removed, and the blank one cannot go first because a workbook must keep at least one
        // sheet.
        const QString temporary = QStringLiteral("tmp_sheet_%1").arg(randomSixDigits());
        xl::Worksheet copy = from.copy(std::nullopt, copyBook.worksheets().item(1));
        copy.setName(temporary);
        copyBook.worksheets().item(1).remove();
        copy.setName(sheet_name);
        const bool alerts = book_.app->displayAlerts();
        // With alerts off, Excel replaces an existing file at the output path without asking.
        book_.app->setDisplayAlerts(false);
        try {
            copyBook.saveAs(output);
        } catch (...) {
            book_.app->setDisplayAlerts(alerts);
            throw;
        }
        book_.app->setDisplayAlerts(alerts);
    } catch (...) {
        if (copyBook.isOpen())
            copyBook.close(false);
        throw;
    }
    copyBook.close(false);
    setupLogger().info(QStringLiteral("Sheet ") + sheet_name + QStringLiteral(" 已保存为 ") + output);
    return output;
}

QString ExcelHandler::save_sheet_as_csv(const QString& sheet_name_, const QString& output_dir)
{
    const QString folder = output_dir.isEmpty() ? TMP_FOLDER : output_dir;
    const QString sheet_name = sheet_name_.isEmpty() ? current_sheet().name() : sheet_name_;
    const QString name = workbook().name();
    // Only the last extension is cut, so "Report.v2.xlsx" with sheet "Q1" gives
    // "Report.v2_Q1.csv". A name whose only dot comes first is kept whole, as is one without a
    // dot.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    QDir().mkpath(folder);
    return QDir(folder).filePath(base + QLatin1Char('_') + sheet_name + QStringLiteral(".csv"));
}

} // namespace orv
