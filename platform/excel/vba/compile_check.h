// Finds why a module does not compile, for the failure message: the engine
// only tells that compiling failed, so the blocks (Sub, If, For, Do, While,
// Select, With) are matched here and the first fault is named with its
// procedure and line.
#pragma once

#include <QString>

#include <optional>

namespace xl::vba
{

struct CompileProblem {
    QString procedure; // empty at module level
    int line = 0;      // 1-based, in the module's text as the caller wrote it
    QString message;   // e.g. "Block If without End If"
    QString describe(const QString& module) const;
};

// `source` may start with the engine's hidden "Option VBASupport 1" line;
// line numbers then count from the line after it.
std::optional<CompileProblem> findCompileProblem(const QString& source);

} // namespace xl::vba
