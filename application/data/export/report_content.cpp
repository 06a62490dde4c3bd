/*
 * Reads titles, levels, numbers, picture bytes and section lists out of a loosely typed Json
 * report map for the exporters. The readers keep no state between calls and treat an absent key
 * and a null value alike, as a default, an empty result or, for required text, an exception. Text
 * entries accept any Json type and go through cell_text when they are not strings, while numbers,
 * levels, picture data and the section list throw std::invalid_argument on a wrong type.
 */
#include "data/export/report_content.h"

#include "tool/utility/python_json.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace orv
{

bool is_html_content(const Json& content)
{
    return content.is_string() && is_html_content(QString::fromStdString(content.get<std::string>()));
}

bool is_html_content(const QString& content)
{
    // Compiled once and shared by later calls. A tag name counts only when whitespace, a slash or
    // the closing bracket follows it, so "<br/>" and "<p class='x'>" match, while "<image: a.png>"
    // and an unclosed "<p" do not.
    static const QRegularExpression markup(
        QStringLiteral(
            "<!--|<!doctype\\s|<\\s*/?\\s*(?:html|head|body|title|meta|link|style|script|p|div|span|br|hr|"
            "h[1-6]|ul|ol|li|dl|dt|dd|table|thead|tbody|tfoot|tr|th|td|caption|colgroup|col|a|b|i|u|s|"
            "em|strong|small|big|sub|sup|code|pre|kbd|samp|var|blockquote|q|cite|abbr|mark|del|ins|"
            "strike|font|center|img|figure|figcaption|picture|svg|section|article|header|footer|nav|"
            "main|aside|address|details|summary|label|form|input|button|select|option|textarea|"
            "iframe|video|audio|source)(?:\\s[^<>]*)?/?\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    return markup.match(content).hasMatch();
}

double convert_pixels_to_inches(double pixels, double dpi)
{
    return pixels / dpi;
}

QString cell_text(const Json& value)
{
    return value.is_null() ? QString() : QString::fromStdString(py_str(value));
}

QString required_text(const Json& map, const char* key, const char* what)
{
    // The presence test must come before the lookup, because operator[] on a const Json requires
    // the key to exist. An empty string is present and passes.
    if (!map.is_object() || !map.contains(key) || map[key].is_null())
        throw std::invalid_argument(std::string(what) + " without '" + key + "'");
    return map[key].is_string() ? QString::fromStdString(map[key].get<std::string>()) : cell_text(map[key]);
}

QString optional_text(const Json& map, const char* key)
{
    if (!map.is_object() || !map.contains(key) || map[key].is_null())
        return {};
    return map[key].is_string() ? QString::fromStdString(map[key].get<std::string>()) : cell_text(map[key]);
}

double optional_number(const Json& map, const char* key, double fallback)
{
    if (!map.is_object() || !map.contains(key) || map[key].is_null())
        return fallback;
    // There is no conversion from text: the string "6" throws, it is not read as 6.
    if (!map[key].is_number())
        throw std::invalid_argument(std::string("'") + key + "' must be a number");
    return map[key].get<double>();
}

QByteArray image_bytes(const Json& image)
{
    if (!image.is_object() || !image.contains("data"))
        return {};
    const Json& data = image["data"];
    if (data.is_binary())
        return QByteArray(reinterpret_cast<const char*>(data.get_binary().data()),
                          qsizetype(data.get_binary().size()));
    // The string's bytes are taken as they stand, with no base64 or other decoding.
    if (data.is_string())
        return QByteArray::fromStdString(data.get<std::string>());
    if (data.is_null())
        return {};
    throw std::invalid_argument("Picture data must be bytes");
}

int section_level(const Json& section)
{
    if (!section.is_object() || !section.contains("level") || section["level"].is_null())
        return 1;
    const Json& level = section["level"];
    if (level.is_number_integer())
        return level.get<int>();
    // A whole float is accepted, so 2.0 gives 2, while 2.5, "2" and true reach the throw.
    if (level.is_number_float() && std::floor(level.get<double>()) == level.get<double>())
        return int(level.get<double>());
    throw std::invalid_argument("Section 'level' must be a whole number");
}

// Returns a reference into `content`, or to a shared empty array that lives as long as the
// program. The caller must keep `content` alive while using the list, so don't pass a temporary
// and hold on to the result.
const Json& sections_of(const Json& content)
{
    static const Json empty = Json::array();
    if (!content.is_object())
        throw std::invalid_argument("The report content must be a map with 'sections'");
    if (!content.contains("sections") || content["sections"].is_null())
        return empty;
    if (!content["sections"].is_array())
        throw std::invalid_argument("'sections' must be a list");
    return content["sections"];
}

QString contents_heading()
{
    static const char* const key = "report_contents";
    const QString heading = QCoreApplication::translate("Messages", key);
    // Qt's translate returns the source text when it finds no translation, so getting the key back
    // means the fallback heading is needed.
    return heading == QLatin1String(key) ? QStringLiteral("目录") : heading;
}

} // namespace orv
