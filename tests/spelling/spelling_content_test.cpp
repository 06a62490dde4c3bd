/*
 * Follows cell texts through a spelling round trip without a workbook or a service. Cells are
 * collected into distinct numbered texts, written out one per line for upload, and matched again
 * by number when the answer arrives. The sequence number is the link between these steps, so it
 * must stay the same from collection to answer. The last test covers the remainder, which is saved
 * as JSON with its workbook, sheet and origin, and is refused when a part is missing or malformed.
 */
#include "controller/excel_ops/spelling_content.h"
#include "controller/excel_ops/spelling_remainder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv
{
namespace
{

using Formulas = std::vector<std::vector<QString>>;

TEST(SpellContent, ListsEachTextOnceWithItsCellsInScanOrder)
{
    const QString teh = QStringLiteral("teh");
    // Positions are zero-based row and column within this block. The empty first row and column
    // show that they count from the block's corner, not from the first filled cell.
    const xl::Rows values{
        {QVariant(), QVariant(), QVariant(), QVariant()},
        {QVariant(), teh, QStringLiteral("Teh"), teh},
        {QStringLiteral(" teh"), QStringLiteral("   "), 12.0, QString()},
        {QVariant(), QVariant(), QVariant(), QVariant()},
        {QVariant(), teh, QStringLiteral("=A1"), QStringLiteral("Total")},
    };
    // Same shape as the values, five rows by four columns; an empty string means the cell has no
    // formula. Only the cell holding "Total" gets one, so that text must be left out.
    Formulas formulas(5, std::vector<QString>(4));
    formulas[4][3] = QStringLiteral("=\"Tot\"&\"al\""); // a formula's text result is not the user's text

    const SpellContent content = collect_spell_content(values, formulas);
    // Four texts remain: "teh" from three cells, then "Teh", " teh" and "=A1". Case and leading
    // spaces keep texts apart, while blanks, whitespace and the number 12.0 are skipped.
    ASSERT_EQ(content.texts.size(), 4u);
    EXPECT_EQ(content.texts[0].text, teh);
    EXPECT_EQ(content.texts[0].seq, 1);
    EXPECT_EQ(content.texts[0].positions, (std::vector<SpellPosition>{{1, 1}, {1, 3}, {4, 1}}));
    EXPECT_EQ(content.texts[1].text, QStringLiteral("Teh"));
    EXPECT_EQ(content.texts[2].text, QStringLiteral(" teh"));
    EXPECT_EQ(content.texts[3].text, QStringLiteral("=A1")); // a text that looks like a formula is a text
    EXPECT_EQ(content.texts[3].seq, 4);

    // The dump is compared as a string, so key order matters too: keys must stay in sequence order
    // and not be sorted.
    const Json dict = content_dict(content);
    EXPECT_EQ(dict.dump(),
              R"({"teh":{"position":[[1,1],[1,3],[4,1]],"seq":1},"Teh":{"position":[[1,2]],"seq":2},)"
              R"(" teh":{"position":[[2,0]],"seq":3},"=A1":{"position":[[4,2]],"seq":4}})");
}

// A line break inside a text must not move the texts after it to other lines.
TEST(SpellContent, UploadKeepsOneTextPerLine)
{
    SpellContent content;
    content.texts = {{QStringLiteral("first\nsecond"), {{0, 0}}, 1},
                     {QStringLiteral("back\\slash\r\n"), {{1, 0}}, 2},
                     {QStringLiteral("third"), {{2, 0}}, 3}};
    const QByteArray text = upload_text(content);
    // Line breaks become the two characters \n or \r, and a backslash is doubled so that one typed
    // by the user cannot be mistaken for such an escape. The last line ends with a newline as
    // well, hence three for three texts.
    EXPECT_EQ(text, QByteArray("first\\nsecond\nback\\\\slash\\r\\n\nthird\n"));
    EXPECT_EQ(text.count('\n'), 3);
    for (const SpellText& item : content.texts)
        EXPECT_EQ(unescape_line(escape_line(item.text)), item.text);
}

TEST(SpellContent, UploadFileNameUsesTheBaseNameOnly)
{
    // Both slash and backslash separate folders, and only the last extension is removed, so
    // "plan.final.xlsx" keeps "plan.final". A name with nothing usable left, such as ".." or "",
    // becomes "workbook".
    const struct {
        const char* workbook;
        const char* file;
    } cases[] = {
        {"plan.final.xlsx", "plan.final_spellcheck.txt"},
        {"Book1", "Book1_spellcheck.txt"},
        {"../../etc/passwd.xlsx", "passwd_spellcheck.txt"},
        {"C:\\Users\\x\\sales.xlsx", "sales_spellcheck.txt"},
        {"..", "workbook_spellcheck.txt"},
        {"", "workbook_spellcheck.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upload_file_name(QString::fromUtf8(c.workbook)), QString::fromUtf8(c.file)) << c.workbook;
}

TEST(SpellContent, AnswerKeepsOnlyCorrectionsOfSentTexts)
{
    SpellContent content;
    content.texts = {{QStringLiteral("teh"), {{0, 0}}, 1}, {QStringLiteral("a\nb"), {{1, 0}}, 2}};
    // Only "2" and "1" are sequence numbers of sent texts. "3" was never sent, "x", "01x" and "1 "
    // are not plain numbers, and 99999999999 does not fit a 32-bit integer; all are dropped
    // without an error.
    const Json result =
        Json::parse(R"({"2": "a\\nB", "1": "the", "x": "no", "3": "none", "01x": "?", "1 ": "?",
                                        "99999999999": "big"})");
    const std::vector<SpellCorrection> inline_read = read_spell_answer(result, content, false);
    ASSERT_EQ(inline_read.size(), 2u);
    // The correction points into content.texts instead of copying the text, so the content must
    // outlive the corrections and its vector must not grow meanwhile.
    EXPECT_EQ(inline_read[0].text, &content.texts[1]); // the answer's order
    EXPECT_EQ(inline_read[0].correction, QStringLiteral("a\\nB"));
    EXPECT_EQ(inline_read[1].correction, QStringLiteral("the"));
    // With the flag true the answer is unescaped, turning backslash and n back into a line break;
    // with false it is kept as received.
    EXPECT_EQ(read_spell_answer(result, content, true)[0].correction, QStringLiteral("a\nB"));
    // A value that is not a string, or an answer that is not an object, gives an empty result
    // instead of an exception.
    EXPECT_TRUE(read_spell_answer(Json::parse(R"({"1": 5})"), content, false).empty());
    EXPECT_TRUE(read_spell_answer(Json::array(), content, false).empty());
}

TEST(SpellRemainderFile, RoundTripsAndRefusesMalformedFiles)
{
    SpellRemainder remainder{QStringLiteral("/tmp/plan.xlsx"), QStringLiteral("Sales"), 3, 2, {}};
    remainder.entries.push_back(
        {QStringLiteral("4"), QStringLiteral("ready"), QStringLiteral("redy"), {{0, 1}, {2, 1}}});
    remainder.entries.push_back(
        {QStringLiteral("7"), QStringLiteral("总计"), QStringLiteral("总汁"), {{5, 0}}});
    const Json json = remainder_to_json(remainder);
    const SpellRemainder back = remainder_from_json(json);
    EXPECT_EQ(back.workbook, remainder.workbook);
    EXPECT_EQ(back.sheet, remainder.sheet);
    EXPECT_EQ(back.origin_row, 3);
    EXPECT_EQ(back.origin_column, 2);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].text, QStringLiteral("总汁"));
    EXPECT_EQ(back.entries[0].positions, remainder.entries[0].positions);
    // Counts cells, not entries: two positions for the first and one for the second make 3.
    EXPECT_EQ(back.cell_count(), 3);

    // After the first, each has one defect: no "text", a position with one number, a negative row,
    // and no "origin".
    const char* broken[] = {
        R"({"1": {"value": "the", "position": [[0, 0]]}})", // the form that named no workbook
        R"({"workbook": "a", "sheet": "s", "origin": [1, 1], "entries": {"1": {"value": "x", "position": [[0, 0]]}}})",
        R"({"workbook": "a", "sheet": "s", "origin": [1, 1], "entries": {"1": {"value": "x", "text": "y", "position": [[0]]}}})",
        R"({"workbook": "a", "sheet": "s", "origin": [1, 1], "entries": {"1": {"value": "x", "text": "y", "position": [[-1, 0]]}}})",
        R"({"workbook": "a", "sheet": "s", "entries": {}})",
    };
    for (const char* text : broken)
        EXPECT_THROW(remainder_from_json(Json::parse(text)), std::runtime_error) << text;
}

} // namespace
} // namespace orv
