#include "platform/excel/picture_export.h"

#include <QFile>
#include <QTemporaryDir>

#include <com/sun/star/drawing/GraphicExportFilter.hpp>
#include <com/sun/star/drawing/XGraphicExportFilter.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

namespace xl::detail
{

QImage renderRange(const SheetState& sheet, const CellBlock& block)
{
    const auto controller = sheet.book->model->getCurrentController();
    Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY_THROW);
    Reference<css::view::XSelectionSupplier> selection(controller, UNO_QUERY_THROW);
    const auto previousSheet = view->getActiveSheet();
    const Any previousSelection = selection->getSelection();

    // The engine's picture export renders the view's selection.
    view->setActiveSheet(sheet.sheet);
    const auto range = sheet.sheet->getCellRangeByPosition(block.firstColumn - 1, block.firstRow - 1,
                                                           block.lastColumn - 1, block.lastRow - 1);
    selection->select(Any(range));
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/range.png");
    Reference<css::frame::XStorable> storable(sheet.book->model, UNO_QUERY_THROW);
    storable->storeToURL(toOU(fileUrl(path)), props({prop("FilterName", Any(OUString("calc_png_Export"))),
                                                     prop("SelectionOnly", Any(true))}));
    view->setActiveSheet(previousSheet);
    selection->select(previousSelection);

    QImage image(path);
    if (image.isNull())
        throw ExcelError(QStringLiteral("The engine rendered no picture of the range"));
    return image;
}

void exportShape(const AppState& app, const Reference<css::drawing::XShape>& shape, const QString& path,
                 const QString& mediaType)
{
    const auto filter = css::drawing::GraphicExportFilter::create(app.context);
    filter->setSourceDocument(Reference<css::lang::XComponent>(shape, UNO_QUERY_THROW));
    filter->filter(props({prop("URL", Any(toOU(fileUrl(path)))), prop("MediaType", Any(toOU(mediaType)))}));
    if (!QFile::exists(path))
        throw ExcelError(QStringLiteral("The engine wrote no picture at %1").arg(path));
}

} // namespace xl::detail
