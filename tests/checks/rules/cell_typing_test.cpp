// Cell error values, format types, column types and date reading.
#include "controller/excel_cell_ops/excel_cell_errors.h"
#include "controller/excel_cell_ops/excel_cell_handler.h"
#include "controller/excel_cell_ops/parse_datetime.h"
#include "platform/excel/types.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace orv
{
namespace
{

// Pins down how cell values are classed, calling the functions directly on values without a
// workbook. It goes from exact lookup of error texts, through the state of one cell and the type
// of a number format code, to the kind of a whole column and the reading of dates from text.
// Engine errors arrive as an xl::CellError inside a QVariant, which is what error() builds, while
// error texts arrive as plain strings; the integrity cases cover both.
QVariant error(int code)
{
    return QVariant::fromValue(xl::CellError{code});
}

TEST(CellErrors, LookupsAreExact)
{
    // Adding or removing an error type changes this count.
    EXPECT_EQ(ExcelCellErrors::members().size(), 14u);
    // The name is a C string, so it is compared with a std::string; two bare pointers would be
    // compared by address.
    EXPECT_EQ(ExcelCellErrors::get_error_info(QStringLiteral("#DIV/0!")).name, std::string("xlErrorDiv0"));
    EXPECT_EQ(ExcelCellErrors::get_error_info(QStringLiteral("#WARN_NONE!")), ExcelCellErrors::xlWarnNone());
    // Case matters: the lower-case form does not find #N/A and falls back to the unknown error.
    EXPECT_EQ(ExcelCellErrors::get_error_info(QStringLiteral("#n/a")), ExcelCellErrors::xlErrorUnknown());
    EXPECT_TRUE(ExcelCellErrors::is_error(QStringLiteral("#UNKNOWN!")));
    // The text is not trimmed, so a leading space is enough to make it no error.
    EXPECT_FALSE(ExcelCellErrors::is_error(QStringLiteral(" #N/A")));
    // A plain number is not taken for an error code.
    EXPECT_FALSE(ExcelCellErrors::is_error(QVariant(2007.0)));
    EXPECT_FALSE(ExcelCellErrors::is_error(QVariant()));
}

struct IntegrityCase {
    QVariant value;
    QString formula;
    const char* expected; // member name, or nullptr for a fine cell
};

class Integrity : public ::testing::TestWithParam<IntegrityCase>
{
};

TEST_P(Integrity, ClassesTheCell)
{
    // A null answer means a fine cell; otherwise the pointer leads to the matching error type.
    const ErrorType* answer = ExcelCellHandler::integrity_of(GetParam().value, GetParam().formula);
    if (!GetParam().expected) {
        EXPECT_EQ(answer, nullptr);
        return;
    }
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer->name, GetParam().expected);
}

// An empty value is fine when a formula produced it and a warning when there is no formula. Text
// counts too: a typed "#N/A" is classed like the real error, and "#total" falls under unknown.
INSTANTIATE_TEST_SUITE_P(
    Cells, Integrity,
    ::testing::Values(IntegrityCase{error(xl::xlErrDiv0), QStringLiteral("=1/0"), "xlErrorDiv0"},
                      IntegrityCase{error(xl::xlErrNA), QStringLiteral("=NA()"), "xlErrorNA"},
                      IntegrityCase{QVariant(), QStringLiteral("=\"\""), nullptr},
                      IntegrityCase{QVariant(3.0), QStringLiteral("=1+2"), nullptr},
                      IntegrityCase{QStringLiteral("#N/A"), QString(), "xlErrorNA"},
                      IntegrityCase{QStringLiteral("#total"), QString(), "xlErrorUnknown"},
                      IntegrityCase{QVariant(), QString(), "xlWarnNone"},
                      IntegrityCase{QStringLiteral("fine"), QString(), nullptr}));

struct FormatCase {
    // No code at all and an empty code are separate inputs, and both are classed as "other".
    std::optional<QString> code;
    const char* type;
};

class FormatType : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatType, ClassesTheCode)
{
    EXPECT_EQ(ExcelCellHandler::get_cell_format_type(GetParam().code), QLatin1String(GetParam().type))
        << GetParam().code.value_or(QStringLiteral("<null>")).toStdString();
}

// "General" must match in case, while date codes may be in either case. Quoted text does not
// decide the type, so the letters in "days" make no date and "USD " makes no currency. The letter
// m depends on its company: alone it is a month, next to seconds it is minutes. A code with both
// date and time parts is a date.
INSTANTIATE_TEST_SUITE_P(
    Codes, FormatType,
    ::testing::Values(
        FormatCase{QStringLiteral("General"), "general"}, FormatCase{QStringLiteral("G/通用格式"), "general"},
        FormatCase{QStringLiteral("general"), "other"}, FormatCase{std::nullopt, "other"},
        FormatCase{QString(), "other"}, FormatCase{QStringLiteral("@"), "text"},
        FormatCase{QStringLiteral("0.00%"), "percentage"},
        FormatCase{QStringLiteral("$#,##0.00"), "currency"},
        FormatCase{QStringLiteral("[$¥-804]#,##0.00"), "currency"},
        // Saved files escape or quote the sign.
        FormatCase{QStringLiteral("\\$#,##0.00"), "currency"},
        FormatCase{QStringLiteral("\"¥\"#,##0.00"), "currency"},
        FormatCase{QStringLiteral("\"USD \"0.00"), "decimal"},
        FormatCase{QStringLiteral("# ?/?"), "fraction"}, FormatCase{QStringLiteral("#,##0"), "decimal"},
        FormatCase{QStringLiteral("0.00E+00"), "decimal"},
        FormatCase{QStringLiteral("#,##0 \"days\""), "decimal"},
        FormatCase{QStringLiteral("yyyy-mm-dd"), "date"}, FormatCase{QStringLiteral("YYYY-MM-DD"), "date"},
        // A locale tag is no currency, and times are no dates.
        FormatCase{QStringLiteral("[$-804]yyyy-mm-dd"), "date"},
        FormatCase{QStringLiteral("[$-411]yyyy-mm-dd"), "date"}, FormatCase{QStringLiteral("h:mm"), "time"},
        FormatCase{QStringLiteral("h:mm:ss"), "time"}, FormatCase{QStringLiteral("[h]:mm:ss"), "time"},
        FormatCase{QStringLiteral("h:mm AM/PM"), "time"}, FormatCase{QStringLiteral("mm:ss.00"), "time"},
        FormatCase{QStringLiteral("mmm"), "date"}, FormatCase{QStringLiteral("yyyy-mm-dd h:mm"), "date"}));

TEST(ColumnType, CountsValuesByKind)
{
    using V = std::vector<QVariant>;
    const QDateTime day(QDate(2024, 3, 5), QTime(0, 0));
    // Without any values the given format type is the answer.
    EXPECT_EQ(ExcelCellHandler::detect_column_type({}, QStringLiteral("currency")),
              QStringLiteral("currency"));
    // Values that are all empty give "unknown", and the format type is not used.
    EXPECT_EQ(ExcelCellHandler::detect_column_type(V{QVariant(), QString()}, QStringLiteral("general")),
              QStringLiteral("unknown"));
    // 3.0000001 is close enough to count as an integer and 3.01 is not, so integers win by two to
    // one.
    EXPECT_EQ(ExcelCellHandler::detect_column_type(V{3.0, 3.0000001, 3.01}, QString()),
              QStringLiteral("integer"));
    EXPECT_EQ(ExcelCellHandler::detect_column_type(V{QStringLiteral("12.50"), QStringLiteral("$1,000"),
                                                     QStringLiteral("-$5"), QStringLiteral("1.5")},
                                                   QString()),
              QStringLiteral("decimal"));
    // Spaces around the sign and the number are accepted. Each text counts once for its own kind,
    // and the first kind wins.
    EXPECT_EQ(
        ExcelCellHandler::detect_column_type(V{QStringLiteral(" ¥ 12.5 "), QStringLiteral("15%")}, QString()),
        QStringLiteral("currency"));
    // Two dates against two integers is a tie, which goes to the kind seen first; the next case
    // swaps the order and gets the other answer.
    EXPECT_EQ(ExcelCellHandler::detect_column_type(V{day, 1.0, 2.0, day}, QString()), QStringLiteral("date"));
    EXPECT_EQ(ExcelCellHandler::detect_column_type(V{1.0, day, day, 2.0}, QString()),
              QStringLiteral("integer"));
}

TEST(ParseDatetime, ReadsWithoutTheClock)
{
    // A date without a time becomes midnight of that day.
    EXPECT_EQ(parse_datetime(QStringLiteral("2024-03-05")),
              QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    // Slashes and one-digit months and days are read too.
    EXPECT_EQ(parse_datetime(QStringLiteral("2024/3/5 10:20")),
              QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 20))));
    // A time alone stays a time: no date is borrowed from today.
    EXPECT_EQ(parse_datetime(QStringLiteral("12:33:17")), QVariant(QTime(12, 33, 17)));
    EXPECT_EQ(parse_datetime(QStringLiteral("March 5, 2024")), QVariant(QTime(0, 0)));
    EXPECT_EQ(parse_datetime(QStringLiteral("7:05 pm")), QVariant(QTime(19, 5)));
    // Each of these gives an invalid QVariant: a day or an hour that does not exist is refused,
    // not rolled over, and a number such as 5.0 is not read as a date.
    for (const QVariant& unreadable :
         {QVariant(QString()), QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("2024-02-30")),
          QVariant(), QVariant(5.0), QVariant(QStringLiteral("25:00"))})
        EXPECT_FALSE(parse_datetime(unreadable).isValid()) << unreadable.toString().toStdString();
}

} // namespace
} // namespace orv
