#include "platform/excel/engine_message.h"

#include <QRegularExpression>

namespace xl::detail
{

QString engineMessage(const QString& message, const QString& exceptionType)
{
    static const QRegularExpression location(
        QStringLiteral("(\\s*\\bat\\s+)?\\.{0,2}(/[^\\s:]+)+\\.(cxx|hxx|cpp|hpp|c|h)(:\\d+)*:?\\s*"));
    QString text = message;
    text.remove(location);
    text = text.trimmed();
    if (text.isEmpty())
        return QStringLiteral("The spreadsheet engine could not carry out the request (%1)")
            .arg(exceptionType);
    return text;
}

} // namespace xl::detail
