#include "controller/window_ops/workbook_file.h"

#include "controller/excel_manager/excel_manager.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <stdexcept>

namespace orv
{

PrivateCopy::PrivateCopy(const QString& file_path)
{
    if (!QFileInfo(file_path).isFile())
        throw std::runtime_error("file not found: " + file_path.toStdString());
    const QString copy = dir_.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') +
                                       QFileInfo(file_path).suffix());
    if (!QFile::copy(file_path, copy))
        throw std::runtime_error("cannot read: " + file_path.toStdString());
    // The copy is the program's own, so it opens writable: the load mends Excel's
    // column widths, row heights and logical cells only in a workbook it may change,
    // and sheets taken from the copy must look as they did in the user's.
    book_ = ExcelManager::get_app(false).workbooks().open(copy, xl::OpenOptions{false, false, true});
}

PrivateCopy::~PrivateCopy()
{
    try {
        if (book_)
            book_->close(false);
    } catch (const std::exception&) {
        // The engine has gone away: nothing is left open.
    }
}

} // namespace orv
