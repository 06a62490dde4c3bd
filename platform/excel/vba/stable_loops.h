// Loops that cannot change which sheet is active: every statement of the loop
// (header, body, end) uses only variables of its procedure, pure built-in
// functions, and members that read or write cells and formats, so the active
// sheet may be looked up once per entry of the loop. Anything not known to be
// harmless (a call of a procedure, Activate, Select, Add, a label, GoTo, ...)
// makes the loop unstable.
#pragma once

#include "platform/excel/vba/statements.h"

#include <functional>
#include <vector>

namespace xl::vba
{

struct StableLoops {
    // Per statement: the header statement of the outermost stable loop it is in, or -1.
    std::vector<int> entryOf;
};

// `isDictionary(statement, k)`: whether token k of the statement names a dictionary.
StableLoops findStableLoops(const std::vector<Token>& tokens, const ModuleStructure& module,
                            const std::function<bool(const Statement&, int)>& isDictionary);

} // namespace xl::vba
