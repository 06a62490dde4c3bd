/*
 * Builds the script texts and recognises them again from the same templates, so that both sides
 * stay in step. A script that takes a process id is kept as a template with a one-character mark:
 * filled puts the number in place of the mark, and pid_in cuts the template at the mark and reads
 * the number back. The comparison is exact, so a blank or line break changed in a template also
 * changes which scripts are accepted.
 */
#include "platform/osascript/scripts.h"

namespace osa
{

namespace
{

// Marks where a script takes its process id.
const QString PID_MARK = QStringLiteral("\x01");

QString indented(int blanks, const QString& text)
{
    return QString(blanks, QLatin1Char(' ')) + text + QLatin1Char('\n');
}

// The text ends in twelve blanks without a line break. They belong to the script and must match as
// well.
QString set_frontmost_template()
{
    return QStringLiteral("\n") + indented(12, QStringLiteral("tell application \"System Events\"")) +
           indented(16, QStringLiteral("set frontmost of the first process whose unix id is ") + PID_MARK +
                            QStringLiteral(" to true")) +
           indented(12, QStringLiteral("end tell")) + QString(12, QLatin1Char(' '));
}

QString window_position_template()
{
    return QStringLiteral("\n") +
           indented(8, QStringLiteral("set targetPID to ") + PID_MARK + QStringLiteral(" as integer")) +
           indented(8, QStringLiteral("tell application \"System Events\"")) +
           indented(12, QStringLiteral("set processList to every process whose unix id is targetPID")) +
           indented(12, QStringLiteral("if (count of processList) > 0 then")) +
           indented(16, QStringLiteral("set theProcess to item 1 of processList")) +
           indented(16, QStringLiteral("set windowList to every window of theProcess")) +
           indented(16, QStringLiteral("if (count of windowList) > 0 then")) +
           indented(20, QStringLiteral("set theWindow to item 1 of windowList")) +
           indented(20, QStringLiteral("set positionInfo to position of theWindow")) +
           indented(20, QStringLiteral("return positionInfo")) + indented(16, QStringLiteral("end if")) +
           indented(12, QStringLiteral("end if")) + indented(8, QStringLiteral("end tell")) +
           indented(8, QStringLiteral("return \"No window found for PID \" & targetPID")) +
           QString(8, QLatin1Char(' '));
}

QString filled(const QString& pattern, qint64 pid)
{
    QString text = pattern;
    return text.replace(PID_MARK, QString::number(pid));
}

// The process id of `script` when it is `pattern` with a decimal number in
// place of the mark, and nothing else.
std::optional<qint64> pid_in(const QString& script, const QString& pattern)
{
    // The mark is a single character, so the text after it begins at mark + 1.
    const qsizetype mark = pattern.indexOf(PID_MARK);
    const QString before = pattern.left(mark);
    const QString after = pattern.mid(mark + 1);
    // The size test demands at least one character for the number. It also keeps the two fixed
    // parts from sharing characters in a short script that starts and ends correctly.
    if (!script.startsWith(before) || !script.endsWith(after) ||
        script.size() <= before.size() + after.size())
        return std::nullopt;
    const QString digits = script.mid(before.size(), script.size() - before.size() - after.size());
    // Ten digits reach 9999999999 at most, which a qint64 holds, so the conversion below cannot
    // overflow.
    if (digits.size() > 10)
        return std::nullopt;
    // toLongLong by itself would also take a sign or surrounding blanks; here "-5" or " 5" is no
    // match.
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return digits.toLongLong();
}

} // namespace

QString frontmost_script()
{
    return QStringLiteral("\n") + indented(12, QStringLiteral("tell application \"System Events\"")) +
           indented(16, QStringLiteral("set frontApp to first application process whose frontmost is true")) +
           indented(16, QStringLiteral("return unix id of frontApp")) +
           indented(12, QStringLiteral("end tell")) + QString(12, QLatin1Char(' '));
}

QString set_frontmost_script(qint64 pid)
{
    return filled(set_frontmost_template(), pid);
}

QString window_position_script(qint64 pid)
{
    return filled(window_position_template(), pid);
}

// The script without a process id is compared whole. The other two begin differently after the
// first line break, with twelve blanks against eight, so no text can match both.
std::optional<ScriptAsk> recognise_script(const QString& script)
{
    if (script == frontmost_script())
        return ScriptAsk{ScriptAsk::Frontmost, 0};
    if (const auto pid = pid_in(script, set_frontmost_template()))
        return ScriptAsk{ScriptAsk::SetFrontmost, *pid};
    if (const auto pid = pid_in(script, window_position_template()))
        return ScriptAsk{ScriptAsk::WindowPosition, *pid};
    return std::nullopt;
}

} // namespace osa
