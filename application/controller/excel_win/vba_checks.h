// Checks of a VBA text before it would run: a compile check in an engine
// instance of its own, and two line checks that need no engine. Stateless.
#pragma once

#include <QString>
#include <QStringList>

#include <tuple>
#include <utility>

namespace orv
{

// (passed, message): (true, "编译通过") only when the code compiled;
// (false, "编译失败: " + reason) when it did not or the check could not run.
std::pair<bool, QString> check_vba_compilation(const QString& vba_code);

// Messages about unclosed quotes, surplus or missing parentheses, a "_"
// without a space before it and a dangling "&"; empty when nothing was found.
QStringList check_vba_syntax2(const QString& vba_code);

// Finds VBA line numbers that break a " _" continuation; with is_fix the
// numbers of the continued lines are removed. (passed, message, code).
std::tuple<bool, QString, QString> check_vba_syntax(const QString& code, bool is_fix = false);

} // namespace orv
