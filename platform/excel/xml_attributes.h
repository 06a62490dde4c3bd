// Private: an attribute of one start tag of a saved part ("<pageMargins …/>"),
// read or set in the tag's text, and the place of an element in the part, for
// the save's repairs.
#pragma once

#include <QByteArray>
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

// An XML boolean as written, "1" or "true" / "0" or "false"; an absent
// value is neither.
inline bool isTrueValue(const QString& value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}
inline bool isFalseValue(const QString& value)
{
    return value == QLatin1String("0") || value == QLatin1String("false");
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

// `text` with each match of `pattern` replaced by `edit(match)`, which gives
// the match's own text back to leave it.
template <typename Edit>
QString withMatchesEdited(const QString& text, const QRegularExpression& pattern, Edit edit)
{
    QString out;
    qsizetype copied = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(copied, m.capturedStart() - copied);
        out += edit(m);
        copied = m.capturedEnd();
    }
    out += QStringView(text).mid(copied);
    return out;
}

// `tag` without `name`.
inline QString withoutAttribute(QString tag, const QString& name)
{
    return tag.remove(QRegularExpression(QStringLiteral("\\s%1=\"[^\"]*\"").arg(name)));
}

// The start tags of `element` (quoted attribute values may hold ">").
inline QString tagPattern(const char* element)
{
    return QStringLiteral("<%1\\b(?:[^>\"]|\"[^\"]*\")*>").arg(QLatin1String(element));
}

// `xml` with each start tag of `element` passed through `edit`.
template <typename Edit> QString withTagsEdited(const QString& xml, const char* element, Edit edit)
{
    return withMatchesEdited(xml, QRegularExpression(tagPattern(element)),
                             [&](const QRegularExpressionMatch& m) { return edit(m.captured()); });
}

// XML text with its five predefined entities read back.
inline QString unescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Where the part's last element that begins with `start` ends with `end` (its
// start tag's ">", or its end tag); at < 0 when it has none. Found in the
// part's bytes: the elements repaired follow a sheet's data, which can be large.
struct ElementPlace {
    qsizetype at = -1;
    qsizetype length = 0;
};

inline ElementPlace lastElement(const QByteArray& xml, const char* start, const char* end)
{
    const qsizetype at = xml.lastIndexOf(start);
    const qsizetype found = at < 0 ? -1 : xml.indexOf(end, at);
    if (found < 0)
        return {};
    return {at, found + qsizetype(qstrlen(end)) - at};
}

} // namespace xl::detail
