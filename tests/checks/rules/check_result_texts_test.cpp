// The findings table's displayed texts follow the interface language.
#include "data/data_validation/data_validation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orv
{
namespace
{

// Installs the English catalogue for the length of one test. The translator is a member because Qt
// keeps only a pointer to it, and TearDown removes it so that later tests in the same process see
// the untranslated texts again.
class EnglishTable : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp before installing, and gtest then skips the test
        // body, so a missing catalogue shows up as a load failure rather than as wrong texts.
        ASSERT_TRUE(translator_.load(QStringLiteral(ORV_LANG_DIR "/translate_en.qm")));
        QCoreApplication::installTranslator(&translator_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

  private:
    QTranslator translator_;
};

// Every finding kind whose row carries a fixed description or an absent value.
Json findingsOfEveryKind()
{
    // The nulls sit where a row would show a value, and #SOMETHING is an error text without a
    // description of its own, so the fallback text is exercised too.
    return Json::parse(R"({
        "missing_cells": {"B4": {"row": 4, "col": 2, "error": "#WARN_NONE!"}},
        "error_cells": {"B5": {"row": 5, "col": 2, "error": "#DIV/0!"},
                        "C5": {"row": 5, "col": 3, "error": "#N/A"},
                        "D5": {"row": 5, "col": 4, "error": "#SOMETHING"}},
        "duplicated_rows": {"3": [7]},
        "duplicated_cols": {"2": [4]},
        "non_unique_cols": {"1": {"x": [{"row": 2, "col": 1, "col_name": "Id", "value": null}]}},
        "matching_cells": {"2": {"valid": false, "col_name": "Amount",
                                 "invalid_cells": [{"row": 3, "col": 2, "value": null}],
                                 "additional_check": null}},
        "sum_cells": {"D12": {"range": "D2:D11", "value": null, "sum_value": 7.5}}
    })");
}

TEST_F(EnglishTable, DisplayColumnsHoldNoChineseAndNoNone)
{
    const Json table = format_dv_result(findingsOfEveryKind(), {1, 0});
    // Guards the loop below, which would pass without checking anything on an empty table.
    ASSERT_GE(table.size(), 9u);
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (const Json& row : table) {
        // Column 2 is left out because it holds cell addresses, not display text.
        for (const size_t column : {0u, 1u, 3u, 4u}) {
            // Dumping also serialises lists, so a null inside an array appears as the text null
            // and is caught below.
            const QString text = QString::fromStdString(row[column].dump());
            EXPECT_FALSE(han.match(text).hasMatch()) << text.toStdString();
            EXPECT_FALSE(row[column].is_null()) << row.dump();
            EXPECT_FALSE(text.contains(QStringLiteral("null"))) << row.dump();
        }
    }
}

TEST_F(EnglishTable, ErrorDescriptionsAreTranslated)
{
    const Json table = format_dv_result(findingsOfEveryKind(), {1, 0});
    // Row 0 is the header. Row 1 is the missing cell, and rows 2 to 4 are the three error kinds.
    EXPECT_EQ(table[1][4], "Empty value");
    EXPECT_EQ(table[2][4], "Division by zero");
    EXPECT_EQ(table[3][4], "Value not available");
    EXPECT_EQ(table[4][4], "Unknown error");
}

} // namespace
} // namespace orv
