/*
 * Takes the code text out of a parsed service answer and breaks code into short lines for reading
 * on a console.
 */
#include "tool/devtools/vba_code_tools.h"

#include <stdexcept>

namespace orv::devtools
{

void get_vba_code(const Json& result, std::ostream& out)
{
    if (!result.is_object())
        throw std::invalid_argument("the answer is not a map");
    // {"result": {"codes": "x"}} and {"codes": "x"} both print x.
    const Json& inner = result.contains("result") ? result.at("result") : result;
    if (!inner.is_object() || !inner.contains("codes"))
        throw std::invalid_argument("the answer holds no \"codes\"");
    const Json& codes = inner.at("codes");
    if (!codes.is_string())
        throw std::invalid_argument("the answer's \"codes\" is not text");
    out << codes.get<std::string>() << '\n';
}

QString rewrap_vba_code(const QString& code)
{
    QString text = code;
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\t'));
    text.remove(QLatin1Char(' '));
    // Each pass adds line feeds but no marks, so the passes do not disturb each other. "f(a, b)"
    // becomes the lines "f(", "a,", "b)". Blanks within quoted text are gone too.
    for (const QChar mark : {';', ',', '{', '}', '(', ')', ':'})
        text.replace(mark, QString(mark) + QLatin1Char('\n'));
    return text;
}

void format_vba_code(const QString& code, std::ostream& out)
{
    out << rewrap_vba_code(code).toStdString() << '\n';
}

} // namespace orv::devtools
