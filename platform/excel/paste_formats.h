// Range.Copy followed by PasteSpecial xlPasteFormats, without the clipboard:
// the cell formats of one block written onto a block of the same size, in
// another workbook of the same engine if need be. Values, formulas, sheet
// names and everything that refers to the destination stay as they are.
#pragma once

#include "platform/excel/range.h"

namespace xl
{

// Fonts, fills, borders, number formats, alignment and wrapping, and the
// widths of the block's columns. ExcelError when the blocks differ in size or
// belong to different engines.
void pasteFormats(const Range& source, const Range& destination);

} // namespace xl
