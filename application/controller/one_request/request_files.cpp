/*
 * Settles where the result of one request is written and gathers the notes for the user. It checks
 * the input, takes the given output or derives a name from the input, and finally tries the chosen
 * folder by making a file in it, so that a folder refusing files ends in a RequestFileError.
 */
#include "controller/one_request/request_files.h"

#include "data/window_object/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace orv
{

namespace
{

bool is_csv(const QFileInfo& file)
{
    return file.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

QString result_name(const QFileInfo& input)
{
    // completeBaseName cuts the last suffix alone: "report.v2.csv" gives
    // "report.v2_orvantel.xlsx", and "data.xlsm" gives "data_orvantel.xlsm".
    const QString suffix = is_csv(input) ? QStringLiteral("xlsx") : input.suffix();
    return input.completeBaseName() + QStringLiteral("_orvantel.") + suffix;
}

} // namespace

bool folder_is_writable(const QString& folder)
{
    // QTemporaryFile replaces the X's with a unique name and deletes the file when probe is
    // destroyed, so nothing stays behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".orvantel-probe-XXXXXX")));
    return probe.open();
}

RequestFiles plan_request_files(const QString& input, const QString& output, const QString& elsewhere)
{
    const QFileInfo in(input);
    if (!in.isFile())
        throw RequestFileError(QStringLiteral("%1: no such file").arg(input));

    RequestFiles files;
    files.input = in.absoluteFilePath();
    const bool input_folder_writable = folder_is_writable(in.absolutePath());
    if (!output.isEmpty()) {
        QFileInfo out(output);
        if (is_csv(out)) {
            out.setFile(out.absolutePath() + QLatin1Char('/') + out.completeBaseName() +
                        QStringLiteral(".xlsx"));
            files.notes
                << Messages::get_message(QStringLiteral("csv_result_as_xlsx")).arg(out.absoluteFilePath());
        }
        files.output = out.absoluteFilePath();
    } else {
        // The fallback folder is not tried at this point; the check before the return covers it.
        const QString folder = input_folder_writable ? in.absolutePath() : QDir(elsewhere).absolutePath();
        files.output = QDir(folder).filePath(result_name(in));
        if (is_csv(in))
            files.notes << Messages::get_message(QStringLiteral("csv_result_as_xlsx")).arg(files.output);
    }
    // A read-only input in a writable folder also gets this note, though the result still goes
    // beside it.
    if (!input_folder_writable || !in.isWritable())
        files.notes
            << Messages::get_message(QStringLiteral("workbook_read_only")).arg(in.fileName(), files.output);
    const QString out_folder = QFileInfo(files.output).absolutePath();
    if (!folder_is_writable(out_folder))
        throw RequestFileError(
            Messages::get_message(QStringLiteral("output_folder_not_writable")).arg(out_folder));
    return files;
}

} // namespace orv
