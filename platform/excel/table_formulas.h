// Private: formulas of a loaded file that name its tables. Excel takes a
// table's bare name for its data; the engine took it for all of its cells, so
// "=ROWS(Sales)" read one row more once computed and "=INDEX(Sales, 1, 1)"
// gave the header. The engine also read "Sales[#Data]" as "Sales[#All]", and
// saved it so. Such formulas are given to the engine again in the form it
// computes as Excel does ("Sales[[#Data]]"), and saved in Excel's text
// (formula_text.h).
#pragma once

#include "platform/excel/ooxml/package.h"

#include <QString>
#include <QStringList>

namespace xl::detail
{

struct BookState;

// The engine's text of a loaded formula whose file text is `fileText`, with
// the references to `tables` the engine reads otherwise than Excel in the
// form it reads as Excel does: a bare name as "Name[[#Data]]", and a lone
// special item in single brackets ("Name[#Data]", which the engine read as
// "Name[#all]") in brackets of its own ("Name[[#Data]]"). Names match in any
// case; text in quotes, sheet names, calls and columns are left. The engine's
// text as it is when the two name the tables differently.
QString engineTableFormula(const QString& engineText, const QString& fileText, const QStringList& tables);

// After loading: the package's formulas that name one of its tables set again
// in the engine's form.
void keepTableFormulas(const BookState& book, const ooxml::Package& package);

} // namespace xl::detail
