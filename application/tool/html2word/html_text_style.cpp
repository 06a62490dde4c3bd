/*
 * Turns raw HTML text and style attributes into values the converter can apply. A style string is
 * first split into an ordered list of name and value pairs, which is then searched by exact,
 * case-sensitive property name; a colour value found there can be parsed on its own.
 */
#include "tool/html2word/html_text_style.h"

#include <QRegularExpression>

namespace orv
{

namespace
{

QRegularExpression unicodePattern(const char* pattern)
{
    // With Unicode properties on, \s also matches characters such as the no-break space, so these
    // fold into a blank too.
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

QString remove_whitespace(const QString& string, bool leading, bool trailing)
{
    static const QRegularExpression lead = unicodePattern("^\\s*\\n+\\s*");
    static const QRegularExpression trail = unicodePattern("\\s*\\n+\\s*$");
    static const QRegularExpression line = unicodePattern("\\s*\\n\\s*");
    static const QRegularExpression space = unicodePattern("\\s+");
    QString out = string;
    // The ends go first, while their line feeds are still there to match: "\n Hello\n  world \n"
    // with both flags gives "Hello world". Blanks at an end without a line feed shrink to one but
    // stay.
    if (leading)
        out.remove(lead);
    if (trailing)
        out.remove(trail);
    out.replace(line, QStringLiteral(" "));
    out.replace(space, QStringLiteral(" "));
    return out;
}

StyleMap parse_dict_string(const QString& string)
{
    StyleMap map;
    QString compact = string;
    compact.remove(QLatin1Char(' '));
    for (const QString& piece : compact.split(QLatin1Char(';'))) {
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        // Also skips the empty piece after a closing semicolon.
        if (colon < 0)
            continue;
        const QString name = piece.left(colon);
        const QString value = piece.mid(colon + 1);
        auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == name; });
        if (it != map.end())
            it->second = value;
        else
            map.emplace_back(name, value);
    }
    return map;
}

std::optional<QString> style_value(const StyleMap& style, const QString& property)
{
    for (const auto& [name, value] : style)
        if (name == property)
            return value;
    return std::nullopt;
}

bool remove_last_occurence(QStringList& ls, const QString& x)
{
    const qsizetype at = ls.lastIndexOf(x);
    if (at < 0)
        return false;
    ls.removeAt(at);
    return true;
}

std::optional<QColor> parse_css_color(const QString& value)
{
    const QString v = value.trimmed();
    if (v.contains(QLatin1String("rgb"), Qt::CaseInsensitive)) {
        static const QRegularExpression numbers(QStringLiteral("^rgba?\\(([^)]*)\\)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = numbers.match(v);
        if (!m.hasMatch())
            return std::nullopt;
        const QStringList parts = m.captured(1).split(QLatin1Char(','));
        // A fourth component, the alpha of rgba(), is accepted and ignored. A percentage fails the
        // integer parse below and gives nothing.
        if (parts.size() < 3)
            return std::nullopt;
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            rgb[i] = parts[i].trimmed().toInt(&ok);
            if (!ok || rgb[i] < 0 || rgb[i] > 255)
                return std::nullopt;
        }
        return QColor(rgb[0], rgb[1], rgb[2]);
    }
    const QColor named = QColor::fromString(v);
    // Qt also reads longer hex forms, such as eight digits with alpha first, so only a hash with 3
    // or 6 digits passes.
    if (!named.isValid() || (v.startsWith(QLatin1Char('#')) && v.size() != 4 && v.size() != 7))
        return std::nullopt;
    return named;
}

} // namespace orv
