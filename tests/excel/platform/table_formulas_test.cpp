// Formulas of an opened file that name its tables compute as in Excel: a bare
// name is the table's data, "Sales[#Data]" is not "Sales[#All]", and the
// saved file keeps what Excel reads.
#include "package_meaning.h"
#include "support/engine_environment.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/range.h"
#include "platform/excel/table_formulas.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

struct EngineTextCase {
    const char* name;
    const char* engine; // the engine's text of the loaded formula
    const char* file;   // the file's text
    const char* mended;
};

const EngineTextCase kEngineTexts[] = {
    {"BareNameIsTheData", "=INDEX(Sales;MATCH(\"b\";Sales[Key];0);2)", "INDEX(Sales,MATCH(\"b\",Sales[Key],0),2)",
     "=INDEX(Sales[[#Data]];MATCH(\"b\";Sales[Key];0);2)"},
    {"LoneItemsAsTheFileNamesThem", "=ROWS(Sales[#all])+ROWS(sales[#all])",
     "ROWS(Sales[#Data])+ROWS(sales[#All])", "=ROWS(Sales[[#Data]])+ROWS(sales[[#All]])"},
    {"ColumnsAndItemsWithColumnsKept", "=SUM(Sales[Amount])+ROWS(Sales[[#All];[Amount]])",
     "SUM(Sales[Amount])+ROWS(Sales[[#All],[Amount]])", "=SUM(Sales[Amount])+ROWS(Sales[[#All];[Amount]])"},
    {"QuotesSheetsCallsAndLongerNamesKept", "=\"Sales\"&$Sales.A1&SALES(1)&Sales2&ROWS(Sales)",
     "\"Sales\"&Sales!A1&SALES(1)&Sales2&ROWS(Sales)",
     "=\"Sales\"&$Sales.A1&SALES(1)&Sales2&ROWS(Sales[[#Data]])"},
    {"TextsNamingTablesApartKept", "=ROWS(#NAME?)", "ROWS(Sales)", "=ROWS(#NAME?)"},
};

class EngineTableText : public ::testing::TestWithParam<EngineTextCase>
{
};

TEST_P(EngineTableText, AsTheEngineReadsExcelsReferences)
{
    const auto& c = GetParam();
    EXPECT_EQ(xl::detail::engineTableFormula(QString::fromUtf8(c.engine), QString::fromUtf8(c.file),
                                             {QStringLiteral("Sales"), QStringLiteral("Other")}),
              QString::fromUtf8(c.mended));
}

INSTANTIATE_TEST_SUITE_P(Formulas, EngineTableText, ::testing::ValuesIn(kEngineTexts),
                         [](const auto& info) { return std::string(info.param.name); });

class TableFormulas : public orv::test::EngineTest
{
};

// The fixture's table Sales (Key, Amount: a 10, b 20) and, beside it, Excel's
// formulas over it with the values Excel computed; D9:D10 are one shared
// formula. A change in the table computes them again.
TEST_F(TableFormulas, LoadedFormulasComputeAsExcelAndAreSavedSo)
{
    const QString file = copyOf(QStringLiteral("table_formulas.xlsx"));
    const struct {
        const char* cell;
        QVariant value; // with B3 = 25
        const char* saved;
    } cells[] = {
        {"D1", 2.0, "ROWS(Sales)"},
        {"D2", QStringLiteral("a"), "INDEX(Sales,1,1)"},
        {"D3", 3.0, "ROWS(Sales[#All])"},
        {"D4", 2.0, "ROWS(Sales)"},
        {"D5", 2.0, "COUNTA(Sales[#Headers])"},
        {"D6", 35.0, "SUM(Sales[Amount])"},
        {"D7", 3.0, "ROWS(Sales[[#All],[Amount]])"},
        {"D8", 25.0, "INDEX(Sales,MATCH(\"b\",Sales[Key],0),2)"},
        {"D9", 3.0, "ROWS(Sales)+ROW(A1)"},
        {"D10", 4.0, "ROWS(Sales)+ROW(A2)"},
        {"D11", QStringLiteral("Sales2"), "\"Sales\"&ROWS(Sales)"},
    };
    for (int opening = 0; opening < 2; ++opening) {
        auto book = engine().workbooks().open(file);
        auto data = book.worksheets().item(QStringLiteral("Data"));
        data.range(QStringLiteral("B3")).setValue(20.0);
        data.range(QStringLiteral("B3")).setValue(25.0);
        for (const auto& c : cells)
            EXPECT_EQ(data.range(QString::fromLatin1(c.cell)).value(), c.value)
                << c.cell << " at opening " << opening;
        // Read with their tables (the data checks, undo's copy of a
        // sheet's formulas): the engine's parser printed "SUM(Amount)".
        for (const auto& [cell, formula] :
             {std::pair{"D6", "=SUM(Sales[Amount])"}, std::pair{"D7", "=ROWS(Sales[[#All],[Amount]])"},
              std::pair{"D8", "=INDEX(Sales[[#Data]],MATCH(\"b\",Sales[Key],0),2)"}})
            EXPECT_EQ(data.range(QString::fromLatin1(cell)).formulas()[0][0].toStdString(), formula)
                << cell << " at opening " << opening;
        // And written so: through the engine's parser the cell computed #VALUE!.
        data.range(QStringLiteral("E1"))
            .setValue(QStringLiteral("=SUM(Sales[Amount])+ROWS(Sales[[#All],[Key]])"));
        EXPECT_EQ(data.range(QStringLiteral("E1")).value(), QVariant(38.0)) << "at opening " << opening;
        book.save();
        book.close(false);
        const auto meaning = orv::test::package_meaning(file);
        for (const auto& c : cells)
            EXPECT_TRUE(meaning.value(QStringLiteral("Data!") + QString::fromLatin1(c.cell))
                            .contains(QStringLiteral(";formula=%1;").arg(QString::fromUtf8(c.saved))))
                << c.cell << ": " << meaning.value(QStringLiteral("Data!") + QString::fromLatin1(c.cell)).toStdString();
    }
}

} // namespace
