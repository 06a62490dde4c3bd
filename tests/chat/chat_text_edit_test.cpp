// The chat input box on its own: placeholder finding and tinting, Tab between
// placeholders, command insertion and plain paste.
#include "ui/chat/chat_text_edit.h"

#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace orv::test
{

namespace
{

// The box with its paste handling reachable.
class InputBox : public ChatTextEdit
{
  public:
    using ChatTextEdit::insertFromMimeData;
};

// The characters drawn in the placeholder colour, in document order.
QString tinted(const QTextEdit& edit)
{
    // Reads the formats laid over each paragraph's layout, where a syntax highlighter puts its
    // colours; the characters' own formats do not hold them. The ranges count from the start of
    // the paragraph, which is why every paragraph gets its own list of marks.
    QString found;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        // The length of a block includes its paragraph separator. An empty paragraph therefore
        // still has one mark, and the loop that collects the characters stops one short of the
        // end.
        QList<bool> marked(block.length(), false);
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.foreground().color() == QColor(QStringLiteral("#2869a4")))
                for (int i = range.start; i < range.start + range.length; ++i)
                    marked[i] = true;
        for (int i = 0; i < block.length() - 1; ++i)
            if (marked[i])
                found += block.text().at(i);
    }
    return found;
}

// Sets the anchor first and then moves only the position; equal values give a plain cursor without
// a selection. textCursor() returns a copy, so the change shows in the box only after
// setTextCursor.
void select(QTextEdit& edit, int anchor, int position)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

// Each position entry holds four offsets: start of the opening bracket, end after the closing one,
// start of the content, end of the content. In "Sum [column]" the bracket opens at 4 and the
// content runs from 5 up to 11, so the entry is {4, 12, 5, 11}.
struct PlaceholderCase {
    const char* name;
    QString text;
    std::vector<BracketPosition> positions;
    QString tinted;
};

class Placeholders : public ::testing::TestWithParam<PlaceholderCase>
{
};

} // namespace

TEST_P(Placeholders, AreFoundPerParagraphSortedAndOnlyTheirContentIsTinted)
{
    InputBox edit;
    edit.setPlainText(GetParam().text);
    // Read right after the text is set, with no event loop in between: the search has to run as
    // part of the text change.
    EXPECT_EQ(edit.bracket_positions, GetParam().positions);
    EXPECT_EQ(tinted(edit), GetParam().tinted);
}

// The cases fix the pairing rule: an opening bracket takes the first closing one after it in the
// same paragraph. "[a [b] c]" therefore gives one entry from 0 to 6 with the content "a [b", and
// the rest stays plain text. The two kinds of brackets are searched separately, so one kind may
// lie inside the other and both are listed.
INSTANTIATE_TEST_SUITE_P(
    ChatTextEdit, Placeholders,
    ::testing::Values(
        // The square one comes first although the full-width pass runs first.
        PlaceholderCase{"both_kinds",
                        QStringLiteral("Sum [column] by 【group】"),
                        {{4, 12, 5, 11}, {16, 23, 17, 22}},
                        QStringLiteral("columngroup")},
        PlaceholderCase{"empty", QStringLiteral("【】"), {{0, 2, 1, 1}}, QString()},
        PlaceholderCase{"stray_closing", QStringLiteral("a] [b]"), {{3, 6, 4, 5}}, QStringLiteral("b")},
        PlaceholderCase{
            "first_closing_wins", QStringLiteral("[a [b] c]"), {{0, 6, 1, 5}}, QStringLiteral("a [b")},
        PlaceholderCase{"unclosed_last", QStringLiteral("[a] [b"), {{0, 3, 1, 2}}, QStringLiteral("a")},
        PlaceholderCase{"never_closed", QStringLiteral("[a [b"), {}, QString()},
        PlaceholderCase{
            "nested_kinds", QStringLiteral("[【x】]"), {{0, 5, 1, 4}, {1, 4, 2, 3}}, QStringLiteral("【x】")},
        // The second paragraph's entry counts from the document's start.
        PlaceholderCase{"two_paragraphs",
                        QStringLiteral("x [a]\n[b]"),
                        {{2, 5, 3, 4}, {6, 9, 7, 8}},
                        QStringLiteral("ab")},
        PlaceholderCase{"not_across_paragraphs", QStringLiteral("[a\nb]"), {}, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatTextEdit, AnEditOfALaterParagraphLeavesOneEntryPerPlaceholder)
{
    InputBox edit;
    edit.setPlainText(QStringLiteral("x [a]\n[b] y"));
    // Only the last paragraph is edited. The entry of the first must survive, [b] must not be
    // listed twice, and the new bracket, typed after offset 11 and a space, opens at 12.
    QTextCursor cursor(edit.document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" [c]"));
    EXPECT_EQ(edit.bracket_positions,
              (std::vector<BracketPosition>{{2, 5, 3, 4}, {6, 9, 7, 8}, {12, 15, 13, 14}}));
}

namespace
{

// The anchor and position give the selection before the key; equal values mean a bare cursor. An
// empty selected means that the key left nothing selected.
struct TabCase {
    const char* name;
    QString text;
    int anchor;
    int position;
    Qt::Key key;
    QString selected;   // the selection after the key
    QString text_after; // the box's text after the key
};

class TabKeys : public ::testing::TestWithParam<TabCase>
{
};

} // namespace

TEST_P(TabKeys, JumpBetweenPlaceholdersOnlyFromInsideOne)
{
    const TabCase& c = GetParam();
    InputBox edit;
    edit.setPlainText(c.text);
    select(edit, c.anchor, c.position);
    // Shift goes along with Backtab because a keyboard sends the two together.
    QTest::keyClick(&edit, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(edit.textCursor().selectedText(), c.selected);
    EXPECT_EQ(edit.toPlainText(), c.text_after);
}

// Both edges of the content count as inside: in "[ab] [cd]" the cursor at 1 and at 3 jumps to
// "cd". One step further out, before the opening or after the closing bracket, Tab is typed as a
// character. From the last placeholder Tab goes on to the first, and Backtab goes the other way
// round.
INSTANTIATE_TEST_SUITE_P(
    ChatTextEdit, TabKeys,
    ::testing::Values(TabCase{"tab_wraps_to_first", QStringLiteral("【a】 and [b]"), 9, 9, Qt::Key_Tab,
                              QStringLiteral("a"), QStringLiteral("【a】 and [b]")},
                      TabCase{"backtab_wraps_to_last", QStringLiteral("【a】 and [b]"), 1, 2, Qt::Key_Backtab,
                              QStringLiteral("b"), QStringLiteral("【a】 and [b]")},
                      TabCase{"tab_to_next", QStringLiteral("[x] [y] [z]"), 1, 2, Qt::Key_Tab,
                              QStringLiteral("y"), QStringLiteral("[x] [y] [z]")},
                      TabCase{"backtab_to_previous", QStringLiteral("[x] [y] [z]"), 9, 10, Qt::Key_Backtab,
                              QStringLiteral("y"), QStringLiteral("[x] [y] [z]")},
                      TabCase{"after_opening_is_inside", QStringLiteral("[ab] [cd]"), 1, 1, Qt::Key_Tab,
                              QStringLiteral("cd"), QStringLiteral("[ab] [cd]")},
                      TabCase{"before_closing_is_inside", QStringLiteral("[ab] [cd]"), 3, 3, Qt::Key_Tab,
                              QStringLiteral("cd"), QStringLiteral("[ab] [cd]")},
                      TabCase{"before_opening_types_a_tab", QStringLiteral("c [ab]"), 2, 2, Qt::Key_Tab,
                              QString(), QStringLiteral("c \t[ab]")},
                      TabCase{"after_closing_types_a_tab", QStringLiteral("[ab] c"), 4, 4, Qt::Key_Tab,
                              QString(), QStringLiteral("[ab]\t c")},
                      TabCase{"no_placeholders", QStringLiteral("plain"), 5, 5, Qt::Key_Tab, QString(),
                              QStringLiteral("plain\t")}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{

// The cursor is the place of insertion, last_word the word to be replaced before it, and selected
// the placeholder expected to be selected afterwards.
struct InsertCase {
    const char* name;
    QString text;
    int cursor;
    QString last_word;
    QString command;
    QString text_after;
    QString selected;
};

class CommandInsertion : public ::testing::TestWithParam<InsertCase>
{
};

} // namespace

TEST_P(CommandInsertion, ReplacesTheNearestWordBeforeTheCursorAndSelectsTheNextPlaceholder)
{
    const InsertCase& c = GetParam();
    InputBox edit;
    edit.setPlainText(c.text);
    select(edit, c.cursor, c.cursor);
    // Set by hand here; in the chat window it is filled while the user types a keyword.
    edit.last_word = c.last_word;
    edit._insert_command_text(c.command);
    EXPECT_EQ(edit.toPlainText(), c.text_after);
    EXPECT_EQ(edit.textCursor().selectedText(), c.selected);
}

// In "sum and sum" with the cursor at 11, the word at 8 to 11 is replaced and the first one stays.
// When the word is empty or is not found, nothing is removed and the command goes in at the
// cursor. The selection afterwards is the next placeholder, whether it came with the command or
// stood in the box before.
INSTANTIATE_TEST_SUITE_P(
    ChatTextEdit, CommandInsertion,
    ::testing::Values(
        InsertCase{"case_is_ignored", QStringLiteral("please sum"), 10, QStringLiteral("SUM"),
                   QStringLiteral("Total of [column]"), QStringLiteral("please Total of [column]"),
                   QStringLiteral("column")},
        InsertCase{"nearest_before_cursor", QStringLiteral("sum and sum"), 11, QStringLiteral("sum"),
                   QStringLiteral("X [y]"), QStringLiteral("sum and X [y]"), QStringLiteral("y")},
        InsertCase{"empty_word_inserts_at_cursor", QStringLiteral("ab"), 2, QString(),
                   QStringLiteral("hello [w]"), QStringLiteral("abhello [w]"), QStringLiteral("w")},
        InsertCase{"word_not_found_inserts_at_cursor", QStringLiteral("ab"), 2, QStringLiteral("zz"),
                   QStringLiteral(" go"), QStringLiteral("ab go"), QString()},
        // A command without placeholders selects the next one already in the box.
        InsertCase{"later_placeholder_selected", QStringLiteral(" [later]"), 0, QString(),
                   QStringLiteral("Go"), QStringLiteral("Go [later]"), QStringLiteral("later")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatTextEdit, PasteAndDropArriveAsPlainTextOnly)
{
    InputBox edit;
    QMimeData rich;
    // The same clip offers markup and plain text, as a browser does, so the box has a choice and
    // must take the plain one.
    rich.setHtml(QStringLiteral("<b>bold</b> <img src='x.png'>text"));
    rich.setText(QStringLiteral("bold text"));
    edit.insertFromMimeData(&rich);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("bold text"));
    QTextCursor inside_bold(edit.document());
    // A cursor's character format is that of the character before it, so position 2 looks at the
    // "o" of "bold".
    inside_bold.setPosition(2);
    EXPECT_NE(inside_bold.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(edit.toHtml().contains(QStringLiteral("<img")));

    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    // A clip with only a picture has no text to offer, so the box must stay exactly as it was.
    edit.insertFromMimeData(&picture);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("bold text"));
}

} // namespace orv::test
