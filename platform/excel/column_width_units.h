// Private: a column's width in Excel's units. Excel lays columns out in
// pixels (96 to the inch) and counts them in digits of the standard font,
// Calibri 11, whose digits are 7 pixels wide:
// - characters (`ColumnWidth`): 12 pixels a character below one, and past it
//   7 pixels a digit and 5 of margins and grid line (8.43 is 64 pixels);
// - the file's width (`<col width>`): the digits with the margins in, to
//   1/256 of a digit;
// - the document's width in twips, 15 to a pixel.
// The engine counted in digits of its own font, wider than Excel's at this
// resolution: a column of 20 characters was saved 21 wide. The load gives the
// columns Excel's pixels (column_widths.h), the VBA layer sets and reads them
// by these rules, and every save writes Excel's widths.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace xl::detail
{

inline constexpr int kTwipsPerPixel = 15;
// The width the engine gives the columns of a sheet it adds, which Excel
// makes its standard 64 pixels.
inline constexpr int kEngineStandardTwips = 1280;
inline constexpr int kStandardPixels = 64;

// Excel's pixels for `characters` set as a ColumnWidth (0 to 255).
int pixelsOfCharacters(double characters);
// The ColumnWidth Excel reads for a column of `pixels`, to two decimals.
double charactersOfPixels(int pixels);

// The pixels Excel shows a file's width at.
int pixelsOfFileWidth(double width);
// The sheet's standard pixels: its `defaultColWidth` if any, else its base
// width in digits with the margins, up to a multiple of 8 pixels as Excel does.
int defaultPixels(std::optional<double> defaultWidth, double baseWidth);
// The document's twips for a file's width, as exact as twips go.
int twipsOfFileWidth(double width);

// The document's 1/100 mm, in which it hands its twips over.
int hundredthsOfTwips(int twips);
int twipsOfHundredths(int hundredths);

// The pixels of a column the document holds `twips` wide.
int pixelsOfTwips(int twips);
// The file's width for a column the document holds `twips` wide: Excel's own
// for whole pixels, else the nearest 1/256.
QByteArray fileWidthOfTwips(int twips);

// A sheet part's columns (`<sheetFormatPr>` and `<cols>`), 1-based.
struct ColumnSpan {
    int first = 0;
    int last = 0;
    std::optional<double> width;
    int style = 0;
    bool hidden = false;
};
struct SheetColumns {
    std::optional<double> defaultWidth;
    double baseWidth = 8;
    std::vector<ColumnSpan> spans;
};
SheetColumns sheetColumnsOf(const QByteArray& sheetXml);

} // namespace xl::detail
