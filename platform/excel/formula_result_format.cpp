/*
 * Decides which number format a computed formula cell should take in place of the one the engine
 * gave it. excelResultFormat starts from the cell's present format key: a General cell may take
 * over the format of the first cell its formula refers to, and an engine default for dates or
 * times is answered with a format code. An engine default percentage looks to the first referenced
 * cell again. Nothing is written to the document here; the caller gets a code, a key or nothing.
 */
#include "platform/excel/formula_result_format.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/ComplexReference.hpp>
#include <com/sun/star/sheet/FormulaToken.hpp>
#include <com/sun/star/sheet/ReferenceFlags.hpp>
#include <com/sun/star/sheet/SingleReference.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>

#include <QRegularExpression>
#include <QSet>

namespace xl::detail
{

namespace
{

sal_Int16 typeOf(const Reference<css::util::XNumberFormats>& formats, sal_Int32 key)
{
    // The type is a set of bits, and a user-defined format carries a further bit beside its kind,
    // so it is to be tested with & and not compared. It stays 0, matching no kind, if the property
    // holds no such number.
    sal_Int16 type = 0;
    formats->getByKey(key)->getPropertyValue(OUString("Type")) >>= type;
    return type;
}

// The first cell the formula refers to; none when that reference was deleted.
Reference<css::table::XCell> firstReferencedCell(const Reference<css::sheet::XSpreadsheetDocument>& document,
                                                 const Reference<css::table::XCell>& cell)
{
    namespace flags = css::sheet::ReferenceFlags;
    const auto place = Reference<css::sheet::XCellAddressable>(cell, UNO_QUERY_THROW)->getCellAddress();
    // Operators, constants and other tokens hold neither kind of reference and are passed over. A
    // range counts by its first corner, so SUM(B2:B9) leads to B2.
    for (const css::sheet::FormulaToken& token :
         Reference<css::sheet::XFormulaTokens>(cell, UNO_QUERY_THROW)->getTokens()) {
        css::sheet::SingleReference reference;
        css::sheet::ComplexReference complex;
        if (token.Data >>= complex)
            reference = complex.Reference1;
        else if (!(token.Data >>= reference))
            continue;
        // A deleted first reference ends the search; a later one in the formula is not tried in
        // its place.
        if (reference.Flags & (flags::COLUMN_DELETED | flags::ROW_DELETED | flags::SHEET_DELETED))
            return {};
        // Relative parts are offsets from the formula's own cell: in C5 (column 2, row 4), a
        // relative A1 holds -2 and -4 and comes out as column 0, row 0.
        const sal_Int32 column = reference.Flags & flags::COLUMN_RELATIVE
                                     ? place.Column + reference.RelativeColumn
                                     : reference.Column;
        const sal_Int32 row =
            reference.Flags & flags::ROW_RELATIVE ? place.Row + reference.RelativeRow : reference.Row;
        const sal_Int32 sheet =
            reference.Flags & flags::SHEET_RELATIVE ? place.Sheet + reference.RelativeSheet : reference.Sheet;
        const Reference<css::container::XIndexAccess> sheets(document->getSheets(), UNO_QUERY_THROW);
        return Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(sheet), UNO_QUERY_THROW)
            ->getCellByPosition(column, row);
    }
    return {};
}

// Whether every function the formula calls gives an amount of its cells (the
// VBA layer's XlC_AmountFunctions holds the same list for the macros' formulas).
bool computesAnAmount(const QString& formula)
{
    static const QSet<QString> amounts = {"SUM",    "AVERAGE", "MIN",       "MAX",        "MEDIAN",
                                          "ROUND",  "ROUNDUP", "ROUNDDOWN", "ABS",        "SUBTOTAL",
                                          "SUMIF",  "SUMIFS",  "AVERAGEIF", "AVERAGEIFS", "MAXIFS",
                                          "MINIFS", "IF",      "IFERROR"};
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|'[^']*'"));
    static const QRegularExpression call(QStringLiteral("([A-Za-z_][A-Za-z0-9._]*)\\s*\\("));
    // Quoted text goes first, since a sheet named 'Net (old)' would otherwise look like a call of
    // a function Net. A formula without calls, such as =A1*B1, passes; =SUM(A1:A3)/COUNT(A1:A3)
    // does not, because of COUNT.
    const QString bare = QString(formula).remove(quoted);
    for (auto it = call.globalMatch(bare); it.hasNext();)
        if (!amounts.contains(it.next().captured(1).toUpper()))
            return false;
    return true;
}

} // namespace

std::optional<ResultFormat> excelResultFormat(const Reference<css::sheet::XSpreadsheetDocument>& document,
                                              const Reference<css::util::XNumberFormats>& formats,
                                              const Reference<css::table::XCell>& cell)
{
    namespace kind = css::util::NumberFormat;
    const sal_Int32 key = getProp<sal_Int32>(cell, "NumberFormat");
    // The format of the first cell referred to, where it is of one of the kinds.
    const auto firstCellsOf = [&](sal_Int16 kinds) -> std::optional<ResultFormat> {
        const Reference<css::table::XCell> source = firstReferencedCell(document, cell);
        if (!source.is())
            return std::nullopt;
        const sal_Int32 sourceKey = getProp<sal_Int32>(source, "NumberFormat");
        // Key 0 is General, which has nothing to hand over. Only the first reference counts: for
        // =A1*B1 with A1 General and B1 in dollars the result is nothing.
        if (sourceKey == 0 || !(typeOf(formats, sourceKey) & kinds))
            return std::nullopt;
        return ResultFormat{{}, sourceKey};
    };
    // Dates and times are absent from these kinds, so a General result does not take a date format
    // from its source here.
    if (key == 0)
        return computesAnAmount(toQ(cell->getFormula()))
                   ? firstCellsOf(kind::CURRENCY | kind::NUMBER | kind::SCIENTIFIC | kind::FRACTION |
                                  kind::PERCENT)
                   : std::nullopt;
    css::lang::Locale locale;
    formats->getByKey(key)->getPropertyValue(OUString("Locale")) >>= locale;
    // The defaults are asked for in the locale of the cell's own format, as their keys differ
    // between locales. Comparing keys, not types, means that a date format other than the engine's
    // default is left as it stands.
    const Reference<css::util::XNumberFormatTypes> types(formats, UNO_QUERY_THROW);
    if (key == types->getStandardFormat(kind::DATE, locale))
        return ResultFormat{QStringLiteral("m/d/yyyy"), {}};
    if (key == types->getStandardFormat(kind::DATETIME, locale))
        return ResultFormat{QStringLiteral("m/d/yyyy h:mm"), {}};
    if (key == types->getStandardFormat(kind::TIME, locale))
        return ResultFormat{QStringLiteral("h:mm AM/PM"), {}};
    // With a source shown as 0%, the result takes that key in place of the engine's default; if
    // the source is no percentage, the engine's format stays.
    if (key == types->getStandardFormat(kind::PERCENT, locale))
        return firstCellsOf(kind::PERCENT);
    return std::nullopt;
}

} // namespace xl::detail
