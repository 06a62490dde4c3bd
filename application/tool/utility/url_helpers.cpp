/*
 * Builds "file:" URLs from local paths and merges parameters into the query of an existing URL. A
 * path goes through std::filesystem to be resolved, comes back with "/" separators and is then
 * percent-encoded byte by byte. A URL is split into its parts, its query is decoded into an
 * ordered list of names with their values, changed there, and encoded again while the other parts
 * are put back around it. Paths and query fields use different encoders, because a blank is "%20"
 * in one and "+" in the other.
 */
#include "tool/utility/url_helpers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orv
{

namespace
{

namespace fs = std::filesystem;

// Windows paths are built from wide characters, others from bytes in Qt's file name encoding;
// from_fs reverses the same step, so the two must change together.
fs::path to_fs(const QString& path)
{
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

// The path with "/" separators.
QString from_fs(const fs::path& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.generic_wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.generic_string()));
#endif
}

// Plain ASCII ranges, independent of the locale: a byte of a multi-byte UTF-8 character matches
// none of them, whether char is signed or not.
bool is_unreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-' || c == '~';
}

// Takes an unsigned byte so that the shift yields an index from 0 to 15; a negative char would
// index before the table. 0xE9 gives "%E9".
void append_escape(QByteArray& out, unsigned char byte)
{
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[byte >> 4];
    out += hex[byte & 0x0F];
}

// Percent-encodes the UTF-8 bytes of a path, keeping the separators.
QString encode_path(const QString& path)
{
    QByteArray out;
    for (const char c : path.toUtf8()) {
        if (is_unreserved(c) || c == '/')
            out += c;
        else
            append_escape(out, static_cast<unsigned char>(c));
    }
    return QString::fromLatin1(out);
}

// Form encoding of a query name or value: a blank becomes "+".
QString form_encode(const QString& text)
{
    // A literal "+" is not unreserved and becomes "%2B", so form_decode can tell it from a blank.
    QByteArray out;
    for (const char c : text.toUtf8()) {
        if (is_unreserved(c))
            out += c;
        else if (c == ' ')
            out += '+';
        else
            append_escape(out, static_cast<unsigned char>(c));
    }
    return QString::fromLatin1(out);
}

// The value 0 to 15 of a hexadecimal digit in either case, or -1, which form_decode uses to
// recognise a malformed escape.
int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Form decoding: "+" is a blank, percent escapes are UTF-8 bytes (an invalid
// sequence becomes the replacement character), a malformed escape stays as written.
QString form_decode(const QString& text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < in.size() && hex_value(in[i + 1]) >= 0 && hex_value(in[i + 2]) >= 0) {
            // "%C3" gives 12 * 16 + 3 = 195, a single byte that need not be a whole character.
            out += static_cast<char>(hex_value(in[i + 1]) * 16 + hex_value(in[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    // Decoded only once all bytes are gathered, since one character may span several escapes:
    // "%C3%A9" is a single "é".
    return QString::fromUtf8(out);
}

// The parts of a URL in the generic syntax; the markers of the optional parts
// are kept so that the URL is written back in the form it came in.
struct UrlParts {
    QString scheme;
    bool has_authority = false;
    QString authority;
    QString path;
    QString query;
    bool has_fragment = false;
    QString fragment;
};

bool is_scheme(const QString& text)
{
    if (text.isEmpty() || !(text[0].isLetter() && text[0].unicode() < 0x80))
        return false;
    for (const QChar c : text) {
        // Characters beyond ASCII become NUL, which no range below accepts, rather than being cut
        // down to some valid byte.
        const char ch = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\0';
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+' ||
              ch == '-' || ch == '.'))
            return false;
    }
    return true;
}

UrlParts split_url(QString rest)
{
    UrlParts parts;
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon > 0 && is_scheme(rest.left(colon))) {
        parts.scheme = rest.left(colon).toLower();
        rest = rest.mid(colon + 1);
    }
    if (rest.startsWith(QLatin1String("//"))) {
        qsizetype end = rest.size();
        for (const char delimiter : {'/', '?', '#'}) {
            // The search starts behind the two slashes and the nearest delimiter wins: in
            // "//host?x=/a" the authority ends at "?", not at the later "/".
            const qsizetype at = rest.indexOf(QLatin1Char(delimiter), 2);
            if (at >= 0 && at < end)
                end = at;
        }
        parts.has_authority = true;
        parts.authority = rest.mid(2, end - 2);
        rest = rest.mid(end);
    }
    // The fragment goes before the query, because a "?" behind "#" belongs to the fragment:
    // "p#a?b" has no query.
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        parts.has_fragment = true;
        parts.fragment = rest.mid(hash + 1);
        rest.truncate(hash);
    }
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    if (question >= 0) {
        parts.query = rest.mid(question + 1);
        rest.truncate(question);
    }
    parts.path = rest;
    return parts;
}

using QueryFields = QList<QPair<QString, QStringList>>;

// A linear search over a list rather than a map, so that fields keep their order. Appending to the
// list invalidates the iterator.
QueryFields::iterator find_field(QueryFields& fields, const QString& name)
{
    return std::find_if(fields.begin(), fields.end(),
                        [&name](const auto& field) { return field.first == name; });
}

// Gathers the values of a repeated name under its first position: "a=1&b=&c&a=2" yields only a
// with the values 1 and 2. Names are compared after decoding, so "x+y" and "x%20y" are the same
// field.
QueryFields parse_query(const QString& query)
{
    QueryFields fields;
    for (const QString& field : query.split(QLatin1Char('&'))) {
        const qsizetype equals = field.indexOf(QLatin1Char('='));
        // This also drops the single empty field that splitting an empty query produces.
        if (equals < 0 || equals == field.size() - 1)
            continue;
        const QString name = form_decode(field.left(equals));
        const QString value = form_decode(field.mid(equals + 1));
        const auto existing = find_field(fields, name);
        if (existing != fields.end())
            existing->second.append(value);
        else
            fields.append({name, QStringList{value}});
    }
    return fields;
}

} // namespace

QString file_url_of(const QString& absolute_path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:(?=/|$)"));
    if (drive.match(absolute_path).hasMatch())
        return QStringLiteral("file:///") + absolute_path.left(2) + encode_path(absolute_path.mid(2));
    if (absolute_path.startsWith(QLatin1String("//")))
        return QStringLiteral("file:") + encode_path(absolute_path);
    return QStringLiteral("file://") + encode_path(absolute_path);
}

QString to_file_url(const QString& path_str, const QStringList& subpaths)
{
    const QString given = path_str.isEmpty() ? QStringLiteral(".") : path_str;
    // Made absolute first, since weakly_canonical may leave a relative path relative when its
    // first component does not exist.
    const fs::path absolute = to_fs(QDir::current().absoluteFilePath(given));
    std::error_code error;
    // The error_code overload does not throw; on failure the path is only normalised as text,
    // without following links.
    fs::path result = fs::weakly_canonical(absolute, error);
    if (error)
        result = absolute.lexically_normal();
    // Subpaths join like path components: "." and empty components vanish, an
    // absolute one starts afresh, ".." stays as written.
    for (const QString& subpath : subpaths) {
        for (const fs::path& component : to_fs(subpath)) {
            if (!component.empty() && component != ".")
                result /= component;
        }
    }
    // A trailing separator leaves an empty file name: "/a/b/" becomes "/a/b". A bare root has no
    // relative path and keeps its slash.
    if (!result.has_filename() && result.has_relative_path())
        result = result.parent_path();
    return file_url_of(from_fs(result));
}

// With a=9 and c="d e", "p?a=1&b=2&a=3#x" becomes "p?a=9&b=2&c=d+e#x". A name given twice in
// params ends with its last value, as the second pass finds the field the first one set.
QString add_url_params(const QString& url, const UrlParams& params)
{
    UrlParts parts = split_url(url);
    QueryFields fields = parse_query(parts.query);
    for (const auto& [name, value] : params) {
        const auto existing = find_field(fields, name);
        if (existing != fields.end())
            existing->second = QStringList{value};
        else
            fields.append({name, QStringList{value}});
    }

    // The values of a repeated name are written side by side, so "a=1&b=2&a=3" comes out as
    // "a=1&a=3&b=2" even when params is empty.
    QStringList encoded;
    for (const auto& [name, values] : fields) {
        for (const QString& value : values)
            encoded.append(form_encode(name) + QLatin1Char('=') + form_encode(value));
    }

    QString result;
    if (!parts.scheme.isEmpty())
        result += parts.scheme + QLatin1Char(':');
    if (parts.has_authority)
        result += QStringLiteral("//") + parts.authority;
    result += parts.path;
    if (!encoded.isEmpty())
        result += QLatin1Char('?') + encoded.join(QLatin1Char('&'));
    if (parts.has_fragment)
        result += QLatin1Char('#') + parts.fragment;
    return result;
}

} // namespace orv
