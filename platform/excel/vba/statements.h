// Splits a token stream into statements: logical lines (continuations
// joined) cut at ":" and at the "Then"/"Else" of one-line Ifs. A statement is
// the list of its significant tokens (no whitespace, continuations or
// comments), as indices into the token vector.
#pragma once

#include "platform/excel/vba/tokenizer.h"

#include <vector>

namespace xl::vba
{

struct Statement {
    std::vector<int> tokens;
    int line = 0;       // physical line of the first token
    int procedure = -1; // index of the enclosing procedure, -1 at module level
};

struct Procedure {
    QString name;
    int firstLine = 0;
};

struct ModuleStructure {
    std::vector<Statement> statements;
    std::vector<Procedure> procedures;
};

ModuleStructure splitStatements(const std::vector<Token>& tokens);

// Index of the first top-level (outside parentheses) token of `statement`
// that is `op`, from position `from`; -1 when none.
int findTopLevel(const std::vector<Token>& tokens, const Statement& statement, const char* op, int from = 0);

} // namespace xl::vba
