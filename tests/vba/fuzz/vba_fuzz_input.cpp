#include "vba/fuzz/vba_fuzz_input.h"

#include "platform/excel/vba/compile_check.h"
#include "platform/excel/vba/confinement.h"
#include "platform/excel/vba/rewriter.h"
#include "platform/excel/vba/statements.h"
#include "platform/excel/vba/tokenizer.h"

namespace orv::test
{

std::optional<QString> checkOneInput(const QString& source)
{
    const auto tokens = xl::vba::tokenize(source);
    QString joined;
    for (const auto& token : tokens)
        joined += token.text;
    if (joined != source)
        return QStringLiteral("the tokens do not give back the source");
    xl::vba::splitStatements(tokens);
    const auto rewritten = xl::vba::rewrite(source);
    if (!rewritten.changed() && rewritten.source != source)
        return QStringLiteral("code without rewrites did not come back byte-identical");
    if (const auto problem = xl::vba::findCompileProblem(source))
        problem->describe(QStringLiteral("Module1"));
    if (rewritten.changed())
        xl::vba::findCompileProblem(rewritten.source);
    if (const auto refusal = xl::vba::findOutsideReach(source, QStringLiteral("/tmp/run")))
        refusal->message();
    return std::nullopt;
}

} // namespace orv::test
