// Picks the compatibility procedures a rewritten module needs: the engine
// compiles every procedure a module carries at each run, so a module carries
// only those it calls and those they call, not the whole compatibility code.
#pragma once

#include <QSet>
#include <QString>

namespace xl::vba
{

// The procedures of compatProcedures() that `code` names, directly or through
// other procedures, in their order there.
QString compatProceduresFor(const QString& code);

// Whether `name` (in any case) is one of the Excel and VBA constants the
// engine lacks, which the compatibility declarations define.
bool isCompatConstant(const QString& name);

// The identifiers of `code`, in lower case.
QSet<QString> identifiersIn(const QString& code);

} // namespace xl::vba
