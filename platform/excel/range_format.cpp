/*
 * Carries Excel's cell formatting (font, fill, borders, number format, alignment, automatic row
 * and column size) over to UNO properties of a range's cells and back. Document access goes
 * through onRange(), which checks that the book is open before it hands the UNO cells to a small
 * lambda. Colours are swapped at this boundary, because the engine and the palette keep red in the
 * high byte while callers see Excel's order with red in the low byte. Border setters share a read,
 * change and write-back path in editBorder(), which afterwards clears the neighbouring cells'
 * facing sides. Number formats written here are also remembered in the book by key, so that
 * reading gives back the caller's own spelling.
 */
#include "platform/excel/range_format.h"

#include "platform/excel/access.h"
#include "platform/excel/color_order.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <cmath>
#include <cstdlib>

namespace xl
{

using namespace detail;

namespace
{

// Runs `body` on the range's UNO cells and returns its result. The cells are looked up inside the
// guarded call, so a failure there takes the same path as one in the body. Bodies with nothing to
// report return 0, which their callers drop.
template <class F> auto onRange(const Range& range, F&& body)
{
    const auto& sheet = Access::sheet(range);
    ensureOpen(*sheet->book);
    return guarded(sheet->book->app.get(),
                   [&] { return body(Reference<css::uno::XInterface>(Access::cells(range))); });
}

// Entries are 0xRRGGBB in the order of Excel's ColorIndex, which counts from 1: index 3 is
// kPalette[2], 0xFF0000, red. Some colours occur twice, such as 0x000080 at 11 and 25, so a colour
// does not name one index.
const int kPalette[56] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
                          0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
                          0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
                          0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
                          0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
                          0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
                          0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// Border widths in 1/100 mm for Excel's weights.
sal_uInt32 widthOf(int weight)
{
    switch (weight) {
    case xlHairline:
        return 9;
    case xlMedium:
        return 53;
    case xlThick:
        return 79;
    // xlThin lands here, and so would an unknown weight; Border::setWeight() rejects those before
    // calling.
    default:
        return 26;
    }
}

// Sorts a width into bands around the values widthOf() writes, so these come back as they went in:
// 9 is hairline, 26 thin, 53 medium and 79 thick. Widths from elsewhere take the band they fall
// in; 35, for example, reads as thin.
int weightOf(sal_uInt32 width)
{
    if (width <= 15)
        return xlHairline;
    if (width <= 39)
        return xlThin;
    if (width <= 66)
        return xlMedium;
    return xlThick;
}

sal_Int16 engineStyle(int style)
{
    namespace S = css::table::BorderLineStyle;
    switch (style) {
    case xlDash:
        return S::DASHED;
    case xlDot:
        return S::DOTTED;
    case xlDouble:
        return S::DOUBLE;
    case xlDashDot:
    // Both styles share one engine style, so a slanted dash-dot reads back from excelStyle() as
    // xlDashDot.
    case xlSlantDashDot:
        return S::DASH_DOT;
    case xlDashDotDot:
        return S::DASH_DOT_DOT;
    case xlLineStyleNone:
        return S::NONE;
    // xlContinuous arrives here, and any other number is drawn solid too rather than refused.
    default:
        return S::SOLID;
    }
}

int excelStyle(const css::table::BorderLine2& line)
{
    namespace S = css::table::BorderLineStyle;
    // The width has to be tested as well as the style: a default BorderLine2 has style 0, which is
    // SOLID, and is no line only because its width is 0. Border::setLineStyle() and clearBeyond()
    // remove lines by writing just such a value.
    if (line.LineStyle == S::NONE || line.LineWidth == 0)
        return xlLineStyleNone;
    switch (line.LineStyle) {
    case S::DASHED:
        return xlDash;
    case S::DOTTED:
        return xlDot;
    case S::DOUBLE:
        return xlDouble;
    case S::DASH_DOT:
        return xlDashDot;
    case S::DASH_DOT_DOT:
        return xlDashDotDot;
    // Engine styles without a counterpart in this list still draw something, so they read as a
    // continuous line.
    default:
        return xlContinuous;
    }
}

// The lines of a TableBorder2 an index stands for.
std::vector<std::pair<css::table::BorderLine2*, sal_Bool*>> linesOf(css::table::TableBorder2& border,
                                                                    int index)
{
    // The pairs point into the caller's `border`, which must outlive them. Index 0 selects all six
    // lines, top first; any other accepted index gives exactly one pair, which is why callers may
    // take front().
    std::vector<std::pair<css::table::BorderLine2*, sal_Bool*>> lines;
    if (index == 0 || index == xlEdgeTop)
        lines.emplace_back(&border.TopLine, &border.IsTopLineValid);
    if (index == 0 || index == xlEdgeBottom)
        lines.emplace_back(&border.BottomLine, &border.IsBottomLineValid);
    if (index == 0 || index == xlEdgeLeft)
        lines.emplace_back(&border.LeftLine, &border.IsLeftLineValid);
    if (index == 0 || index == xlEdgeRight)
        lines.emplace_back(&border.RightLine, &border.IsRightLineValid);
    if (index == 0 || index == xlInsideVertical)
        lines.emplace_back(&border.VerticalLine, &border.IsVerticalLineValid);
    if (index == 0 || index == xlInsideHorizontal)
        lines.emplace_back(&border.HorizontalLine, &border.IsHorizontalLineValid);
    // Also guards those front() calls: an index that matches no line, such as one of Excel's
    // diagonals, throws instead of returning an empty list.
    if (lines.empty())
        throw ExcelError(
            QStringLiteral("Unable to get the Item property of the Borders class: index %1").arg(index));
    return lines;
}

// The engine keeps a side of each cell where Excel keeps one line between two
// cells: a line set on an outer edge clears the facing side of the cells beyond
// it where they have one, so that the file holds the line once.
void clearBeyond(const Reference<css::uno::XInterface>& cells, int edge)
{
    // The address is zero-based with inclusive ends. For B4:D6 it holds rows 3 to 5 and columns 1
    // to 3, so the top edge leads to row 2 over the same columns, that is B3:D3, whose bottom side
    // faces the range.
    const auto at = Reference<css::sheet::XCellRangeAddressable>(cells, UNO_QUERY_THROW)->getRangeAddress();
    const auto sheet = Reference<css::sheet::XSheetCellRange>(cells, UNO_QUERY_THROW)->getSpreadsheet();
    const Reference<css::table::XColumnRowRange> lines(sheet, UNO_QUERY_THROW);
    sal_Int32 left = at.StartColumn, top = at.StartRow, right = at.EndColumn, bottom = at.EndRow;
    int facing = 0;
    switch (edge) {
    case xlEdgeTop:
        top = bottom = at.StartRow - 1;
        facing = xlEdgeBottom;
        break;
    case xlEdgeBottom:
        top = bottom = at.EndRow + 1;
        facing = xlEdgeTop;
        break;
    case xlEdgeLeft:
        left = right = at.StartColumn - 1;
        facing = xlEdgeRight;
        break;
    default:
        left = right = at.EndColumn + 1;
        facing = xlEdgeLeft;
        break;
    }
    // A range at the border of the sheet has no cells beyond that edge; asking for them by
    // position would throw, and there is nothing to clear.
    if (top < 0 || left < 0 || bottom >= lines->getRows()->getCount() ||
        right >= lines->getColumns()->getCount())
        return;
    const Reference<css::uno::XInterface> beyond(Reference<css::table::XCellRange>(sheet, UNO_QUERY_THROW)
                                                     ->getCellRangeByPosition(left, top, right, bottom));
    css::table::TableBorder2 border;
    Reference<css::beans::XPropertySet>(beyond, UNO_QUERY_THROW)->getPropertyValue("TableBorder2") >>= border;
    const auto [line, valid] = linesOf(border, facing).front();
    // Leaves the neighbours unwritten when their facing side is known to be empty. A side not
    // marked valid gives no such certainty, so it is cleared as well.
    if (*valid && excelStyle(*line) == xlLineStyleNone)
        return;
    // A new border names no line valid: only the facing side is written, as none.
    css::table::TableBorder2 cleared;
    *linesOf(cleared, facing).front().second = true;
    setProp(beyond, "TableBorder2", Any(cleared));
}

// Reads the range's borders, lets `change` edit the chosen lines and writes them back.
template <class F> void editBorder(const Range& range, int index, F&& change)
{
    // Works on two borders: `border` holds what the cells have now, `updated` is what gets
    // written. Only the lines chosen by `index` are marked valid in `updated`, and the engine
    // leaves the others as they are. An unknown index throws from linesOf() before anything is
    // written.
    onRange(range, [&](const Reference<css::uno::XInterface>& cells) {
        css::table::TableBorder2 border;
        Reference<css::beans::XPropertySet>(cells, UNO_QUERY_THROW)->getPropertyValue("TableBorder2") >>=
            border;
        css::table::TableBorder2 updated;
        for (auto [line, valid] : linesOf(updated, index)) {
            *valid = true;
            (void)line;
        }
        // Copy the current state of the chosen lines, then change them.
        updated.TopLine = border.TopLine;
        updated.BottomLine = border.BottomLine;
        updated.LeftLine = border.LeftLine;
        updated.RightLine = border.RightLine;
        updated.VerticalLine = border.VerticalLine;
        updated.HorizontalLine = border.HorizontalLine;
        // linesOf() is asked again so that `change` gets each chosen line with its present style,
        // width and colour filled in. A setter can therefore alter one attribute and keep the
        // rest.
        for (auto [line, valid] : linesOf(updated, index)) {
            (void)valid;
            change(*line);
        }
        setProp(cells, "TableBorder2", Any(updated));
        // Inside lines have no cells beyond them, so only the four outer edges are looked at;
        // index 0 takes all four. This follows the range's own write, so if that throws the
        // neighbours keep their lines.
        for (int edge : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight})
            if (index == 0 || index == edge)
                clearBeyond(cells, edge);
        return 0;
    });
}

// Reads one line of the range's border. Index 0 stands for all lines when writing, but a getter
// can return just one, so the top edge answers for the whole.
css::table::BorderLine2 readLine(const Range& range, int index)
{
    return onRange(range, [&](const Reference<css::uno::XInterface>& cells) {
        css::table::TableBorder2 border;
        Reference<css::beans::XPropertySet>(cells, UNO_QUERY_THROW)->getPropertyValue("TableBorder2") >>=
            border;
        // The pointer leads into the local `border`; dereferencing it here returns a copy that
        // outlives the lambda.
        return *linesOf(border, index == 0 ? xlEdgeTop : index).front().first;
    });
}

// A line that Excel would draw once any of its attributes is set.
void ensureDrawn(css::table::BorderLine2& line)
{
    // This is the same test for "no line" as in excelStyle(). Setting a colour on a bare edge thus
    // gives a thin solid line of width 26, while an edge that already has a line keeps its style
    // and width. Callers run this first and then set their own attribute, which it would otherwise
    // overwrite.
    if (line.LineWidth == 0 || line.LineStyle == css::table::BorderLineStyle::NONE) {
        line.LineStyle = css::table::BorderLineStyle::SOLID;
        line.LineWidth = widthOf(xlThin);
        line.OuterLineWidth = static_cast<sal_Int16>(widthOf(xlThin));
    }
}

// Returns the document's key for a format code, adding the code if it is not there yet. Cells
// store this key and not the text, so it must exist before the property is set.
sal_Int32 formatKey(const Range& range, const QString& format)
{
    const auto& sheet = Access::sheet(range);
    Reference<css::util::XNumberFormatsSupplier> supplier(sheet->book->model, UNO_QUERY_THROW);
    const auto formats = supplier->getNumberFormats();
    const css::lang::Locale locale;
    // queryKey() answers with a negative number for an unknown code. Lookup and addition use the
    // same empty locale, so a code added once is found the next time.
    sal_Int32 key = formats->queryKey(toOU(format), locale, false);
    if (key < 0)
        key = formats->addNew(toOU(format), locale);
    // Keeps the text as the caller wrote it, also for a key that already existed, since the engine
    // may spell the same format differently. numberFormat() looks here first.
    sheet->book->writtenFormats.insert(key, format);
    return key;
}

// The engine writes date and time keywords in capitals ("YYYY-MM-DD",
// "HH:MM"); Excel spells them in small letters. Quoted literals and bracketed
// tags stay as they are.
QString excelSpelling(const QString& code)
{
    // `closing` is the character that ends the quoted or bracketed run being copied, and null
    // outside such a run. For example, [RED]YYYY-MM "Day" becomes [RED]yyyy-mm "Day": the D of RED
    // and the D of Day are copied while `closing` is set.
    QString spelled;
    QChar closing;
    for (const QChar c : code) {
        // Must come before the tests for opening characters, so that a bracket within quotes is
        // plain text and a second quote ends the literal instead of starting another.
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
        } else if (c == QLatin1Char('"')) {
            closing = QLatin1Char('"');
        } else if (c == QLatin1Char('[')) {
            closing = QLatin1Char(']');
        } else if (QStringLiteral("YMDHS").contains(c)) {
            spelled += c.toLower();
            continue;
        }
        spelled += c;
    }
    return spelled;
}

} // namespace

// ---- Font -------------------------------------------------------------------

bool Font::bold() const
{
    // The engine has a scale of weights where Excel has a yes or no: anything heavier than normal
    // counts as bold, semibold included.
    return onRange(
        range_, [](const auto& c) { return getProp<float>(c, "CharWeight") > css::awt::FontWeight::NORMAL; });
}

void Font::setBold(bool on)
{
    onRange(range_, [&](const auto& c) {
        setProp(c, "CharWeight", Any(on ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
        return 0;
    });
}

bool Font::italic() const
{
    return onRange(range_, [](const auto& c) {
        // If the property holds no single slant, the extraction leaves this start value and the
        // answer is false.
        css::awt::FontSlant slant = css::awt::FontSlant_NONE;
        Reference<css::beans::XPropertySet>(c, UNO_QUERY_THROW)->getPropertyValue("CharPosture") >>= slant;
        // Oblique counts as italic, though setItalic() writes only ITALIC or NONE.
        return slant == css::awt::FontSlant_ITALIC || slant == css::awt::FontSlant_OBLIQUE;
    });
}

void Font::setItalic(bool on)
{
    onRange(range_, [&](const auto& c) {
        setProp(c, "CharPosture", Any(on ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
        return 0;
    });
}

double Font::size() const
{
    return onRange(range_,
                   [](const auto& c) { return static_cast<double>(getProp<float>(c, "CharHeight")); });
}

void Font::setSize(double points)
{
    // Written as !(points > 0) so that NaN is refused too, which points <= 0 would let through.
    // 409 is Excel's largest font size and is itself accepted.
    if (!(points > 0) || points > 409)
        throw ExcelError(QStringLiteral("Unable to set the Size property of the Font class"));
    onRange(range_, [&](const auto& c) {
        setProp(c, "CharHeight", Any(static_cast<float>(points)));
        return 0;
    });
}

QString Font::name() const
{
    return onRange(range_, [](const auto& c) { return toQ(getProp<OUString>(c, "CharFontName")); });
}

void Font::setName(const QString& name)
{
    onRange(range_, [&](const auto& c) {
        setProp(c, "CharFontName", Any(toOU(name)));
        // East Asian text takes its own font in the engine; Excel has one name.
        setProp(c, "CharFontNameAsian", Any(toOU(name)));
        return 0;
    });
}

int Font::color() const
{
    return onRange(range_, [](const auto& c) {
        const sal_Int32 value = getProp<sal_Int32>(c, "CharColor");
        // A negative value is the engine's automatic colour and reads as 0, black. Others change
        // order: the engine's red 0xFF0000 becomes 0x0000FF, Excel's 255.
        return value < 0 ? 0 : swapRedBlue(value);
    });
}

void Font::setColor(int color)
{
    onRange(range_, [&](const auto& c) {
        setProp(c, "CharColor", Any(static_cast<sal_Int32>(swapRedBlue(color))));
        return 0;
    });
}

// ---- Interior ---------------------------------------------------------------

int Interior::color() const
{
    return onRange(range_, [](const auto& c) {
        const sal_Int32 value = getProp<sal_Int32>(c, "CellBackColor");
        // A cell without fill reads as white, as in Excel, so this value alone does not tell a
        // white fill from none; hasFill() and fill() do.
        return value < 0 ? 0xFFFFFF : swapRedBlue(value);
    });
}

void Interior::setColor(int color)
{
    onRange(range_, [&](const auto& c) {
        setProp(c, "CellBackColor", Any(static_cast<sal_Int32>(swapRedBlue(color))));
        return 0;
    });
}

bool Interior::hasFill() const
{
    return onRange(range_,
                   [](const auto& c) { return !getProp<sal_Bool>(c, "IsCellBackgroundTransparent"); });
}

std::optional<QColor> Interior::fill() const
{
    // The QColor is built from the engine's value directly, without the swap that color() makes:
    // 0x336699 gives red 51, green 102 and blue 153. Either the transparent flag or a negative
    // colour means no fill.
    return onRange(range_, [](const auto& c) -> std::optional<QColor> {
        if (getProp<sal_Bool>(c, "IsCellBackgroundTransparent"))
            return std::nullopt;
        const sal_Int32 value = getProp<sal_Int32>(c, "CellBackColor");
        if (value < 0)
            return std::nullopt;
        return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    });
}

void Interior::setNone()
{
    // Sets both properties because the readers differ: hasFill() looks at the flag, color() at the
    // value.
    onRange(range_, [](const auto& c) {
        setProp(c, "CellBackColor", Any(static_cast<sal_Int32>(-1)));
        setProp(c, "IsCellBackgroundTransparent", Any(true));
        return 0;
    });
}

// ---- Border -----------------------------------------------------------------

int Border::lineStyle() const
{
    return excelStyle(readLine(range_, index_));
}

void Border::setLineStyle(int style)
{
    editBorder(range_, index_, [&](css::table::BorderLine2& line) {
        // Replaces the whole line, its colour included, with an empty one of width 0. It returns
        // before ensureDrawn(), which would turn that back into a thin solid line. A style set
        // later on this edge therefore starts out thin and black.
        if (style == xlLineStyleNone) {
            line = css::table::BorderLine2();
            return;
        }
        ensureDrawn(line);
        // Follows ensureDrawn(), which may just have set SOLID: a dash on a bare edge is first
        // made thin and solid, then dashed.
        line.LineStyle = engineStyle(style);
    });
}

int Border::weight() const
{
    return weightOf(readLine(range_, index_).LineWidth);
}

void Border::setWeight(int weight)
{
    // Checked here because widthOf() would quietly take an unknown weight as thin.
    if (weight != xlHairline && weight != xlThin && weight != xlMedium && weight != xlThick)
        throw ExcelError(QStringLiteral("Unable to set the Weight property of the Border class"));
    editBorder(range_, index_, [&](css::table::BorderLine2& line) {
        ensureDrawn(line);
        // Both widths get the same value, as in ensureDrawn(), so that the line's total width and
        // its outer line agree.
        line.LineWidth = widthOf(weight);
        line.OuterLineWidth = static_cast<sal_Int16>(widthOf(weight));
    });
}

int Border::color() const
{
    return swapRedBlue(readLine(range_, index_).Color);
}

void Border::setColor(int color)
{
    editBorder(range_, index_, [&](css::table::BorderLine2& line) {
        ensureDrawn(line);
        line.Color = swapRedBlue(color);
    });
}

// Finds the palette entry nearest to the line's colour, by the sum of the differences in red,
// green and blue. An exact match has distance 0; an engine colour of 0 gives index 1, black.
int Border::colorIndex() const
{
    // Stays in the engine's order, which is also the palette's, so no swap is needed. The mask
    // keeps the three colour bytes.
    const int rgb = readLine(range_, index_).Color & 0xFFFFFF;
    int best = 1;
    // Above any possible distance, which is at most 3 * 255 = 765, so the first entry is always
    // taken.
    int bestDistance = 1 << 30;
    for (int i = 0; i < 56; ++i) {
        const int p = kPalette[i];
        const int d = std::abs(((p >> 16) & 255) - ((rgb >> 16) & 255)) +
                      std::abs(((p >> 8) & 255) - ((rgb >> 8) & 255)) + std::abs((p & 255) - (rgb & 255));
        // With a strict comparison the lowest index wins among equal distances: 0x000080 gives 11,
        // not its duplicate at 25.
        if (d < bestDistance) {
            bestDistance = d;
            best = i + 1;
        }
    }
    return best;
}

void Border::setColorIndex(int index)
{
    // Resolved before the edit, so an index out of range throws with the borders untouched.
    // paletteColor() returns Excel's order and the swap below undoes that: index 3 goes from
    // 0x0000FF back to 0xFF0000.
    const int color = paletteColor(index);
    editBorder(range_, index_, [&](css::table::BorderLine2& line) {
        ensureDrawn(line);
        line.Color = swapRedBlue(color);
    });
}

// Gives the colour in Excel's order, ready for the setColor() methods: index 3 yields 0x0000FF.
// Excel's special values for automatic and none lie outside 1 to 56 and throw.
int paletteColor(int colorIndex)
{
    if (colorIndex < 1 || colorIndex > 56)
        throw ExcelError(QStringLiteral("Unable to set the ColorIndex property: %1").arg(colorIndex));
    return swapRedBlue(kPalette[colorIndex - 1]);
}

// ---- range members ----------------------------------------------------------

std::optional<QString> numberFormat(const Range& range)
{
    return onRange(range, [&](const auto& c) -> std::optional<QString> {
        Reference<css::beans::XPropertyState> state(c, UNO_QUERY_THROW);
        // Cells with different formats have no single key to read, so this is asked first; the
        // caller gets nullopt for a mixed range.
        if (state->getPropertyState("NumberFormat") == css::beans::PropertyState_AMBIGUOUS_VALUE)
            return std::nullopt;
        const sal_Int32 key = getProp<sal_Int32>(c, "NumberFormat");
        const auto& book = *Access::sheet(range)->book;
        // A format set through setNumberFormat() comes back letter for letter. Other keys, such as
        // those of formats loaded with the document, go through the engine's code and
        // excelSpelling() below.
        if (const auto written = book.writtenFormats.constFind(key); written != book.writtenFormats.cend())
            return *written;
        Reference<css::util::XNumberFormatsSupplier> supplier(book.model, UNO_QUERY_THROW);
        const auto format = supplier->getNumberFormats()->getByKey(key);
        return excelSpelling(toQ(getProp<OUString>(format, "FormatString")));
    });
}

void setNumberFormat(const Range& range, const QString& format)
{
    onRange(range, [&](const auto& c) {
        // An empty text resets the cells to "General", and that is also what numberFormat() then
        // returns.
        setProp(c, "NumberFormat",
                Any(formatKey(range, format.isEmpty() ? QStringLiteral("General") : format)));
        return 0;
    });
}

int horizontalAlignment(const Range& range)
{
    return onRange(range, [](const auto& c) {
        // Remains in place when the property yields no single value, so mixed cells read as
        // general.
        css::table::CellHoriJustify justify = css::table::CellHoriJustify_STANDARD;
        Reference<css::beans::XPropertySet>(c, UNO_QUERY_THROW)->getPropertyValue("HoriJustify") >>= justify;
        switch (justify) {
        case css::table::CellHoriJustify_LEFT:
            return static_cast<int>(xlHAlignLeft);
        case css::table::CellHoriJustify_CENTER:
            return static_cast<int>(xlHAlignCenter);
        case css::table::CellHoriJustify_RIGHT:
            return static_cast<int>(xlHAlignRight);
        case css::table::CellHoriJustify_BLOCK:
            return static_cast<int>(xlHAlignJustify);
        // Takes the standard alignment and also the engine's repeat, which has no case here.
        default:
            return static_cast<int>(xlHAlignGeneral);
        }
    });
}

void setHorizontalAlignment(const Range& range, int alignment)
{
    // The alignment is translated before the document is reached, so an unsupported one throws
    // without any change to the cells.
    css::table::CellHoriJustify justify;
    switch (alignment) {
    case xlHAlignLeft:
        justify = css::table::CellHoriJustify_LEFT;
        break;
    case xlHAlignCenter:
        justify = css::table::CellHoriJustify_CENTER;
        break;
    case xlHAlignRight:
        justify = css::table::CellHoriJustify_RIGHT;
        break;
    case xlHAlignJustify:
        justify = css::table::CellHoriJustify_BLOCK;
        break;
    case xlHAlignGeneral:
        justify = css::table::CellHoriJustify_STANDARD;
        break;
    default:
        throw ExcelError(QStringLiteral("Unable to set the HorizontalAlignment property: %1").arg(alignment));
    }
    onRange(range, [&](const auto& c) {
        setProp(c, "HoriJustify", Any(justify));
        return 0;
    });
}

int verticalAlignment(const Range& range)
{
    return onRange(range, [](const auto& c) {
        // Vertical alignment is a plain number in the engine, not an enum like the horizontal one.
        // 0 is its standard value, which falls to the default below and reads as bottom, Excel's
        // own default.
        sal_Int32 justify = 0;
        Reference<css::beans::XPropertySet>(c, UNO_QUERY_THROW)->getPropertyValue("VertJustify") >>= justify;
        namespace V = css::table::CellVertJustify2;
        switch (justify) {
        case V::TOP:
            return static_cast<int>(xlVAlignTop);
        case V::CENTER:
            return static_cast<int>(xlVAlignCenter);
        case V::BLOCK:
            return static_cast<int>(xlVAlignJustify);
        default:
            return static_cast<int>(xlVAlignBottom);
        }
    });
}

void setVerticalAlignment(const Range& range, int alignment)
{
    namespace V = css::table::CellVertJustify2;
    // Bottom is written explicitly rather than as the engine's standard value; verticalAlignment()
    // reads both as xlVAlignBottom.
    sal_Int32 justify;
    switch (alignment) {
    case xlVAlignTop:
        justify = V::TOP;
        break;
    case xlVAlignCenter:
        justify = V::CENTER;
        break;
    case xlVAlignBottom:
        justify = V::BOTTOM;
        break;
    case xlVAlignJustify:
        justify = V::BLOCK;
        break;
    default:
        throw ExcelError(QStringLiteral("Unable to set the VerticalAlignment property: %1").arg(alignment));
    }
    onRange(range, [&](const auto& c) {
        setProp(c, "VertJustify", Any(justify));
        return 0;
    });
}

void autoFitRows(const Range& range)
{
    // The height belongs to the row, so this acts on the whole rows the range crosses, not just
    // its cells. Setting the property to true makes the engine work out the height from the
    // contents.
    onRange(range, [](const auto& c) {
        setProp(Reference<css::table::XColumnRowRange>(c, UNO_QUERY_THROW)->getRows(), "OptimalHeight",
                Any(true));
        return 0;
    });
}

void autoFitColumns(const Range& range)
{
    // As for rows, this fits the entire columns the range touches, so cells above and below it can
    // widen them.
    onRange(range, [](const auto& c) {
        setProp(Reference<css::table::XColumnRowRange>(c, UNO_QUERY_THROW)->getColumns(), "OptimalWidth",
                Any(true));
        return 0;
    });
}

} // namespace xl
