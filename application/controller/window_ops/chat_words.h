// The orchestrator's texts made of outside words: a value as text, and a
// translated message whose placeholder holds words from the workbook, the
// service or the bundle, escaped so that they show as words, never as markup.
#pragma once

#include "app_config/json.h"

#include <QString>

namespace orv
{

// A value as the chat shows it: a string itself, anything else its repr.
QString text_of(const Json& value);

// The message of key with "【VAR1】" replaced by words, HTML-escaped.
QString message_with(const QString& key, const QString& words);

// The same for a question of the confirmation dialog, which shows plain text.
QString question_with(const QString& key, const QString& words);

} // namespace orv
