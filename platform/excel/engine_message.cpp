/*
 * Cuts source locations out of an engine message and falls back to a general sentence with the
 * exception type when no word is left.
 */
#include "platform/excel/engine_message.h"

#include <QRegularExpression>

namespace xl::detail
{

QString engineMessage(const QString& message, const QString& exceptionType)
{
    // "Bad range at /build/sc/docuno.cxx:412: " becomes "Bad range".
    static const QRegularExpression location(
        QStringLiteral("(\\s*\\bat\\s+)?\\.{0,2}(/[^\\s:]+)+\\.(cxx|hxx|cpp|hpp|c|h)(:\\d+)*:?\\s*"));
    QString text = message;
    text.remove(location);
    text = text.trimmed();
    static const QRegularExpression word(QStringLiteral("\\w"));
    if (!text.contains(word)) // nothing but the location's last "."
        return QStringLiteral("The spreadsheet engine could not carry out the request (%1)")
            .arg(exceptionType);
    return text;
}

} // namespace xl::detail
