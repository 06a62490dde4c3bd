// Excel's worksheet functions the spreadsheet engine has not: those of Excel
// 365's dynamic arrays, LAMBDA and its helpers, and the newest text and
// regular-expression functions. A formula calling one reads #NAME? on the
// engine where Excel computes it, so writing it fails instead, naming it.
#pragma once

#include <QString>
#include <QStringList>

namespace xl::vba
{

// Their names, in capitals.
const QStringList& functionsTheEngineLacks();

// The first function `formula` calls that the engine lacks, in capitals, or
// an empty text. Quoted text in the formula is not looked at.
QString functionTheEngineLacks(const QString& formula);

// `formula` with the text it quotes blanked out, each character a space.
QString formulaOutsideQuotes(const QString& formula);

// The failure's text for a formula calling `function`.
QString lackedFunctionMessage(const QString& function);

} // namespace xl::vba
