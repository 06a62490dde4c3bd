/*
 * Converts between UTF-8 and code points by way of QString, so malformed UTF-8 comes out as
 * replacement characters instead of raising an error.
 */
#include "data/text_segment/utf32_text.h"

#include <QList>
#include <QString>

namespace orv
{

std::u32string utf8_to_u32(const std::string& text)
{
    const QList<uint> ucs = QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4();
    return std::u32string(ucs.begin(), ucs.end());
}

std::string u32_to_utf8(const std::u32string& text)
{
    return QString::fromUcs4(text.data(), qsizetype(text.size())).toStdString();
}

} // namespace orv
