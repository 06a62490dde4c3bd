// One input through the whole VBA compatibility road without an engine: the
// tokenizer, the statement splitter, the rewriter, the compile fault finder
// and the confinement check. Shared by the seeded mutation test and the
// libFuzzer entry point.
#pragma once

#include <QString>

#include <optional>

namespace orv::test
{

// Runs `source` through every stage and checks what must hold for any text:
// the tokens give back the source exactly, and code the rewriter leaves
// alone comes back byte-identical. The broken property, or nothing.
std::optional<QString> checkOneInput(const QString& source);

} // namespace orv::test
