/*
 * Edits the styles XML as text: alignment tags ahead of the differential formats lose their
 * default attributes, and the text between them is copied through as it stands.
 */
#include "platform/excel/default_alignment.h"

#include <QRegularExpression>
#include <QString>

namespace xl::detail
{

std::optional<QByteArray> withoutDefaultAlignment(const QByteArray& stylesXml)
{
    if (!stylesXml.contains("<alignment"))
        return std::nullopt;
    static const QRegularExpression alignment(QStringLiteral("<alignment\\b([^>]*)/>"));
    static const QRegularExpression defaults(
        QStringLiteral("\\s(?:horizontal=\"general\"|vertical=\"bottom\"|textRotation=\"0\"|"
                       "wrapText=\"(?:false|0)\"|indent=\"0\"|shrinkToFit=\"(?:false|0)\")"));
    // Differential formats (a rule's) say what they change: theirs stay.
    const QString xml = QString::fromUtf8(stylesXml);
    // The styles part holds dxfs after the cell and style formats, so the loop can stop at the
    // first match beyond it.
    const qsizetype differential = xml.indexOf(QLatin1String("<dxfs"));
    QString out;
    qsizetype copied = 0;
    for (auto it = alignment.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (differential >= 0 && m.capturedStart() > differential)
            break;
        QString kept = m.captured(1);
        // From horizontal="center" vertical="bottom" only horizontal="center" stays.
        kept.remove(defaults);
        if (kept == m.captured(1))
            continue;
        out += QStringView(xml).mid(copied, m.capturedStart() - copied);
        if (!kept.trimmed().isEmpty())
            out += QStringLiteral("<alignment") + kept + QStringLiteral("/>");
        copied = m.capturedEnd();
    }
    // A match never ends at 0, so 0 here means that no tag was rewritten.
    if (copied == 0)
        return std::nullopt;
    out += QStringView(xml).mid(copied);
    return out.toUtf8();
}

} // namespace xl::detail
