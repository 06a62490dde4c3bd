// Private: the automatic heights of saved rows. The engine sizes a row to its
// text by the font's own height, Excel by that height and a margin it adds, so
// a row the engine sized (on a change of format, AutoFit, wrapped text) was
// saved a few points shorter than Excel makes it: a Calibri 11 row 13.8 points
// high among Excel's rows of 15. Such rows are saved at Excel's height.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <optional>
#include <string_view>
#include <vector>

namespace xl::detail
{

// The value of the attribute `name` in the start tag `tag` (of a row, a cell),
// or an empty view; read from bytes, as a sheet has many rows.
std::string_view tagAttribute(std::string_view tag, std::string_view name);

// Calls `visit` with each `<row …` start tag of the part, its `>` left out.
template <typename Visit> void forEachRowTag(std::string_view xml, Visit visit)
{
    for (std::size_t at = xml.find("<row "); at != std::string_view::npos; at = xml.find("<row ", at + 5)) {
        const std::size_t end = xml.find('>', at);
        if (end == std::string_view::npos)
            break;
        visit(xml.substr(at, end - at));
    }
}

// The sheet part's default row height as written (`sheetFormatPr`'s
// `defaultRowHeight`), or an empty view; it views `sheetXml`.
std::string_view defaultRowHeight(const QByteArray& sheetXml);

// The cell formats (indexes among the styles' `cellXfs`) of text Excel sizes
// a row to the sheet's default height by: in the workbook's default font at
// its size (the styles' first font), neither wrapped nor rotated.
QSet<int> defaultHeightFormats(const QByteArray& stylesXml);

// The cell formats of text in Calibri or DengXian at a size whose lines the
// save knows the engine's and Excel's heights of (not rotated), each with
// its size's table of those heights (private to the save).
using TextLineFormats = QHash<int, int>;
TextLineFormats textLineFormats(const QByteArray& stylesXml);

// Whether the rows of the workbook whose styles are `stylesXml` are sized as
// Excel sizes Calibri text: the engine measures Calibri in its metric twin
// Carlito, and so it measures the fonts it draws in Carlito in their place
// (engine_fonts.h), whose rows Excel sizes otherwise (DengXian 11, the
// default of Chinese Excel, is 13.8 points high in both).
bool sizedAsCalibri(const QByteArray& stylesXml);

// The sheet part with each row of automatic height (no `customHeight`, or
// "false") at Excel's height: where `asCalibri`, a row whose `ht` is one the
// engine gives Calibri text at a common size, or two to four wrapped lines
// of the default font, at Excel's height for the same text; otherwise (a
// workbook in DengXian, drawn in Carlito) a row of two to five wrapped lines
// of 11 points at as many times the sheet's default height, as Excel stacks
// them (the engine's lines are lower: 35.05 for three, where Excel gives 41.4
// in rows of 13.8, and cut the last line off); and each row whose cells are
// all of `defaultHeight` formats at the sheet's default
// height (unless that is the engine's own), which the engine may have sized
// otherwise in a font in place of the default; and a row of cells of
// `lined` formats whose height is the engine's for some lines of one of
// their sizes, at Excel's for as many lines (in either workbook). nullopt
// when no row changes.
std::optional<QByteArray> withExcelRowHeights(const QByteArray& sheetXml, const QSet<int>& defaultHeight = {},
                                              bool asCalibri = true, const TextLineFormats& lined = {});

// Runs of rows of a height of their own (`customHeight`), 0-based, with their
// height in points (at most Excel's 409.5), in order. The engine's load cut such heights down to whole
// pixels (20 points came back 19.5, 13.8 came back 13.5), which its save then
// wrote: the load gives them the file's (package_load.cpp).
struct RowHeightRun {
    int first = 0;
    int last = 0;
    double points = 0;
};
std::vector<RowHeightRun> customRowHeights(const QByteArray& sheetXml);

// Runs of the rows without a height of their own that state one (Excel writes
// the height of a row it sized to larger text), as above.
std::vector<RowHeightRun> sizedRowHeights(const QByteArray& sheetXml);

} // namespace xl::detail
