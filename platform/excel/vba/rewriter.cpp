#include "platform/excel/vba/rewriter.h"

#include "platform/excel/vba/compat_module.h"
#include "platform/excel/vba/compat_procedures.h"
#include "platform/excel/vba/conditional_compilation.h"
#include "platform/excel/vba/rules/rules.h"
#include "platform/excel/vba/run_support.h"

#include <algorithm>

namespace xl::vba
{

namespace
{

// Applies the rule tables (rules/table.cpp) to a module.
class Rewriter
{
  public:
    explicit Rewriter(const QString& source) : c_(source) {}

    RewriteResult run()
    {
        for (const ModuleRule* rule : moduleRulesBefore())
            rule->write(c_);
        for (const auto& statement : c_.module.statements)
            rewriteExpressions(statement);
        for (const auto& statement : c_.module.statements) {
            if (statement.tokens.empty())
                continue;
            rewriteStatement(statement);
            for (const StatementRule* rule : finishingRules())
                if (rule->matches(c_, statement))
                    rule->write(c_, statement);
        }
        for (const ModuleRule* rule : moduleRulesAfter())
            rule->write(c_);
        RewriteResult result;
        result.constructs = QStringList(c_.constructs.begin(), c_.constructs.end());
        result.constructs.sort();
        if (result.constructs.isEmpty()) {
            for (const auto& token : c_.tokens)
                result.source += token.text;
            return result;
        }
        addCompatibilityCode();
        result.source = c_.outputText();
        return result;
    }

  private:
    void rewriteExpressions(const Statement& s)
    {
        const int target = c_.assignmentEnd(s);
        for (int k = 0; k < c_.size(s); ++k) {
            const Token& token = c_.tok(s, k);
            if (!token.isWord() && token.kind != TokenKind::BracketName && token.kind != TokenKind::Date)
                continue; // no rule starts at a symbol or another literal
            const TokenSite site{s, k, target};
            for (const TokenRule* rule : expressionRules()) {
                if (!rule->matches(c_, site))
                    continue;
                const int last = rule->write(c_, site);
                if (rule->passesOn)
                    continue;
                k = last;
                break;
            }
        }
    }

    void rewriteStatement(const Statement& s)
    {
        if (applyUntilFinal(statementRules(), s))
            return;
        const int at = c_.tok(s, 0).is("Set") || c_.tok(s, 0).is("Let") ? 1 : 0;
        const int eq = findTopLevel(c_.tokens, s, "=", at);
        if (eq <= at || eq + 1 >= c_.size(s)) {
            applyUntilFinal(callRules(), s);
            return;
        }
        const Assignment assignment{
            s, at, eq, eq - 1, c_.isOp(s, eq - 2, "."), c_.text(s, eq + 1, c_.size(s)).trimmed()};
        for (const AssignmentRule* rule : assignmentRules())
            if (rule->matches(c_, assignment)) {
                rule->write(c_, assignment);
                return;
            }
    }

    // Applies the matching rules in order until a final one; whether one was.
    bool applyUntilFinal(std::span<const StatementRule* const> rules, const Statement& s)
    {
        for (const StatementRule* rule : rules) {
            if (!rule->matches(c_, s))
                continue;
            rule->write(c_, s);
            if (rule->final)
                return true;
        }
        return false;
    }

    // The compatibility declarations and the With temporaries after the Option
    // lines, the compatibility procedures at the end.
    void addCompatibilityCode()
    {
        int after = -1;
        for (const auto& s : c_.module.statements) {
            if (s.procedure >= 0 || !c_.isWord(s, 0, "Option"))
                break;
            after = s.tokens.back();
        }
        // Text formatted in parts is made through Characters alone.
        const bool formatsCharacters = std::any_of(c_.tokens.begin(), c_.tokens.end(), [](const Token& t) {
            return t.kind == TokenKind::Identifier && t.is("Characters");
        });
        QString declarations = QLatin1Char('\n') + compatDeclarations(runTimeLimitMs(), formatsCharacters);
        for (int n = 1; n <= c_.temporaries; ++n)
            declarations += QStringLiteral("Private %1%2 As Object\n").arg(kWithPrefix).arg(n);
        auto& output = c_.output;
        if (after < 0) {
            output.front().prepend(declarations);
        } else {
            // Past the end of the last Option line.
            int i = after + 1;
            while (i < static_cast<int>(c_.tokens.size()) && c_.tokens[i].kind != TokenKind::Newline)
                ++i;
            if (i < static_cast<int>(c_.tokens.size()))
                output[i] += declarations;
            else
                output.back() += QLatin1Char('\n') + declarations;
        }
        QString code;
        for (const auto& text : output)
            code += text;
        output.back() += QLatin1Char('\n') + compatProceduresFor(code);
    }

    RewriteContext c_;
};

} // namespace

RewriteResult rewrite(const QString& source)
{
    const ResolvedSource resolved = withConditionalCompilation(source);
    RewriteResult result = Rewriter(expandFormatConditionsWiths(withPlainChartTexts(resolved.source))).run();
    if (resolved.resolved) {
        result.constructs << QStringLiteral("#If: conditional compilation");
        result.constructs.sort();
    }
    return result;
}

} // namespace xl::vba
