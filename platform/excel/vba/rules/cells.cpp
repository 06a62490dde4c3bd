// Range and Cells members: reads of values and texts (error cells), End,
// Find/FindNext, TextToColumns, RemoveDuplicates, writes of values and
// formulas, names, border styles and validation.
#include "platform/excel/vba/rules/rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace xl::vba
{

bool isMemberRead(const RewriteContext& c, const TokenSite& at, const char* member)
{
    return at.k > at.target && c.tok(at.s, at.k).is(member) && c.isOp(at.s, at.k - 1, ".") &&
           !c.isOp(at.s, at.k + 1, "(") && !c.isOp(at.s, at.k + 1, ".") && c.ownerOf(at.s, at.k - 1);
}

int writeMemberRead(RewriteContext& c, const TokenSite& at, const QString& function, const QString& construct)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    c.note(construct);
    // Written around the chain in its place, so that the rules after this one
    // still reach the chain (a Find in it).
    if (owner->start < at.k - 1) {
        c.wrapChain(at.s, owner->start, at.k, function + QLatin1Char('('), QStringLiteral(")"));
        return at.k;
    }
    c.replace(at.s, owner->start, at.k + 1, QStringLiteral("%1(%2)").arg(function, owner->object));
    return at.k;
}

const MemberRead* memberReadAt(const RewriteContext& c, const TokenSite& at,
                               std::span<const MemberRead> reads)
{
    for (const MemberRead& read : reads)
        if (isMemberRead(c, at, read.member))
            return &read;
    return nullptr;
}

int writeMemberReadOf(RewriteContext& c, const TokenSite& at, std::span<const MemberRead> reads)
{
    const MemberRead* read = memberReadAt(c, at, reads);
    return writeMemberRead(c, at, QLatin1String(read->function), QLatin1String(read->construct));
}

void writeMemberSet(RewriteContext& c, const Assignment& a, const char* setter, const QString& construct)
{
    const QString target = c.objectText(a.s, a.at, a.last - 1);
    if (target.isEmpty())
        return;
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("%1 %2, %3").arg(QLatin1String(setter), target, a.rhs));
    c.note(construct);
}

namespace
{

// A read that gives Null where the cells differ, through `call`; joined to
// text, Null joins as nothing, as in Excel.
int writeNullableRead(RewriteContext& c, const TokenSite& at, const QString& call, const QString& construct)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    const bool joined = c.isJoinedToText(at.s, owner->start, at.k + 1);
    c.note(construct);
    // Written around the chain in its place where the call holds it, so that
    // the rules after this one still reach the chain (a Find in it).
    const qsizetype objectAt = call.indexOf(owner->object);
    if (objectAt > 0 && owner->start < at.k - 1) {
        c.wrapChain(at.s, owner->start, at.k,
                    (joined ? QStringLiteral("XlC_Joined(") : QString()) + call.left(objectAt),
                    call.mid(objectAt + owner->object.size()) + (joined ? QStringLiteral(")") : QString()));
        return at.k;
    }
    c.replace(at.s, owner->start, at.k + 1, joined ? QStringLiteral("XlC_Joined(%1)").arg(call) : call);
    return at.k;
}

// ".Value" or ".Value2" read, not called or chained on.
bool matchesValueRead(const RewriteContext& c, const TokenSite& at)
{
    const Token& t = c.tok(at.s, at.k);
    return isReadSite(c, at) && (t.is("Value") || t.is("Value2")) && c.isOp(at.s, at.k - 1, ".") &&
           !c.isOp(at.s, at.k + 1, "(") && !c.isOp(at.s, at.k + 1, ".") && !isCriterion(c, at.s, at.k - 1);
}

// Error cells read as 0 on the engine: reads go through a check; Value2
// reads dates as numbers.
int writeValueRead(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int start = c.chainStart(s, k - 1);
    if (start >= 0) {
        // Joined to text, a date cell reads as Excel's VBA writes dates.
        const bool joined = c.tok(s, k).is("Value") && c.isJoinedToText(s, start, k + 1);
        c.out(s, start).prepend(joined                     ? QStringLiteral("XlC_Joined(XlC_Value(")
                                : c.tok(s, k).is("Value2") ? QStringLiteral("XlC_Value2(")
                                                           : QStringLiteral("XlC_Value("));
        c.out(s, k - 1).clear();
        c.out(s, k) = joined ? QStringLiteral("))") : QStringLiteral(")");
        c.note(c.tok(s, k).is("Value2") ? QStringLiteral("Value2") : QStringLiteral("error cell reads"));
    }
    return k;
}

// A number format's locale as Excel 365 and its recorder write it, "[$-en-US]"
// and the system's long date and time "[$-x-sysdate]", "[$-x-systime]" (the
// recorder's "Long Date"), which the engine refused with an internal
// exception: written as Excel's files hold them, by the locale's number.
QString localeNumber(const QString& tag)
{
    static const std::pair<const char*, const char*> kLocales[] = {
        {"x-sysdate", "F800"}, {"x-systime", "F400"}, {"en-US", "409"},  {"en-GB", "809"},  {"en-AU", "C09"},
        {"en-CA", "1009"},     {"en-IN", "4009"},     {"en-IE", "1809"}, {"en-NZ", "1409"}, {"en-ZA", "1C09"},
        {"de-DE", "407"},      {"de-AT", "C07"},      {"de-CH", "807"},  {"fr-FR", "40C"},  {"fr-CA", "C0C"},
        {"fr-CH", "100C"},     {"es-ES", "C0A"},      {"es-MX", "80A"},  {"it-IT", "410"},  {"pt-BR", "416"},
        {"pt-PT", "816"},      {"nl-NL", "413"},      {"sv-SE", "41D"},  {"da-DK", "406"},  {"nb-NO", "414"},
        {"fi-FI", "40B"},      {"pl-PL", "415"},      {"ru-RU", "419"},  {"tr-TR", "41F"},  {"ja-JP", "411"},
        {"zh-CN", "804"},      {"zh-TW", "404"},      {"ko-KR", "412"}};
    for (const auto& [name, number] : kLocales)
        if (tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(number);
    return {};
}

// The texts given to a NumberFormat or NumberFormatLocal (set, or an argument).
bool matchesLocaleTag(const RewriteContext& c, const TokenSite& at)
{
    const Token& t = c.tok(at.s, at.k);
    return t.is("NumberFormat") || t.is("NumberFormatLocal");
}

int writeLocaleTag(RewriteContext& c, const TokenSite& at)
{
    static const QRegularExpression tag(
        QStringLiteral("\\[\\$-([A-Za-z]{2,3}-[A-Za-z]{2,4}|x-sys(?:date|time))\\]"));
    for (int k = at.k + 1; k < c.size(at.s); ++k) {
        if (c.tok(at.s, k).kind != TokenKind::String || !c.tok(at.s, k).text.contains(QLatin1String("[$-")))
            continue;
        QString text = c.out(at.s, k);
        bool changed = false;
        for (auto match = tag.match(text); match.hasMatch();
             match = tag.match(text, match.capturedStart() + 1)) {
            const QString number = localeNumber(match.captured(1));
            if (number.isEmpty())
                continue;
            text.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("[$-%1]").arg(number));
            changed = true;
        }
        if (changed) {
            c.out(at.s, k) = text;
            c.note(QStringLiteral("number format locale"));
        }
    }
    return at.k;
}

// Charts' parts and conditional formats' rules have formats of their own,
// which other rules rewrite.
bool isChartOrRulePart(const RewriteContext& c, const Statement& s, int from, int to)
{
    static const char* const parts[] = {
        "Chart",     "PlotArea",   "ChartArea", "Legend", "SeriesCollection", "FullSeriesCollection",
        "Points",    "DataLabels", "Walls",     "Floor",  "FormatConditions", "ChartTitle",
        "AxisTitle", "TickLabels"};
    for (int k = from; k < to; ++k)
        for (const char* part : parts)
            if (c.isWord(s, k, part))
                return true;
    return false;
}

// NumberFormat (read): the engine spells date and time codes in capitals
// ("MMMM D, YYYY"), Excel as they were set. Chart parts and rules read their
// own (their chain is rewritten by rules of its own).
bool matchesNumberFormatRead(const RewriteContext& c, const TokenSite& at)
{
    return isMemberRead(c, at, "NumberFormat") &&
           !isChartOrRulePart(c, at.s, c.ownerOf(at.s, at.k - 1)->start, at.k);
}

int writeNumberFormatRead(RewriteContext& c, const TokenSite& at)
{
    return writeNullableRead(c, at,
                             QStringLiteral("XlC_NumberFormatOf(%1)").arg(c.ownerOf(at.s, at.k - 1)->object),
                             QStringLiteral("NumberFormat (read)"));
}

// Formula, FormulaR1C1 and FormulaArray read: the engine reads an array
// formula's cells as "{=…}" ("={=…}" through Formula). A series' Formula is
// the series' own (one held in a variable is told apart when the macro runs).
// The engine's ranges have no Formula2 and Formula2R1C1 (423), which read as
// Formula does, and no HasArray; Formula2 is also a rule's and a validation's,
// read as theirs.
QString formulaReadFunction(const Token& t)
{
    if (t.is("Formula"))
        return QStringLiteral("XlC_FormulaOf");
    if (t.is("FormulaR1C1"))
        return QStringLiteral("XlC_FormulaR1C1Of");
    if (t.is("FormulaArray"))
        return QStringLiteral("XlC_FormulaArrayOf");
    if (t.is("Formula2"))
        return QStringLiteral("XlC_Formula2Of");
    if (t.is("Formula2R1C1"))
        return QStringLiteral("XlC_Formula2R1C1Of");
    if (t.is("HasArray"))
        return QStringLiteral("XlC_HasArrayOf");
    return {};
}

bool matchesFormulaRead(const RewriteContext& c, const TokenSite& at)
{
    if (!(at.k > at.target && !formulaReadFunction(c.tok(at.s, at.k)).isEmpty() &&
          c.isOp(at.s, at.k - 1, ".") && !c.isOp(at.s, at.k + 1, "(") && !c.isOp(at.s, at.k + 1, ".")))
        return false;
    // The engine's constants (com.sun.star.table.CellContentType.FORMULA) are no cells; a
    // series' Formula is its own.
    const auto owner = c.ownerOf(at.s, at.k - 1);
    if (!owner || c.isWord(at.s, owner->start, "com") || isChartOrRulePart(c, at.s, owner->start, at.k))
        return false;
    // A rule's and a validation's Formula2 are theirs.
    if (c.tok(at.s, at.k).is("Formula2"))
        for (int k = owner->start; k < at.k; ++k)
            if (c.isWord(at.s, k, "FormatConditions") || c.isWord(at.s, k, "Validation"))
                return false;
    return true;
}

int writeFormulaRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberRead(c, at, formulaReadFunction(c.tok(at.s, at.k)),
                           QStringLiteral("Range.Formula (read)"));
}

// X.Interior.Color (read): the engine reads a cell without a fill as -1; its
// ThemeColor and TintAndShade read 0 or fail.
bool matchesInteriorColorRead(const RewriteContext& c, const TokenSite& at)
{
    return (isMemberRead(c, at, "Color") || isMemberRead(c, at, "ColorIndex") ||
            isMemberRead(c, at, "ThemeColor") || isMemberRead(c, at, "TintAndShade") ||
            (isMemberRead(c, at, "Pattern") && c.isWord(at.s, at.k - 2, "Interior"))) &&
           (c.isWord(at.s, at.k - 2, "Interior") || c.isWord(at.s, at.k - 2, "Font")) &&
           c.isOp(at.s, at.k - 3, ".") &&
           !isChartOrRulePart(c, at.s, c.ownerOf(at.s, at.k - 1)->start, at.k - 2);
}

int writeInteriorColorRead(RewriteContext& c, const TokenSite& at)
{
    const bool font = c.isWord(at.s, at.k - 2, "Font");
    if (c.tok(at.s, at.k).is("Pattern"))
        return writeMemberRead(c, at, QStringLiteral("XlC_PatternOf"),
                               QStringLiteral("Interior.Pattern (read)"));
    for (const auto& [member, function] :
         {std::pair{"ColorIndex", "XlC_ColorIndexOf"}, std::pair{"ThemeColor", "XlC_ThemeColorOf"},
          std::pair{"TintAndShade", "XlC_TintAndShadeOf"}}) {
        if (!c.tok(at.s, at.k).is(member))
            continue;
        const auto owner = c.ownerOf(at.s, at.k - 1);
        c.replace(at.s, owner->start, at.k + 1,
                  QStringLiteral("%1(%2, %3)")
                      .arg(QLatin1String(function), owner->object,
                           font ? QStringLiteral("True") : QStringLiteral("False")));
        c.note(QStringLiteral("Interior.%1, Font.%1 (read)").arg(QLatin1String(member)));
        return at.k;
    }
    if (font)
        return writeMemberRead(c, at, QStringLiteral("XlC_FontColor"), QStringLiteral("Font.Color (read)"));
    return writeMemberRead(c, at, QStringLiteral("XlC_InteriorColor"),
                           QStringLiteral("Interior.Color (read)"));
}

// A range's format read (".Font.Bold", ".WrapText"): Null where its cells
// differ, as Excel reads it; the engine read a null object, on which "= True"
// failed with 91. Chart parts', rules' and styles' formats read their own way.
constexpr const char* kFontStyles[] = {"Bold",          "Italic",    "Size",        "Name",     "Underline",
                                       "Strikethrough", "FontStyle", "Superscript", "Subscript"};
constexpr const char* kCellStates[] = {"WrapText",    "Locked",        "HasFormula",
                                       "ShrinkToFit", "FormulaHidden", "VerticalAlignment",
                                       "IndentLevel", "ReadingOrder"};

// The member read at `at` among `members`, as the compatibility module spells
// it (the macro may write it in any case); null for another.
template <std::size_t N>
const char* memberReadAt(const RewriteContext& c, const TokenSite& at, const char* const (&members)[N])
{
    const auto read = std::find_if(std::begin(members), std::end(members),
                                   [&](const char* member) { return isMemberRead(c, at, member); });
    return read == std::end(members) ? nullptr : *read;
}

// Whether tokens [from, to) reach a shape's text (its TextFrame, TextFrame2 or TextRange).
bool isShapeText(const RewriteContext& c, const Statement& s, int from, int to)
{
    for (int j = from; j < to; ++j)
        if (c.isWord(s, j, "TextFrame") || c.isWord(s, j, "TextFrame2") || c.isWord(s, j, "TextRange"))
            return true;
    return false;
}

const char* mixedReadAt(const RewriteContext& c, const TokenSite& at)
{
    if (const char* member = memberReadAt(c, at, kFontStyles)) {
        const int from = c.ownerOf(at.s, at.k - 1)->start;
        const bool ofRange = c.isWord(at.s, at.k - 2, "Font") && c.isOp(at.s, at.k - 3, ".") &&
                             !isChartOrRulePart(c, at.s, from, at.k - 2) && !isShapeText(c, at.s, from, at.k);
        return ofRange ? member : nullptr;
    }
    const char* member = memberReadAt(c, at, kCellStates);
    if (!member)
        return nullptr;
    const int from = c.ownerOf(at.s, at.k - 1)->start;
    for (int j = from; j < at.k; ++j)
        for (const char* other : {"Style", "Styles", "TextFrame", "TextFrame2", "Characters"})
            if (c.isWord(at.s, j, other))
                return nullptr;
    return isChartOrRulePart(c, at.s, from, at.k) ? nullptr : member;
}

bool matchesMixedRead(const RewriteContext& c, const TokenSite& at)
{
    return mixedReadAt(c, at) != nullptr;
}

int writeMixedRead(RewriteContext& c, const TokenSite& at)
{
    return writeNullableRead(c, at,
                             QStringLiteral("XlC_MixedOf(%1, \"%2\")")
                                 .arg(c.ownerOf(at.s, at.k - 1)->object, QLatin1String(mixedReadAt(c, at))),
                             QStringLiteral("Font.Bold, …, Range.WrapText, Locked, HasFormula, … (read)"));
}

// A range's HorizontalAlignment: the engine has no centring across the
// selection (it dropped xlCenterAcrossSelection, and failed reading such
// cells), which the layer keeps as the program's mark on centred cells.
// Text frames, chart parts and styles align their own way.
bool isRangeAlignment(const RewriteContext& c, const Statement& s, int k)
{
    if (!c.isWord(s, k, "HorizontalAlignment") || !c.isOp(s, k - 1, "."))
        return false;
    const auto owner = c.ownerOf(s, k - 1);
    if (!owner)
        return false;
    for (int j = owner->start; j < k; ++j)
        if (c.isWord(s, j, "TextFrame") || c.isWord(s, j, "Style") || c.isWord(s, j, "Styles"))
            return false;
    return !isChartOrRulePart(c, s, owner->start, k);
}

// Range.Style and Range.Style.Name read: the cells' style by Excel's name
// ("Normal" for the engine's "Default"). The engine failed to compile a read
// of the style as its name (its default member in Excel). A style set as an
// object (Set st = …) or reached for its other members is the engine's.
bool matchesStyleRead(const RewriteContext& c, const TokenSite& at)
{
    if (!(at.k > at.target && c.isWord(at.s, at.k, "Style") && c.isOp(at.s, at.k - 1, ".") &&
          !c.isOp(at.s, at.k + 1, "(") && !c.tok(at.s, 0).is("Set") && c.ownerOf(at.s, at.k - 1)))
        return false;
    if (!c.isOp(at.s, at.k + 1, "."))
        return true;
    return c.isWord(at.s, at.k + 2, "Name") && !c.isOp(at.s, at.k + 3, ".") && !c.isOp(at.s, at.k + 3, "(");
}

int writeStyleRead(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    const int last = c.isOp(at.s, at.k + 1, ".") ? at.k + 2 : at.k;
    c.replace(at.s, owner->start, last + 1, QStringLiteral("XlC_StyleNameOf(%1)").arg(owner->object));
    c.note(QStringLiteral("Range.Style (read)"));
    return last;
}

// Range.MergeCells read: Null for a range only partly merged, as in Excel
// (the engine's failed the statement reading it); a style's is its own.
bool matchesMergeCellsRead(const RewriteContext& c, const TokenSite& at)
{
    if (!isMemberRead(c, at, "MergeCells"))
        return false;
    const auto owner = c.ownerOf(at.s, at.k - 1);
    for (int j = owner->start; j < at.k; ++j)
        if (c.isWord(at.s, j, "Style") || c.isWord(at.s, j, "Styles"))
            return false;
    return true;
}

int writeMergeCellsRead(RewriteContext& c, const TokenSite& at)
{
    return writeNullableRead(c, at,
                             QStringLiteral("XlC_MergeCellsOf(%1)").arg(c.ownerOf(at.s, at.k - 1)->object),
                             QStringLiteral("Range.MergeCells (read)"));
}

// Range.Next, Range.Previous: the cell to the right or left (the engine's gave
// the range itself); a sheet's are the next and previous sheets.
bool matchesNextCell(const RewriteContext& c, const TokenSite& at)
{
    const Token& t = c.tok(at.s, at.k);
    return (t.is("Next") || t.is("Previous")) && c.isOp(at.s, at.k - 1, ".") &&
           !c.isOp(at.s, at.k + 1, "(") && c.ownerOf(at.s, at.k - 1);
}

int writeNextCell(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    c.replace(
        at.s, owner->start, at.k + 1,
        QStringLiteral("XlC_NextCell(%1, %2)")
            .arg(owner->object, c.tok(at.s, at.k).is("Next") ? QStringLiteral("1") : QStringLiteral("-1")));
    c.note(QStringLiteral("Range.Next, Range.Previous"));
    return at.k;
}

// Whether any argument of the member call at k, by position or by name, is one `test` takes.
template <typename Test> bool anyArgument(const RewriteContext& c, const Statement& s, int k, Test test)
{
    const Arguments args = c.arguments(s, k + 1, c.closeParen(s, k + 1));
    return std::any_of(args.positional.begin(), args.positional.end(), test) ||
           std::any_of(args.named.begin(), args.named.end(),
                       [&](const auto& arg) { return test(arg.second); });
}

// ….Offset(-1, 0), Offset(0, -n): a step back can leave the sheet, which Excel
// refuses with 1004; the engine gave a range at row or column 0, read as
// empty, whose writes went nowhere or ended the engine.
bool isNegativeOffset(const RewriteContext& c, const Statement& s, int k)
{
    if (!c.tok(s, k).is("Offset") || !c.isOp(s, k - 1, ".") || !c.isOp(s, k + 1, "("))
        return false;
    return anyArgument(c, s, k, [](const QString& value) { return value.startsWith(QLatin1Char('-')); });
}

// The member call at k, from `from` (the owner's first token) to its ")", as
// `function(object, arguments in order)`.
int writeCallOn(RewriteContext& c, const Statement& s, int from, int k, const QString& object,
                const QString& function, const QStringList& names, const QString& construct)
{
    const int close = c.closeParen(s, k + 1);
    const Arguments args = c.arguments(s, k + 1, close);
    c.note(construct);
    if (args.named.empty()) {
        // Written around the chain and its arguments in their places, so that
        // the rules after this one still reach what the arguments hold
        // (`Cells(1, Columns.Count).End(xlToLeft).Column` in a resize).
        if (from == k - 1) {
            c.out(s, from) = QStringLiteral("%1(%2, ").arg(function, object);
            c.out(s, k).clear();
        } else {
            c.wrapChain(s, from, k, function + QLatin1Char('('), QStringLiteral(", "));
        }
        c.out(s, k + 1).clear();
        return k + 1;
    }
    c.replace(
        s, from, close,
        QStringLiteral("%1(%2)").arg(function, (QStringList{object} + args.inOrder(names)).join(u", ")));
    return close - 1;
}

int writeOffsetCall(RewriteContext& c, const Statement& s, int from, int k, const QString& object)
{
    return writeCallOn(c, s, from, k, object, QStringLiteral("XlC_Offset"),
                       {QStringLiteral("RowOffset"), QStringLiteral("ColumnOffset")},
                       QStringLiteral("Range.Offset (back)"));
}

// ….Resize(n, …) of a size not written as a number: a size of 0 (a list of no
// rows, `Resize(lastRow - 1)` under a header alone) fails in Excel with 1004;
// the engine took it for 1 and wrote into the first row.
bool matchesCountedResize(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (!c.tok(s, k).is("Resize") || !c.isOp(s, k - 1, ".") || !c.isOp(s, k + 1, "(") || !c.ownerOf(s, k - 1))
        return false;
    return anyArgument(c, s, k, [](const QString& value) {
        bool number = false;
        return !value.isEmpty() && !(value.toInt(&number) > 0 && number);
    });
}

int writeCountedResize(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    return writeCallOn(c, at.s, owner->start, at.k, owner->object, QStringLiteral("XlC_Resize"),
                       {QStringLiteral("RowSize"), QStringLiteral("ColumnSize")},
                       QStringLiteral("Range.Resize"));
}

bool matchesNegativeOffset(const RewriteContext& c, const TokenSite& at)
{
    return isNegativeOffset(c, at.s, at.k) && c.ownerOf(at.s, at.k - 1);
}

int writeNegativeOffset(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    return writeOffsetCall(c, at.s, owner->start, at.k, owner->object);
}

// X.Characters(Start, Length) of a cell: a length past the text's end takes
// the characters to its end, as in Excel (the engine formatted none of them,
// so "the rest from the dash", Characters(p, Len(t)), stayed plain). The
// length is wrapped in place; the call stays the engine's.
struct CharactersLength {
    int lengthFrom = -1; // the length's first token (of a named one, its ":=")
    int lengthEnd = -1;  // the "," or ")" after it
    QString start;
};

std::optional<CharactersLength> charactersLength(const RewriteContext& c, const Statement& s, int k)
{
    if (!(c.isWord(s, k, "Characters") && c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, "(")))
        return std::nullopt;
    const int close = c.closeParen(s, k + 1) - 1;
    CharactersLength found;
    found.start = QStringLiteral("1");
    int position = 0;
    for (int from = k + 2; from < close; ++position) {
        const int end = c.argumentEnd(s, from, close);
        const bool named = c.isOp(s, from + 1, ":=");
        if (named ? c.isWord(s, from, "Length") : position == 1) {
            found.lengthFrom = named ? from + 1 : from;
            found.lengthEnd = end;
        } else if (named ? c.isWord(s, from, "Start") : position == 0) {
            found.start = c.text(s, named ? from + 2 : from, end).trimmed();
        }
        from = end + 1;
    }
    if (found.lengthFrom < 0 || found.lengthEnd <= found.lengthFrom)
        return std::nullopt;
    return found;
}

// The chain's start: its first token, the leading "." of a With block's member.
int charactersChainStart(const RewriteContext& c, const Statement& s, int k)
{
    const int start = c.chainStart(s, k - 1);
    return start >= 0 ? start : (c.isLeadingDot(s, k - 1) ? k - 1 : -1);
}

// Also in an assignment's target, whose call it only takes an argument of.
// A chart's titles and a shape's TextFrame2 hold their length to their text
// themselves.
bool matchesCharactersLength(const RewriteContext& c, const TokenSite& at)
{
    if (!charactersLength(c, at.s, at.k))
        return false;
    const int start = charactersChainStart(c, at.s, at.k);
    if (start < 0)
        return false;
    for (int j = start; j < at.k; ++j)
        if (c.isWord(at.s, j, "ChartTitle") || c.isWord(at.s, j, "AxisTitle") ||
            c.isWord(at.s, j, "TextFrame2"))
            return false;
    return true;
}

int writeCharactersLength(RewriteContext& c, const TokenSite& at)
{
    const auto length = charactersLength(c, at.s, at.k);
    const bool named = c.isOp(at.s, length->lengthFrom, ":=");
    QString& first = c.out(at.s, length->lengthFrom);
    // The whole text's characters, "X.Characters", whose text the length is held to.
    const QString whole = c.text(at.s, charactersChainStart(c, at.s, at.k), at.k + 1).trimmed();
    const QString call = QStringLiteral("XlC_CharactersRoom(%1, %2, ").arg(whole, length->start);
    first = named ? first + call : call + first;
    c.out(at.s, length->lengthEnd).prepend(QLatin1Char(')'));
    c.note(QStringLiteral("Range.Characters"));
    return at.k;
}

// Range(Cell1, Cell2) with a corner given as an address ("A2", "D" & n, a
// name declared As String), of a sheet, a range, the application or alone:
// the engine's failed with an internal exception on any sheet but the
// workbook's first. Such corners are wrapped in place (XlC_CornerOf, given
// X.Cells, the With object's .Cells in a With block, the active sheet's for
// the application's and Range(…) alone); the call stays the engine's.
bool isAddressCorner(const RewriteContext& c, const Statement& s, int from, int end)
{
    for (int j = from; j < end; ++j) {
        if (c.isOp(s, j, "("))
            j = c.closeParen(s, j) - 1; // a text inside a call, Range("B2").Offset(n), gives cells
        else if (c.tok(s, j).kind == TokenKind::String || c.isOp(s, j, "&"))
            return true;
    }
    return end == from + 1 && c.tok(s, from).kind == TokenKind::Identifier &&
           c.isStringName(s.procedure, c.tok(s, from).text);
}

struct Corners {
    QString ownerCells;                // the owner's .Cells, the active sheet's of Range(…) alone
    std::pair<int, int> first, second; // each corner's tokens [from, end)
};

std::optional<Corners> rangeCorners(const RewriteContext& c, const Statement& s, int k)
{
    if (!(c.isWord(s, k, "Range") && c.isOp(s, k + 1, "(")))
        return std::nullopt;
    const int close = c.closeParen(s, k + 1) - 1;
    const int firstEnd = c.argumentEnd(s, k + 2, close);
    if (firstEnd >= close || c.argumentEnd(s, firstEnd + 1, close) != close || c.isOp(s, k + 3, ":=") ||
        c.isOp(s, firstEnd + 2, ":="))
        return std::nullopt;
    if (!isAddressCorner(c, s, k + 2, firstEnd) && !isAddressCorner(c, s, firstEnd + 1, close))
        return std::nullopt;
    Corners found{QStringLiteral("ActiveSheet.Cells"), {k + 2, firstEnd}, {firstEnd + 1, close}};
    // A loop's unqualified Range is its entry's active sheet's (writeActiveSheetInLoops).
    const QString loopSheet = QStringLiteral("XlC_ActiveSheet.");
    if (c.text(s, k, k + 1).trimmed().startsWith(loopSheet))
        found.ownerCells = loopSheet + QStringLiteral("Cells");
    if (c.isOp(s, k - 1, ".")) {
        const int owner = c.chainStart(s, k - 1);
        if (owner < 0 && !c.isLeadingDot(s, k - 1))
            return std::nullopt;
        const QString object = owner < 0 ? QString() : c.text(s, owner, k - 1).trimmed();
        if (object.compare(QLatin1String("Application"), Qt::CaseInsensitive) != 0)
            found.ownerCells = object + QStringLiteral(".Cells");
    }
    return found;
}

bool matchesRangeCorners(const RewriteContext& c, const TokenSite& at)
{
    return rangeCorners(c, at.s, at.k).has_value();
}

int writeRangeCorners(RewriteContext& c, const TokenSite& at)
{
    const auto corners = rangeCorners(c, at.s, at.k);
    const QString call = QStringLiteral("XlC_CornerOf(%1, ").arg(corners->ownerCells);
    for (const auto& [from, end] : {corners->first, corners->second}) {
        if (!isAddressCorner(c, at.s, from, end))
            continue;
        // Before a text, after the "(" or "," before a chain, which a later rule may wrap.
        const bool chain = c.isOp(at.s, from + 1, ".") || c.isOp(at.s, from + 1, "(");
        if (chain)
            c.out(at.s, from - 1).append(call);
        else
            c.out(at.s, from).prepend(call);
        c.out(at.s, end).prepend(QLatin1Char(')'));
    }
    c.note(QStringLiteral("Range(Cell1, Cell2)"));
    return at.k;
}

// Range.SpecialCells(xlCellTypeConstants or xlCellTypeFormulas, …): the engine
// counted formulas among the constants and took no heed of the kinds of value
// asked; it failed on the last cell and on the cells of validations and
// conditional formats, and gave Nothing where no cell is blank. Other kinds of
// cells are the engine's.
// The kind of cells a ".SpecialCells(…)" call at k asks for, as written (its
// first argument, also by name); empty for anything else.
QString specialCellsKind(const RewriteContext& c, const Statement& s, int k)
{
    if (!(c.isWord(s, k, "SpecialCells") && c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, "(")))
        return {};
    const int kind = c.isOp(s, k + 3, ":=") ? k + 4 : k + 2;
    return c.text(s, kind, c.argumentEnd(s, kind, c.closeParen(s, k + 1) - 1)).trimmed();
}

bool isSpecialCellsByKind(const RewriteContext& c, const Statement& s, int k)
{
    static const QStringList kinds = {"xlCellTypeConstants",
                                      "xlCellTypeFormulas",
                                      "2",
                                      "-4123",
                                      "xlCellTypeLastCell",
                                      "xlLastCell",
                                      "11",
                                      "xlCellTypeAllValidation",
                                      "-4174",
                                      "xlCellTypeAllFormatConditions",
                                      "-4172",
                                      "xlCellTypeBlanks",
                                      "4"};
    return kinds.contains(specialCellsKind(c, s, k), Qt::CaseInsensitive);
}

int writeSpecialCellsCall(RewriteContext& c, const Statement& s, int from, int k, const QString& object)
{
    return writeCallOn(
        c, s, from, k, object, QStringLiteral("XlC_SpecialCells"),
        {QStringLiteral("Type"), QStringLiteral("Value")},
        QStringLiteral("SpecialCells(constants, formulas, last cell, validations, conditional formats)"));
}

bool matchesSpecialCellsByKind(const RewriteContext& c, const TokenSite& at)
{
    return isSpecialCellsByKind(c, at.s, at.k) && c.ownerOf(at.s, at.k - 1);
}

int writeSpecialCellsByKind(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    return writeSpecialCellsCall(c, at.s, owner->start, at.k, owner->object);
}

bool matchesSpecialCellsByKindInWith(const RewriteContext& c, const Statement& s)
{
    return !c.withStack.empty() && !c.tok(s, 0).is("With");
}

// ".SpecialCells(…)" and ".Offset(-1, …)" of the With block's range.
void writeSpecialCellsByKindInWith(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k < c.size(s); ++k)
        if (isSpecialCellsByKind(c, s, k) && c.isLeadingDot(s, k - 1))
            k = writeSpecialCellsCall(c, s, k - 1, k, c.withStack.back());
        else if (isNegativeOffset(c, s, k) && c.isLeadingDot(s, k - 1))
            k = writeOffsetCall(c, s, k - 1, k, c.withStack.back());
}

// Workbook.Styles("Normal"): Excel's default cell style is the engine's
// "Default" (there was no "Normal": "Subscript out of range"), whose font and
// formats the cells of no style of their own show.
bool matchesNormalStyle(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("Styles") && c.isOp(at.s, at.k - 1, ".") && c.isOp(at.s, at.k + 1, "(") &&
           c.tok(at.s, at.k + 2).kind == TokenKind::String &&
           c.tok(at.s, at.k + 2).stringValue().compare(QLatin1String("Normal"), Qt::CaseInsensitive) == 0 &&
           c.isOp(at.s, at.k + 3, ")");
}

int writeNormalStyle(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k + 2) = QStringLiteral("\"Default\"");
    c.note(QStringLiteral("Workbook.Styles"));
    return at.k + 3;
}

// X.Orientation read of what may be a range (a pivot field's, an axis'
// labels', a page's and a text frame's are their own).
bool matchesOrientationRead(const RewriteContext& c, const TokenSite& at)
{
    if (!isMemberRead(c, at, "Orientation"))
        return false;
    const auto owner = c.ownerOf(at.s, at.k - 1);
    if (!owner)
        return false;
    for (int j = owner->start; j < at.k; ++j)
        for (const char* other :
             {"PivotFields", "PivotField", "TickLabels", "PageSetup", "TextFrame", "Characters"})
            if (c.isWord(at.s, j, other))
                return false;
    return !isChartOrRulePart(c, at.s, owner->start, at.k);
}

int writeOrientationRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberRead(c, at, QStringLiteral("XlC_OrientationOf"), QStringLiteral("Range.Orientation"));
}

bool matchesHorizontalAlignmentRead(const RewriteContext& c, const TokenSite& at)
{
    return isMemberRead(c, at, "HorizontalAlignment") && isRangeAlignment(c, at.s, at.k);
}

int writeHorizontalAlignmentRead(RewriteContext& c, const TokenSite& at)
{
    return writeNullableRead(
        c, at, QStringLiteral("XlC_HorizontalAlignmentOf(%1)").arg(c.ownerOf(at.s, at.k - 1)->object),
        QStringLiteral("HorizontalAlignment"));
}

// Range.ColumnWidth in Excel's characters (column_width_units.h): the engine
// counted its own font's digits, wider than Excel's, and saved a width of 20
// as 21 (read back as 20).
bool matchesColumnWidthRead(const RewriteContext& c, const TokenSite& at)
{
    return isMemberRead(c, at, "ColumnWidth");
}

int writeColumnWidthRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberRead(c, at, QStringLiteral("XlC_ColumnWidthOf"), QStringLiteral("Range.ColumnWidth"));
}

// Range.Left and Range.Top in Excel's points (XlC_LeftOf, XlC_TopOf): the
// engine's read 47.99 for column B, so a chart placed at a cell's Left was
// anchored near the end of the column before. Width and Height too, of cells
// and of shapes (a box made 200 wide read 200.0126).
bool matchesPlaceRead(const RewriteContext& c, const TokenSite& at)
{
    if (!isMemberRead(c, at, "Left") && !isMemberRead(c, at, "Top") && !isMemberRead(c, at, "Width") &&
        !isMemberRead(c, at, "Height"))
        return false;
    // A chart's legend, plot area and chart area read theirs in points.
    for (const char* element : {"Legend", "PlotArea", "ChartArea"})
        if (c.isWord(at.s, at.k - 2, element))
            return false;
    // Of a shape just added (Shapes.AddShape(…).Left), which the rule for the
    // shapes' Add writes out whole: the engine's read.
    for (int k = c.ownerOf(at.s, at.k - 1)->start; k < at.k; ++k)
        if (c.isWord(at.s, k, "AddShape") || c.isWord(at.s, k, "AddTextbox"))
            return false;
    return true;
}

int writePlaceRead(RewriteContext& c, const TokenSite& at)
{
    const Token& member = c.tok(at.s, at.k);
    const QString function = member.is("Left")    ? QStringLiteral("XlC_LeftOf")
                             : member.is("Top")   ? QStringLiteral("XlC_TopOf")
                             : member.is("Width") ? QStringLiteral("XlC_WidthOf")
                                                  : QStringLiteral("XlC_HeightOf");
    return writeMemberRead(c, at, function, QStringLiteral("Range.Left, Range.Top"));
}

bool matchesColumnWidth(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "ColumnWidth");
}

void writeColumnWidth(RewriteContext& c, const Assignment& a)
{
    writeMemberSet(c, a, "XlC_SetColumnWidth", QStringLiteral("Range.ColumnWidth"));
}

// Range.FormulaArray set, its formula read as Excel reads it
// (XlC_SetFormulaArray): the engine's own read a reference to another sheet
// as none.
bool matchesFormulaArrayWrite(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "FormulaArray");
}

void writeFormulaArray(RewriteContext& c, const Assignment& a)
{
    writeMemberSet(c, a, "XlC_SetFormulaArray", QStringLiteral("Range.FormulaArray"));
}

// Range.IndentLevel in the file's levels (XlC_SetIndentLevel): the engine's
// levels were wider than those it saves.
bool matchesIndentLevel(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "IndentLevel");
}

void writeIndentLevel(RewriteContext& c, const Assignment& a)
{
    writeMemberSet(c, a, "XlC_SetIndentLevel", QStringLiteral("Range.IndentLevel"));
}

// Alignments that cannot end a centring across the selection are the engine's
// to set; a centring or any value held in a name goes through the layer.
bool isOtherAlignment(const QString& rhs)
{
    static const QStringList others = {"xlLeft",
                                       "xlRight",
                                       "xlGeneral",
                                       "xlJustify",
                                       "xlFill",
                                       "xlDistributed",
                                       "xlHAlignLeft",
                                       "xlHAlignRight",
                                       "xlHAlignGeneral",
                                       "xlHAlignJustify",
                                       "xlHAlignFill",
                                       "xlHAlignDistributed",
                                       "-4131",
                                       "-4152",
                                       "1",
                                       "-4130",
                                       "5",
                                       "-4117"};
    return others.contains(rhs.trimmed(), Qt::CaseInsensitive);
}

bool matchesHorizontalAlignment(const RewriteContext& c, const Assignment& a)
{
    return a.member && isRangeAlignment(c, a.s, a.last) && !isOtherAlignment(a.rhs);
}

void writeHorizontalAlignment(RewriteContext& c, const Assignment& a)
{
    writeMemberSet(c, a, "XlC_SetHorizontalAlignment", QStringLiteral("HorizontalAlignment"));
}

// Range.Address(0, 0): VBA passes False as 0, the engine took a literal 0 for
// True ("$A$1" where Excel reads "A1"), so the absolute flags' zeros are False.
// With External, the address is quoted as Excel quotes it (XlC_ExternalAddress).
bool matchesAddressFlags(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("Address") && c.isOp(at.s, at.k - 1, ".") && c.isOp(at.s, at.k + 1, "(");
}

int writeAddressFlags(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int close = c.closeParen(s, at.k + 1) - 1;
    int position = 0;
    bool external = false;
    for (int from = at.k + 2; from < close; ++position) {
        const int end = c.argumentEnd(s, from, close);
        const bool named = c.isOp(s, from + 1, ":=");
        const int value = named ? from + 2 : from;
        const bool flag =
            named ? c.isWord(s, from, "RowAbsolute") || c.isWord(s, from, "ColumnAbsolute") : position < 2;
        if (flag && value + 1 == end && c.tok(s, value).kind == TokenKind::Number &&
            c.tok(s, value).text == QLatin1String("0")) {
            c.out(s, value) = QStringLiteral("False");
            c.note(QStringLiteral("Range.Address"));
        }
        if ((named ? c.isWord(s, from, "External") : position == 3) &&
            !(value + 1 == end && c.isWord(s, value, "False")))
            external = true;
        from = end + 1;
    }
    if (external) {
        c.out(s, c.chainStart(s, at.k - 1)).prepend(QStringLiteral("XlC_ExternalAddress("));
        c.out(s, close).append(u')');
        c.note(QStringLiteral("Range.Address(External:=True)"));
    }
    return at.k;
}

// Titles, comments, text frames and text rules of conditional formats have a
// Text of their own, never an error cell's: the owner a word of theirs, a
// call of one (Characters(1, 3), FormatConditions(1)) or a rule's variable.
bool isTextOfNonRange(const RewriteContext& c, const Statement& s, int owner)
{
    if (owner < 0 || owner >= c.size(s))
        return false;
    if (c.isOp(s, owner, ")")) {
        const int name = c.openParen(s, owner) - 1;
        return name >= 0 && (isTextOfNonRange(c, s, name) || c.isWord(s, name, "FormatConditions"));
    }
    const Token& t = c.tok(s, owner);
    return t.is("ChartTitle") || t.is("AxisTitle") || t.is("Comment") || t.is("Characters") ||
           t.is("TextFrame") || t.is("TextFrame2") || t.is("TextRange") || t.is("DataLabel") ||
           (t.kind == TokenKind::Identifier && !c.isOp(s, owner - 1, ".") &&
            c.isConditionRuleName(s.procedure, t.text));
}

bool matchesTextRead(const RewriteContext& c, const TokenSite& at)
{
    return isReadSite(c, at) && c.tok(at.s, at.k).is("Text") && c.isOp(at.s, at.k - 1, ".") &&
           !c.isOp(at.s, at.k + 1, "(") && !c.isOp(at.s, at.k + 1, ".") &&
           !isTextOfNonRange(c, at.s, at.k - 2);
}

// Error cells show the engine's code ("Err:502"): reads go through Excel's texts.
int writeTextRead(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int start = c.chainStart(s, k - 1);
    if (start >= 0 && !c.tok(s, start).is("com")) { // com.sun.star…TEXT is a constant
        c.out(s, start).prepend(QStringLiteral("XlC_Text("));
        c.out(s, k - 1).clear();
        c.out(s, k) = QStringLiteral(")");
        c.note(QStringLiteral("Range.Text"));
    }
    return k;
}

// Inside "With R.Validation".
bool inValidationWith(const RewriteContext& c)
{
    return !c.withStack.empty() && c.withStack.back().endsWith(QLatin1String(".Validation"));
}

// The range of the innermost "With R.Validation".
QString validationWithRange(const RewriteContext& c)
{
    return c.withStack.back().chopped(QStringLiteral(".Validation").size());
}

bool matchesCellReadsInWith(const RewriteContext& c, const Statement& s)
{
    return !c.withStack.empty() && !c.tok(s, 0).is("With") && !c.tok(s, 0).is("End");
}

// ".Value", ".Value2", ".Text", ".NumberFormat", ".MergeCells", ".ColumnWidth",
// ".HorizontalAlignment", an Interior's ".Pattern", ".Left", ".Top" and the formulas read of the
// With object itself go through the same checks as the reads above. A
// statement that starts with one assigns or calls it (a comment's ".Text \"…\"").
struct WithRead {
    QString function;
    QString construct;
};

WithRead withRead(const Token& t)
{
    struct Entry {
        const char* member;
        const char* function;
        const char* construct;
    };
    static constexpr Entry kReads[] = {
        {"Text", "XlC_Text", "Range.Text"},
        {"Value", "XlC_Value", "error cell reads"},
        {"Value2", "XlC_Value2", "Value2"},
        {"NumberFormat", "XlC_NumberFormatOf", "NumberFormat (read)"},
        {"MergeCells", "XlC_MergeCellsOf", "Range.MergeCells (read)"},
        {"ColumnWidth", "XlC_ColumnWidthOf", "Range.ColumnWidth"},
        {"HorizontalAlignment", "XlC_HorizontalAlignmentOf", "HorizontalAlignment"},
        {"Pattern", "XlC_PatternOf", "Interior.Pattern (read)"},
        {"Left", "XlC_LeftOf", "Range.Left, Range.Top"},
        {"Top", "XlC_TopOf", "Range.Left, Range.Top"},
        {"Width", "XlC_WidthOf", "Range.Left, Range.Top"},
        {"Height", "XlC_HeightOf", "Range.Left, Range.Top"},
    };
    for (const Entry& read : kReads)
        if (t.is(read.member))
            return {QString::fromLatin1(read.function), QString::fromLatin1(read.construct)};
    return {formulaReadFunction(t), QStringLiteral("Range.Formula (read)")};
}

void writeCellReadsInWith(RewriteContext& c, const Statement& s)
{
    // A ChartObject's place is read by the charts' own rule.
    const bool chartObject = c.chartObjectWiths.contains(c.withStack.size() - 1);
    const bool validation = inValidationWith(c);
    for (int k = std::max(c.assignmentEnd(s), 1) + 1; k < c.size(s); ++k) {
        if (validation) {
            // A validation's Operator and AlertStyle (the engine's has neither: 423).
            if ((c.tok(s, k).is("Operator") || c.tok(s, k).is("AlertStyle")) && c.isOp(s, k - 1, ".") &&
                c.isLeadingDot(s, k - 1) && !c.isOp(s, k + 1, ".") && !c.isOp(s, k + 1, "(")) {
                c.replace(s, k - 1, k + 1,
                          QStringLiteral("XlC_ValidationSetting(%1, \"%2\")")
                              .arg(validationWithRange(c), c.tok(s, k).text));
                c.note(QStringLiteral("Validation.Operator, AlertStyle (read)"));
            }
            continue;
        }
        const WithRead read = withRead(c.tok(s, k));
        const bool place = c.tok(s, k).is("Left") || c.tok(s, k).is("Top") || c.tok(s, k).is("Width") ||
                           c.tok(s, k).is("Height");
        // An empty dot stands in a call another rule has written out whole.
        if (read.function.isEmpty() || (place && chartObject) || c.out(s, k - 1).isEmpty() ||
            !c.isOp(s, k - 1, ".") || !c.isLeadingDot(s, k - 1) || c.isOp(s, k + 1, "(") ||
            c.isOp(s, k + 1, "."))
            continue;
        // Values, and formats that read Null where the cells differ, are joined to text as Excel joins them.
        const bool joined = (c.tok(s, k).is("Value") || c.tok(s, k).is("NumberFormat") ||
                             c.tok(s, k).is("MergeCells") || c.tok(s, k).is("HorizontalAlignment")) &&
                            c.isJoinedToText(s, k - 1, k + 1);
        c.replace(s, k - 1, k + 1,
                  QString::fromLatin1(joined ? "XlC_Joined(%1(%2))" : "%1(%2)")
                      .arg(read.function, c.withStack.back()));
        c.note(read.construct);
    }
}

bool matchesEnd(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("End") && c.isOp(at.s, at.k - 1, ".") && c.isOp(at.s, at.k + 1, "(");
}

// The engine's Range.End stops short in some directions: R.End(d) becomes XlC_End(R, d).
int writeEnd(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int start = c.chainStart(s, k - 1);
    if (start >= 0 && start != k - 1) {
        c.wrapChain(s, start, k, QStringLiteral("XlC_End("), QStringLiteral(", "));
        c.out(s, k + 1).clear();
        c.note(QStringLiteral("Range.End"));
    }
    return k;
}

bool matchesCurrentRegion(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("CurrentRegion") && c.isOp(at.s, at.k - 1, ".") &&
           !c.isOp(at.s, at.k + 1, "(");
}

// R.CurrentRegion becomes XlC_CurrentRegion(R): the engine's of an empty cell
// was the nearest block of data, not the cell.
int writeCurrentRegion(RewriteContext& c, const TokenSite& at)
{
    const int start = c.chainStart(at.s, at.k - 1);
    if (start >= 0 && start != at.k - 1) {
        c.out(at.s, start).prepend(QStringLiteral("XlC_CurrentRegion("));
        c.out(at.s, at.k - 1) = QStringLiteral(")");
        c.out(at.s, at.k).clear();
        c.note(QStringLiteral("Range.CurrentRegion"));
    }
    return at.k;
}

bool matchesIsError(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("IsError") && c.isPlainCall(at.s, at.k);
}

int writeIsError(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("XlC_IsError");
    c.note(QStringLiteral("error cell reads"));
    return at.k;
}

// ".Value2" left (assigned, called or chained on): the engine's Value.
bool matchesValue2(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("Value2") && c.isOp(at.s, at.k - 1, ".");
}

int writeValue2(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("Value");
    c.note(QStringLiteral("Value2"));
    return at.k;
}

// Whether the ")" at k closes a call that gives cells: Range(…), Cells(…),
// ….Offset(…), ….Resize(…).
bool closesCells(const RewriteContext& c, const Statement& s, int k)
{
    if (!c.isOp(s, k, ")"))
        return false;
    const int open = c.openParen(s, k);
    if (open < 1)
        return false;
    if (c.isWord(s, open - 1, "Range") || c.isWord(s, open - 1, "Cells"))
        return true;
    return (c.isWord(s, open - 1, "Offset") || c.isWord(s, open - 1, "Resize")) && c.isOp(s, open - 2, ".");
}

// Range(…)(i, j), Cells(…)(i): the cells' default member is Item; the
// engine's read Range("A1:C3")(2, 3) as the whole range, and Range(…)(2)
// failed with 91.
bool matchesCellsItem(const RewriteContext& c, const TokenSite& at)
{
    if (!c.isOp(at.s, at.k + 1, "("))
        return false;
    const int close = c.closeParen(at.s, at.k + 1);
    return c.isOp(at.s, close, "(") && closesCells(c, at.s, close - 1);
}

int writeCellsItem(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, c.closeParen(at.s, at.k + 1)).prepend(QStringLiteral(".Item"));
    c.note(QStringLiteral("Range.Item"));
    return at.k;
}

// Range.CountLarge (read): the engine's Range lacks it.
bool matchesCountLarge(const RewriteContext& c, const TokenSite& at)
{
    return isMemberRead(c, at, "CountLarge");
}

int writeCountLarge(RewriteContext& c, const TokenSite& at)
{
    return writeMemberRead(c, at, QStringLiteral("XlC_CountLarge"), QStringLiteral("Range.CountLarge"));
}

bool matchesBracketRange(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).kind == TokenKind::BracketName && !c.isOp(at.s, at.k - 1, ".");
}

// Whether the text between brackets is a formula ("SUM(A1:A3)", "A1*2", "2")
// rather than a reference ("A1:B2", "'Q-1'!A1", "Data", "1:3").
bool isBracketFormula(const QString& inner)
{
    QStringView rest(inner);
    if (rest.startsWith(u'\'')) // a quoted sheet's name may hold any of the operators
        rest = rest.mid(rest.indexOf(QLatin1String("'!")) + 1);
    bool digits = !rest.isEmpty();
    for (const QChar ch : rest) {
        if (QStringView(u"-(+*/&^=<>\",").contains(ch))
            return true;
        digits = digits && (ch.isDigit() || ch == u'.');
    }
    return digits;
}

// [A1] is a range of the active sheet; [SUM(A1:A3)] is evaluated over it.
int writeBracketRange(RewriteContext& c, const TokenSite& at)
{
    const Token& t = c.tok(at.s, at.k);
    const QString inner = t.text.mid(1, t.text.size() - 2).trimmed();
    if (isBracketFormula(inner)) {
        c.out(at.s, at.k) = QStringLiteral("XlC_Evaluate(ActiveSheet, \"%1\")")
                                .arg(QString(inner).replace(u'"', QStringLiteral("\"\"")));
        c.note(QStringLiteral("Evaluate"));
    } else {
        c.out(at.s, at.k) = QStringLiteral("ActiveSheet.Range(\"%1\")").arg(inner);
    }
    c.note(QStringLiteral("[range] shortcut"));
    return at.k;
}

// XlC_Find(R, what, …) or XlC_FindNext(R[, after]) for R.Find(…) or R.FindNext(…).
QString findCall(bool find, const QString& object, const Arguments& args)
{
    if (find) {
        const QStringList values =
            args.inOrder({QStringLiteral("What"), QStringLiteral("After"), QStringLiteral("LookIn"),
                          QStringLiteral("LookAt"), QStringLiteral("SearchOrder"),
                          QStringLiteral("SearchDirection"), QStringLiteral("MatchCase")});
        return QStringLiteral("XlC_Find(%1, %2)").arg(object, values.join(QStringLiteral(", ")));
    }
    const QString after = args.get(QStringLiteral("After"), 0);
    return QStringLiteral("XlC_FindNext(%1%2)")
        .arg(object, after.isEmpty() ? QString() : QStringLiteral(", ") + after);
}

// R.Find(...) searches as Excel does and remembers its criteria for
// R.FindNext(after), which the engine lacks;
// R.TextToColumns ... runs in the compatibility module.
void writeFindAndTextToColumns(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isOp(s, k - 1, "."))
            continue;
        const bool find = c.isWord(s, k, "Find") && c.isOp(s, k + 1, "(");
        const bool findNext = c.isWord(s, k, "FindNext");
        const bool textToColumns = c.isWord(s, k, "TextToColumns");
        if (!find && !findNext && !textToColumns)
            continue;
        // A rule before wrote the chain over ("XlC_Borders(….Find(\"x\").Resize(n))"):
        // the search is written in the call it wrote.
        if ((find || findNext) && c.isWrittenOver(s, k)) {
            const int end = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : k + 1;
            if (c.rewriteInWrittenCall(s, k - 1, end, [&](const QString& owner) {
                    return findCall(find, owner, c.sourceArguments(s, k + 1, end));
                }))
                c.note(find ? QStringLiteral("Range.Find") : QStringLiteral("Range.FindNext"));
            k = end - 1;
            continue;
        }
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            continue;
        const int start = owner->start;
        // A call a token rule opened before the chain ("XlC_Resize(ws.Range(…)…") stays around it.
        QString object = owner->object;
        const QString wrap = c.takeOpenedCall(s, start, object);
        // WorksheetFunction.Find and Application.Find: the text function.
        if (find && (object.endsWith(QLatin1String("WorksheetFunction"), Qt::CaseInsensitive) ||
                     object.compare(QLatin1String("Application"), Qt::CaseInsensitive) == 0 ||
                     c.isWorksheetFunctionName(s.procedure, object)))
            continue;
        const int end = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : c.size(s);
        const auto args = c.arguments(s, k + 1, end);
        if (find || findNext) {
            c.replace(s, start, end, wrap + findCall(find, object, args));
            c.note(find ? QStringLiteral("Range.Find") : QStringLiteral("Range.FindNext"));
            k = end - 1;
            continue;
        }
        const QStringList names = {QStringLiteral("Destination"),   QStringLiteral("DataType"),
                                   QStringLiteral("TextQualifier"), QStringLiteral("ConsecutiveDelimiter"),
                                   QStringLiteral("Tab"),           QStringLiteral("Semicolon"),
                                   QStringLiteral("Comma"),         QStringLiteral("Space"),
                                   QStringLiteral("Other"),         QStringLiteral("OtherChar")};
        const QStringList values = args.inOrder(names);
        c.replace(s, start, end,
                  QStringLiteral("Call XlC_TextToColumns(%1%2)")
                      .arg(object, values.isEmpty()
                                       ? QString()
                                       : QStringLiteral(", ") + values.join(QStringLiteral(", "))));
        c.note(QStringLiteral("TextToColumns"));
        return;
    }
}

// R.RemoveDuplicates Columns, Header and Sheet.Hyperlinks.Add Anchor, Address, ...
// with their arguments made positional.
void writeRangeCalls(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k < c.size(s); ++k) {
        const bool duplicates = c.isWord(s, k, "RemoveDuplicates") && c.isOp(s, k - 1, ".");
        const bool hyperlink = c.isWord(s, k, "Hyperlinks") && c.isOp(s, k - 1, ".") &&
                               c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Add");
        if (!duplicates && !hyperlink)
            continue;
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            return;
        const int start = owner->start;
        const QString& object = owner->object;
        const int argsAt = duplicates ? k + 1 : k + 3;
        const int end = c.isOp(s, argsAt, "(") ? c.closeParen(s, argsAt) : c.size(s);
        const auto args = c.arguments(s, argsAt, end);
        const QStringList names = duplicates
                                      ? QStringList{QStringLiteral("Columns"), QStringLiteral("Header")}
                                      : QStringList{QStringLiteral("Anchor"), QStringLiteral("Address"),
                                                    QStringLiteral("SubAddress"), QStringLiteral("ScreenTip"),
                                                    QStringLiteral("TextToDisplay")};
        const QStringList values = args.inOrder(names);
        const QString call =
            QStringLiteral("%1(%2%3)")
                .arg(duplicates ? QStringLiteral("XlC_RemoveDuplicates") : QStringLiteral("XlC_HyperlinkAdd"),
                     object,
                     values.isEmpty() ? QString() : QStringLiteral(", ") + values.join(QStringLiteral(", ")));
        const bool statementCall = start == 0 && c.assignmentEnd(s) < 0;
        c.replace(s, start, end, statementCall ? QStringLiteral("Call ") + call : call);
        c.note(duplicates ? QStringLiteral("RemoveDuplicates") : QStringLiteral("Hyperlinks.Add"));
        return;
    }
}

// X.Insert [Shift], [CopyOrigin] as a statement: without Shift whole columns
// move right as in Excel (the engine inserted nothing for columns from A on),
// and whole rows take the height of their neighbours. The index of "Insert",
// or -1; a text's Characters(…).Insert is its own.
int insertCellsAt(const RewriteContext& c, const Statement& s)
{
    if (c.assignmentEnd(s) >= 0 || c.isArrayList(s, 0))
        return -1;
    for (int k = 1; k < c.size(s); ++k) {
        if (c.isWord(s, k, "Characters"))
            return -1;
        if (c.isWord(s, k, "Insert") && c.isOp(s, k - 1, "."))
            return k;
    }
    return -1;
}

bool matchesInsertCells(const RewriteContext& c, const Statement& s)
{
    return insertCellsAt(c, s) > 0;
}

void writeInsertCells(RewriteContext& c, const Statement& s)
{
    const int k = insertCellsAt(c, s);
    const auto owner = c.ownerOf(s, k - 1);
    if (!owner || owner->start != 0)
        return;
    const int end = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : c.size(s);
    if (end < c.size(s) - 1)
        return;
    const auto args = c.arguments(s, k + 1, end);
    const auto orEmpty = [](const QString& text) { return text.isEmpty() ? QStringLiteral("Empty") : text; };
    // "X.Cut" right before: the cut cells are what is inserted (Excel moves
    // whole columns and rows there; the engine left their old place empty).
    if (&s > c.module.statements.data()) {
        const Statement& before = *(&s - 1);
        const int last = c.size(before) - 1;
        if (before.procedure == s.procedure && last > 1 && c.isWord(before, last, "Cut") &&
            c.isOp(before, last - 1, ".")) {
            const auto cut = c.ownerOf(before, last - 1);
            if (cut && cut->start == 0)
                c.replace(before, 0, c.size(before), QStringLiteral("XlC_CutForInsert %1").arg(cut->object));
        }
    }
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_InsertCells %1, %2, %3")
                  .arg(owner->object, orEmpty(args.get(QStringLiteral("Shift"), 0)),
                       orEmpty(args.get(QStringLiteral("CopyOrigin"), 1))));
    c.note(QStringLiteral("Range.Insert"));
}

// ---- assignments -----------------------------------------------------------

// The object whose member the assignment sets: the With object for ".Member = v".
QString assignedObject(const RewriteContext& c, const Assignment& a)
{
    return a.last - 1 == a.at ? c.withStack.back() : c.objectText(a.s, a.at, a.last - 1);
}

// X.Interior.Color = xlNone (or its value, -4142), X.Interior.Pattern =
// xlNone (the macro recorder's "No Fill"), also ".Color"/".Pattern" in a With
// block over an Interior: no fill, as in Excel. The engine kept the fill for the pattern,
// and for the colour painted the cells light blue (the low bits of -4142);
// only its ColorIndex = xlNone clears. Charts' parts and rules' formats have
// fills of their own.
bool matchesNoFill(const RewriteContext& c, const Assignment& a)
{
    if (!a.member || !(c.isWord(a.s, a.last, "Color") || c.isWord(a.s, a.last, "Pattern")) ||
        !(a.rhs.compare(QLatin1String("xlNone"), Qt::CaseInsensitive) == 0 ||
          a.rhs.compare(QLatin1String("xlPatternNone"), Qt::CaseInsensitive) == 0 ||
          (a.eq + 3 == c.size(a.s) && c.isOp(a.s, a.eq + 1, "-") &&
           c.tok(a.s, a.eq + 2).text == QLatin1String("4142"))))
        return false;
    if (a.last - 1 == a.at)
        return !c.withStack.empty();
    return c.isWord(a.s, a.last - 2, "Interior") && c.isOp(a.s, a.last - 3, ".") &&
           !isChartOrRulePart(c, a.s, a.at, a.last - 2);
}

void writeNoFill(RewriteContext& c, const Assignment& a)
{
    if (a.last - 1 == a.at)
        c.replace(a.s, 0, c.size(a.s),
                  QStringLiteral("XlC_NoFill %1, \"%2\"").arg(c.withStack.back(), c.tok(a.s, a.last).text));
    else
        c.replace(a.s, 0, c.size(a.s),
                  QStringLiteral("XlC_NoFill %1, \"%2\"")
                      .arg(c.objectText(a.s, a.at, a.last - 1), c.tok(a.s, a.last).text));
    c.note(QStringLiteral("Interior.Color = xlNone"));
}

// X.Interior.Pattern, PatternColor, PatternColorIndex = v, also in a With
// block over an Interior: the engine has no patterns, and filled the cells
// with a colour blended from the two. Charts' parts and rules' formats have
// fills of their own.
bool matchesPatternSet(const RewriteContext& c, const Assignment& a)
{
    if (!a.member || !(c.isWord(a.s, a.last, "Pattern") || c.isWord(a.s, a.last, "PatternColor") ||
                       c.isWord(a.s, a.last, "PatternColorIndex")))
        return false;
    if (a.last - 1 == a.at)
        return c.isLeadingDot(a.s, a.at) && !c.withStack.empty() &&
               c.colorWiths.count(c.withStack.size() - 1) > 0;
    return c.isWord(a.s, a.last - 2, "Interior") && c.isOp(a.s, a.last - 1, ".") &&
           !isChartOrRulePart(c, a.s, a.at, a.last - 2);
}

void writePatternSet(RewriteContext& c, const Assignment& a)
{
    const QString interior = a.last - 1 == a.at ? c.withStack.back() : c.objectText(a.s, a.at, a.last - 1);
    if (interior.isEmpty())
        return;
    const QString member = c.isWord(a.s, a.last, "Pattern")        ? QStringLiteral("Pattern")
                           : c.isWord(a.s, a.last, "PatternColor") ? QStringLiteral("PatternColor")
                                                                   : QStringLiteral("PatternColorIndex");
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("XlC_SetPattern %1, \"%2\", %3").arg(interior, member, a.rhs));
    c.note(QStringLiteral("Interior.Pattern"));
}

bool matchesValueWrite(const RewriteContext& c, const Assignment& a)
{
    return a.member && (c.isWord(a.s, a.last, "Formula") || c.isWord(a.s, a.last, "Formula2") ||
                        c.isWord(a.s, a.last, "FormulaR1C1") || c.isWord(a.s, a.last, "Formula2R1C1") ||
                        c.isWord(a.s, a.last, "Value") || c.isWord(a.s, a.last, "Value2"));
}

// Whether the chain ending at token `end` (inclusive) ends in whole rows or
// columns: "….Rows(…)", "Columns(…)", "….EntireRow", "….EntireColumn",
// "Range("A:C")", "Range("2:5")".
bool endsInWholeLines(const RewriteContext& c, const Statement& s, int from, int end)
{
    if (end <= from)
        return false;
    if (c.isWord(s, end, "EntireRow") || c.isWord(s, end, "EntireColumn"))
        return c.isOp(s, end - 1, ".");
    if (!c.isOp(s, end, ")"))
        return false;
    const int open = c.openParen(s, end);
    if (open - 1 < from)
        return false;
    if (c.isWord(s, open - 1, "Range") && open + 2 == end && c.tok(s, open + 1).kind == TokenKind::String) {
        static const QRegularExpression lines(
            QStringLiteral("^\\$?([A-Za-z]{1,3}:\\$?[A-Za-z]{1,3}|\\d+:\\$?\\d+)$"));
        return lines.match(c.tok(s, open + 1).stringValue()).hasMatch();
    }
    return c.isWord(s, open - 1, "Rows") || c.isWord(s, open - 1, "Columns");
}

// Whole rows or columns given another's values (`ws2.Rows(n).Value =
// Rows(i).Value`): the source range itself, as the value read rule wrote it
// ("XlC_Value(X)"), for a call that reads and writes only the used columns;
// empty for any other assignment.
QString wholeLinesSource(const RewriteContext& c, const Assignment& a)
{
    static const QString read = QStringLiteral("XlC_Value(");
    const int end = c.size(a.s) - 1;
    if (!c.isWord(a.s, end, "Value") || !c.isOp(a.s, end - 1, ".") ||
        !endsInWholeLines(c, a.s, a.eq + 1, end - 2) || !endsInWholeLines(c, a.s, a.at, a.last - 2) ||
        !a.rhs.startsWith(read) || !a.rhs.endsWith(u')'))
        return {};
    int depth = 0;
    bool quoted = false;
    for (int i = read.size() - 1; i < a.rhs.size() - 1; ++i) {
        if (a.rhs[i] == u'"')
            quoted = !quoted;
        else if (!quoted)
            depth += a.rhs[i] == u'(' ? 1 : a.rhs[i] == u')' ? -1 : 0;
        if (depth == 0)
            return {};
    }
    return a.rhs.mid(read.size(), a.rhs.size() - read.size() - 1);
}

// Formula2 and Formula2R1C1 (Excel 365's, without implicit intersection) are
// Formula and FormulaR1C1 with array formulas where ranges stand for values.
void writeValueWrite(RewriteContext& c, const Assignment& a)
{
    if (a.last - 1 == a.at && c.withStack.empty())
        return;
    const QString object = assignedObject(c, a);
    const bool formula2 = c.isWord(a.s, a.last, "Formula2") || c.isWord(a.s, a.last, "Formula2R1C1");
    if (formula2) {
        c.replace(a.s, 0, c.size(a.s),
                  QStringLiteral("XlC_SetFormula2 %1, %2, %3")
                      .arg(object, a.rhs,
                           c.isWord(a.s, a.last, "Formula2R1C1") ? QStringLiteral("True")
                                                                 : QStringLiteral("False")));
        c.note(QStringLiteral("Range.Formula2"));
        return;
    }
    QString member = c.isWord(a.s, a.last, "Value") || c.isWord(a.s, a.last, "Value2")
                         ? QStringLiteral("Value")
                     : c.isWord(a.s, a.last, "FormulaR1C1") ? QStringLiteral("FormulaR1C1")
                                                            : QStringLiteral("Formula");
    if (member == QLatin1String("Value") && c.isCurrencyValue(a.s, a.eq + 1, c.size(a.s)))
        member = QStringLiteral("Currency");
    if (const QString source = wholeLinesSource(c, a);
        !source.isEmpty() && member == QLatin1String("Value")) {
        c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_SetLinesValue %1, %2").arg(object, source));
        c.note(QStringLiteral("Range.Value"));
        return;
    }
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_Set%1 %2, %3").arg(member, object, a.rhs));
    c.note(QStringLiteral("Range.") + member);
}

// Range(…) = v, Cells(…) = v, ….Offset(…) = v, ….Resize(…) = v, r(i) = v,
// Range(…)(i) = v: the cells' default member is their Value (r(i) = v failed
// with 91), written as .Value = v writes it (kValueWrite:
// a date shows as a date, an error's text makes the error, a Currency takes
// Excel's currency format); the engine wrote the bare value.
bool matchesDefaultValueWrite(const RewriteContext& c, const Assignment& a)
{
    if (!c.isOp(a.s, a.last, ")"))
        return false;
    const int open = c.openParen(a.s, a.last);
    if (open <= a.at)
        return false;
    if (c.isWord(a.s, open - 1, "Range") || c.isWord(a.s, open - 1, "Cells"))
        return true;
    if ((c.isWord(a.s, open - 1, "Offset") || c.isWord(a.s, open - 1, "Resize")) && open - 2 > a.at &&
        c.isOp(a.s, open - 2, "."))
        return true;
    // r(i) = v of a name declared As Range, Range(…)(i) = v: a cell of the range.
    if (open - 1 == a.at && c.tok(a.s, a.at).kind == TokenKind::Identifier &&
        c.isRangeName(a.s.procedure, c.tok(a.s, a.at).text))
        return true;
    return open - 1 > a.at && closesCells(c, a.s, open - 1);
}

void writeDefaultValueWrite(RewriteContext& c, const Assignment& a)
{
    const bool currency = c.isCurrencyValue(a.s, a.eq + 1, c.size(a.s));
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("XlC_Set%1 %2, %3")
                  .arg(currency ? QStringLiteral("Currency") : QStringLiteral("Value"),
                       c.objectText(a.s, a.at, a.last + 1), a.rhs));
    c.note(currency ? QStringLiteral("Range.Currency") : QStringLiteral("Range.Value"));
}

// "X.Name = " where X is plainly a range: "Range(…)", "Cells(…)", "….Offset(…)",
// "….Resize(…)", "….Columns(…)", "….Rows(…)", "….CurrentRegion", "….UsedRange",
// "….EntireRow", "….EntireColumn" or "….MergeArea". The engine's Range.Name
// fails (91). Range variables and With objects go through the sheets' rule,
// which tells them apart when the macro runs.
bool matchesRangeName(const RewriteContext& c, const Assignment& a)
{
    if (!a.member || !c.isWord(a.s, a.last, "Name") || a.last - 2 < a.at)
        return false;
    const int before = a.last - 2;
    if (c.isOp(a.s, before, ")")) {
        const int open = c.openParen(a.s, before);
        if (open <= a.at)
            return false;
        for (const char* part : {"Range", "Cells", "Offset", "Resize", "Columns", "Rows"})
            if (c.isWord(a.s, open - 1, part))
                return true;
        return false;
    }
    for (const char* part : {"CurrentRegion", "UsedRange", "EntireRow", "EntireColumn", "MergeArea"})
        if (c.isWord(a.s, before, part) && c.isOp(a.s, before - 1, "."))
            return true;
    return false;
}

void writeRangeName(RewriteContext& c, const Assignment& a)
{
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("XlC_NameRange %1, %2").arg(c.objectText(a.s, a.at, a.last - 1), a.rhs));
    c.note(QStringLiteral("Range.Name"));
}

// X.Cells.Delete, X.Rows.Delete, X.Columns.Delete (also of Cells.EntireRow,
// Cells.EntireColumn), the way macros empty a sheet: the engine refuses to
// delete all of a sheet's rows or columns with an exception that no error
// handler catches, ending the macro. Of a sheet, its used rows and columns go;
// of a range, its part is deleted as written.
// The index of the "Cells", "Rows" or "Columns" (without an index) whose
// Delete the statement calls, or -1.
int deletedPartAt(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Delete");
    if (k < 2 || !c.isOp(s, k - 1, "."))
        return -1;
    int part = k - 2;
    if ((c.isWord(s, part, "EntireRow") || c.isWord(s, part, "EntireColumn")) && c.isOp(s, part - 1, ".") &&
        c.isWord(s, part - 2, "Cells"))
        part -= 2;
    if (!c.isWord(s, part, "Cells") && !c.isWord(s, part, "Rows") && !c.isWord(s, part, "Columns"))
        return -1;
    if (part == 0 || (c.isOp(s, part - 1, ".") && c.ownerOf(s, part - 1)))
        return part;
    return -1;
}

bool matchesWholeSheetDelete(const RewriteContext& c, const Statement& s)
{
    return deletedPartAt(c, s) >= 0;
}

void writeWholeSheetDelete(RewriteContext& c, const Statement& s)
{
    const int part = deletedPartAt(c, s);
    const int k = c.methodCall(s, "Delete");
    const QString owner = part == 0 ? QStringLiteral("ActiveSheet") : c.ownerOf(s, part - 1)->object;
    const QString shift = c.arguments(s, k + 1).get(QStringLiteral("Shift"), 0);
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_DeletePartOf %1, \"%2\"%3")
                  .arg(owner, c.text(s, part, k - 1).remove(QLatin1Char(' ')),
                       shift.isEmpty() ? QString() : QStringLiteral(", ") + shift));
    c.note(QStringLiteral("Cells.Delete"));
}

// X.AutoFill Destination[, Type]: a number alone in the fill's direction is
// copied by default, as in Excel (the engine's counted on from it: 5, 6, 7).
bool matchesAutoFill(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "AutoFill");
    return k >= 0 && !c.isOp(s, k + 1, "(") && c.ownerOf(s, k - 1) && c.ownerOf(s, k - 1)->start == 0;
}

void writeAutoFill(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "AutoFill");
    const QStringList values =
        c.arguments(s, k + 1).inOrder({QStringLiteral("Destination"), QStringLiteral("Type")});
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_AutoFill %1")
                  .arg((QStringList{c.ownerOf(s, k - 1)->object} + values).join(u", ")));
    c.note(QStringLiteral("Range.AutoFill"));
}

// X.DataSeries Rowcol, Type, Date, Step, Stop, Trend: the engine's ranges have
// no such method (423).
bool matchesDataSeries(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "DataSeries");
    return k >= 0 && !c.isOp(s, k + 1, "(") && c.ownerOf(s, k - 1) && c.ownerOf(s, k - 1)->start == 0;
}

void writeDataSeries(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "DataSeries");
    const QStringList values = c.arguments(s, k + 1).inOrder(
        {QStringLiteral("Rowcol"), QStringLiteral("Type"), QStringLiteral("Date"), QStringLiteral("Step"),
         QStringLiteral("Stop"), QStringLiteral("Trend")});
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_DataSeries %1")
                  .arg((QStringList{c.ownerOf(s, k - 1)->object} + values).join(u", ")));
    c.note(QStringLiteral("Range.DataSeries"));
}

// The token of the member whose cells a statement `X.….AutoFit` fits
// (Columns(…), EntireRow, …); -1 for a statement of another kind.
int autoFitMember(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "AutoFit");
    if (k < 1 || k + 1 != c.size(s) || !c.ownerOf(s, k - 1) || c.ownerOf(s, k - 1)->start != 0)
        return -1;
    return c.isOp(s, k - 2, ")") ? c.openParen(s, k - 2) - 1 : k - 2;
}

void writeAutoFit(RewriteContext& c, const Statement& s, const QString& procedure, const QString& note)
{
    const int k = c.methodCall(s, "AutoFit");
    c.replace(s, 0, c.size(s), QStringLiteral("%1 %2").arg(procedure, c.ownerOf(s, k - 1)->object));
    c.note(note);
}

// X.Columns.AutoFit, X.EntireColumn.AutoFit, Columns(…).AutoFit: the engine
// gave every empty column its own standard width (10.43 among Excel's 8.43),
// across the sheet at Columns.AutoFit; XlC_AutoFitColumns leaves them.
bool matchesAutoFitColumns(const RewriteContext& c, const Statement& s)
{
    const int member = autoFitMember(c, s);
    return member >= 0 && (c.isWord(s, member, "Columns") || c.isWord(s, member, "EntireColumn"));
}

void writeAutoFitColumns(RewriteContext& c, const Statement& s)
{
    writeAutoFit(c, s, QStringLiteral("XlC_AutoFitColumns"), QStringLiteral("Columns.AutoFit"));
}

// X.Rows.AutoFit, X.EntireRow.AutoFit, Rows(…).AutoFit: the engine's fit of a
// whole sheet's rows took minutes once the sheet's font had changed;
// XlC_AutoFitRows fits those within the used area.
bool matchesAutoFitRows(const RewriteContext& c, const Statement& s)
{
    const int member = autoFitMember(c, s);
    return member >= 0 && (c.isWord(s, member, "Rows") || c.isWord(s, member, "EntireRow"));
}

void writeAutoFitRows(RewriteContext& c, const Statement& s)
{
    writeAutoFit(c, s, QStringLiteral("XlC_AutoFitRows"), QStringLiteral("Rows.AutoFit"));
}

// X.Subtotal GroupBy, Function, TotalList, …: labelled as Excel labels its totals.
bool matchesSubtotal(const RewriteContext& c, const Statement& s)
{
    return c.methodCall(s, "Subtotal") >= 2;
}

void writeSubtotal(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Subtotal");
    QStringList values = c.arguments(s, k + 1).inOrder(
        {QStringLiteral("GroupBy"), QStringLiteral("Function"), QStringLiteral("TotalList"),
         QStringLiteral("Replace"), QStringLiteral("PageBreaks"), QStringLiteral("SummaryBelowData")});
    while (values.size() < 6)
        values << QStringLiteral("Empty");
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_Subtotal %1, %2").arg(c.objectText(s, 0, k - 1), values.join(u", ")));
    c.note(QStringLiteral("Range.Subtotal"));
}

// X.Borders, X.Borders(i) (anywhere: targets and With headers too) and
// X.BorderAround: the borders class, which draws Excel's line styles and
// weights on each area (the engine's own draws xlMedium as thick, and
// double, dashed and dotted lines not at all).
// Whether the chain from `start` to `end` reaches a format condition
// ("R.FormatConditions(i).Borders"), whose own rule rewrites the chain; its
// compatibility object has the borders. The cells a condition applies to
// ("….FormatConditions(1).AppliesTo.Borders") are a range.
bool ofAFormatCondition(const RewriteContext& c, const Statement& s, int start, int end)
{
    bool condition = false;
    for (int k = start; k < end; ++k) {
        if (c.isWord(s, k, "FormatConditions"))
            condition = true;
        else if (c.isWord(s, k, "AppliesTo"))
            condition = false;
    }
    return condition;
}

void writeBorders(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k < c.size(s); ++k) {
        const bool around = c.isWord(s, k, "BorderAround");
        if (!(around || c.isWord(s, k, "Borders")) || !c.isOp(s, k - 1, "."))
            continue;
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner || ofAFormatCondition(c, s, owner->start, k))
            continue;
        const QString borders = QStringLiteral("XlC_Borders(%1)").arg(owner->object);
        if (!around) {
            // A member read joined to text: Null where the borders differ joins as nothing.
            const int dot = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : k + 1;
            const bool joined = c.isOp(s, dot, ".") && dot + 1 < c.size(s) && c.tok(s, dot + 1).isWord() &&
                                !c.isOp(s, dot + 2, ".") && !c.isOp(s, dot + 2, "(") &&
                                c.isJoinedToText(s, owner->start, dot + 2);
            c.replace(s, owner->start, k + 1, joined ? QStringLiteral("XlC_Joined(") + borders : borders);
            if (c.isOp(s, k + 1, "("))
                c.out(s, k + 1) = QStringLiteral(".Item(");
            if (joined)
                c.out(s, dot + 1) += u')';
            c.note(QStringLiteral("Range.Borders"));
            continue;
        }
        const bool parenthesised = c.isOp(s, k + 1, "(");
        const int end = parenthesised ? c.closeParen(s, k + 1) : c.size(s);
        const QStringList values =
            c.arguments(s, k + 1 + (parenthesised ? 1 : 0), parenthesised ? end - 1 : end)
                .inOrder({QStringLiteral("LineStyle"), QStringLiteral("Weight"), QStringLiteral("ColorIndex"),
                          QStringLiteral("Color"), QStringLiteral("ThemeColor")});
        QStringList five = values;
        while (five.size() < 5)
            five << QStringLiteral("Empty");
        const bool statementCall = owner->start == 0 && c.assignmentEnd(s) < 0;
        c.replace(
            s, owner->start, end,
            QStringLiteral("%1XlC_Borders(XlC_Formatted(%2, \"Range\", \"BorderAround\")).Around(%3)")
                .arg(statementCall ? QStringLiteral("Call ") : QString(), owner->object, five.join(u", ")));
        c.note(QStringLiteral("Range.BorderAround"));
        k = end - 1;
    }
}

// X.Interior.ThemeColor, X.Font.ThemeColor and their TintAndShade, and
// X.Font.ThemeFont, also in With blocks over them: the theme's colour or font,
// set as a colour or a font name.
bool isInteriorOrFont(const RewriteContext& c, const Assignment& a)
{
    if (a.last - 1 == a.at && !c.withStack.empty())
        return c.colorWiths.count(c.withStack.size() - 1) > 0;
    return c.isOp(a.s, a.last - 1, ".") &&
           (c.isWord(a.s, a.last - 2, "Interior") || c.isWord(a.s, a.last - 2, "Font"));
}

bool matchesThemeColor(const RewriteContext& c, const Assignment& a)
{
    return a.member &&
           (c.isWord(a.s, a.last, "ThemeColor") || c.isWord(a.s, a.last, "TintAndShade") ||
            c.isWord(a.s, a.last, "ThemeFont")) &&
           isInteriorOrFont(c, a);
}

void writeThemeColor(RewriteContext& c, const Assignment& a)
{
    const QString procedure = c.isWord(a.s, a.last, "ThemeColor")  ? QStringLiteral("XlC_SetThemeColor")
                              : c.isWord(a.s, a.last, "ThemeFont") ? QStringLiteral("XlC_SetThemeFont")
                                                                   : QStringLiteral("XlC_SetTintAndShade");
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("%1 %2, %3").arg(procedure, assignedObject(c, a), a.rhs));
    c.note(QStringLiteral("Interior.ThemeColor, Font.ThemeColor"));
}

// X.Font.Superscript, .Subscript = v of whole cells (not of Characters(…)),
// also in With blocks over such a Font.
bool matchesCellFontScript(const RewriteContext& c, const Assignment& a)
{
    if (!a.member || !(c.isWord(a.s, a.last, "Superscript") || c.isWord(a.s, a.last, "Subscript")) ||
        !isInteriorOrFont(c, a))
        return false;
    // A chart's texts have a font of their own.
    if (a.last - 1 == a.at)
        return !c.characterWiths.count(c.withStack.size() - 1) &&
               !c.chartFrameWiths.count(c.withStack.size() - 1);
    for (int k = a.at; k < a.last; ++k)
        if (c.isWord(a.s, k, "Characters"))
            return false;
    return !isChartOrRulePart(c, a.s, a.at, a.last);
}

void writeCellFontScript(RewriteContext& c, const Assignment& a)
{
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("XlC_CellFontScript %1, \"%2\"").arg(a.rhs, c.tok(a.s, a.last).text));
    c.note(QStringLiteral("Font.Superscript, Font.Subscript"));
}

// X.Style = v and X.Orientation = v, also in With blocks: a range's cell
// style and text angle, decided when it runs (pivot fields and pages have an
// Orientation too).
bool matchesStyleOrOrientation(const RewriteContext& c, const Assignment& a)
{
    return a.member && (c.isWord(a.s, a.last, "Style") || c.isWord(a.s, a.last, "Orientation")) &&
           (a.last - 1 > a.at || !c.withStack.empty());
}

void writeStyleOrOrientation(RewriteContext& c, const Assignment& a)
{
    const bool style = c.isWord(a.s, a.last, "Style");
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("%1 %2, %3")
                  .arg(style ? QStringLiteral("XlC_SetStyle") : QStringLiteral("XlC_SetOrientation"),
                       assignedObject(c, a), a.rhs));
    c.note(style ? QStringLiteral("Range.Style") : QStringLiteral("Range.Orientation"));
}

// ---- calls -----------------------------------------------------------------

// Copying the visible cells of a filtered range; the other special cells'
// copies are any range's.
bool matchesVisibleCopy(const RewriteContext& c, const TokenSite& at)
{
    const QString kind = specialCellsKind(c, at.s, at.k);
    return kind.compare(QLatin1String("xlCellTypeVisible"), Qt::CaseInsensitive) == 0 ||
           kind == QLatin1String("12");
}

int writeVisibleCopy(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int close = c.closeParen(s, k + 1);
    if (c.isOp(s, close, ".") && c.isWord(s, close + 1, "Copy") && close + 2 < c.size(s)) {
        const auto args = c.arguments(s, close + 2);
        const QString destination = args.get(QStringLiteral("Destination"), 0);
        c.replace(s, 0, c.size(s),
                  QStringLiteral("XlC_CopyVisible %1, %2").arg(c.objectText(s, 0, k - 1), destination));
        c.note(QStringLiteral("SpecialCells(xlCellTypeVisible).Copy"));
    }
    return c.size(s);
}

// R.Validation.<member> ("Add", "Modify"): the last of the statement, or -1.
int validationCall(const RewriteContext& c, const Statement& s, const char* member)
{
    int at = -1;
    for (int k = 0; k + 2 < c.size(s); ++k)
        if (c.isWord(s, k, "Validation") && c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, member))
            at = k;
    return at;
}

// ".<member>" in "With R.Validation".
bool isValidationCallInWith(const RewriteContext& c, const Statement& s, const char* member)
{
    return c.isOp(s, 0, ".") && c.isWord(s, 1, member) && inValidationWith(c);
}

// X.Validation.Formula1, Formula2 (read): the engine reads a bound as "=1" (Formula2 as "100"), a list as
// "="Red";"Green"" and a reference without its "="; Excel as "1", "Red,Green"
// and "=$D$1:$D$3", a formula's relative references from X's first cell.
bool matchesValidationFormulaRead(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (k <= at.target || !(c.tok(s, k).is("Formula1") || c.tok(s, k).is("Formula2")) ||
        !c.isOp(s, k - 1, ".") || c.isOp(s, k + 1, "(") || c.isOp(s, k + 1, "."))
        return false;
    return c.isWord(s, k - 2, "Validation") && c.chainStart(s, k - 1) >= 0;
}

// X.Validation.Operator, AlertStyle (read): the engine's validation has neither
// (423); in a With block over the validation, the With reads' rule below.
bool matchesValidationSettingRead(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return k > at.target && (c.tok(s, k).is("Operator") || c.tok(s, k).is("AlertStyle")) &&
           c.isOp(s, k - 1, ".") && !c.isOp(s, k + 1, "(") && !c.isOp(s, k + 1, ".") &&
           c.isWord(s, k - 2, "Validation") && c.isOp(s, k - 3, ".") && c.chainStart(s, k - 3) >= 0;
}

int writeValidationSettingRead(RewriteContext& c, const TokenSite& at)
{
    const int start = c.chainStart(at.s, at.k - 3);
    const QString target = c.objectText(at.s, start, at.k - 3);
    if (target.isEmpty())
        return at.k;
    c.replace(at.s, start, at.k + 1,
              QStringLiteral("XlC_ValidationSetting(%1, \"%2\")").arg(target, c.tok(at.s, at.k).text));
    c.note(QStringLiteral("Validation.Operator, AlertStyle (read)"));
    return at.k;
}

int writeValidationFormulaRead(RewriteContext& c, const TokenSite& at)
{
    const int start = c.chainStart(at.s, at.k - 1);
    const QString target = c.objectText(at.s, start, at.k - 3);
    c.out(at.s, start).prepend(QStringLiteral("XlC_ValidationText("));
    c.out(at.s, at.k) += target.isEmpty() ? QStringLiteral(")") : QStringLiteral(", %1)").arg(target);
    c.note(QStringLiteral("Validation.Formula1 (read)"));
    return at.k;
}

// X.Validation.<member> = v, also in a With block over the validation.
bool isValidationSetting(const RewriteContext& c, const Assignment& a, const char* member)
{
    if (!a.member || !c.isWord(a.s, a.last, member) || !c.isOp(a.s, a.last - 1, "."))
        return false;
    if (c.isWord(a.s, a.last - 2, "Validation"))
        return true;
    return a.last - 1 == a.at && c.isLeadingDot(a.s, a.at) && inValidationWith(c);
}

// Validation.IMEMode = v (the macro recorder writes it in every validation it
// records): the engine's validation has no input method (438).
bool matchesValidationImeMode(const RewriteContext& c, const Assignment& a)
{
    return isValidationSetting(c, a, "IMEMode");
}

void writeValidationImeMode(RewriteContext& c, const Assignment& a)
{
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_ValidationImeMode %1").arg(a.rhs));
    c.note(QStringLiteral("Validation.IMEMode"));
}

// Validation.ShowInput = v, InCellDropdown = v: the engine's ShowInput set
// whether blanks are ignored instead, its InCellDropdown set nothing.
bool matchesValidationShowSetting(const RewriteContext& c, const Assignment& a)
{
    return isValidationSetting(c, a, "ShowInput") || isValidationSetting(c, a, "InCellDropdown");
}

void writeValidationShowSetting(RewriteContext& c, const Assignment& a)
{
    const QString range = c.isWord(a.s, a.last - 2, "Validation") ? c.objectText(a.s, a.at, a.last - 3)
                                                                  : validationWithRange(c);
    if (range.isEmpty())
        return;
    const QString member =
        c.isWord(a.s, a.last, "ShowInput") ? QStringLiteral("ShowInput") : QStringLiteral("InCellDropdown");
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("XlC_SetValidation %1, \"%2\", %3").arg(range, member, a.rhs));
    c.note(QStringLiteral("Validation.%1").arg(member));
}

bool matchesValidationAdd(const RewriteContext& c, const Statement& s)
{
    return validationCall(c, s, "Add") >= 0 || isValidationCallInWith(c, s, "Add");
}

void writeValidationAdd(RewriteContext& c, const Statement& s)
{
    const int add = validationCall(c, s, "Add");
    const bool inWith = isValidationCallInWith(c, s, "Add");
    const int argsFrom = inWith ? 2 : add + 3;
    QString kind, formula1;
    int position = 0;
    for (int k = argsFrom; k < c.size(s); ++k) {
        const int comma = [&] {
            const int at = findTopLevel(c.tokens, s, ",", k);
            return at < 0 ? c.size(s) : at;
        }();
        const bool named = c.isOp(s, k + 1, ":=");
        const QString name = named ? c.tok(s, k).text : QString();
        const QString value = c.text(s, named ? k + 2 : k, comma).trimmed();
        if ((named && name.compare(QLatin1String("Type"), Qt::CaseInsensitive) == 0) ||
            (!named && position == 0))
            kind = value.toLower();
        if ((named && name.compare(QLatin1String("Formula1"), Qt::CaseInsensitive) == 0) ||
            (!named && position == 3))
            formula1 = value;
        ++position;
        k = comma;
    }
    const QString range = inWith ? validationWithRange(c) : c.objectText(s, 0, add - 1);
    // Kinds the engine's own Add throws on, naming nothing: decimal, date,
    // time, text length, custom, input only; and whole numbers, whose bounds
    // it took in its own form: another sheet's cells ("=MAX(Prices!$B$2:$B$5)")
    // were an intersection with a label, saved as "MAX(prices $B$2:$B$5)".
    static const QStringList otherKinds = {QStringLiteral("xlvalidatewholenumber"),
                                           QStringLiteral("1"),
                                           QStringLiteral("xlvalidatedecimal"),
                                           QStringLiteral("xlvalidatedate"),
                                           QStringLiteral("xlvalidatetime"),
                                           QStringLiteral("xlvalidatetextlength"),
                                           QStringLiteral("xlvalidatecustom"),
                                           QStringLiteral("xlvalidateinputonly"),
                                           QStringLiteral("0"),
                                           QStringLiteral("2"),
                                           QStringLiteral("4"),
                                           QStringLiteral("5"),
                                           QStringLiteral("6"),
                                           QStringLiteral("7")};
    if (otherKinds.contains(kind)) {
        const QStringList values =
            c.arguments(s, argsFrom)
                .inOrder({QStringLiteral("Type"), QStringLiteral("AlertStyle"), QStringLiteral("Operator"),
                          QStringLiteral("Formula1"), QStringLiteral("Formula2")});
        c.replace(s, 0, c.size(s),
                  QStringLiteral("XlC_AddValidation %1, %2").arg(range, values.join(QStringLiteral(", "))));
        c.note(QStringLiteral("Validation.Add"));
        return;
    }
    // The engine's Add leaves the error alert and the input message off, so
    // Excel took any entry into the cells.
    c.out(s, c.size(s) - 1) += QStringLiteral(": XlC_ValidationAdded %1").arg(range);
    c.note(QStringLiteral("Validation.Add"));
    const bool list = kind == QLatin1String("xlvalidatelist") || kind == QLatin1String("3");
    if (!list || formula1.isEmpty())
        return;
    c.out(s, c.size(s) - 1) += QStringLiteral(": XlC_ListItems %1, %2").arg(range, formula1);
    c.note(QStringLiteral("Validation list"));
}

// R.Validation.Modify Type, AlertStyle, Operator, Formula1, Formula2, also
// ".Modify" in a With block over the validation: the engine's validation has
// no Modify (438).
bool matchesValidationModify(const RewriteContext& c, const Statement& s)
{
    return validationCall(c, s, "Modify") >= 0 || isValidationCallInWith(c, s, "Modify");
}

void writeValidationModify(RewriteContext& c, const Statement& s)
{
    const int modify = validationCall(c, s, "Modify");
    const bool inWith = isValidationCallInWith(c, s, "Modify");
    const QString range = inWith ? validationWithRange(c) : c.objectText(s, 0, modify - 1);
    if (range.isEmpty())
        return;
    const QStringList values =
        c.arguments(s, inWith ? 2 : modify + 3)
            .inOrder({QStringLiteral("Type"), QStringLiteral("AlertStyle"), QStringLiteral("Operator"),
                      QStringLiteral("Formula1"), QStringLiteral("Formula2")});
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_ModifyValidation %1, %2").arg(range, values.join(QStringLiteral(", "))));
    c.note(QStringLiteral("Validation.Modify"));
}

// "X.Color = -16383844": the macro recorder writes some colours as negative
// numbers, of which Excel reads the low 24 bits. The engine read the high byte
// as transparency and saved the colour invisible (alpha 00, also into the
// file's palette): the literal is written as the colour Excel reads.
bool matchesNegativeColor(const RewriteContext& c, const Statement& s)
{
    const int eq = findTopLevel(c.tokens, s, "=");
    const int n = c.size(s);
    return eq >= 2 && eq + 3 == n && c.isOp(s, eq - 2, ".") &&
           (c.isWord(s, eq - 1, "Color") || c.isWord(s, eq - 1, "PatternColor")) && c.isOp(s, eq + 1, "-") &&
           c.tok(s, eq + 2).kind == TokenKind::Number;
}

void writeNegativeColor(RewriteContext& c, const Statement& s)
{
    const int eq = findTopLevel(c.tokens, s, "=");
    bool ok = false;
    const qlonglong value = c.tok(s, eq + 2).text.toLongLong(&ok);
    if (!ok || value > 0xFFFFFFFFLL)
        return;
    c.out(s, eq + 1).clear();
    c.out(s, eq + 2) = QString::number((-value) & 0xFFFFFF);
    c.note(QStringLiteral("Color (negative)"));
}

// X.Replace …, FormulaVersion:=xlReplaceFormula2: Excel 365's recorder adds
// the argument, which says how replaced formulas spill; the engine's Replace
// has no such argument ("Named argument not found") and no spilling.
bool matchesReplaceFormulaVersion(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Replace");
    return k >= 0 && findTopLevel(c.tokens, s, "FormulaVersion", k) > 0;
}

void writeReplaceFormulaVersion(RewriteContext& c, const Statement& s)
{
    const int k = findTopLevel(c.tokens, s, "FormulaVersion", c.methodCall(s, "Replace"));
    int end = k + 2;
    while (end < c.size(s) && !c.isOp(s, end, ",") && !c.isOp(s, end, ")"))
        ++end;
    if (!c.isOp(s, k - 1, ",") || !c.isOp(s, k + 1, ":="))
        return;
    for (int j = k - 1; j < end; ++j)
        c.out(s, j).clear();
    c.note(QStringLiteral("Range.Replace"));
}

// X.Replace What:="", Replacement:=r, the usual way to fill a block's empty
// cells: the engine's Replace refused an empty What ("missing params").
bool matchesReplaceBlanks(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Replace");
    return k >= 1 && c.arguments(s, k + 1).get(QStringLiteral("What"), 0) == QLatin1String("\"\"");
}

void writeReplaceBlanks(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Replace");
    c.replace(
        s, 0, c.size(s),
        QStringLiteral("XlC_ReplaceBlanks %1, %2")
            .arg(c.objectText(s, 0, k - 1), c.arguments(s, k + 1).get(QStringLiteral("Replacement"), 1)));
    c.note(QStringLiteral("Range.Replace"));
}

// "X.Method" with no arguments, of an object named before it.
bool isBareCall(const RewriteContext& c, const Statement& s, const char* method)
{
    const int k = c.methodCall(s, method);
    return k >= 2 && k + 1 == c.size(s);
}

// "X.Method" with no arguments as "procedure X".
void writeBareCall(RewriteContext& c, const Statement& s, const char* method, const QString& procedure,
                   const QString& construct)
{
    const QString object = c.objectText(s, 0, c.methodCall(s, method) - 1);
    if (object.isEmpty())
        return;
    c.replace(s, 0, c.size(s), QStringLiteral("%1 %2").arg(procedure, object));
    c.note(construct);
}

// X.Copy with no destination: the range is remembered for a later
// PasteSpecial, which pastes some kinds from it (below).
bool matchesCopyToClipboard(const RewriteContext& c, const Statement& s)
{
    return isBareCall(c, s, "Copy");
}

void writeCopyToClipboard(RewriteContext& c, const Statement& s)
{
    writeBareCall(c, s, "Copy", QStringLiteral("XlC_CopyRange"), QStringLiteral("Range.PasteSpecial"));
}

// X.Copy Destination (by name or position, of a With object too): a
// destination that is a multiple of the range takes it as often as it fits.
// A sheet's Copy Before/After, and a filtered range's visible cells, are
// other rules'.
bool matchesCopyToDestination(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Copy");
    if (k < 1 || k + 1 >= c.size(s) || c.isOp(s, k + 1, "("))
        return false;
    const auto args = c.arguments(s, k + 1);
    return args.named.count(QStringLiteral("before")) == 0 &&
           args.named.count(QStringLiteral("after")) == 0 &&
           !args.get(QStringLiteral("Destination"), 0).isEmpty();
}

// "X.Method Argument" (by name or position, ".Method" of the With object)
// becomes "procedure X, Argument".
void writeMethodCall(RewriteContext& c, const Statement& s, const char* method, const QString& argument,
                     const QString& procedure, const QString& construct, const QString& fallback = {})
{
    const int k = c.methodCall(s, method);
    const QString object =
        k == 1 ? c.withStack.empty() ? QString() : c.withStack.back() : c.objectText(s, 0, k - 1);
    if (object.isEmpty())
        return;
    const QString value = k + 1 < c.size(s) ? c.arguments(s, k + 1).get(argument, 0) : QString();
    c.replace(s, 0, c.size(s),
              QStringLiteral("%1 %2, %3").arg(procedure, object, value.isEmpty() ? fallback : value));
    c.note(construct);
}

void writeCopyToDestination(RewriteContext& c, const Statement& s)
{
    writeMethodCall(c, s, "Copy", QStringLiteral("Destination"), QStringLiteral("XlC_CopyTo"),
                    QStringLiteral("Range.Copy Destination"));
}

// X.Cut Destination: onto another workbook the cells go by way of the
// clipboard (the engine's move stays within one workbook).
bool matchesCutToDestination(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Cut");
    return k >= 1 && k + 1 < c.size(s) && !c.isOp(s, k + 1, "(") &&
           !c.arguments(s, k + 1).get(QStringLiteral("Destination"), 0).isEmpty();
}

void writeCutToDestination(RewriteContext& c, const Statement& s)
{
    writeMethodCall(c, s, "Cut", QStringLiteral("Destination"), QStringLiteral("XlC_CutTo"),
                    QStringLiteral("Range.Cut Destination"));
}

// X.Cut with no destination: the cut is remembered, as PasteSpecial after
// it fails in Excel (the layer pasted the range copied before). Cut cells
// inserted by the next statement are the insertion's (writeInsertCells).
bool matchesCutToClipboard(const RewriteContext& c, const Statement& s)
{
    if (!isBareCall(c, s, "Cut"))
        return false;
    const Statement* next = &s + 1;
    return next == c.module.statements.data() + c.module.statements.size() ||
           next->procedure != s.procedure || insertCellsAt(c, *next) < 0;
}

void writeCutToClipboard(RewriteContext& c, const Statement& s)
{
    writeBareCall(c, s, "Cut", QStringLiteral("XlC_CutRange"), QStringLiteral("Range.Cut"));
}

// X.Paste [Destination] (of a With object too): a copied range is pasted
// as PasteSpecial pastes everything, and the active sheet stays the active
// one. A link pasted (Link:=True) is the engine's.
bool matchesSheetPaste(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Paste");
    if (k < 1 || (k == 1 && c.withStack.empty()) || c.isOp(s, k + 1, "("))
        return false;
    if (k + 1 == c.size(s))
        return true;
    const auto args = c.arguments(s, k + 1);
    return args.named.count(QStringLiteral("link")) == 0 && args.positional.size() <= 1;
}

void writeSheetPaste(RewriteContext& c, const Statement& s)
{
    writeMethodCall(c, s, "Paste", QStringLiteral("Destination"), QStringLiteral("XlC_SheetPaste"),
                    QStringLiteral("Worksheet.Paste"), QStringLiteral("Empty"));
}

// Application.CutCopyMode = False: what was copied or cut is let go, as
// PasteSpecial and Paste after it fail in Excel.
bool matchesCopyModeEnd(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "CutCopyMode") && a.last == a.at + 2 &&
           c.isWord(a.s, a.at, "Application") &&
           (a.rhs.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || a.rhs == QLatin1String("0"));
}

void writeCopyModeEnd(RewriteContext& c, const Assignment& a)
{
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_EndCopyMode"));
    c.note(QStringLiteral("Application.CutCopyMode"));
}

// X.Merge [Across] (by name or position, of a With object too): the engine
// merged nothing when Across was True, and kept the values of every merged
// cell where Excel keeps the upper-left one's.
bool matchesMerge(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Merge");
    return k >= 1 && !c.isOp(s, k + 1, "(");
}

void writeMerge(RewriteContext& c, const Statement& s)
{
    writeMethodCall(c, s, "Merge", QStringLiteral("Across"), QStringLiteral("XlC_Merge"),
                    QStringLiteral("Range.Merge"), QStringLiteral("False"));
}

// X.PasteSpecial: the engine's pasted nothing for xlPasteFormulas (constants
// are no formulas to it) and only the plain numbers for
// xlPasteValuesAndNumberFormats (no text, no dates).
bool matchesPasteSpecial(const RewriteContext& c, const Statement& s)
{
    return c.methodCall(s, "PasteSpecial") >= 2;
}

void writePasteSpecial(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "PasteSpecial");
    const QString target = c.objectText(s, 0, k - 1);
    if (target.isEmpty())
        return;
    QStringList args =
        c.arguments(s, k + 1).inOrder({QStringLiteral("Paste"), QStringLiteral("Operation"),
                                       QStringLiteral("SkipBlanks"), QStringLiteral("Transpose")});
    while (args.size() < 4)
        args << QStringLiteral("Empty");
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_PasteSpecial %1, %2").arg(target, args.join(u", ")));
    c.note(QStringLiteral("Range.PasteSpecial"));
}

} // namespace

const StatementRule kCopyToClipboard{"Range.Copy (no destination)", matchesCopyToClipboard,
                                     writeCopyToClipboard, true};
const StatementRule kCopyToDestination{"Range.Copy Destination", matchesCopyToDestination,
                                       writeCopyToDestination, true};
const StatementRule kCutToDestination{"Range.Cut Destination", matchesCutToDestination, writeCutToDestination,
                                      true};
const StatementRule kCutToClipboard{"Range.Cut (no destination)", matchesCutToClipboard, writeCutToClipboard,
                                    true};
const StatementRule kSheetPaste{"Worksheet.Paste", matchesSheetPaste, writeSheetPaste, true};
const AssignmentRule kCopyModeEnd{"Application.CutCopyMode = False", matchesCopyModeEnd, writeCopyModeEnd};
const StatementRule kMerge{"Range.Merge", matchesMerge, writeMerge, true};
const StatementRule kPasteSpecial{"Range.PasteSpecial", matchesPasteSpecial, writePasteSpecial, true};
const StatementRule kReplaceBlanks{"Range.Replace of empty cells", matchesReplaceBlanks, writeReplaceBlanks};
const StatementRule kReplaceFormulaVersion{"Range.Replace: FormulaVersion", matchesReplaceFormulaVersion,
                                           writeReplaceFormulaVersion};
const StatementRule kNegativeColor{"Color, PatternColor (negative)", matchesNegativeColor,
                                   writeNegativeColor};
const TokenRule kValueRead{"Range.Value, Value2 (read)", matchesValueRead, writeValueRead};
const TokenRule kTextRead{"Range.Text (read)", matchesTextRead, writeTextRead};
const StatementRule kCellReadsInWith{
    "Range.Value, Value2, Text, NumberFormat, MergeCells, ColumnWidth (read) in With", matchesCellReadsInWith,
    writeCellReadsInWith};
const TokenRule kRangeEnd{"Range.End", matchesEnd, writeEnd};
const TokenRule kAddressFlags{"Range.Address(0, 0)", matchesAddressFlags, writeAddressFlags};
const TokenRule kInteriorColorRead{
    "Interior.Color, Font.Color, their ColorIndex, ThemeColor, TintAndShade (read)", matchesInteriorColorRead,
    writeInteriorColorRead};
const TokenRule kMixedRead{"Font.Bold, …, Range.WrapText, Locked, HasFormula, … (read)", matchesMixedRead,
                           writeMixedRead};
const TokenRule kCurrentRegion{"Range.CurrentRegion", matchesCurrentRegion, writeCurrentRegion};
const TokenRule kIsError{"Range.Value (read): IsError", matchesIsError, writeIsError};
const TokenRule kValue2{"Range.Value2", matchesValue2, writeValue2};
const TokenRule kCountLarge{"Range.CountLarge", matchesCountLarge, writeCountLarge};
const TokenRule kCellsItem{"Range(…)(i, j), the cells' Item", matchesCellsItem, writeCellsItem, true};
const TokenRule kBracketRange{"[A1]", matchesBracketRange, writeBracketRange};
const StatementRule kFindAndTextToColumns{"Range.Find, FindNext, TextToColumns", anyStatement,
                                          writeFindAndTextToColumns};
const StatementRule kInsertCells{"Range.Insert (no Shift)", matchesInsertCells, writeInsertCells};
const StatementRule kRemoveDuplicatesAndHyperlinksAdd{"Range.RemoveDuplicates, Hyperlinks.Add", anyStatement,
                                                      writeRangeCalls};
const TokenRule kFormulaRead{
    "Range.Formula, FormulaR1C1, FormulaArray, Formula2, Formula2R1C1, HasArray (read)", matchesFormulaRead,
    writeFormulaRead};
const TokenRule kNumberFormatRead{"NumberFormat (read)", matchesNumberFormatRead, writeNumberFormatRead};
const TokenRule kLocaleTags{"number formats' locale tags", matchesLocaleTag, writeLocaleTag, true};
const TokenRule kHorizontalAlignmentRead{"Range.HorizontalAlignment (read)", matchesHorizontalAlignmentRead,
                                         writeHorizontalAlignmentRead};
const TokenRule kOrientationRead{"Range.Orientation (read)", matchesOrientationRead, writeOrientationRead};
const TokenRule kColumnWidthRead{"Range.ColumnWidth (read)", matchesColumnWidthRead, writeColumnWidthRead};
const TokenRule kPlaceRead{"Range.Left, Range.Top (read)", matchesPlaceRead, writePlaceRead};
const AssignmentRule kColumnWidth{"Range.ColumnWidth", matchesColumnWidth, writeColumnWidth};
const AssignmentRule kIndentLevel{"Range.IndentLevel", matchesIndentLevel, writeIndentLevel};
const AssignmentRule kFormulaArrayWrite{"Range.FormulaArray", matchesFormulaArrayWrite, writeFormulaArray};
const AssignmentRule kValidationImeMode{"Validation.IMEMode", matchesValidationImeMode,
                                        writeValidationImeMode};
const AssignmentRule kValidationShowSetting{"Validation.ShowInput", matchesValidationShowSetting,
                                            writeValidationShowSetting};
const AssignmentRule kHorizontalAlignment{"Range.HorizontalAlignment = xlCenterAcrossSelection",
                                          matchesHorizontalAlignment, writeHorizontalAlignment};
const TokenRule kValidationSettingRead{"Validation.Operator, AlertStyle (read)", matchesValidationSettingRead,
                                       writeValidationSettingRead};
const TokenRule kValidationFormulaRead{"Validation.Formula1, Formula2 (read)", matchesValidationFormulaRead,
                                       writeValidationFormulaRead};
const AssignmentRule kValueWrite{"Range.Value, Value2, Formula, Formula2, FormulaR1C1, Formula2R1C1 (write)",
                                 matchesValueWrite, writeValueWrite};
const AssignmentRule kRangeName{"Range.Name", matchesRangeName, writeRangeName};
const TokenRule kStyleRead{"Range.Style, Range.Style.Name (read)", matchesStyleRead, writeStyleRead};
const TokenRule kSpecialCellsByKind{
    "SpecialCells(constants, formulas, last cell, validations, conditional formats)",
    matchesSpecialCellsByKind, writeSpecialCellsByKind};
const StatementRule kSpecialCellsByKindInWith{
    "SpecialCells(constants, formulas, last cell, validations, conditional formats), Offset (back) in With",
    matchesSpecialCellsByKindInWith, writeSpecialCellsByKindInWith};
const TokenRule kMergeCellsRead{"Range.MergeCells (read)", matchesMergeCellsRead, writeMergeCellsRead};
const TokenRule kNextCell{"Range.Next, Range.Previous", matchesNextCell, writeNextCell};
const TokenRule kNegativeOffset{"Range.Offset (back)", matchesNegativeOffset, writeNegativeOffset};
const TokenRule kCharactersLength{"Range.Characters", matchesCharactersLength, writeCharactersLength, true};
const TokenRule kRangeCorners{"Range(Cell1, Cell2)", matchesRangeCorners, writeRangeCorners, true};
const TokenRule kCountedResize{"Range.Resize", matchesCountedResize, writeCountedResize};
const TokenRule kNormalStyle{"Workbook.Styles(\"Normal\")", matchesNormalStyle, writeNormalStyle};
const AssignmentRule kDefaultValueWrite{"Range(…) = v, Cells(…) = v (the default member, Value)",
                                        matchesDefaultValueWrite, writeDefaultValueWrite};
const AssignmentRule kStyleOrOrientation{"Range.Style, Range.Orientation", matchesStyleOrOrientation,
                                         writeStyleOrOrientation};
const AssignmentRule kThemeColor{"Interior.ThemeColor, Font.ThemeColor, TintAndShade, Font.ThemeFont",
                                 matchesThemeColor, writeThemeColor};
const AssignmentRule kNoFill{"Interior.Color, Interior.Pattern = xlNone", matchesNoFill, writeNoFill};
const AssignmentRule kPatternSet{"Interior.Pattern, PatternColor", matchesPatternSet, writePatternSet};
const AssignmentRule kCellFontScript{"Font.Superscript, Font.Subscript", matchesCellFontScript,
                                     writeCellFontScript};
const TokenRule kVisibleCopy{"SpecialCells(xlCellTypeVisible).Copy", matchesVisibleCopy, writeVisibleCopy};
const StatementRule kSubtotal{"Range.Subtotal", matchesSubtotal, writeSubtotal, true};
const StatementRule kDataSeries{"Range.DataSeries", matchesDataSeries, writeDataSeries, true};
const StatementRule kAutoFitColumns{"Columns.AutoFit", matchesAutoFitColumns, writeAutoFitColumns, true};
const StatementRule kAutoFitRows{"Rows.AutoFit", matchesAutoFitRows, writeAutoFitRows, true};
const StatementRule kAutoFill{"Range.AutoFill", matchesAutoFill, writeAutoFill, true};
const StatementRule kWholeSheetDelete{"Cells.Delete, Rows.Delete, Columns.Delete", matchesWholeSheetDelete,
                                      writeWholeSheetDelete, true};
const StatementRule kBorders{"Range.Borders, BorderAround", anyStatement, writeBorders};
const StatementRule kValidationAdd{"Validation.Add", matchesValidationAdd, writeValidationAdd, true};
const StatementRule kValidationModify{"Validation.Modify", matchesValidationModify, writeValidationModify,
                                      true};

} // namespace xl::vba
