#include "controller/window_ops/sheet_formulas.h"

#include "controller/excel_ops/sheet_cells.h"
#include "platform/excel/range.h"

namespace orv
{

SheetFormulas SheetFormulas::of(const xl::Worksheet& sheet)
{
    SheetFormulas formulas;
    const xl::Range used = sheet.usedRange();
    formulas.block_ = used.block();
    formulas.texts_ = used.formulas();
    return formulas;
}

void SheetFormulas::write_back(const xl::Worksheet& sheet) const
{
    const QList<QStringList> now = block_range(sheet, block_).formulas();
    for (qsizetype r = 0; r < texts_.size(); ++r)
        for (qsizetype c = 0; c < texts_[r].size(); ++c) {
            const QString& text = texts_[r][c];
            if (text.startsWith(QLatin1Char('=')) && now[r][c] != text)
                sheet.cells(block_.firstRow + int(r), block_.firstColumn + int(c)).setValue(text);
        }
}

} // namespace orv
