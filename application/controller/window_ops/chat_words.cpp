/*
 * Turns JSON values and outside words into chat text; message_with escapes the words and leaves
 * the replacing to question_with, which fills every occurrence of the placeholder.
 */
#include "controller/window_ops/chat_words.h"

#include "data/window_object/messages.h"
#include "tool/utility/python_json.h"

namespace orv
{

QString text_of(const Json& value)
{
    return QString::fromStdString(py_str(value));
}

QString question_with(const QString& key, const QString& words)
{
    return Messages::get_message(key).replace(QStringLiteral("【VAR1】"), words);
}

QString message_with(const QString& key, const QString& words)
{
    return question_with(key, words.toHtmlEscaped());
}

} // namespace orv
