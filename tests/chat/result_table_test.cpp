// Result tables: the cell rules as tables of cases, the widgets the bubble
// builds from them, and clicks that select ranges in a real workbook.
#include "chat/bubble_fixture.h"
#include "support/gui_test_base.h"

#include "ui/chat/message_widget.h"
#include "ui/chat/result_table.h"

#include <QPushButton>
#include <QTableWidget>

namespace orv::test
{
namespace
{

// Checks how a result-table message becomes cell text, button lists, hidden range names and a
// parsed table, and then how MessageWidget shows that table and answers clicks. The plain
// functions run through parameterised cases. The widget tests feed a JSON message with table_data,
// whose first row holds the titles, and pass the table_type separately. ResultTableWidget hands
// over a null window and so works without a workbook, while ResultTableClicks hands over
// chat_window and, except for the theme test, calls load() first and reads the selection back.
// Notices to the user are read from the shared port.
Json row(std::initializer_list<Json> cells)
{
    return json_list(cells);
}

// Written as bare braces, a list of two-element rows that each start with a string would turn into
// a JSON object; going through json_list keeps {"a", "b"} a row of two cells.
Json rows(std::initializer_list<Json> list)
{
    return json_list(list);
}

// The seven addresses of one finding.
Json seven_addresses()
{
    return row({"A2", "A3", "A4", "A5", "A6", "A7", "A8"});
}

struct TextCase {
    Json value;
    const char* text;
};

class CellText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(CellText, IsTheValuesTextForm)
{
    EXPECT_EQ(result_cell_text(GetParam().value), QString::fromUtf8(GetParam().text));
}

// Numbers keep their kind, so 12.0 shows its ".0" and 31 does not, and null reads "None". A list
// is joined by commas without spaces, each element in its own text form. Markup passes through
// unchanged.
INSTANTIATE_TEST_SUITE_P(Values, CellText,
                         ::testing::Values(TextCase{"abc", "abc"}, TextCase{31, "31"}, TextCase{12.0, "12.0"},
                                           TextCase{-11.8, "-11.8"}, TextCase{nullptr, "None"},
                                           TextCase{0.00001, "1e-05"},
                                           TextCase{row({1, "a", nullptr}), "1,a,None"},
                                           TextCase{"<b>x</b>", "<b>x</b>"}));

struct ButtonsCase {
    // Serves as the suffix of the test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    Json value;
    std::vector<std::pair<const char*, const char*>> buttons; // label, content
};

class CheckButtons : public ::testing::TestWithParam<ButtonsCase>
{
};

TEST_P(CheckButtons, AtMostFiveLabelledAndOneMore)
{
    const auto made = check_cell_buttons(GetParam().value);
    // This has to stop the test on a mismatch, because the loop uses positions in made to index
    // the expected list.
    ASSERT_EQ(made.size(), GetParam().buttons.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].label, QString::fromUtf8(GetParam().buttons[i].first)) << i;
        EXPECT_EQ(made[i].content, QString::fromUtf8(GetParam().buttons[i].second)) << i;
    }
}

// Seven addresses give five labelled buttons and a "..." button that carries the sixth, A7; A8
// gets no button. Exactly five need no "...". A single value counts as a list of one, and an empty
// list gives no buttons. The "|~" separator stays in both label and content here.
INSTANTIATE_TEST_SUITE_P(
    Values, CheckButtons,
    ::testing::Values(
        ButtonsCase{"seven",
                    seven_addresses(),
                    {{"A2", "A2"}, {"A3", "A3"}, {"A4", "A4"}, {"A5", "A5"}, {"A6", "A6"}, {"...", "A7"}}},
        ButtonsCase{"five",
                    row({"B1", "B2", "B3", "B4", "B5"}),
                    {{"B1", "B1"}, {"B2", "B2"}, {"B3", "B3"}, {"B4", "B4"}, {"B5", "B5"}}},
        ButtonsCase{"one_value", "H19", {{"H19", "H19"}}}, ButtonsCase{"a_number", 7, {{"7", "7"}}},
        ButtonsCase{"no_splitting_here", "商务|~business", {{"商务|~business", "商务|~business"}}},
        ButtonsCase{"empty_list", Json::array(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The text is cut at "|~": the first part is the label and the second the content, so "a|~b|~c"
// loses its "c". A value without the separator serves as both.
TEST(TableButton, SplitsLabelAndContent)
{
    const CellButton labelled = table_cell_button("商务|~business");
    EXPECT_EQ(labelled.label, QStringLiteral("商务"));
    EXPECT_EQ(labelled.content, QStringLiteral("business"));
    const CellButton third = table_cell_button("a|~b|~c");
    EXPECT_EQ(third.label, QStringLiteral("a"));
    EXPECT_EQ(third.content, QStringLiteral("b"));
    const CellButton plain = table_cell_button(12.0);
    EXPECT_EQ(plain.label, QStringLiteral("12.0"));
    EXPECT_EQ(plain.content, QStringLiteral("12.0"));
}

struct ListCase {
    Json list;
    const char* text;
};

class CheckListText : public ::testing::TestWithParam<ListCase>
{
};

// The mark follows the fifth element directly, without a comma, and appears only when there is a
// sixth. An empty list gives an empty text.
TEST_P(CheckListText, ShowsFiveAndMarksTheRest)
{
    EXPECT_EQ(check_list_text(GetParam().list), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Lists, CheckListText,
                         ::testing::Values(ListCase{row({31}), "31"},
                                           ListCase{seven_addresses(), "A2,A3,A4,A5,A6..."},
                                           ListCase{row({1, 2, 3, 4, 5}), "1,2,3,4,5"},
                                           ListCase{Json::array(), ""}));

struct HiddenCase {
    const char* text;
    const char* hidden;
};

class HiddenValue : public ::testing::TestWithParam<HiddenCase>
{
};

// A hidden range is one lower-case c or r, then digits, then either the end of the text or a
// colon. The rest after the first colon is dropped, so "c12:Price:net" gives "c12". Other texts
// give an empty string, which means there is nothing to select.
TEST_P(HiddenValue, NamesOnlyWholeColumnsAndRows)
{
    EXPECT_EQ(hidden_range_value(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().hidden));
}

INSTANTIATE_TEST_SUITE_P(Texts, HiddenValue,
                         ::testing::Values(HiddenCase{"c3:Name", "c3"}, HiddenCase{"r12", "r12"},
                                           HiddenCase{"c12:Price:net", "c12"},
                                           HiddenCase{"datetime:记录时间", ""}, HiddenCase{"c", ""},
                                           HiddenCase{"cc3", ""}, HiddenCase{"c3x:Name", ""},
                                           HiddenCase{"C3:Name", ""}, HiddenCase{"", ""}));

TEST(ReadResultTable, CutsTheMessageIntoItsParts)
{
    // The flag says whether a bare list is accepted in place of a record. A message with titles
    // alone is still a valid table, only without rows.
    const auto titles_only = read_result_table(Json{{"table_data", rows({row({"a", "b"})})}}, false);
    ASSERT_TRUE(titles_only);
    EXPECT_EQ(titles_only->titles.size(), 2u);
    EXPECT_TRUE(titles_only->rows.empty());
    // -1 stands for a table without a button column.
    EXPECT_EQ(titles_only->button_column, -1);

    const auto ragged = read_result_table(
        Json{{"table_data", rows({row({"a", "b"}), row({1}), row({1, 2, 3})})}, {"click_column", 1}}, false);
    ASSERT_TRUE(ragged);
    // click_column counts from 1 and button_column from 0, so 1 becomes 0.
    EXPECT_EQ(ragged->button_column, 0);
    // Rows are fitted to the two titles: {1} is padded with null, and {1, 2, 3} loses its last
    // cell. The extra parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(ragged->rows[0], (std::vector<Json>{1, nullptr}));
    EXPECT_EQ(ragged->rows[1], (std::vector<Json>{1, 2}));

    // As the count starts at 1, a click_column of 0 names no column and reads the same as a
    // missing one.
    const auto zero = read_result_table(Json{{"table_data", rows({row({"a"})})}, {"click_column", 0}}, false);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->button_column, -1);

    const Json bare = rows({row({"a"}), row({1})});
    EXPECT_TRUE(read_result_table(bare, true));
    EXPECT_FALSE(read_result_table(bare, false)) << "a check-result table needs the record form";
    // Even with the flag set, table_data must be a list with at least a title row.
    EXPECT_FALSE(read_result_table(Json{{"table_data", Json::array()}}, true));
    EXPECT_FALSE(read_result_table(Json{{"table_data", "text"}}, true));
}

// The widgets built from a table message.
class ResultTableWidget : public GuiTest
{
  protected:
    // The nullptr fills the place where ResultTableClicks passes its chat window.
    std::unique_ptr<MessageWidget> table_bubble(const Json& table_data, const char* type)
    {
        auto made = std::make_unique<MessageWidget>(QStringLiteral("sys"), QStringLiteral("findings"),
                                                    QStringLiteral("left"), QString(), nullptr, 450, 450,
                                                    table_data, Json{{"table_type", type}});
        made->show();
        return made;
    }

    // Gives an empty list when the cell has no widget, so a missing button cell shows up as a
    // failed comparison. The row parameter hides the row() helper inside this function.
    static QStringList labels_in(QTableWidget* table, int row, int column)
    {
        QStringList labels;
        if (QWidget* cell = table->cellWidget(row, column))
            for (auto* button : cell->findChildren<QPushButton*>())
                labels << button->text();
        return labels;
    }
};

TEST_F(ResultTableWidget, ACheckTableShowsFiveAddressButtonsAndMore)
{
    const Json message{
        {"table_data", rows({row({"Kind", "Column", "Cells"}), row({"blank", "c3:Name", seven_addresses()}),
                             row({"type", "datetime:记录时间", row({31})})})},
        {"click_column", 3}};
    // click_column 3 puts the buttons into column index 2, which the checks below use.
    auto widget = table_bubble(message, "check_all");
    QTableWidget* table = widget->table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("Cells"));
    EXPECT_EQ(labels_in(table, 0, 2), (QStringList{"A2", "A3", "A4", "A5", "A6", "..."}));
    EXPECT_EQ(labels_in(table, 1, 2), QStringList{"31"});
    EXPECT_EQ(table->item(0, 2), nullptr) << "button cells carry no item";
    // The cell's text goes through the hidden range rule, and "c3" is kept under UserRole for a
    // later click.
    EXPECT_EQ(table->item(0, 1)->data(Qt::UserRole).toString(), QStringLiteral("c3"));
    // "datetime:..." names no column or row, so the role stays unset instead of holding an empty
    // string.
    EXPECT_FALSE(table->item(1, 1)->data(Qt::UserRole).isValid());
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// The same kinds of value are shown differently from a check table: the button label is cut at
// "|~", and a list outside the button column is joined into the text of an ordinary item.
TEST_F(ResultTableWidget, AGenericTableSplitsLabelsAndJoinsLists)
{
    const Json message{{"table_data", rows({row({"Theme", "Cells", "Note"}),
                                            row({"商务|~business", row({"A1", "B2"}), nullptr})})},
                       {"click_column", 1}};
    auto widget = table_bubble(message, "table");
    QTableWidget* table = widget->table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(labels_in(table, 0, 0), QStringList{QStringLiteral("商务")});
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("A1,B2"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("None"));
    EXPECT_FALSE(table->item(0, 1)->data(Qt::UserRole).isValid()) << "generic tables hide no ranges";
}

TEST_F(ResultTableWidget, ColumnsSpreadOverTheViewWithoutPassingTheirShare)
{
    const Json message{
        {"table_data", rows({row({"Short", "A much longer title than the view can hold in one share"}),
                             row({"x", std::string(200, 'y')})})}};
    auto widget = table_bubble(message, "table");
    widget->adjust_table_column_widths();
    QTableWidget* table = widget->table();
    // Two columns split the viewport evenly, and the integer division drops an odd pixel: 501
    // would give 250.
    const int share = table->viewport()->width() / 2;
    // A short column may stay below its share, whereas the 200 letters in the other one must hit
    // the limit exactly.
    EXPECT_LE(table->columnWidth(0), share);
    EXPECT_EQ(table->columnWidth(1), share) << "a wide column is cut to its share";
}

TEST_F(ResultTableWidget, APictureCellWithoutADigitWidthIsTwoHundredWide)
{
    // The tag must point to a picture that exists, or the decoration checked at the end would be a
    // null pixmap.
    const QString picture = source_pic_dir() + QStringLiteral("/check_all.png");
    const Json message{
        {"table_data", rows({row({"Picture", "Name"}),
                             row({("<img src='" + picture + "' width='wide'>").toStdString(), "x"})})}};
    auto widget = table_bubble(message, "table");
    QTableWidget* table = widget->table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnWidth(0), 200);
    // The tag is replaced by the picture, so none of its source may remain as text.
    EXPECT_TRUE(table->item(0, 0)->text().isEmpty());
    EXPECT_FALSE(table->item(0, 0)->data(Qt::DecorationRole).value<QPixmap>().isNull());
}

TEST_F(ResultTableWidget, ACellClickWithoutAWorkbookStillEmitsAndNotesIt)
{
    const Json message{
        {"table_data", rows({row({"Kind", "Column"}), row({"blank", "c3:Name"}), row({"x", "plain"})})}};
    auto widget = table_bubble(message, "check_all");
    QSignalSpy clicked(widget.get(), &MessageWidget::cellClicked);
    // Row 1 holds "plain", which has no hidden range: the click emits its signal but makes no
    // attempt to select.
    widget->on_cell_clicked(1, 1);
    EXPECT_TRUE(port.messages.empty()) << "a cell without a hidden range selects nothing";
    widget->on_cell_clicked(0, 1);
    ASSERT_EQ(clicked.count(), 2);
    // Looks at the second emission, whose fourth argument names the action.
    EXPECT_EQ(clicked.at(1).at(3).toString(), QStringLiteral("select"));
    ASSERT_EQ(port.messages.size(), 1u) << "a selection that cannot happen is told, not thrown";
    EXPECT_EQ(port.messages[0].sender, QStringLiteral("sys"));
}

// Clicks on a real workbook: what the table names is selected in the engine,
// and what cannot be selected is told in the chat.
class ResultTableClicks : public WorkbookBubbleTest
{
  protected:
    // The first row has valid addresses and a hidden column. The second has a hidden row, r4, and
    // two button texts that cannot be read as ranges.
    std::unique_ptr<MessageWidget> check_bubble()
    {
        const Json message{{"table_data", rows({row({"Kind", "Column", "Cells"}),
                                                row({"blank", "c3:Name", seven_addresses()}),
                                                row({"stale", "r4", row({"not a range", "A1:"})})})},
                           {"click_column", 3}};
        auto made = std::make_unique<MessageWidget>(QStringLiteral("sys"), QStringLiteral("findings"),
                                                    QStringLiteral("left"), QString(), &chat_window, 450, 450,
                                                    message, Json{{"table_type", "check_all"}});
        made->show();
        return made;
    }

    static QPushButton* button(QTableWidget* table, int row, int column, const QString& label)
    {
        for (auto* found : table->cellWidget(row, column)->findChildren<QPushButton*>())
            if (found->text() == label)
                return found;
        // Throwing ends the test with the label named, where a null button would be passed on to
        // click().
        throw MissingWidget(("no button " + label).toStdString());
    }
};

TEST_F(ResultTableClicks, AThemeTableButtonAppliesItsThemeInsteadOfSelecting)
{
    // Without a workbook the orchestrator refuses every operation in its own
    // way (the chat input is disabled): that refusal shows the theme road ran.
    const Json message{{"table_data", rows({row({"Theme"}), row({"商务|~business"})})}, {"click_column", 1}};
    MessageWidget widget(QStringLiteral("sys"), QStringLiteral("themes"), QStringLiteral("left"), QString(),
                         &chat_window, 450, 450, message, Json{{"table_type", "beautify_sheet"}});
    // The type beautify_sheet decides what the button does with its content; under check_all the
    // same click would try to select a range.
    click(widget.table()->cellWidget(0, 0)->findChild<QPushButton*>());
    EXPECT_EQ(port.statuses, std::vector<QString>{QStringLiteral("file_close")});
}

TEST_F(ResultTableClicks, AnAddressButtonSelectsItsCell)
{
    // A fatal failure inside load() returns only from load() itself, so the wrapper is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(load());
    auto widget = check_bubble();
    click(button(widget->table(), 0, 2, QStringLiteral("A3")));
    EXPECT_EQ(selection(), QStringLiteral("$A$3"));
    click(button(widget->table(), 0, 2, QStringLiteral("...")));
    EXPECT_EQ(selection(), QStringLiteral("$A$7")) << "the sixth address";
    // Selections that succeed leave no notice in the chat.
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(ResultTableClicks, AHiddenColumnCellSelectsTheWholeColumn)
{
    ASSERT_NO_FATAL_FAILURE(load());
    auto widget = check_bubble();
    QSignalSpy clicked(widget.get(), &MessageWidget::cellClicked);
    widget->on_cell_clicked(0, 1);
    // Hidden numbers count from 1 as the sheet does: c3 is column C, and r4 below is row 4.
    EXPECT_EQ(selection(), QStringLiteral("$C:$C"));
    widget->on_cell_clicked(1, 1);
    EXPECT_EQ(selection(), QStringLiteral("$4:$4"));
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(ResultTableClicks, AStaleAddressOrAClosedWorkbookIsToldInTheChat)
{
    ASSERT_NO_FATAL_FAILURE(load());
    auto widget = check_bubble();
    // Notices add up over the clicks in this test, so the expected count rises by one with each
    // refused selection.
    click(button(widget->table(), 1, 2, QStringLiteral("A1:")));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].sender, QStringLiteral("sys"));
    EXPECT_TRUE(port.messages[0].message.contains(QStringLiteral("A1:")));

    click(button(widget->table(), 1, 2, QStringLiteral("not a range")));
    EXPECT_EQ(port.messages.size(), 2u);

    handler->get_excel_handler()->workbook().close(false);
    // A2 is a valid address, so this refusal can come only from the closed workbook.
    click(button(widget->table(), 0, 2, QStringLiteral("A2")));
    EXPECT_EQ(port.messages.size(), 3u) << "a click on a closed workbook is told, not thrown";
}

} // namespace
} // namespace orv::test
