/*
 * Maps a request's outcome to a process exit code, a question outranking success.
 */
#include "main/cli/cli_exit_code.h"

namespace orv
{

int cli_exit_code(const RequestOutcome& outcome)
{
    if (!outcome.question.isEmpty())
        return 3;
    return outcome.finished && outcome.last_status == QStringLiteral("success") ? 0 : 1;
}

} // namespace orv
