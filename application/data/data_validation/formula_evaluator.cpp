/*
 * Turns the text of an arithmetic formula into a tree of shared, immutable nodes and computes that
 * tree for one row of numbers at a time. The parser is a recursive descent of three levels, which
 * gives * and / precedence over + and -; it signals bad input by exceptions that parse() catches
 * and turns into an error text. The tree knows operands by their position in the row and not by
 * table column, so a caller has to fill each row in the order of columns() before it calls
 * evaluate().
 */
#include "data/data_validation/formula_evaluator.h"

#include <cmath>
#include <stdexcept>

namespace orv
{

// With op 0 the node is an operand leaf when operand is 0 or more, otherwise the constant in
// number. 'n' uses left alone; the other operators need both children.
struct FormulaEvaluator::Node {
    char op = 0;       // '+', '-', '*', '/', 'n' (negate), 0 for a leaf
    double number = 0; // a constant leaf
    int operand = -1;  // an operand leaf: index into the row
    std::shared_ptr<const Node> left, right;
};

namespace
{

using NodePtr = std::shared_ptr<const FormulaEvaluator::Node>;

// The text is held by reference and has to outlive the parser. bound is the number of operands on
// offer, placeholders how many the text has used so far.
struct Parser {
    const QString& text;
    int placeholders = 0;
    int bound = 0;
    qsizetype pos = 0;

    void skipBlanks()
    {
        while (pos < text.size() && (text[pos] == QLatin1Char(' ') || text[pos] == QLatin1Char('\t')))
            ++pos;
    }
    // On a mismatch nothing but blanks is consumed, so a caller can try one character after
    // another at the same place.
    bool take(QChar c)
    {
        skipBlanks();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    [[noreturn]] void fail(const QString& what) const
    {
        throw std::runtime_error(
            (what + QStringLiteral(" at position ") + QString::number(pos)).toStdString());
    }

    // The loop makes + and - group from the left: 8-3-2 becomes (8-3)-2 = 3, where recursion on
    // the right side would give 7. term() does the same for * and /.
    NodePtr expression()
    {
        NodePtr node = term();
        for (;;) {
            if (take(QLatin1Char('+')))
                node = binary('+', node, term());
            else if (take(QLatin1Char('-')))
                node = binary('-', node, term());
            else
                return node;
        }
    }
    NodePtr term()
    {
        NodePtr node = factor();
        for (;;) {
            if (take(QLatin1Char('*')))
                node = binary('*', node, factor());
            else if (take(QLatin1Char('/')))
                node = binary('/', node, factor());
            else
                return node;
        }
    }
    // A sign recurses into factor(), so it binds to the next factor alone and may follow an
    // operator, as in 2*-3.
    NodePtr factor()
    {
        if (take(QLatin1Char('+')))
            return factor();
        if (take(QLatin1Char('-'))) {
            auto node = std::make_shared<FormulaEvaluator::Node>();
            node->op = 'n';
            node->left = factor();
            return node;
        }
        if (take(QLatin1Char('('))) {
            NodePtr inner = expression();
            if (!take(QLatin1Char(')')))
                fail(QStringLiteral("missing closing parenthesis"));
            return inner;
        }
        skipBlanks();
        auto leaf = std::make_shared<FormulaEvaluator::Node>();
        // The match is on three characters and is case sensitive. VAR1 reads as a placeholder
        // followed by a stray 1, which parse() then refuses as trailing text.
        if (text.mid(pos, 3) == QStringLiteral("VAR")) {
            if (placeholders >= bound)
                fail(QStringLiteral("placeholder without a column"));
            leaf->operand = placeholders++;
            pos += 3;
            return leaf;
        }
        const qsizetype start = pos;
        // QChar::isDigit() also accepts the digits of other scripts, so the comparison with 128
        // keeps this to 0 to 9.
        while (pos < text.size() && (text[pos].isDigit() && text[pos].unicode() < 128))
            ++pos;
        if (pos < text.size() && text[pos] == QLatin1Char('.')) {
            ++pos;
            while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128)
                ++pos;
        }
        const QString digits = text.mid(start, pos - start);
        // A digit on one side of the dot is enough: 5. and .5 pass, a lone dot does not. There is
        // no exponent form, so 1e3 stops at the e and is refused.
        if (digits.isEmpty() || digits == QStringLiteral("."))
            fail(pos < text.size() ? QStringLiteral("unexpected '") + text[pos] + QLatin1Char('\'')
                                   : QStringLiteral("missing operand"));
        leaf->number = digits.toDouble();
        return leaf;
    }
    static NodePtr binary(char op, NodePtr left, NodePtr right)
    {
        auto node = std::make_shared<FormulaEvaluator::Node>();
        node->op = op;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }
};

// The row has to hold a value for each placeholder, since the index is not checked here. A
// not-a-number operand spreads through the arithmetic into the result.
double eval(const FormulaEvaluator::Node& node, const std::vector<double>& row)
{
    switch (node.op) {
    case 0:
        return node.operand >= 0 ? row[node.operand] : node.number;
    case 'n':
        return -eval(*node.left, row);
    case '+':
        return eval(*node.left, row) + eval(*node.right, row);
    case '-':
        return eval(*node.left, row) - eval(*node.right, row);
    case '*':
        return eval(*node.left, row) * eval(*node.right, row);
    default:
        return eval(*node.left, row) / eval(*node.right, row);
    }
}

} // namespace

std::optional<FormulaEvaluator> FormulaEvaluator::parse(const QString& text, const std::vector<int>& operands,
                                                        QString* error)
{
    Parser parser{text};
    parser.bound = static_cast<int>(operands.size());
    try {
        parser.skipBlanks();
        if (parser.pos >= text.size())
            parser.fail(QStringLiteral("empty formula"));
        FormulaEvaluator evaluator;
        evaluator.root_ = parser.expression();
        parser.skipBlanks();
        // expression() stops at the first character it cannot use; without this test "1 2" would
        // be accepted as 1.
        if (parser.pos < text.size())
            parser.fail(QStringLiteral("unexpected '") + text[parser.pos] + QLatin1Char('\''));
        // Surplus operands are dropped: {2, 5, 7} with two placeholders leaves {2, 5}. Too few
        // have already failed in factor(), so the end iterator stays inside operands.
        evaluator.columns_.assign(operands.begin(), operands.begin() + parser.placeholders);
        return evaluator;
    } catch (const std::runtime_error& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

double FormulaEvaluator::evaluate(const std::vector<double>& row) const
{
    return eval(*root_, row);
}

} // namespace orv
