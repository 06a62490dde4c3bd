// Worksheets, workbooks and windows: Workbooks.Count, Worksheet.Sort,
// hyperlinks, protection, closing, names, freezing panes, filters, tabs and
// page setup.
#include "platform/excel/vba/rules/rules.h"

#include <QRegularExpression>

namespace xl::vba
{

namespace
{

// "[Application.]Workbooks.Count" read, not itself a member.
bool matchesWorkbookCount(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (k <= at.target || !c.tok(s, k).is("Workbooks") || !c.isOp(s, k + 1, ".") ||
        !c.isWord(s, k + 2, "Count") || c.isOp(s, k + 3, "("))
        return false;
    const bool application = c.isWord(s, k - 2, "Application") && c.isOp(s, k - 1, ".");
    return application ? !c.isOp(s, k - 3, ".") : !c.isOp(s, k - 1, ".");
}

// The engine still counts a workbook the macro closed.
int writeWorkbookCount(RewriteContext& c, const TokenSite& at)
{
    const bool application = c.isWord(at.s, at.k - 2, "Application") && c.isOp(at.s, at.k - 1, ".");
    c.replace(at.s, application ? at.k - 2 : at.k, at.k + 3, QStringLiteral("XlC_WorkbookCount()"));
    c.note(QStringLiteral("Workbooks.Count"));
    return at.k;
}

// [Application.]Workbooks(i), For Each … In [Application.]Workbooks: the
// workbooks in the order they were opened, as in Excel (the engine's go from
// the newest, so Workbooks(1) was the one a macro had just added).
bool matchesWorkbookItem(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (!c.tok(s, k).is("Workbooks"))
        return false;
    const bool application = c.isWord(s, k - 2, "Application") && c.isOp(s, k - 1, ".");
    if (application ? c.isOp(s, k - 3, ".") : c.isOp(s, k - 1, "."))
        return false;
    if (c.isOp(s, k + 1, "("))
        return !(c.tok(s, k + 2).kind == TokenKind::String && c.isOp(s, k + 3, ")")); // by name: the engine's
    return k + 1 == c.size(s) && c.isWord(s, 0, "For") && c.isWord(s, 1, "Each") &&
           c.isWord(s, application ? k - 3 : k - 1, "In");
}

int writeWorkbookItem(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const bool application = c.isWord(s, at.k - 2, "Application") && c.isOp(s, at.k - 1, ".");
    const bool item = c.isOp(s, at.k + 1, "(");
    c.replace(s, application ? at.k - 2 : at.k, at.k + 1,
              item ? QStringLiteral("XlC_Workbook") : QStringLiteral("XlC_WorkbooksInOrder()"));
    c.note(QStringLiteral("Workbooks(i)"));
    return at.k;
}

// Worksheet.Sort, the object (Range.Sort, the method, takes arguments instead).
bool matchesSortObject(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("Sort") && c.isOp(s, k - 1, ".") &&
           (c.isOp(s, k + 1, ".") || (k + 1 == c.size(s) && c.isWord(s, 0, "With")));
}

int writeSortObject(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int start = c.chainStart(s, k - 1);
    if (start >= 0 && start != k - 1) {
        c.out(s, start).prepend(QStringLiteral("XlC_SortOf("));
        c.out(s, k - 1).clear();
        c.out(s, k) = QStringLiteral(")");
        c.note(QStringLiteral("Worksheet.Sort"));
    }
    return k;
}

// X.Sort Key1:=…, DataOption1:=xlSortTextAsNumbers (or the second or third
// key's): the keys so sorted, by position Key1, Order1, Key2, Type, Order2,
// Key3, Order3, Header, OrderCustom, MatchCase, Orientation, SortMethod,
// DataOption1, DataOption2, DataOption3.
QStringList textAsNumbersKeys(const RewriteContext& c, const Statement& s, int k)
{
    const auto args = c.arguments(s, k + 1);
    const int keyAt[] = {0, 2, 5};
    QStringList keys;
    for (int n = 0; n < 3; ++n) {
        const QString option = args.get(QStringLiteral("DataOption%1").arg(n + 1), 12 + n);
        const QString key = args.get(QStringLiteral("Key%1").arg(n + 1), keyAt[n]);
        if (!key.isEmpty() &&
            (option.compare(QLatin1String("xlSortTextAsNumbers"), Qt::CaseInsensitive) == 0 ||
             option == u"1"))
            keys << key;
    }
    return keys;
}

bool matchesSortTextAsNumbers(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Sort");
    return k > 0 && !textAsNumbersKeys(c, s, k).isEmpty();
}

// The engine's sort orders numbers stored as text among the texts: a key
// column holding any is refused before the sort.
void writeSortTextAsNumbers(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Sort");
    const QString object = c.objectText(s, 0, k - 1);
    QString header = c.arguments(s, k + 1).get(QStringLiteral("Header"), 7);
    if (header.isEmpty())
        header = QStringLiteral("xlNo");
    QString checks;
    for (const QString& key : textAsNumbersKeys(c, s, k))
        checks += QStringLiteral("XlC_RefuseNumbersAsText %1, %2, %3: ").arg(object, key, header);
    c.out(s, 0).prepend(checks);
    c.note(QStringLiteral("Range.Sort DataOption"));
}

// "….SortFields.Add[2] Key:=…" called as a statement.
bool matchesSortFieldsAdd(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("SortFields") && c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, ".") &&
           (c.isWord(s, k + 2, "Add") || c.isWord(s, k + 2, "Add2")) && k + 3 < c.size(s) &&
           (c.isOp(s, k + 3, "(") || c.assignmentEnd(s) < 0);
}

// Named arguments become positional: Key, SortOn, Order, CustomOrder,
// DataOption; in a call's parentheses too (the recorder's
// `.Add(…).SortOnValue.Color = c`, `Set f = ….Add(…)`).
int writeSortFieldsAdd(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const bool parenthesised = c.isOp(s, k + 3, "(");
    const int end = parenthesised ? c.closeParen(s, k + 3) - 1 : c.size(s);
    const auto args = c.arguments(s, k + 3 + (parenthesised ? 1 : 0), end);
    const QStringList names = {QStringLiteral("Key"), QStringLiteral("SortOn"), QStringLiteral("Order"),
                               QStringLiteral("CustomOrder"), QStringLiteral("DataOption")};
    const QStringList values = args.inOrder(names);
    c.out(s, k + 2) = QStringLiteral("Add");
    c.replace(s, k + 3 + (parenthesised ? 1 : 0), end, values.join(QStringLiteral(", ")));
    c.note(QStringLiteral("Worksheet.Sort"));
    return parenthesised ? end : c.size(s);
}

// X.Hyperlinks of a sheet or a range (but its Add, rewritten apart): the
// engine's collection read no item, iterated none, deleted none and counted
// none of the file links a macro added, so it is the compatibility class over
// the cells' links. X.Hyperlinks(i) takes its item, and For Each its items.
void writeHyperlinks(RewriteContext& c, const Statement& s)
{
    if (c.isWord(s, 0, "With"))
        return; // the block's members are rewritten with its object
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isWord(s, k, "Hyperlinks") || !c.isOp(s, k - 1, ".") ||
            (c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Add")))
            continue;
        if (c.isWrittenOver(s, k)) {
            const int end = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : k + 1;
            if (c.rewriteInWrittenCall(s, k - 1, end, [&](const QString& owner) {
                    return QStringLiteral("XlC_Hyperlinks(%1)").arg(owner) +
                           (end > k + 1
                                ? QStringLiteral(".Item(%1)").arg(c.sourceText(s, k + 2, end - 1).trimmed())
                                : QString());
                }))
                c.note(QStringLiteral("Hyperlinks"));
            continue;
        }
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            continue;
        // A call a token rule opened before the chain ("XlC_End(ws.Hyperlinks(1)…") stays around it.
        QString object = owner->object;
        const QString wrap = c.takeOpenedCall(s, owner->start, object);
        c.replaceCollection(s, owner->start, k, wrap + QStringLiteral("XlC_Hyperlinks(%1)").arg(object));
        c.note(QStringLiteral("Hyperlinks"));
    }
}

// Sheet.Shapes.AddTextbox(Orientation, Left, Top, Width, Height) and
// Sheet.Shapes.AddShape(Type, Left, Top, Width, Height), anywhere in a
// statement (also where the text is set in the same one, or called without
// parentheses): the engine has text boxes in text documents only, and made
// no AutoShapes but rectangles and ovals.
void writeAddShapes(RewriteContext& c, const Statement& s)
{
    for (int k = c.size(s) - 1; k > 2; --k) {
        const bool textbox = c.isWord(s, k, "AddTextbox");
        if ((!textbox && !c.isWord(s, k, "AddShape")) || !c.isOp(s, k - 1, ".") ||
            !c.isWord(s, k - 2, "Shapes") || !c.isOp(s, k - 3, "."))
            continue;
        const auto owner = c.ownerOf(s, k - 3);
        if (!owner)
            continue;
        const int end = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : c.size(s);
        const QStringList values =
            c.arguments(s, k + 1, end)
                .inOrder({textbox ? QStringLiteral("Orientation") : QStringLiteral("Type"),
                          QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                          QStringLiteral("Height")});
        const bool statementCall = owner->start == 0 && c.assignmentEnd(s) < 0 && end == c.size(s);
        const QString member = textbox ? QStringLiteral("AddTextbox") : QStringLiteral("AddShape");
        c.replace(s, owner->start, end,
                  QStringLiteral("%1XlC_%2(%3, %4)")
                      .arg(statementCall ? QStringLiteral("Call ") : QString(), member, owner->object,
                           values.join(QStringLiteral(", "))));
        c.note(QStringLiteral("Shapes.") + member);
    }
}

// X.Comments(i), For Each … In X.Comments: the engine's notes of the
// collection had no Parent (91 on "cm.Parent.Address", the usual way to list
// the notes with their cells), so they are the cells' own notes.
bool matchesCommentItems(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (!c.tok(s, k).is("Comments") || !c.isOp(s, k - 1, ".") || !c.ownerOf(s, k - 1))
        return false;
    return c.isOp(s, k + 1, "(") || (k + 1 == c.size(s) && c.isWord(s, 0, "For") && c.isWord(s, 1, "Each"));
}

int writeCommentItems(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    if (c.isOp(at.s, at.k + 1, "("))
        c.replace(at.s, owner->start, at.k + 2, QStringLiteral("XlC_CommentAt(%1, ").arg(owner->object));
    else
        c.replace(at.s, owner->start, at.k + 1, QStringLiteral("XlC_CommentsOf(%1)").arg(owner->object));
    c.note(QStringLiteral("Comments"));
    return at.k;
}

// X.AddComment [Text]: the engine's note takes the workbook's font; Excel's
// notes are in a font of their own.
void writeAddComments(RewriteContext& c, const Statement& s)
{
    for (int k = c.size(s) - 1; k > 0; --k) {
        if (!c.isWord(s, k, "AddComment") || !c.isOp(s, k - 1, "."))
            continue;
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            continue;
        const bool parens = c.isOp(s, k + 1, "(");
        const int end = parens ? c.closeParen(s, k + 1) : c.size(s);
        // "r.AddComment.Visible = …" and "With r.AddComment": nothing after it is an argument.
        const bool bare = !parens && (c.isOp(s, k + 1, ".") || k + 1 == c.size(s) || c.assignmentEnd(s) >= 0);
        const QString text = bare ? QString() : c.arguments(s, k + 1, end).get(QStringLiteral("Text"), 0);
        const bool statementCall = owner->start == 0 && c.assignmentEnd(s) < 0 && (end == c.size(s) || bare);
        const QString call =
            QStringLiteral("XlC_AddComment(%1%2)")
                .arg(owner->object, text.isEmpty() ? QString() : QStringLiteral(", ") + text);
        c.replace(s, owner->start, bare ? k + 1 : end,
                  (statementCall && !c.isOp(s, k + 1, ".") ? QStringLiteral("Call ") : QString()) + call);
        c.note(QStringLiteral("Range.AddComment"));
    }
}

// X.Comment.Text Text, Start, Overwrite called: the engine's new text takes
// the workbook's font, not the note's.
bool matchesCommentText(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Text");
    return k >= 3 && c.isWord(s, k - 2, "Comment") && c.isOp(s, k - 3, ".");
}

void writeCommentText(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Text");
    const auto owner = c.ownerOf(s, k - 3);
    if (!owner)
        return;
    const QStringList values = c.arguments(s, k + 1).inOrder(
        {QStringLiteral("Text"), QStringLiteral("Start"), QStringLiteral("Overwrite")});
    c.replace(s, owner->start, c.size(s),
              QStringLiteral("XlC_CommentText %1%2")
                  .arg(owner->object, values.isEmpty()
                                          ? QString()
                                          : QStringLiteral(", ") + values.join(QStringLiteral(", "))));
    c.note(QStringLiteral("Comment.Text"));
}

// Shape.TextFrame2, the alignments of Shape.TextFrame and Shape.Shadow.Visible,
// anywhere in a statement, also on the With object: the engine's shapes have
// none of them.
void writeShapeText(RewriteContext& c, const Statement& s)
{
    for (int k = c.size(s) - 1; k > 0; --k) {
        if (!c.isOp(s, k - 1, "."))
            continue;
        QString part;
        if (c.isWord(s, k, "TextFrame2") ||
            (c.isWord(s, k, "TextFrame") && c.isOp(s, k + 1, ".") &&
             (c.isWord(s, k + 2, "HorizontalAlignment") || c.isWord(s, k + 2, "VerticalAlignment"))))
            part = QStringLiteral("frame");
        else if (c.isWord(s, k, "Shadow") && c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Visible"))
            part = QStringLiteral("shadow");
        else
            continue;
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            continue;
        const QString member = QStringLiteral("Shape.") + c.tok(s, k).text;
        c.replace(s, owner->start, k + 1,
                  QStringLiteral("XlC_ShapeText(%1, \"%2\")").arg(owner->object, part));
        c.note(member);
    }
}

// X.ForeColor.ObjectThemeColor, TintAndShade, Brightness = v, as the macro
// recorder colours shapes, charts' parts and texts: the engine's colours have
// no theme colours (438). The theme's colour is set as the colour itself, and
// lightened or darkened from the colour set.
bool matchesForeColorShade(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isOp(a.s, a.last - 1, ".") && c.isWord(a.s, a.last - 2, "ForeColor") &&
           (c.isWord(a.s, a.last, "ObjectThemeColor") || c.isWord(a.s, a.last, "TintAndShade") ||
            c.isWord(a.s, a.last, "Brightness"));
}

void writeForeColorShade(RewriteContext& c, const Assignment& a)
{
    const QString color = c.objectText(a.s, a.at, a.last - 1);
    if (color.isEmpty())
        return;
    const bool theme = c.isWord(a.s, a.last, "ObjectThemeColor");
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("%1 %2, %3")
                  .arg(theme ? QLatin1String("XlC_SetObjectThemeColor") : QLatin1String("XlC_Shade"), color,
                       a.rhs));
    c.note(QStringLiteral("ForeColor.ObjectThemeColor, TintAndShade, Brightness"));
}

// ".Add Anchor, Address, ...", ".Count", ".Item(i)" and ".Delete" inside
// "With X.Hyperlinks", as X.Hyperlinks.Add and the other members of X.Hyperlinks.
bool matchesHyperlinksInWith(const RewriteContext& c, const Statement&)
{
    return !c.withStack.empty() && c.hyperlinkWiths.contains(c.withStack.size() - 1);
}

void writeHyperlinksInWith(RewriteContext& c, const Statement& s)
{
    const QString& sheet = c.hyperlinkWiths.at(c.withStack.size() - 1);
    if (c.isOp(s, 0, ".") && c.isWord(s, 1, "Add") && c.assignmentEnd(s) < 0) {
        const int end = c.isOp(s, 2, "(") ? c.closeParen(s, 2) : c.size(s);
        const QStringList values = c.arguments(s, 2, end).inOrder(
            {QStringLiteral("Anchor"), QStringLiteral("Address"), QStringLiteral("SubAddress"),
             QStringLiteral("ScreenTip"), QStringLiteral("TextToDisplay")});
        c.replace(
            s, 0, end,
            QStringLiteral("Call XlC_HyperlinkAdd(%1, %2)").arg(sheet, values.join(QStringLiteral(", "))));
        c.note(QStringLiteral("Hyperlinks.Add"));
        return;
    }
    for (int k = 1; k < c.size(s); ++k)
        if ((c.isWord(s, k, "Count") || c.isWord(s, k, "Item") || c.isWord(s, k, "Delete")) &&
            c.isOp(s, k - 1, ".") && c.isLeadingDot(s, k - 1)) {
            c.out(s, k - 1) = QStringLiteral("XlC_Hyperlinks(%1).").arg(sheet);
            c.note(QStringLiteral("Hyperlinks"));
        }
}

// Window.SplitRow/SplitColumn reads: the engine reads a frozen split through
// pixels, a row off at some zooms.
void writeSplitCountReads(RewriteContext& c, const Statement& s)
{
    for (int k = std::max(c.assignmentEnd(s), 0) + 1; k < c.size(s); ++k) {
        if (!(c.isWord(s, k, "SplitRow") || c.isWord(s, k, "SplitColumn")) || !c.isOp(s, k - 1, ".") ||
            c.isOp(s, k + 1, "("))
            continue;
        const auto window = c.ownerOf(s, k - 1);
        if (!window || !window->object.endsWith(QLatin1String("Window"), Qt::CaseInsensitive))
            continue;
        c.replace(s, window->start, k + 1,
                  QStringLiteral("XlC_SplitCount(%1, %2)")
                      .arg(window->object,
                           c.isWord(s, k, "SplitRow") ? QStringLiteral("True") : QStringLiteral("False")));
        c.note(QStringLiteral("Window.FreezePanes"));
    }
}

// ---- assignments -----------------------------------------------------------

bool matchesFreezePanes(const RewriteContext& c, const Assignment& a)
{
    return a.member && (c.isWord(a.s, a.last, "FreezePanes") || c.isWord(a.s, a.last, "SplitRow") ||
                        c.isWord(a.s, a.last, "SplitColumn"));
}

// The engine freezes at the middle of the window instead of at the active
// cell, and a split moved while frozen stops being frozen.
void writeFreezePanes(RewriteContext& c, const Assignment& a)
{
    const Statement& s = a.s;
    const QString window = c.objectText(s, a.at, a.last - 1);
    if (window.isEmpty())
        return;
    if (c.isWord(s, a.last, "FreezePanes"))
        c.replace(s, 0, c.size(s), QStringLiteral("XlC_FreezePanes %1, %2").arg(window, a.rhs));
    else
        c.replace(s, 0, c.size(s),
                  QStringLiteral("XlC_SplitAt %1, %2, %3")
                      .arg(window,
                           c.isWord(s, a.last, "SplitRow") ? QStringLiteral("True") : QStringLiteral("False"),
                           a.rhs));
    c.note(QStringLiteral("Window.FreezePanes"));
}

// The flag of Window.DisplayGridlines, DisplayHeadings, DisplayZeros or DisplayFormulas.
QString viewFlag(const RewriteContext& c, const Assignment& a)
{
    for (const char* flag : {"Gridlines", "Headings", "Zeros", "Formulas"})
        if (c.tok(a.s, a.last)
                .text.compare(QLatin1String("Display") + QLatin1String(flag), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(flag);
    return {};
}

bool matchesViewFlag(const RewriteContext& c, const Assignment& a)
{
    return a.member && !viewFlag(c, a).isEmpty();
}

// Window.DisplayGridlines, DisplayHeadings, DisplayZeros and DisplayFormulas:
// the engine's hide the view's grid, which the saved file does not keep, and
// the headings or zeros of every sheet, and show every sheet's formulas;
// Excel's are the active sheet's own.
void writeViewFlag(RewriteContext& c, const Assignment& a)
{
    const QString window = c.objectText(a.s, a.at, a.last - 1);
    if (window.isEmpty())
        return;
    const QString flag = viewFlag(c, a);
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_SetViewFlag %1, \"%2\", %3").arg(window, flag, a.rhs));
    c.note(QStringLiteral("Window.Display") + flag);
}

// Worksheet.StandardWidth in Excel's characters (the engine read 1/100 mm and
// refused a new width as read-only), and StandardHeight in points (the engine
// read 1/100 mm).
constexpr MemberRead kStandardSizeReads[] = {
    {"StandardWidth", "XlC_StandardWidthOf", "Worksheet.StandardWidth"},
    {"StandardHeight", "XlC_StandardHeightOf", "Worksheet.StandardHeight"}};

bool matchesStandardWidthRead(const RewriteContext& c, const TokenSite& at)
{
    return memberReadAt(c, at, kStandardSizeReads) != nullptr;
}

int writeStandardWidthRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberReadOf(c, at, kStandardSizeReads);
}

bool matchesStandardWidth(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "StandardWidth");
}

void writeStandardWidth(RewriteContext& c, const Assignment& a)
{
    writeMemberSet(c, a, "XlC_SetStandardWidth", QStringLiteral("Worksheet.StandardWidth"));
}

bool matchesAutoFilterMode(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "AutoFilterMode");
}

// The engine reads back False but keeps the filter and its hidden rows.
void writeAutoFilterMode(RewriteContext& c, const Assignment& a)
{
    writeMemberSet(c, a, "XlC_AutoFilterMode", QStringLiteral("AutoFilterMode"));
}

// Sheet.Tab.Color, ThemeColor, ColorIndex and TintAndShade = v: the engine's
// sheets have no Tab.
// Outline.SummaryRow, SummaryColumn: the engine's outline has neither (438);
// the layer notes the placement for the save.
bool matchesOutlineSummary(const RewriteContext& c, const Assignment& a)
{
    return a.member && (c.isWord(a.s, a.last, "SummaryRow") || c.isWord(a.s, a.last, "SummaryColumn"));
}

void writeOutlineSummary(RewriteContext& c, const Assignment& a)
{
    const QString outline = c.objectText(a.s, a.at, a.last - 1);
    if (outline.isEmpty())
        return;
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("XlC_SetOutlineSummary %1, %2, %3")
                  .arg(outline,
                       c.isWord(a.s, a.last, "SummaryRow") ? QStringLiteral("True") : QStringLiteral("False"),
                       a.rhs));
    c.note(QStringLiteral("Outline.SummaryRow, SummaryColumn"));
}

// Whether `text` is one of `words`, in any case.
bool isWordIn(const QString& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* word) {
        return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    });
}

bool isVeryHidden(const QString& rhs)
{
    return isWordIn(rhs, {"xlSheetVeryHidden", "2"});
}

// Worksheets(…) or Sheets(…) right before the member.
bool isSheetsItem(const RewriteContext& c, const Assignment& a)
{
    const int before = a.last - 2;
    if (!c.isOp(a.s, before, ")"))
        return false;
    const int open = c.openParen(a.s, before);
    return c.isWord(a.s, open - 1, "Worksheets") || c.isWord(a.s, open - 1, "Sheets");
}

// Names(…) right before the member.
bool isNamesItem(const RewriteContext& c, const Assignment& a)
{
    const int before = a.last - 2;
    return c.isOp(a.s, before, ")") && c.isWord(a.s, c.openParen(a.s, before) - 1, "Names");
}

// Sheet.Visible = xlSheetVeryHidden: the engine hides the sheet and saves it
// hidden, which a user can unhide; the layer notes it for the save. Another
// visibility set later ends the note: the sheets' own constants of any object,
// plain truth values of a sheet named so or a variable, which may be a sheet
// or a name (lines and shapes have a Visible too). A name's visibility is the
// layer's own, which the engine has not.
bool matchesSheetVisibility(const RewriteContext& c, const Assignment& a)
{
    if (!a.member || !c.isWord(a.s, a.last, "Visible"))
        return false;
    const QString rhs = a.rhs.trimmed();
    const bool variable = a.last - 2 == a.at && c.tok(a.s, a.at).kind == TokenKind::Identifier;
    return isVeryHidden(rhs) || isWordIn(rhs, {"xlSheetHidden", "xlSheetVisible"}) ||
           (isWordIn(rhs, {"True", "False", "0", "-1"}) && (isSheetsItem(c, a) || variable)) ||
           isNamesItem(c, a);
}

void writeSheetVisibility(RewriteContext& c, const Assignment& a)
{
    const QString sheet = c.objectText(a.s, a.at, a.last - 1);
    if (sheet.isEmpty())
        return;
    if (isNamesItem(c, a))
        c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_SetVisible %1, %2").arg(sheet, a.rhs.trimmed()));
    else if (isVeryHidden(a.rhs.trimmed()))
        c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_SetVeryHidden %1").arg(sheet));
    else
        c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_SetVisible %1, %2").arg(sheet, a.rhs.trimmed()));
    c.note(QStringLiteral("Worksheet.Visible"));
}

bool matchesTabColor(const RewriteContext& c, const Assignment& a)
{
    return a.member &&
           (c.isWord(a.s, a.last, "Color") || c.isWord(a.s, a.last, "ThemeColor") ||
            c.isWord(a.s, a.last, "ColorIndex") || c.isWord(a.s, a.last, "TintAndShade")) &&
           c.isWord(a.s, a.last - 2, "Tab") && c.isOp(a.s, a.last - 3, ".");
}

void writeTabColor(RewriteContext& c, const Assignment& a)
{
    const QString sheet = c.objectText(a.s, a.at, a.last - 3);
    if (sheet.isEmpty())
        return;
    if (c.isWord(a.s, a.last, "Color"))
        c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_SetTabColor %1, %2").arg(sheet, a.rhs));
    else
        c.replace(
            a.s, 0, c.size(a.s),
            QStringLiteral("XlC_SetTabColorBy %1, \"%2\", %3").arg(sheet, c.tok(a.s, a.last).text, a.rhs));
    c.note(QStringLiteral("Tab.Color"));
}

// X.Tab.Color and .ColorIndex read: the engine's sheets have no Tab (423).
bool matchesTabColorRead(const RewriteContext& c, const TokenSite& at)
{
    return (isMemberRead(c, at, "Color") || isMemberRead(c, at, "ColorIndex")) &&
           c.isWord(at.s, at.k - 2, "Tab") && c.isOp(at.s, at.k - 3, ".") && c.ownerOf(at.s, at.k - 3);
}

QString tabColorRead(const RewriteContext& c, const Statement& s, int member, const QString& sheet)
{
    const char* function = c.isWord(s, member, "Color") ? "XlC_TabColorOf" : "XlC_TabColorIndexOf";
    return QStringLiteral("%1(%2)").arg(QLatin1String(function), sheet);
}

int writeTabColorRead(RewriteContext& c, const TokenSite& at)
{
    const auto sheet = c.ownerOf(at.s, at.k - 3);
    c.replace(at.s, sheet->start, at.k + 1, tabColorRead(c, at.s, at.k, sheet->object));
    c.note(QStringLiteral("Tab.Color"));
    return at.k;
}

// ".Tab.Color" and ".Tab.ColorIndex" read of a With block's sheet.
bool matchesTabColorReadsInWith(const RewriteContext& c, const Statement&)
{
    return !c.withStack.empty();
}

void writeTabColorReadsInWith(RewriteContext& c, const Statement& s)
{
    for (int k = std::max(c.assignmentEnd(s), 0) + 1; k + 2 < c.size(s); ++k)
        if (c.isWord(s, k, "Tab") && c.isLeadingDot(s, k - 1) && c.isOp(s, k + 1, ".") &&
            (c.isWord(s, k + 2, "Color") || c.isWord(s, k + 2, "ColorIndex")) && !c.isOp(s, k + 3, "(") &&
            !c.isOp(s, k + 3, ".")) {
            c.replace(s, k - 1, k + 3, tabColorRead(c, s, k + 2, c.withStack.back()));
            c.note(QStringLiteral("Tab.Color"));
        }
}

// X.<member> read of Names(…), or of a plain variable: any (which may hold a
// name), or only one known to hold a name.
bool isReadOfAName(const RewriteContext& c, const TokenSite& at, const char* member, bool knownNamesOnly)
{
    if (!isMemberRead(c, at, member))
        return false;
    const int before = at.k - 2;
    if (c.isOp(at.s, before, ")"))
        return c.isWord(at.s, c.openParen(at.s, before) - 1, "Names");
    return before >= at.target && c.tok(at.s, before).kind == TokenKind::Identifier &&
           (before == at.target || !c.isOp(at.s, before - 1, ".")) &&
           (!knownNamesOnly || c.isNameObjectName(at.s.procedure, c.tok(at.s, before).text));
}

// X.Visible read of Names(…) or a variable, which may hold a name: a name's
// visibility is the layer's own (the engine read every name shown).
bool matchesNameVisibleRead(const RewriteContext& c, const TokenSite& at)
{
    return isReadOfAName(c, at, "Visible", false);
}

int writeNameVisibleRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberRead(c, at, QStringLiteral("XlC_VisibleOf"), QStringLiteral("Name.Visible"));
}

// X.Name read of Names(…) or of a variable holding a name: a sheet's own name
// reads "Sheet1!Local", as in Excel (the engine's read "Local").
bool matchesNameOfANameRead(const RewriteContext& c, const TokenSite& at)
{
    return isReadOfAName(c, at, "Name", true);
}

int writeNameOfANameRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberRead(c, at, QStringLiteral("XlC_NameOfName"), QStringLiteral("Name.Name"));
}

// ---- calls -----------------------------------------------------------------

bool matchesProtect(const RewriteContext& c, const Statement& s)
{
    return c.methodCall(s, "Protect") >= 0;
}

// ThisWorkbook, ActiveWorkbook or Workbooks(…): the workbook's protection is
// the layer's (workbook_protection.h).
bool isWorkbook(const QString& object)
{
    static const QRegularExpression book(
        QStringLiteral("^(?:ThisWorkbook|ActiveWorkbook|(?:Application\\.)?Workbooks\\(.+\\))$"),
        QRegularExpression::CaseInsensitiveOption);
    return book.match(object.trimmed()).hasMatch();
}

// X.Protect of a workbook, [Password], [Structure], [Windows].
bool writeWorkbookProtect(RewriteContext& c, const Statement& s, int k)
{
    const Arguments args = c.arguments(s, k + 1);
    const auto owner = c.ownerOf(s, k - 1);
    if (!owner || owner->start != 0 ||
        !(isWorkbook(owner->object) || args.named.count(QStringLiteral("structure")) ||
          args.named.count(QStringLiteral("windows"))))
        return false;
    const QStringList values =
        args.inOrder({QStringLiteral("Password"), QStringLiteral("Structure"), QStringLiteral("Windows")});
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_ProtectWorkbook %1")
                  .arg((QStringList{owner->object} + values).join(QStringLiteral(", "))));
    c.note(QStringLiteral("Workbook.Protect"));
    return true;
}

// What a protected sheet may still allow, in Protect's order of arguments.
const QStringList& protectionAllowances()
{
    static const QStringList allows = {
        QStringLiteral("AllowFormattingCells"), QStringLiteral("AllowFormattingColumns"),
        QStringLiteral("AllowFormattingRows"),  QStringLiteral("AllowInsertingColumns"),
        QStringLiteral("AllowInsertingRows"),   QStringLiteral("AllowInsertingHyperlinks"),
        QStringLiteral("AllowDeletingColumns"), QStringLiteral("AllowDeletingRows"),
        QStringLiteral("AllowSorting"),         QStringLiteral("AllowFiltering"),
        QStringLiteral("AllowUsingPivotTables")};
    return allows;
}

// The sheet a Protect stands on, to be named again after it: a sheet just
// added (Worksheets.Add.Protect …) is the active one, where naming the call
// again would add another.
QString protectedSheet(const QString& owner)
{
    static const QRegularExpression added(QStringLiteral("\\b(?:Worksheets|Sheets)\\s*\\.\\s*Add\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return added.match(owner).hasMatch() ? QStringLiteral("ActiveSheet") : owner;
}

// X.Protect: the engine's own writes ignore protection, so from here on the
// compatibility writes check it (Excel lets a macro write only with
// UserInterfaceOnly:=True). The engine takes Excel's first five arguments;
// what the protected sheet still allows (AllowFiltering:=True, ...) is noted
// for the saved file.
void writeProtect(RewriteContext& c, const Statement& s)
{
    static const QStringList engineTakes = {QStringLiteral("Password"), QStringLiteral("DrawingObjects"),
                                            QStringLiteral("Contents"), QStringLiteral("Scenarios"),
                                            QStringLiteral("UserInterfaceOnly")};
    const QStringList& allows = protectionAllowances();
    const int k = c.methodCall(s, "Protect");
    if (writeWorkbookProtect(c, s, k))
        return;
    const Arguments args = c.arguments(s, k + 1);
    const auto owner = c.ownerOf(s, k - 1);
    // A sheet's Protect called as a statement, not a workbook's (Structure,
    // Windows) nor the engine's own `protect(password)`.
    if (owner && owner->start == 0 && !c.isOp(s, k + 1, "(") &&
        args.named.count(QStringLiteral("structure")) == 0) {
        QStringList taken, allowed;
        for (int i = 0; i < engineTakes.size(); ++i)
            if (const QString value = args.get(engineTakes[i], i); !value.isEmpty())
                taken << engineTakes[i] + QStringLiteral(":=") + value;
        for (int i = 0; i < allows.size(); ++i)
            if (const QString value = args.get(allows[i], engineTakes.size() + i); !value.isEmpty())
                allowed << QStringLiteral("\"%1\", %2").arg(allows[i], value);
        if (k + 1 < c.size(s))
            c.replace(s, k + 1, c.size(s), taken.join(QStringLiteral(", ")));
        c.out(s, c.size(s) - 1) +=
            QStringLiteral(": XlC_ProtectAllows %1, Array(%2)")
                .arg(protectedSheet(owner->object), allowed.join(QStringLiteral(", ")));
        c.note(QStringLiteral("Worksheet.Protect"));
    }
    const QString macroMayWrite = args.get(QStringLiteral("UserInterfaceOnly"), 4);
    if (macroMayWrite.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0) {
        c.out(s, c.size(s) - 1) += QStringLiteral(": XlC_Protected = True");
        c.note(QStringLiteral("Worksheet.Protect"));
    } else if (owner) {
        c.out(s, c.size(s) - 1) +=
            QStringLiteral(": XlC_ProtectedForUsersOnly %1").arg(protectedSheet(owner->object));
        c.note(QStringLiteral("Worksheet.Protect"));
    }
}

bool matchesUnprotect(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Unprotect");
    const auto owner = k < 0 ? std::nullopt : c.ownerOf(s, k - 1);
    return owner && owner->start == 0;
}

// A workbook's protection is the layer's; a sheet's wrong password is
// refused as Excel refuses it (the engine's failed with an internal message).
void writeUnprotect(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Unprotect");
    const QString owner = c.ownerOf(s, k - 1)->object;
    const QStringList values = c.arguments(s, k + 1).inOrder({QStringLiteral("Password")});
    const bool workbook = isWorkbook(owner);
    c.replace(s, 0, c.size(s),
              QStringLiteral("%1 %2").arg(workbook ? QStringLiteral("XlC_UnprotectWorkbook")
                                                   : QStringLiteral("XlC_UnprotectSheet"),
                                          (QStringList{owner} + values).join(QStringLiteral(", "))));
    c.note(workbook ? QStringLiteral("Workbook.Unprotect") : QStringLiteral("Worksheet.Unprotect"));
}

// The Protection object's Allow… reads: what Protect allowed, as noted.
bool matchesProtectionAllowsRead(const RewriteContext& c, const TokenSite& at)
{
    if (!protectionAllowances().contains(c.tok(at.s, at.k).text, Qt::CaseInsensitive) ||
        !c.isOp(at.s, at.k - 1, ".") || !c.isWord(at.s, at.k - 2, "Protection") ||
        c.isOp(at.s, at.k + 1, "(") || c.isOp(at.s, at.k + 1, "."))
        return false;
    return at.k - 3 > at.target && c.isOp(at.s, at.k - 3, ".") && c.ownerOf(at.s, at.k - 3);
}

int writeProtectionAllowsRead(RewriteContext& c, const TokenSite& at)
{
    const auto sheet = c.ownerOf(at.s, at.k - 3);
    c.replace(at.s, sheet->start, at.k + 1,
              QStringLiteral("XlC_ProtectionAllows(%1, \"%2\")").arg(sheet->object, c.tok(at.s, at.k).text));
    c.note(QStringLiteral("Protection.Allow…"));
    return at.k;
}

bool matchesProtectStructureRead(const RewriteContext& c, const TokenSite& at)
{
    return isMemberRead(c, at, "ProtectStructure");
}

int writeProtectStructureRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberRead(c, at, QStringLiteral("XlC_ProtectStructure"),
                           QStringLiteral("Workbook.ProtectStructure"));
}

// X.Close of a workbook: the engine closes it only when the macro ends, so
// the compatibility code remembers it for Workbooks.Count. A window's Close
// is left alone.
QString closedBook(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Close");
    if (k < 0)
        return {};
    const QString book = c.objectText(s, 0, k - 1);
    return book.contains(QLatin1String("Window"), Qt::CaseInsensitive) ? QString() : book;
}

bool matchesWorkbookClose(const RewriteContext& c, const Statement& s)
{
    return !closedBook(c, s).isEmpty();
}

void writeWorkbookClose(RewriteContext& c, const Statement& s)
{
    c.out(s, 0).prepend(QStringLiteral("XlC_Closing %1: ").arg(closedBook(c, s)));
    c.note(QStringLiteral("Workbook.Close"));
}

// Workbook.Save, called as a statement: the engine's own save would write the
// file without the program's repairs.
bool matchesWorkbookSave(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Save");
    return k > 0 && k + 1 == c.size(s) && c.ownerOf(s, k - 1).has_value();
}

void writeWorkbookSave(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Save");
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_Save %1").arg(c.ownerOf(s, k - 1)->object));
    c.note(QStringLiteral("Workbook.Save"));
}

// Workbook.SaveAs, SaveCopyAs, called as a statement with no password or
// sharing options: the engine's wrote every workbook as an Excel 97 file.
int savedAsCall(const RewriteContext& c, const Statement& s, bool& copyOnly)
{
    static const QSet<QString> kTaken = {
        QStringLiteral("filename"), QStringLiteral("fileformat"), QStringLiteral("conflictresolution"),
        QStringLiteral("local"),    QStringLiteral("addtomru"),   QStringLiteral("createbackup")};
    int k = c.methodCall(s, "SaveAs");
    copyOnly = k < 0;
    if (copyOnly)
        k = c.methodCall(s, "SaveCopyAs");
    if (k <= 0 || k + 1 == c.size(s) || !c.ownerOf(s, k - 1))
        return -1;
    const auto args = c.arguments(s, k + 1);
    if (args.positional.size() > (copyOnly ? 1 : 2) || args.get(QStringLiteral("Filename"), 0).isEmpty())
        return -1;
    for (const auto& [name, value] : args.named)
        if (!kTaken.contains(name) || (copyOnly && name != QLatin1String("filename")))
            return -1;
    return k;
}

bool matchesWorkbookSaveAs(const RewriteContext& c, const Statement& s)
{
    bool copyOnly = false;
    return savedAsCall(c, s, copyOnly) > 0;
}

void writeWorkbookSaveAs(RewriteContext& c, const Statement& s)
{
    bool copyOnly = false;
    const int k = savedAsCall(c, s, copyOnly);
    const auto args = c.arguments(s, k + 1);
    const QString format = copyOnly ? QString() : args.get(QStringLiteral("FileFormat"), 1);
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_SaveAs %1, %2, %3, %4")
                  .arg(c.ownerOf(s, k - 1)->object, args.get(QStringLiteral("Filename"), 0),
                       format.isEmpty() ? QStringLiteral("Empty") : format,
                       copyOnly ? QStringLiteral("True") : QStringLiteral("False")));
    c.note(copyOnly ? QStringLiteral("Workbook.SaveCopyAs") : QStringLiteral("Workbook.SaveAs"));
}

// Whether a statement of the module assigns to `name` or an element of it
// (`name = …`, `Set name = …`, `name(i) = …`, `ReDim [Preserve] name(…)`).
bool isAssignedInModule(const RewriteContext& c, const QString& name)
{
    for (const Statement& s : c.module.statements) {
        const bool redim = c.isWord(s, 0, "ReDim");
        int at = redim || c.isWord(s, 0, "Set") || c.isWord(s, 0, "Let") ? 1 : 0;
        if (redim && c.isWord(s, at, "Preserve"))
            ++at;
        if (at >= c.size(s) || c.tok(s, at).text.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const int after = c.isOp(s, at + 1, "(") ? c.closeParen(s, at + 1) : at + 1;
        if (redim || c.isOp(s, after, "="))
            return true;
    }
    return false;
}

// A workbook's Names (of ThisWorkbook, ActiveWorkbook, Workbooks(…), or
// Names alone, the active workbook's) counted, taken by number or name, or
// gone through by For Each: Excel's collection holds the sheets' own names
// too, the engine's only the workbook's, so a macro listing or deleting every
// name passed over a sheet's. Its Add is rewritten apart.
struct BookNames {
    int from; // where the workbook's chain starts
    QString book;
};

std::optional<BookNames> bookNamesAt(const RewriteContext& c, const Statement& s, int k)
{
    if (!c.tok(s, k).is("Names"))
        return std::nullopt;
    const bool counted = c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Count") && !c.isOp(s, k + 3, ".");
    const bool item = c.isOp(s, k + 1, "(");
    const bool iterated = k + 1 == c.size(s) && c.isWord(s, 0, "For") && c.isWord(s, 1, "Each");
    if (!counted && !item && !iterated)
        return std::nullopt;
    if (!c.isOp(s, k - 1, ".")) {
        if (c.isDeclaredName(s.procedure, c.tok(s, k).text) || isAssignedInModule(c, c.tok(s, k).text))
            return std::nullopt; // a variable of the macro's own ("names = Split(…)")
        return BookNames{k, QStringLiteral("ActiveWorkbook")};
    }
    const auto owner = c.ownerOf(s, k - 1);
    if (!owner || !isWorkbook(owner->object))
        return std::nullopt;
    return BookNames{owner->start, owner->object};
}

bool matchesBookNames(const RewriteContext& c, const TokenSite& at)
{
    return bookNamesAt(c, at.s, at.k).has_value();
}

int writeBookNames(RewriteContext& c, const TokenSite& at)
{
    const BookNames names = *bookNamesAt(c, at.s, at.k);
    if (c.isOp(at.s, at.k + 1, "("))
        c.replace(at.s, names.from, at.k + 2, QStringLiteral("XlC_BookName(%1, ").arg(names.book));
    else
        c.replace(at.s, names.from, at.k + 1, QStringLiteral("XlC_BookNames(%1)").arg(names.book));
    c.note(QStringLiteral("Workbook.Names"));
    return at.k;
}

bool matchesNamesAdd(const RewriteContext& c, const TokenSite& at)
{
    return c.isWord(at.s, at.k, "Names") && c.isOp(at.s, at.k + 1, ".") && c.isWord(at.s, at.k + 2, "Add");
}

// Names.Add of a constant or a formula, or in R1C1: the engine adds only
// references; the name goes to the workbook or to the sheet that owns the
// Names. A name made hidden (Visible:=False) is noted for the save.
int writeNamesAdd(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const auto args = c.arguments(s, at.k + 3);
    const QString name = args.get(QStringLiteral("Name"), 0);
    const QString refersTo = args.get(QStringLiteral("RefersTo"), 1);
    const QString refersToR1C1 = args.get(QStringLiteral("RefersToR1C1"), 9);
    if (!name.isEmpty() && (!refersTo.isEmpty() || !refersToR1C1.isEmpty())) {
        const auto owner = c.isOp(s, at.k - 1, ".") ? c.ownerOf(s, at.k - 1) : std::nullopt;
        c.out(s, c.size(s) - 1) += QStringLiteral(": XlC_AddExcelName %1, %2, %3, %4")
                                       .arg(owner ? owner->object : QStringLiteral("Nothing"), name,
                                            refersTo.isEmpty() ? QStringLiteral("\"\"") : refersTo,
                                            refersToR1C1.isEmpty() ? QStringLiteral("\"\"") : refersToR1C1);
        c.note(QStringLiteral("Names.Add"));
    }
    if (const QString visible = args.get(QStringLiteral("Visible"), 2);
        !name.isEmpty() && !visible.isEmpty()) {
        c.out(s, c.size(s) - 1) += QStringLiteral(": XlC_SetNameVisible %1, %2").arg(name, visible);
        c.note(QStringLiteral("Names.Add"));
    }
    return c.size(s);
}

// Range("Fee") or ws.Range("Sales!Fee") of a name, which may be a sheet's own
// (Worksheet.Names.Add, a loaded file's): the engine's Range reads the
// workbook's names only and failed with error 1 for a sheet's. A cell's
// reference ("B2", "Sheet1!B2") stays the engine's.
bool isNameText(const QString& text)
{
    static const QRegularExpression name(
        QStringLiteral("^(?:(?:'(?:[^']|'')+'|[A-Za-z_][\\w.]*)!)?([A-Za-z_\\\\][\\w.]*)$"));
    static const QRegularExpression cell(QStringLiteral("^(?:[A-Za-z]{1,3}\\d+|[Rr]\\d*[Cc]\\d*)$"));
    const auto m = name.match(text);
    return m.hasMatch() && !cell.match(m.captured(1)).hasMatch();
}

// Before the other rules, which then take the call for the range it gives.
void writeNamedRanges(RewriteContext& c)
{
    for (const Statement& s : c.module.statements)
        for (int k = 0; k + 3 < c.size(s); ++k) {
            if (!c.tok(s, k).is("Range") || !c.isOp(s, k + 1, "(") ||
                c.tok(s, k + 2).kind != TokenKind::String || !c.isOp(s, k + 3, ")") ||
                !isNameText(c.tok(s, k + 2).stringValue()))
                continue;
            int start = k;
            QString owner = QStringLiteral("ActiveSheet");
            if (k > 0 && c.isOp(s, k - 1, ".")) {
                start = c.chainStart(s, k - 1);
                if (start < 0)
                    continue; // ".Range(…)" of a With block
                owner = c.text(s, start, k - 1).trimmed();
            }
            c.replace(s, start, k + 4,
                      QStringLiteral("XlC_NamedRange(%1, %2)").arg(owner, c.tok(s, k + 2).text));
            c.note(QStringLiteral("Range(\"Name\")"));
            k += 3;
        }
}

// Worksheets.Add and Sheets.Add, in any statement: the engine makes the sheet
// in its own geometry (columns of 64 pt, rows of 12.8 pt) where Excel's new
// sheet, as the new workbook's, has columns of 48 pt and rows of 15 pt; what a
// macro placed by the cells (a chart at Range("D2").Left) came out elsewhere
// and of another size in Excel. The new sheet, the active one, is given
// Excel's geometry after the statement.
bool matchesSheetsAdd(const RewriteContext& c, const Statement& s)
{
    for (int k = 2; k < c.size(s); ++k)
        if (c.isWord(s, k, "Add") && c.isOp(s, k - 1, ".") &&
            (c.isWord(s, k - 2, "Worksheets") || c.isWord(s, k - 2, "Sheets")))
            return true;
    return false;
}

void writeSheetsAdd(RewriteContext& c, const Statement& s)
{
    // The engine drops, as it adds a sheet before others, the series' names
    // given as text of their charts (XlC_HoldTextSeriesNames). A bare name
    // after a ":" would read as a label to the engine's Basic: hence Call.
    c.out(s, 0).prepend(QStringLiteral("XlC_HoldTextSeriesNames ThisComponent: "));
    c.out(s, c.size(s) - 1) +=
        QStringLiteral(": XlC_ExcelGeometry ActiveSheet: Call XlC_PutBackHeldTextSeriesNames()");
    c.note(QStringLiteral("Worksheets.Add"));
}

// X.Delete of what may be a sheet (an item of Worksheets or Sheets, ActiveSheet,
// a name), whose Delete no rule wrote over: the engine drops, as it removes a
// sheet, the series' names given as text of every chart of the workbook, which
// XlC_DeleteObject puts back; any other object's Delete is its own.
bool matchesSheetDelete(const RewriteContext& c, const Statement& s)
{
    static const QRegularExpression sheet(
        QStringLiteral("^(?:(?:\\w+\\.)*(?:Worksheets|Sheets)\\s*\\(.*\\)|\\w+)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const int k = c.methodCall(s, "Delete");
    if (k < 2 || k != c.size(s) - 1 || c.isLeadingDot(s, k - 1))
        return false;
    return c.text(s, k - 1, k + 1) == QLatin1String(".Delete") &&
           sheet.match(c.sourceText(s, 0, k - 1)).hasMatch();
}

void writeSheetDelete(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Delete");
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_DeleteObject %1").arg(c.text(s, 0, k - 1)));
    c.note(QStringLiteral("Worksheet.Delete"));
}

// X.Copy Before:=… or After:=… of sheets: Excel names the copy "Sales (2)",
// the engine "Sales_2", so a macro that goes on with Sheets("Sales (2)")
// failed. A copy with no place (into a new workbook) is the engine's.
bool matchesSheetCopy(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Copy");
    if (k < 2)
        return false;
    const auto args = c.arguments(s, k + 1);
    return args.positional.isEmpty() && (args.named.count(QStringLiteral("before")) != 0) !=
                                            (args.named.count(QStringLiteral("after")) != 0);
}

void writeSheetCopy(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Copy");
    const QString sheets = c.objectText(s, 0, k - 1);
    if (sheets.isEmpty())
        return;
    QStringList places = c.arguments(s, k + 1).inOrder({QStringLiteral("Before"), QStringLiteral("After")});
    while (places.size() < 2)
        places << QStringLiteral("Empty");
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_CopySheets %1, %2").arg(sheets, places.join(u", ")));
    c.note(QStringLiteral("Worksheet.Copy"));
}

// X.Outline.ShowLevels RowLevels, ColumnLevels.
bool matchesShowLevels(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "ShowLevels");
    return k >= 2 && c.isWord(s, k - 2, "Outline") && c.isOp(s, k - 3, ".");
}

void writeShowLevels(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "ShowLevels");
    QString sheet = c.objectText(s, 0, k - 3);
    if (sheet.isEmpty())
        sheet = QStringLiteral("ActiveSheet");
    QStringList levels =
        c.arguments(s, k + 1).inOrder({QStringLiteral("RowLevels"), QStringLiteral("ColumnLevels")});
    while (levels.size() < 2)
        levels << QStringLiteral("Empty");
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_ShowLevels %1, %2").arg(sheet, levels.join(u", ")));
    c.note(QStringLiteral("Outline.ShowLevels"));
}

// X.PageSetup.<member> = v, also in With blocks over a PageSetup; of these,
// what the engine's PageSetup keeps nothing of: print titles, gridlines, and
// headers and footers (it holds their text but saves them empty), the zoom,
// whose False the engine takes as a scale that ends the pages' fit, and the
// paper size, which the engine set upright on a landscape page; and the
// printer's settings of the macro recorder's block, which it lacks.
const QStringList& pageSetupMembers()
{
    static const QStringList members = {QStringLiteral("PrintTitleRows"),
                                        QStringLiteral("PrintTitleColumns"),
                                        QStringLiteral("PrintGridlines"),
                                        QStringLiteral("LeftHeader"),
                                        QStringLiteral("CenterHeader"),
                                        QStringLiteral("RightHeader"),
                                        QStringLiteral("LeftFooter"),
                                        QStringLiteral("CenterFooter"),
                                        QStringLiteral("RightFooter"),
                                        QStringLiteral("Zoom"),
                                        QStringLiteral("PaperSize"),
                                        QStringLiteral("PrintComments"),
                                        QStringLiteral("PrintQuality"),
                                        QStringLiteral("Draft"),
                                        QStringLiteral("BlackAndWhite"),
                                        QStringLiteral("PrintErrors"),
                                        QStringLiteral("OddAndEvenPagesHeaderFooter"),
                                        QStringLiteral("DifferentFirstPageHeaderFooter"),
                                        QStringLiteral("ScaleWithDocHeaderFooter"),
                                        QStringLiteral("AlignMarginsHeaderFooter")};
    return members;
}

// PageSetup.LeftHeader … RightFooter read: Excel's codes (&P, &N, &D, &T),
// where the engine read its fields' text ("Page 1 of 99"); PrintTitleRows and
// PrintTitleColumns, which the engine's PageSetup has not (""); PrintGridlines,
// which it read False whatever was set, and Zoom, FitToPagesWide and
// FitToPagesTall, which read False in Excel where the pages are fitted (Zoom)
// or fitted by the other side only (the engine: 100 and 0).
bool isHeaderOrFooter(const Token& t)
{
    for (const char* member :
         {"LeftHeader", "CenterHeader", "RightHeader", "LeftFooter", "CenterFooter", "RightFooter"})
        if (t.is(member))
            return true;
    return false;
}

bool isPageScaleRead(const RewriteContext& c, const Statement& s, int k)
{
    return c.isWord(s, k, "PrintGridlines") || c.isWord(s, k, "Zoom") || c.isWord(s, k, "FitToPagesWide") ||
           c.isWord(s, k, "FitToPagesTall");
}

bool isHeaderFooter(const RewriteContext& c, const Statement& s, int k)
{
    if (!c.isOp(s, k - 1, ".") || c.isOp(s, k + 1, "(") || c.isOp(s, k + 1, "."))
        return false;
    return isHeaderOrFooter(c.tok(s, k)) || c.isWord(s, k, "PrintTitleRows") ||
           c.isWord(s, k, "PrintTitleColumns") || isPageScaleRead(c, s, k);
}

QString headerFooterRead(const RewriteContext& c, const Statement& s, int k, const QString& sheet)
{
    const bool titles = c.isWord(s, k, "PrintTitleRows") || c.isWord(s, k, "PrintTitleColumns");
    const char* function = titles                     ? "XlC_PrintTitlesOf"
                           : isPageScaleRead(c, s, k) ? "XlC_PageSettingOf"
                                                      : "XlC_HeaderFooterOf";
    return QStringLiteral("%1(%2, \"%3\")").arg(QLatin1String(function), sheet, c.tok(s, k).text);
}

bool matchesHeaderFooterRead(const RewriteContext& c, const TokenSite& at)
{
    return at.k > at.target && isHeaderFooter(c, at.s, at.k) && c.isWord(at.s, at.k - 2, "PageSetup") &&
           c.isOp(at.s, at.k - 3, ".") && c.ownerOf(at.s, at.k - 3);
}

int writeHeaderFooterRead(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 3);
    c.replace(at.s, owner->start, at.k + 1, headerFooterRead(c, at.s, at.k, owner->object));
    c.note(QStringLiteral("PageSetup"));
    return at.k;
}

bool matchesHeaderFooterReadsInWith(const RewriteContext& c, const Statement&)
{
    return !c.withStack.empty() && c.pageSetupWiths.contains(c.withStack.size() - 1);
}

void writeHeaderFooterReadsInWith(RewriteContext& c, const Statement& s)
{
    for (int k = std::max(c.assignmentEnd(s), 0) + 1; k < c.size(s); ++k)
        if (isHeaderFooter(c, s, k) && c.isLeadingDot(s, k - 1)) {
            c.replace(s, k - 1, k + 1,
                      headerFooterRead(c, s, k, c.pageSetupWiths.at(c.withStack.size() - 1)));
            c.note(QStringLiteral("PageSetup"));
        }
}

// The sheet whose PageSetup the assignment sets, or an empty text.
QString pageSetupSheet(const RewriteContext& c, const Assignment& a)
{
    if (!a.member)
        return {};
    if (a.last - 1 == a.at && !c.withStack.empty() && c.pageSetupWiths.contains(c.withStack.size() - 1))
        return c.pageSetupWiths.at(c.withStack.size() - 1);
    if (!c.isOp(a.s, a.last - 1, ".") || !c.isWord(a.s, a.last - 2, "PageSetup") ||
        !c.isOp(a.s, a.last - 3, "."))
        return {};
    return c.objectText(a.s, a.at, a.last - 3);
}

// X.PageSetup.EvenPage.LeftHeader.Text = v (FirstPage, and the other headers
// and footers too), also in With blocks over a PageSetup, as the macro
// recorder writes them: the sheet, and the page's part as `part`
// ("EvenPage.LeftHeader"); or an empty text.
QString pagePartSheet(const RewriteContext& c, const Assignment& a, QString& part)
{
    const int page = a.last - 4;
    if (!a.member || !c.isWord(a.s, a.last, "Text") || !c.isOp(a.s, a.last - 1, ".") ||
        !c.isOp(a.s, a.last - 3, ".") ||
        !(c.isWord(a.s, page, "EvenPage") || c.isWord(a.s, page, "FirstPage")))
        return {};
    if (!isHeaderOrFooter(c.tok(a.s, a.last - 2)))
        return {};
    part = c.tok(a.s, page).text + u'.' + c.tok(a.s, a.last - 2).text;
    if (page - 1 == a.at && !c.withStack.empty() && c.pageSetupWiths.contains(c.withStack.size() - 1))
        return c.pageSetupWiths.at(c.withStack.size() - 1);
    if (!c.isOp(a.s, page - 1, ".") || !c.isWord(a.s, page - 2, "PageSetup") || !c.isOp(a.s, page - 3, "."))
        return {};
    return c.objectText(a.s, a.at, page - 3);
}

bool matchesPageSetup(const RewriteContext& c, const Assignment& a)
{
    QString part;
    return !pageSetupSheet(c, a).isEmpty() || !pagePartSheet(c, a, part).isEmpty();
}

// Every PageSetup member is set on a page style of the sheet's own (a sheet a
// macro added shares the engine's default one with the others it added).
void writePageSetup(RewriteContext& c, const Assignment& a)
{
    QString part;
    if (const QString sheet = pagePartSheet(c, a, part); !sheet.isEmpty()) {
        c.replace(a.s, 0, c.size(a.s),
                  QStringLiteral("XlC_SetPageSetup %1, \"%2\", %3").arg(sheet, part, a.rhs));
        c.note(QStringLiteral("PageSetup"));
        return;
    }
    QString member; // as Excel spells it
    for (const QString& name : pageSetupMembers())
        if (c.tok(a.s, a.last).is(name.toLatin1().constData()))
            member = name;
    const QString sheet = pageSetupSheet(c, a);
    if (member.isEmpty())
        c.out(a.s, 0).prepend(QStringLiteral("XlC_OwnPageStyle %1: ").arg(sheet));
    else
        c.replace(a.s, 0, c.size(a.s),
                  QStringLiteral("XlC_SetPageSetup %1, \"%2\", %3").arg(sheet, member, a.rhs));
    c.note(QStringLiteral("PageSetup"));
}

// X.Name = v where X may be a sheet: ActiveSheet or a variable, Worksheets(…),
// Sheets(…) or an Add's result, a With object. The engine renamed sheets
// without Excel's checks of names.
bool matchesSheetName(const RewriteContext& c, const Assignment& a)
{
    if (!a.member || !c.isWord(a.s, a.last, "Name"))
        return false;
    if (a.last - 1 == a.at) // not a font's name
        return !c.withStack.empty() && !c.colorWiths.count(c.withStack.size() - 1);
    const int before = a.last - 2;
    if (c.isOp(a.s, before, ")"))
        return isSheetsItem(c, a) || c.isWord(a.s, c.openParen(a.s, before) - 1, "Add");
    if (c.isWord(a.s, before, "Add") && c.isOp(a.s, before - 1, ".")) // Worksheets.Add.Name = v
        return c.isWord(a.s, before - 2, "Worksheets") || c.isWord(a.s, before - 2, "Sheets");
    return before == a.at && c.tok(a.s, before).kind == TokenKind::Identifier;
}

void writeSheetName(RewriteContext& c, const Assignment& a)
{
    const QString object = a.last - 1 == a.at ? c.withStack.back() : c.objectText(a.s, a.at, a.last - 1);
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_SetName %1, %2").arg(object, a.rhs));
    c.note(QStringLiteral("Worksheet.Name"));
}

// A sheet's code name of Excel's kind ("Sheet1") standing alone, not before a
// member: `Set ws = Sheet1`, `Worksheets.Add After:=Sheet1`, `With Sheet1`. The
// bare name gave the sheet's document module, which forwards its members but
// which the engine's methods did not take for a sheet (a sheet added after it
// went first); it is the sheet of that code name. A variable of the name is its own.
bool matchesCodeNameObject(const RewriteContext& c, const TokenSite& at)
{
    static const QRegularExpression codeName(QStringLiteral("^Sheet\\d+$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const Token& t = c.tok(at.s, at.k);
    return t.kind == TokenKind::Identifier && codeName.match(t.text).hasMatch() &&
           !c.isOp(at.s, at.k - 1, ".") && !c.isOp(at.s, at.k + 1, ".") && !c.isOp(at.s, at.k + 1, "(") &&
           !c.isDeclaredName(at.s.procedure, t.text);
}

int writeCodeNameObject(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("XlC_CodeNamed(\"%1\")").arg(c.tok(at.s, at.k).text);
    c.note(QStringLiteral("a code name standing alone"));
    return at.k;
}

} // namespace

const AssignmentRule kSheetName{"Worksheet.Name (set)", matchesSheetName, writeSheetName};
const AssignmentRule kForeColorShade{"ForeColor.ObjectThemeColor, TintAndShade, Brightness",
                                     matchesForeColorShade, writeForeColorShade};
const TokenRule kTabColorRead{"Tab.Color (read)", matchesTabColorRead, writeTabColorRead};
const TokenRule kNameVisibleRead{"Name.Visible (read)", matchesNameVisibleRead, writeNameVisibleRead};
const TokenRule kNameOfANameRead{"Name.Name (read)", matchesNameOfANameRead, writeNameOfANameRead};
const TokenRule kWorkbooksCount{"Workbooks.Count", matchesWorkbookCount, writeWorkbookCount};
const TokenRule kWorkbookItem{"Workbooks(i), For Each in Workbooks", matchesWorkbookItem, writeWorkbookItem};
const TokenRule kWorksheetSort{"Worksheet.Sort", matchesSortObject, writeSortObject};
const StatementRule kSortTextAsNumbers{"Range.Sort DataOption:=xlSortTextAsNumbers", matchesSortTextAsNumbers,
                                       writeSortTextAsNumbers};
const TokenRule kSortFieldsAdd{"Worksheet.Sort: SortFields.Add", matchesSortFieldsAdd, writeSortFieldsAdd};
const StatementRule kHyperlinks{"Hyperlinks", anyStatement, writeHyperlinks};
const StatementRule kAddShapes{"Shapes.AddTextbox, Shapes.AddShape", anyStatement, writeAddShapes};
const TokenRule kCommentItems{"Comments(i), For Each in Comments", matchesCommentItems, writeCommentItems};
const StatementRule kAddComments{"Range.AddComment", anyStatement, writeAddComments};
const StatementRule kCommentText{"Comment.Text (called)", matchesCommentText, writeCommentText, true};
const StatementRule kShapeText{"Shape.TextFrame2, TextFrame alignments, Shadow", anyStatement,
                               writeShapeText};
const StatementRule kHyperlinksInWith{"Hyperlinks.Add, Hyperlinks.Count in With", matchesHyperlinksInWith,
                                      writeHyperlinksInWith};
const StatementRule kSplitReads{"Window.SplitRow, SplitColumn (read)", anyStatement, writeSplitCountReads};
const AssignmentRule kFreezePanes{"Window.FreezePanes, SplitRow, SplitColumn", matchesFreezePanes,
                                  writeFreezePanes};
const AssignmentRule kViewFlags{"Window.DisplayGridlines, DisplayHeadings, DisplayZeros, DisplayFormulas",
                                matchesViewFlag, writeViewFlag};
const AssignmentRule kAutoFilterMode{"AutoFilterMode", matchesAutoFilterMode, writeAutoFilterMode};
const TokenRule kStandardWidthRead{"Worksheet.StandardWidth, StandardHeight (read)", matchesStandardWidthRead,
                                   writeStandardWidthRead};
const AssignmentRule kStandardWidth{"Worksheet.StandardWidth", matchesStandardWidth, writeStandardWidth};
const AssignmentRule kOutlineSummary{"Outline.SummaryRow, SummaryColumn", matchesOutlineSummary,
                                     writeOutlineSummary};
const AssignmentRule kSheetVisibility{"Worksheet.Visible", matchesSheetVisibility, writeSheetVisibility};
const AssignmentRule kTabColor{"Tab.Color, ThemeColor, ColorIndex, TintAndShade", matchesTabColor,
                               writeTabColor};
const AssignmentRule kPageSetup{
    "PageSetup.PrintTitleRows, PrintGridlines, headers and footers, Zoom, PaperSize", matchesPageSetup,
    writePageSetup};
const TokenRule kHeaderFooterRead{
    "PageSetup.LeftHeader … RightFooter, PrintTitleRows, PrintTitleColumns (read)", matchesHeaderFooterRead,
    writeHeaderFooterRead};
const StatementRule kSheetsAdd{"Worksheets.Add, Sheets.Add", matchesSheetsAdd, writeSheetsAdd};
const StatementRule kTabColorReadsInWith{".Tab.Color, .Tab.ColorIndex in With (read)",
                                         matchesTabColorReadsInWith, writeTabColorReadsInWith};
const StatementRule kHeaderFooterReadsInWith{"PageSetup.LeftHeader … RightFooter in With (read)",
                                             matchesHeaderFooterReadsInWith, writeHeaderFooterReadsInWith};
const StatementRule kProtect{"Worksheet.Protect, Workbook.Protect", matchesProtect, writeProtect, true};
const StatementRule kUnprotect{"Worksheet.Unprotect, Workbook.Unprotect", matchesUnprotect, writeUnprotect,
                               true};
const TokenRule kProtectStructureRead{"Workbook.ProtectStructure", matchesProtectStructureRead,
                                      writeProtectStructureRead};
const TokenRule kProtectionAllowsRead{"Protection.AllowSorting, AllowFiltering … (read)",
                                      matchesProtectionAllowsRead, writeProtectionAllowsRead};
const StatementRule kWorkbookClose{"Workbook.Close", matchesWorkbookClose, writeWorkbookClose, true};
const StatementRule kWorkbookSave{"Workbook.Save", matchesWorkbookSave, writeWorkbookSave, true};
const StatementRule kWorkbookSaveAs{"Workbook.SaveAs", matchesWorkbookSaveAs, writeWorkbookSaveAs, true};
const StatementRule kSheetDelete{"Worksheet.Delete", matchesSheetDelete, writeSheetDelete};
const StatementRule kSheetCopy{"Worksheet.Copy Before, After", matchesSheetCopy, writeSheetCopy, true};
const StatementRule kShowLevels{"Outline.ShowLevels", matchesShowLevels, writeShowLevels, true};
const TokenRule kNamesAdd{"Names.Add", matchesNamesAdd, writeNamesAdd};
const TokenRule kBookNames{"Workbook.Names", matchesBookNames, writeBookNames};
const ModuleRule kNamedRanges{"Range(\"Name\") of a sheet's name", writeNamedRanges};
const TokenRule kCodeNameObject{"a sheet's code name standing alone", matchesCodeNameObject,
                                writeCodeNameObject};

} // namespace xl::vba
