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
    static const QRegularExpression word(QStringLiteral("\\w"));
    if (!text.contains(word)) // nothing but the location's last "."
        return QStringLiteral("The spreadsheet engine could not carry out the request (%1)")
            .arg(exceptionType);
    return text;
}

QString runErrorText(const QString& text)
{
    static const QRegularExpression exception(
        QStringLiteral("^(\\d+: )?An exception occurred\\s*\\nType: ([^\\n]*)(?:\\nMessage: ?(.*))?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = exception.match(text);
    if (!m.hasMatch())
        return text;
    const QString kind = m.captured(2).trimmed().section(u'.', -1);
    const QString shown = engineMessage(m.captured(3), kind).simplified();
    // An item a collection lacks, by name or by number.
    const bool missingItem =
        kind == QLatin1String("NoSuchElementException") || kind == QLatin1String("IndexOutOfBoundsException");
    if (missingItem && shown == engineMessage(QString(), kind))
        return m.captured(1) + QStringLiteral("Subscript out of range");
    return m.captured(1) + shown;
}

} // namespace xl::detail
