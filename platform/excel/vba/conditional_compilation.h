// VBA's conditional compilation (#Const, #If … Then, #ElseIf, #Else, #End If)
// resolved before the engine sees the module: its Basic read the directives
// as nothing and ran the code of every branch. The branches are taken as
// Excel's VBA on 64-bit Windows takes them: VBA7, Win32 and Win64 are true,
// Win16 and Mac false, a name the module gives no value to is 0.
#pragma once

#include <QString>

namespace xl::vba
{

struct ResolvedSource {
    QString source;        // the directives and the branches not taken as blank lines
    bool resolved = false; // whether the source had directives
};

// The source as it stands where it has no directives, or where they do not
// pair (an #If without its #End If), which the engine then refuses itself.
ResolvedSource withConditionalCompilation(const QString& source);

} // namespace xl::vba
