/*
 * Checks a module's statements in order and returns the first fault found, or nothing. Each
 * statement first passes checks of its own (invalid tokens, a dangling operator, parentheses) and
 * then opens or closes a block on a stack whose top is the innermost open one. What is still open
 * after the last statement is a fault as well. Lines are kept as the tokenizer counts them and
 * shifted by lineOffset when a problem is built, so comparisons between lines must use the
 * unshifted values.
 */
#include "platform/excel/vba/compile_check.h"

#include "platform/excel/vba/statements.h"

#include <vector>

namespace xl::vba
{

namespace
{

// An open block. The kind "Sub" stands for Function and Property too, so an unclosed Function is
// reported as "Expected End Sub".
struct Block {
    QString kind; // "Sub", "If", "For", "Do", "While", "Select", "With"
    int line;
};

// The message for a block left open; it is reported at the line that opened the block, not where
// the mismatch showed.
QString blockEnd(const QString& kind)
{
    if (kind == QLatin1String("For"))
        return QStringLiteral("For without Next");
    if (kind == QLatin1String("Do"))
        return QStringLiteral("Do without Loop");
    if (kind == QLatin1String("While"))
        return QStringLiteral("While without Wend");
    if (kind == QLatin1String("If"))
        return QStringLiteral("Block If without End If");
    if (kind == QLatin1String("Select"))
        return QStringLiteral("Select Case without End Select");
    if (kind == QLatin1String("With"))
        return QStringLiteral("With without End With");
    return QStringLiteral("Expected End ") + kind;
}

// A statement cannot end in an operator that still wants its right operand.
bool wantsOperand(const Token& last)
{
    static const char* const operators[] = {"+",  "-",   "*",   "/",   "\\",  "^",   "&",
                                            "=",  "<",   ">",   "<=",  ">=",  "<>",  "And",
                                            "Or", "Xor", "Mod", "Eqv", "Imp", "Like"};
    // The kind is checked first so that a string literal whose text is "+" does not count as an
    // operator.
    if (last.kind != TokenKind::Operator && last.kind != TokenKind::Keyword)
        return false;
    for (const char* op : operators)
        if (last.is(op))
            return true;
    return false;
}

} // namespace

QString CompileProblem::describe(const QString& module) const
{
    const QString where = procedure.isEmpty()
                              ? QStringLiteral("module '%1'").arg(module)
                              : QStringLiteral("procedure '%1' of module '%2'").arg(procedure, module);
    return QStringLiteral("Compile error in %1, line %2: %3").arg(where).arg(line).arg(message);
}

std::optional<CompileProblem> findCompileProblem(const QString& source)
{
    const auto tokens = tokenize(source);
    const auto module = splitStatements(tokens);
    int lineOffset = 0;
    if (!module.statements.empty()) {
        const auto& first = module.statements.front();
        if (first.tokens.size() == 3 && tokens[first.tokens[0]].is("Option") &&
            tokens[first.tokens[1]].is("VBASupport"))
            lineOffset = first.line;
    }
    std::vector<Block> stack;
    bool inType = false;
    // A line of 0 means the statement's own line; callers pass another one when the fault lies on
    // a continuation line or at the block's opening.
    auto problem = [&](const Statement& s, const QString& message, int line = 0) {
        const QString procedure = s.procedure >= 0 ? module.procedures[s.procedure].name : QString();
        return CompileProblem{procedure, (line ? line : s.line) - lineOffset, message};
    };
    // Pops the innermost block if it is of the kind being closed. Otherwise an inner block left
    // open gets the blame: "End If" with a For on top gives "For without Next" at the For's line.
    // With just the procedure open, or nothing, the closing statement itself is the stray one.
    auto close = [&](const Statement& s, const char* kind,
                     const QString& stray) -> std::optional<CompileProblem> {
        if (stack.empty() || stack.back().kind != QLatin1String(kind)) {
            if (!stack.empty() && stack.back().kind != QLatin1String("Sub"))
                return problem(s, blockEnd(stack.back().kind), stack.back().line);
            return problem(s, stray);
        }
        stack.pop_back();
        return std::nullopt;
    };
    for (const auto& s : module.statements) {
        // Relies on splitStatements giving no empty statement: the first and last tokens are read
        // without a check.
        const Token& t = tokens[s.tokens[0]];
        for (int i : s.tokens)
            if (tokens[i].kind == TokenKind::Invalid)
                return problem(s, QStringLiteral("Syntax error near %1").arg(tokens[i].text.left(20)),
                               tokens[i].line);
        const Token& last = tokens[s.tokens.back()];
        if (wantsOperand(last))
            return problem(s, QStringLiteral("Expected: expression"), last.line);
        // The depth may not drop below 0 on the way, so "a)(b" fails at its first ")" although the
        // counts balance.
        int depth = 0;
        for (int i : s.tokens) {
            if (tokens[i].kind != TokenKind::Operator)
                continue;
            depth += tokens[i].is("(") ? 1 : tokens[i].is(")") ? -1 : 0;
            if (depth < 0)
                return problem(s, QStringLiteral("Expected: end of statement"), tokens[i].line);
        }
        if (depth > 0)
            return problem(s, QStringLiteral("Expected: )"), last.line);
        auto word = [&](size_t k, const char* w) { return k < s.tokens.size() && tokens[s.tokens[k]].is(w); };
        // k is the first word after the modifiers, so "Private Static Sub" is seen as a Sub. In
        // "Private Declare Function" that word is Declare, and no block is opened, as no End
        // Function follows.
        size_t k = 0;
        while (word(k, "Public") || word(k, "Private") || word(k, "Friend") || word(k, "Static"))
            ++k;
        std::optional<CompileProblem> fault;
        if ((word(k, "Sub") || word(k, "Function") || word(k, "Property")) && !word(0, "Exit")) {
            // Procedures do not nest, so a block still open here was not closed before this
            // header.
            if (!stack.empty())
                return problem(s, blockEnd(stack.back().kind), stack.back().line);
            stack.push_back({QStringLiteral("Sub"), s.line});
        } else if (word(0, "End") && (word(1, "Sub") || word(1, "Function") || word(1, "Property"))) {
            fault = close(s, "Sub", QStringLiteral("End %1 without %1").arg(tokens[s.tokens[1]].text));
        } else if (word(0, "If") && tokens[s.tokens.back()].is("Then")) {
            // Block If only when nothing follows Then on its line.
            int j = s.tokens.back() + 1;
            // Statements hold indexes into the full token list, which lets this look past the
            // statement's end. In "If a Then b = 1" the token found is b, so nothing is pushed and
            // no End If is expected.
            while (j < static_cast<int>(tokens.size()) && tokens[j].isTrivia())
                ++j;
            if (j >= static_cast<int>(tokens.size()) || tokens[j].kind == TokenKind::Newline ||
                tokens[j].kind == TokenKind::Comment)
                stack.push_back({QStringLiteral("If"), s.line});
        } else if (word(0, "ElseIf") || (word(0, "Else") && s.tokens.size() == 1 && [&] {
                       // a block Else starts its line
                       int j = s.tokens[0] - 1;
                       // In "If a Then b = 1 Else c = 2" the Else has code before it on its line;
                       // it belongs to a single-line If that was not pushed, and checking it
                       // against the stack would report a false fault.
                       while (j >= 0 && tokens[j].kind == TokenKind::Whitespace)
                           --j;
                       return j < 0 || tokens[j].kind == TokenKind::Newline;
                   }())) {
            // Else and ElseIf leave the stack as it is: the If stays open until its End If.
            if (stack.empty() || stack.back().kind != QLatin1String("If"))
                fault = problem(s, QStringLiteral("%1 without If").arg(t.text));
        } else if (word(0, "End") && word(1, "If")) {
            fault = close(s, "If", QStringLiteral("End If without block If"));
        } else if (word(0, "For")) {
            stack.push_back({QStringLiteral("For"), s.line});
        } else if (word(0, "Next")) {
            fault = close(s, "For", QStringLiteral("Next without For"));
        } else if (word(0, "Do")) {
            // The first word decides, so "Do While x" opens a Do and not a While, and "Exit Do"
            // touches nothing.
            stack.push_back({QStringLiteral("Do"), s.line});
        } else if (word(0, "Loop")) {
            fault = close(s, "Do", QStringLiteral("Loop without Do"));
        } else if (word(0, "While")) {
            stack.push_back({QStringLiteral("While"), s.line});
        } else if (word(0, "Wend")) {
            fault = close(s, "While", QStringLiteral("Wend without While"));
        } else if (word(0, "Select")) {
            stack.push_back({QStringLiteral("Select"), s.line});
        } else if (word(0, "End") && word(1, "Select")) {
            fault = close(s, "Select", QStringLiteral("End Select without Select Case"));
        } else if (word(0, "With")) {
            stack.push_back({QStringLiteral("With"), s.line});
        } else if (word(0, "End") && word(1, "With")) {
            // The Type test below wants exactly one word after Type, so an assignment such as
            // "Type = 3" does not count as a declaration.
            fault = close(s, "With", QStringLiteral("End With without With"));
        } else if (word(k, "Type") && k + 2 == s.tokens.size()) {
            // A Type is tracked by a flag outside the stack, so one left open is not reported
            // here.
            inType = true;
        } else if (word(0, "End") && word(1, "Type")) {
            inType = false;
        } else if (inType && word(0, "Name") && word(1, "As")) {
            // The engine reads the word as its Name statement.
            fault = problem(s, QStringLiteral("a Type's member named Name is not supported on this engine; "
                                              "name the member otherwise"));
        }
        if (fault)
            return fault;
    }
    if (!stack.empty()) {
        const auto& open = stack.back();
        QString procedure;
        // Both lines are unshifted here. The last procedure that starts at or before the block is
        // taken, which relies on the procedures being in source order.
        for (const auto& p : module.procedures)
            if (p.firstLine <= open.line)
                procedure = p.name;
        return CompileProblem{procedure, open.line - lineOffset, blockEnd(open.kind)};
    }
    return std::nullopt;
}

} // namespace xl::vba
