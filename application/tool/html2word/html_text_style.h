// Text helpers of the HTML-to-Word converter: whitespace clean-up of HTML text,
// the declarations of a style attribute, and CSS colours.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace orv
{

// Style declarations in order; a later declaration of the same property wins.
using StyleMap = std::vector<std::pair<QString, QString>>;

// Removes leading/trailing whitespace that holds a line feed (when asked), then
// folds every whitespace run into one blank (Unicode whitespace included).
QString remove_whitespace(const QString& string, bool leading = false, bool trailing = false);

// "color: red; margin-left: 25px" -> {color: red, margin-left: 25px}. Blanks are
// dropped; a declaration splits at its first colon, so values holding a URL
// ("background:url(http://...)") keep their colons.
StyleMap parse_dict_string(const QString& string);
std::optional<QString> style_value(const StyleMap& style, const QString& property);

// Removes the last element equal to x; returns false when there is none.
bool remove_last_occurence(QStringList& ls, const QString& x);

// A CSS colour: rgb()/rgba() with integer components, "#rgb", "#rrggbb" or a
// named colour; nothing for anything else.
std::optional<QColor> parse_css_color(const QString& value);

} // namespace orv
