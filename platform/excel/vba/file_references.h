// Formulas that reach outside the workbook: a reference to another file
// ('C:\dir\[Budget.xlsx]Sheet1'!A1, the engine's 'file:///…'#$Sheet.A1) or a
// call that fetches from elsewhere (WEBSERVICE, DDE). The engine is kept from
// loading other files, so such a formula would read #REF!; writing one fails
// instead, naming what it reached for.
#pragma once

#include <QString>

namespace xl::vba
{

// What in `formula` reaches outside the workbook, or an empty text. Quoted
// text in the formula is not looked at.
QString outsideReferenceIn(const QString& formula);

// The failure's text for a formula reaching `reference`.
QString outsideReferenceMessage(const QString& reference);

} // namespace xl::vba
