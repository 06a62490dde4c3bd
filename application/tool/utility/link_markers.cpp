/*
 * Swaps the link markers by plain text replacement: both public functions build the exact marker
 * text for one number and replace or remove every occurrence, without checking that openings and
 * closings pair up.
 */
#include "tool/utility/link_markers.h"

namespace orv
{

namespace
{

QString opening_marker(int seq)
{
    return seq ? QStringLiteral("【a%1】").arg(seq) : QStringLiteral("【a】");
}

QString closing_marker(int seq)
{
    return seq ? QStringLiteral("【/a%1】").arg(seq) : QStringLiteral("【/a】");
}

} // namespace

QString set_link_in_message(const QString& message, const QString& link, int seq)
{
    QString start_tag;
    if (!link.isEmpty())
        start_tag = QStringLiteral("<a href=\"%1\">").arg(link.toHtmlEscaped());
    else
        start_tag = seq ? QStringLiteral("<a") : QStringLiteral("<a ");

    QString result = message;
    // The closing bracket is part of the searched text, so number 1 leaves "【a11】" alone.
    result.replace(opening_marker(seq), start_tag);
    result.replace(closing_marker(seq), QStringLiteral("</a>"));
    return result;
}

QString del_link_in_message(const QString& message, int seq)
{
    QString result = message;
    result.remove(opening_marker(seq));
    result.remove(closing_marker(seq));
    return result;
}

} // namespace orv
