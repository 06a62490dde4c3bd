// The restricted evaluator of the matching rule's formulas: numbers, column
// operands, + - * / and parentheses, nothing else. Formulas come from the
// service, so they are never handed to the spreadsheet engine or to Basic.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace orv
{

class FormulaEvaluator
{
  public:
    // Parses text in which operands[i] stands for the i-th "VAR" of the text;
    // the error message is set when the text is no such formula.
    static std::optional<FormulaEvaluator> parse(const QString& text, const std::vector<int>& operands,
                                                 QString* error);
    // The formula's value for one row, given each operand column's value
    // (not-a-number for a missing value).
    double evaluate(const std::vector<double>& row) const;
    // The columns the operands refer to, in placeholder order.
    const std::vector<int>& columns() const { return columns_; }

    struct Node;

  private:
    std::shared_ptr<const Node> root_;
    std::vector<int> columns_;
};

} // namespace orv
