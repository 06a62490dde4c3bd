#include "platform/excel/excel_formulas.h"

#include "platform/excel/formula_grammars.h"

#include "platform/excel/vba/renamed_functions.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/XArrayFormulaRange.hpp>
#include <com/sun/star/sheet/XArrayFormulaTokens.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/table/XCell.hpp>

namespace xl::detail
{

namespace
{

css::table::CellAddress addressOf(const Reference<css::table::XCell>& cell)
{
    const auto range = Reference<css::sheet::XCellRangeAddressable>(cell, UNO_QUERY_THROW)->getRangeAddress();
    return css::table::CellAddress(range.Sheet, range.StartColumn, range.StartRow);
}

} // namespace

ExcelFormulas::ExcelFormulas(const BookState& book)
{
    const Reference<css::lang::XMultiServiceFactory> factory(book.model, UNO_QUERY_THROW);
    parser_.set(factory->createInstance("com.sun.star.sheet.FormulaParser"), UNO_QUERY_THROW);
    const Reference<css::sheet::XFormulaOpCodeMapper> mapper(
        factory->createInstance("com.sun.star.sheet.FormulaOpCodeMapper"), UNO_QUERY_THROW);
    const Reference<css::beans::XPropertySet> settings(parser_, UNO_QUERY_THROW);
    // English names first: the map is made for them.
    settings->setPropertyValue("CompileEnglish", Any(true));
    settings->setPropertyValue("FormulaConvention", Any(css::sheet::AddressConvention::XL_A1));
    settings->setPropertyValue(
        "OpCodeMap", Any(mapper->getAvailableMappings(css::sheet::FormulaLanguage::XL_ENGLISH,
                                                      css::sheet::FormulaMapGroup::ALL_EXCEPT_SPECIAL)));
}

void ExcelFormulas::write(const Reference<css::table::XCell>& cell, const QString& formula) const
{
    if (const auto tables = engineTableFormulaOf(formula)) {
        cell->setFormula(toOU(*tables));
        return;
    }
    QString text = vba::withEngineFunctionNames(formula);
    if (text.startsWith(QLatin1Char('=')))
        text.remove(0, 1);
    Reference<css::sheet::XFormulaTokens>(cell, UNO_QUERY_THROW)
        ->setTokens(parser_->parseFormula(toOU(text), addressOf(cell)));
}

void ExcelFormulas::writeArray(const Reference<css::table::XCellRange>& range, const QString& formula) const
{
    if (const auto tables = engineTableFormulaOf(formula)) {
        Reference<css::sheet::XArrayFormulaRange>(range, UNO_QUERY_THROW)->setArrayFormula(toOU(*tables));
        return;
    }
    QString text = vba::withEngineFunctionNames(formula);
    if (text.startsWith(QLatin1Char('=')))
        text.remove(0, 1);
    Reference<css::sheet::XArrayFormulaTokens>(range, UNO_QUERY_THROW)
        ->setArrayTokens(parser_->parseFormula(toOU(text), addressOf(range->getCellByPosition(0, 0))));
}

QString ExcelFormulas::read(const Reference<css::table::XCell>& cell) const
{
    const auto tokens = Reference<css::sheet::XFormulaTokens>(cell, UNO_QUERY_THROW)->getTokens();
    return vba::withExcelFunctionNames(QLatin1Char('=') +
                                       toQ(parser_->printFormula(tokens, addressOf(cell))));
}

} // namespace xl::detail
