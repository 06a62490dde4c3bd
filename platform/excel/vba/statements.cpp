/*
 * Cuts the token stream into statements in one pass and notes which procedure each belongs to.
 * Tokens collect in a current statement until a line break, a colon or the parts of a one-line If
 * close it; the closing step also recognises procedure headers and ends. Statements store indices
 * only, so they are valid just for the token vector they were made from.
 */
#include "platform/excel/vba/statements.h"

namespace xl::vba
{

namespace
{

bool isProcedureKeyword(const Token& token)
{
    return token.is("Sub") || token.is("Function") || token.is("Property");
}

// "Sub X", "Public Function X", "Private Property Get X": the name, or empty.
QString procedureName(const std::vector<Token>& tokens, const Statement& statement)
{
    const auto& t = statement.tokens;
    size_t i = 0;
    while (i < t.size() && (tokens[t[i]].is("Public") || tokens[t[i]].is("Private") ||
                            tokens[t[i]].is("Friend") || tokens[t[i]].is("Static")))
        ++i;
    // Exit Sub, End Sub and Declare Function start with another word, so they yield no name and
    // open no procedure.
    if (i >= t.size() || !isProcedureKeyword(tokens[t[i]]))
        return {};
    ++i;
    if (i < t.size() && tokens[t[i - 1]].is("Property"))
        ++i; // Get / Let / Set
    return i < t.size() ? tokens[t[i]].text : QString();
}

bool isProcedureEnd(const std::vector<Token>& tokens, const Statement& statement)
{
    return statement.tokens.size() >= 2 && tokens[statement.tokens[0]].is("End") &&
           isProcedureKeyword(tokens[statement.tokens[1]]);
}

} // namespace

ModuleStructure splitStatements(const std::vector<Token>& tokens)
{
    ModuleStructure module;
    Statement current;
    bool lineIsIf = false;
    int procedure = -1;
    auto finish = [&] {
        if (current.tokens.empty())
            return;
        const QString name = procedureName(tokens, current);
        // A header opens a procedure only when none is open; the header itself already gets the
        // new index.
        if (!name.isEmpty() && procedure < 0) {
            module.procedures.push_back({name, current.line});
            procedure = static_cast<int>(module.procedures.size()) - 1;
        }
        current.procedure = procedure;
        // Reset after the index is assigned, so End Sub still belongs to the procedure it closes.
        if (isProcedureEnd(tokens, current))
            procedure = -1;
        module.statements.push_back(std::move(current));
        current = Statement{};
    };
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        const Token& token = tokens[i];
        switch (token.kind) {
        case TokenKind::Whitespace:
        case TokenKind::LineContinuation:
        case TokenKind::Comment:
            continue;
        case TokenKind::Newline:
            finish();
            lineIsIf = false;
            continue;
        default:
            break;
        }
        // lineIsIf stays set here, because the statements after a colon are still part of the same
        // one-line If. The operator := is a separate token and does not cut.
        if (token.kind == TokenKind::Operator && token.text == QLatin1String(":")) {
            finish();
            continue;
        }
        if (current.tokens.empty()) {
            current.line = token.line;
            if (token.is("If"))
                lineIsIf = true;
        }
        // If a Then b = 1 Else b = 2 becomes four statements: If a Then, b = 1, Else, b = 2.
        if (lineIsIf && token.kind == TokenKind::Keyword && token.is("Else") && !current.tokens.empty()) {
            finish();
            current.line = token.line;
            current.tokens.push_back(i);
            finish();
            continue;
        }
        current.tokens.push_back(i);
        // One-line If: what follows Then on the same line is a statement of its own.
        if (lineIsIf && token.is("Then")) {
            // With only a comment or a line break after Then, this is a block If, and the line
            // break closes it.
            int j = i + 1;
            while (j < static_cast<int>(tokens.size()) && tokens[j].isTrivia())
                ++j;
            if (j < static_cast<int>(tokens.size()) && tokens[j].kind != TokenKind::Newline &&
                tokens[j].kind != TokenKind::Comment)
                finish();
        }
    }
    finish();
    return module;
}

// Depth is counted from the starting position, so that position should lie outside parentheses. An
// opening parenthesis raises the depth before the comparison and so is not found itself at top
// level.
int findTopLevel(const std::vector<Token>& tokens, const Statement& statement, const char* op, int from)
{
    int depth = 0;
    for (int k = from; k < static_cast<int>(statement.tokens.size()); ++k) {
        const Token& token = tokens[statement.tokens[k]];
        if (token.kind == TokenKind::Operator) {
            if (token.text == QLatin1String("("))
                ++depth;
            else if (token.text == QLatin1String(")"))
                --depth;
        }
        if (depth == 0 && token.is(op) && (token.kind == TokenKind::Operator || token.isWord()))
            return k;
    }
    return -1;
}

} // namespace xl::vba
