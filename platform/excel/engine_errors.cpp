#include "platform/excel/engine_errors.h"

#include <QRegularExpression>

namespace xl
{
namespace
{

// The engine gives one code (502, invalid argument) for every bad argument;
// Excel reports a number outside these functions' domain as #NUM!, any other
// bad argument (a text that is no date, say) as #VALUE!.
bool callsDomainFunction(const QString& formula)
{
    static const QRegularExpression domain(
        QStringLiteral("\\b(SQRT|SQRTPI|LN|LOG|LOG10|FACT|FACTDOUBLE|ACOS|ASIN|ACOSH|ATANH|POWER|COMBIN|"
                       "PERMUT|LARGE|SMALL|PERCENTILE|QUARTILE|GEOMEAN|RATE|IRR)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    return domain.match(formula).hasMatch();
}

} // namespace

CellError excelErrorOf(int engineError, const QString& formula)
{
    // A deleted reference can come back with another code (522 after a column is deleted).
    if (formula.contains(QLatin1String("#REF!")))
        return CellError{xlErrRef};
    switch (engineError) {
    case 532: // division by zero
        return CellError{xlErrDiv0};
    case 503: // invalid floating point operation
    case 523: // no convergence
        return CellError{xlErrNum};
    case 502:
        return CellError{callsDomainFunction(formula) ? xlErrNum : xlErrValue};
    case 524: // invalid reference
        return CellError{xlErrRef};
    case 525: // unknown name
        return CellError{xlErrName};
    case 521: // empty intersection
        return CellError{xlErrNull};
    case 32767: // not available
        return CellError{xlErrNA};
    default: // wrong data type and the engine's other codes
        return CellError{xlErrValue};
    }
}

} // namespace xl
