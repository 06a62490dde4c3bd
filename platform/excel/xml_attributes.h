// Private: an attribute of one start tag of a saved part ("<pageMargins …/>"),
// read or set in the tag's text, for the save's repairs.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace xl::detail
{

// The value of `name` in `tag`, or "".
inline QString attributeValue(const QString& tag, const QString& name)
{
    const auto m = QRegularExpression(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(name)).match(tag);
    return m.hasMatch() ? m.captured(1) : QString();
}

// `tag` with `name` set to `value`: in its place, else last.
inline QString withAttribute(QString tag, const QString& name, const QString& value)
{
    const QRegularExpression existing(QStringLiteral("\\s%1=\"[^\"]*\"").arg(name));
    const QString attribute = QStringLiteral(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
    if (tag.contains(existing))
        return tag.replace(existing, attribute);
    tag.insert(tag.size() - (tag.endsWith(QLatin1String("/>")) ? 2 : 1), attribute);
    return tag;
}

} // namespace xl::detail
