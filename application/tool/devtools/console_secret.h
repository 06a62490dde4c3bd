// Reading a secret (a key, a password) that the developer types: without echo
// on a terminal, a plain line from a pipe. The text lives only in the caller.
#pragma once

#include <QString>

#include <cstdio>
#include <optional>

namespace orv::devtools
{

// Shows `prompt` on the standard error and reads one line from `in`; none at
// the end of the input.
std::optional<QString> read_secret(const QString& prompt, std::FILE* in = stdin);

} // namespace orv::devtools
