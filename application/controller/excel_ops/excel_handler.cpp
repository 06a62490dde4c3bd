/*
 * Keeps one workbook with its application, current sheet and paths in book_, and takes it from
 * opening through saving and copying to closing. The constructor and open() follow the same path:
 * open or add a workbook, turn a CSV into an .xlsx, then pick the sheet. Other methods mostly
 * reach the workbook through accessors that throw when a handle is gone. marks_ holds what was
 * last seen of the workbook; note_sheet_change() consults it, and putting another workbook in
 * place clears it.
 */
#include "controller/excel_ops/excel_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_ops/cell_values.h"
#include "controller/excel_ops/save_failure.h"
#include "controller/excel_manager/excel_manager.h"
#include "data/spell_checker/spell_checker.h"
#include "tool/utility/python_json.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/parents.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <stdexcept>

namespace orv
{

namespace
{

QString withoutExtension(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // The extra 1 removes the dot: "book.csv" loses 3 + 1 characters and becomes "book". Only the
    // last extension goes, so "a.b.csv" becomes "a.b".
    return suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
}

bool isCsv(const QString& path)
{
    // Upper-case extensions are CSV files too: left unconverted, later saves
    // would write CSV and drop the workbook's formatting.
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

// The extension of a whole-workbook copy: the workbook's own, unless that
// holds one sheet only (CSV) or there is none (a workbook never saved, such as
// "Book1"); those copies are written as .xlsx, which the engine reads back.
QString whole_copy_extension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "Report.xlsm" keeps ".xlsm", while "Book1" and "data.csv" get ".xlsx". A dot at position 0
    // starts a name rather than an extension.
    if (dot <= 0 || isCsv(name))
        return QStringLiteral(".xlsx");
    return name.mid(dot);
}

} // namespace

const ObjectType& ExcelHandler::objectType()
{
    static const ObjectType instance;
    return instance;
}

ExcelHandler::ExcelHandler(const QString& filepath, bool visible)
{
    book_.filepath = filepath;
    book_.org_filepath = filepath;
    book_.app = ExcelManager::get_app(visible);
    book_.app->setAutomationSecurity(xl::msoAutomationSecurityLow);
    if (!filepath.isEmpty()) {
        book_.wb = book_.app->workbooks().open(filepath);
        if (isCsv(filepath))
            convert_csv();
    } else {
        book_.wb = book_.app->workbooks().add();
    }
    // Runs after the CSV conversion, because saving under a new name changes the workbook name
    // that the comparison relies on. From here on the handler's workbook is the only one left open
    // in this application.
    for (auto& other : book_.app->workbooks().all())
        if (other.name() != book_.wb->name())
            other.close(false);
    book_.sheet = current_or_first_sheet();
}

ExcelHandler::~ExcelHandler() = default;

// This and the next two accessors throw DisconnectedError instead of dereferencing an empty
// optional, so callers can handle a lost handle like a lost connection.
xl::Application ExcelHandler::app() const
{
    if (!book_.app)
        throw xl::DisconnectedError(QStringLiteral("The handler holds no application"));
    return *book_.app;
}

xl::Workbook ExcelHandler::workbook() const
{
    if (!book_.wb)
        throw xl::DisconnectedError(QStringLiteral("The handler holds no workbook"));
    return *book_.wb;
}

xl::Worksheet ExcelHandler::current_sheet() const
{
    if (!book_.sheet)
        throw xl::DisconnectedError(QStringLiteral("The handler holds no sheet"));
    return *book_.sheet;
}

void ExcelHandler::replace_workbook(const xl::Workbook& book)
{
    book_.app = xl::applicationOf(book);
    book_.wb = book;
    // Needs book_.wb to be set already, since the sheet is looked up through workbook().
    book_.sheet = current_or_first_sheet();
    marks_.forget_workbook();
}

// Drops the handles without closing the workbook. The application stays held, and workbook() and
// current_sheet() throw until another workbook is put in place.
void ExcelHandler::forget_workbook()
{
    book_.sheet.reset();
    book_.wb.reset();
}

bool ExcelHandler::note_sheet_change(bool saved)
{
    const std::optional<double> file_time = saved ? get_file_modified_time() : std::nullopt;
    // The hash goes in as a callback because it reads cells from the sheet; note_change calls it
    // only when the file time does not settle the question.
    return marks_.note_change(saved, file_time, [this] { return get_quick_hash(); });
}

xl::Worksheet ExcelHandler::current_or_first_sheet() const
{
    if (auto active = workbook().activeSheet())
        return *active;
    // Worksheets are numbered from 1, so this is the first one, taken when there is no active
    // sheet.
    return workbook().worksheets().item(1);
}

void ExcelHandler::convert_csv()
{
    // For "book.csv" the names tried are "book.xlsx", then "book_orvantel.xlsx" if the first is
    // taken. org_filepath keeps the CSV path, while filepath moves to the copy, so later saves go
    // there.
    QString candidate = withoutExtension(book_.filepath) + QStringLiteral(".xlsx");
    if (QFileInfo::exists(candidate))
        candidate = withoutExtension(candidate) + QStringLiteral("_orvantel.xlsx");
    // A copy is never written over an existing file: a taken second name goes
    // straight to the name with random digits.
    bool saved = false;
    if (!QFileInfo::exists(candidate)) {
        const bool alerts = book_.app->displayAlerts();
        // Alerts are off so that no prompt holds up the save; the earlier setting is put back
        // after success and after an ExcelError alike.
        book_.app->setDisplayAlerts(false);
        try {
            book_.wb->saveAs(candidate);
            saved = true;
        } catch (const xl::ExcelError& e) {
            setupLogger().error(QStringLiteral("[error] save csv to excel failed: ") + e.message());
        }
        book_.app->setDisplayAlerts(alerts);
    }
    // Reached when both names are taken or the first save failed. The loop draws six random
    // hexadecimal digits until the name is free, and an error from this second save goes to the
    // caller.
    if (!saved) {
        const QString base = withoutExtension(candidate);
        do {
            candidate = base + QStringLiteral("_orvantel_") +
                        QUuid::createUuid().toString(QUuid::Id128).left(6) + QStringLiteral(".xlsx");
        } while (QFileInfo::exists(candidate));
        book_.wb->saveAs(candidate);
    }
    book_.filepath = candidate;
}

void ExcelHandler::open(const QString& filepath, bool visible)
{
    if (book_.wb) {
        try {
            book_.wb->close(false);
        } catch (const xl::ExcelError& e) {
            // A workbook that fails to close must not keep the next one from opening, so the error
            // is only logged and the handle dropped.
            setupLogger().warning(QStringLiteral("[warning] workbook close failed: ") + e.message());
        }
        book_.wb.reset();
    }
    book_.org_filepath = filepath;
    book_.filepath = filepath;
    // The application may have ended since the last call, so a held handle is reused only while it
    // is alive.
    if (!book_.app || !book_.app->isAlive())
        book_.app = ExcelManager::get_app();
    // Only ever shows the application: visible == false does not hide one that is already showing.
    if (!book_.app->visible() && visible)
        book_.app->setVisible(true);
    if (!book_.filepath.isEmpty()) {
        book_.wb = book_.app->workbooks().open(book_.filepath);
        if (isCsv(book_.filepath))
            convert_csv();
    } else {
        book_.wb = book_.app->workbooks().add();
    }
    book_.sheet = current_or_first_sheet();
    book_.wb->activate();
    marks_.forget_workbook();
}

bool ExcelHandler::close(bool /*force*/)
{
    if (!book_.wb)
        return true;
    try {
        book_.wb->close(false);
        // Comes after close() so the handle is released only on success. Failures are logged and
        // the result is true either way, so callers cannot tell them apart by it.
        book_.wb.reset();
    } catch (const xl::DisconnectedError& e) {
        setupLogger().warning(QStringLiteral("Excel WorkBook has been closed already:") + e.message());
    } catch (const std::exception& e) {
        setupLogger().error(QStringLiteral("Error closing workbook: ") + QString::fromUtf8(e.what()));
    }
    return true;
}

void ExcelHandler::save(const QString& file_path, bool overwrite)
{
    const bool elsewhere = !file_path.isEmpty() && file_path != book_.filepath;
    // The refusal concerns only a workbook that has no path yet; it comes before any write, so the
    // existing file stays untouched.
    if (elsewhere && book_.filepath.isEmpty() && !overwrite && QFileInfo::exists(file_path))
        throw xl::ExcelError(
            QStringLiteral("'%1' already exists; a new workbook is not saved over it without consent")
                .arg(file_path));
    try {
        if (elsewhere) {
            workbook().saveAs(file_path);
            // Set after saveAs() returns, so a failed save leaves the handler on its former path.
            book_.filepath = file_path;
        } else {
            workbook().save();
        }
    } catch (const xl::SaveError& failure) {
        throw translated_save_failure(failure, elsewhere ? file_path : book_.filepath);
    }
}

void ExcelHandler::save_copy(const QString& file_path)
{
    try {
        workbook().saveCopyAs(file_path);
    } catch (const xl::SaveError& failure) {
        throw translated_save_failure(failure, file_path);
    }
}

// Only builds the path and writes nothing. With no name or suffix given, the first call for
// "Report.xlsm" yields "Report_backup_1.xlsm" in file_path; each call without a suffix uses up a
// number.
QString ExcelHandler::save_copy_as(const QString& file_path, const QString& file_name,
                                   const QString& file_suffix)
{
    const QString name = file_name.isEmpty() ? workbook().name() : file_name;
    QString suffix = file_suffix;
    if (suffix.isEmpty())
        suffix = QStringLiteral("_backup_") + QString::number(marks_.next_backup_seq());
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return path_join(file_path, base + suffix + whole_copy_extension(name));
}

// Seconds since the epoch with milliseconds as the fraction: 1700000000123 ms becomes
// 1700000000.123. No path gives nothing, but a path whose file is gone throws.
std::optional<double> ExcelHandler::get_file_modified_time() const
{
    if (book_.filepath.isEmpty())
        return std::nullopt;
    const QFileInfo info(book_.filepath);
    if (!info.exists())
        throw std::runtime_error("No such file or directory: '" + book_.filepath.toStdString() + "'");
    return static_cast<double>(info.lastModified().toMSecsSinceEpoch()) / 1000.0;
}

// Hashes the first and last sample_rows rows of the sheet plus one from the middle, so the cost
// does not grow with the number of rows. An empty used range gives an empty text.
QString ExcelHandler::get_quick_hash(int sample_rows) const
{
    const xl::Range used = current_sheet().usedRange();
    const int rows = used.rowsCount();
    const int cols = used.columnsCount();
    if (rows == 0 || cols == 0)
        return {};
    std::vector<int> sampled;
    for (int i = 1; i <= std::min(sample_rows, rows); ++i)
        sampled.push_back(i);
    if (rows > 2 * sample_rows)
        sampled.push_back(rows / 2);
    // Starting no earlier than sample_rows + 1 keeps rows from being sampled twice. With
    // sample_rows 5, 20 rows give 1-5, 10 and 16-20, while 7 rows give 1-5 and 6-7.
    for (int i = std::max(rows - sample_rows + 1, sample_rows + 1); i <= rows; ++i)
        sampled.push_back(i);
    QString text;
    for (int i : sampled) {
        if (i > rows)
            continue;
        const xl::Rows values =
            current_sheet().range(current_sheet().cells(i, 1), current_sheet().cells(i, cols)).values();
        // repr keeps a text "None" apart from an empty cell.
        QStringList cells;
        for (const auto& v : values.front())
            cells << QString::fromStdString(py_repr(cell_json(v)));
        text += QLatin1Char('[') + cells.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    QByteArray bytes = text.toUtf8();
    // The row count makes added or removed rows show even when the sampled rows read the same.
    bytes += QByteArray::number(rows);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace orv
