#include "platform/excel/evaluate.h"

#include "platform/excel/access.h"
#include "platform/excel/engine_errors.h"

#include <QUuid>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/ComplexReference.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/FormulaToken.hpp>
#include <com/sun/star/sheet/ReferenceFlags.hpp>
#include <com/sun/star/sheet/SingleReference.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XModifiable.hpp>

namespace xl
{

using namespace detail;

namespace
{

// Unqualified references are relative to the formula's sheet: pin them to it.
void pinSheet(css::sheet::SingleReference& reference, sal_Int32 sheet)
{
    if (reference.Flags & css::sheet::ReferenceFlags::SHEET_RELATIVE) {
        reference.Sheet = sheet + reference.RelativeSheet;
        reference.Flags &= ~css::sheet::ReferenceFlags::SHEET_RELATIVE;
    }
}

} // namespace

QVariant evaluate(const Worksheet& worksheet, const QString& formula)
{
    const auto& state = Access::sheet(worksheet);
    ensureOpen(*state->book);
    return guarded(state->book->app.get(), [&]() -> QVariant {
        QString text = formula.trimmed();
        if (text.startsWith(QLatin1Char('=')))
            text.remove(0, 1);
        if (text.isEmpty())
            throw ExcelError(QStringLiteral("Evaluate: an empty formula"));
        const sal_Int32 sheetIndex =
            Reference<css::sheet::XCellRangeAddressable>(state->sheet, UNO_QUERY_THROW)
                ->getRangeAddress()
                .Sheet;
        Reference<css::lang::XMultiServiceFactory> factory(state->book->model, UNO_QUERY_THROW);
        Reference<css::sheet::XFormulaParser> parser(
            factory->createInstance("com.sun.star.sheet.FormulaParser"), UNO_QUERY_THROW);
        Sequence<css::sheet::FormulaToken> tokens = parser->parseFormula(
            toOU(text), css::table::CellAddress(static_cast<sal_Int16>(sheetIndex), 0, 0));
        for (sal_Int32 i = 0; i < tokens.getLength(); ++i) {
            auto& token = tokens.getArray()[i];
            css::sheet::SingleReference single;
            css::sheet::ComplexReference complex;
            if (token.Data >>= single) {
                pinSheet(single, sheetIndex);
                token.Data <<= single;
            } else if (token.Data >>= complex) {
                pinSheet(complex.Reference1, sheetIndex);
                pinSheet(complex.Reference2, sheetIndex);
                token.Data <<= complex;
            }
        }

        Reference<css::util::XModifiable> modifiable(state->book->model, UNO_QUERY_THROW);
        const bool wasModified = modifiable->isModified();
        const auto sheets = state->book->document->getSheets();
        const OUString scratch =
            toOU(QStringLiteral("orv_eval_") + QUuid::createUuid().toString(QUuid::Id128).left(8));
        sheets->insertNewByName(
            scratch, static_cast<sal_Int16>(
                         Reference<css::container::XIndexAccess>(sheets, UNO_QUERY_THROW)->getCount()));
        QVariant result;
        try {
            Reference<css::sheet::XSpreadsheet> sheet(sheets->getByName(scratch), UNO_QUERY_THROW);
            const auto cell = sheet->getCellByPosition(0, 0);
            Reference<css::sheet::XFormulaTokens>(cell, UNO_QUERY_THROW)->setTokens(tokens);
            if (cell->getError() != 0) {
                result = QVariant::fromValue(excelErrorOf(cell->getError(), toQ(cell->getFormula())));
            } else {
                const sal_Int32 kind = getProp<sal_Int32>(cell, "FormulaResultType2");
                if (kind == css::sheet::FormulaResult::STRING)
                    result = toQ(Reference<css::text::XTextRange>(cell, UNO_QUERY_THROW)->getString());
                else
                    result = cell->getValue();
            }
        } catch (...) {
            sheets->removeByName(scratch);
            modifiable->setModified(wasModified);
            throw;
        }
        sheets->removeByName(scratch);
        modifiable->setModified(wasModified);
        return result;
    });
}

} // namespace xl
