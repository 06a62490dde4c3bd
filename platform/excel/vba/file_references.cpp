#include "platform/excel/vba/file_references.h"

#include "platform/excel/vba/lacked_functions.h"

#include <QRegularExpression>

namespace xl::vba
{

QString outsideReferenceIn(const QString& formula)
{
    // A workbook's name in brackets, a quoted sheet name holding a path (sheet
    // names cannot hold "/", "\" or "["; "'Jan:Dec'!" is a sheet range), or a
    // call that fetches.
    static const QRegularExpression outside(QStringLiteral("\\[[^\\[\\]]*\\.(?:xl[a-z]{0,2}|ods|csv|txt)\\]"
                                                           "|'[^']*[/\\\\\\[][^']*'\\s*[!#]"
                                                           "|(?<![\\w.])(?:WEBSERVICE|DDE)\\s*\\("),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = outside.match(formulaOutsideQuotes(formula));
    return match.hasMatch() ? match.captured(0).trimmed() : QString();
}

QString outsideReferenceMessage(const QString& reference)
{
    return QStringLiteral("A formula reaching outside the workbook (%1) is not supported: formulas may refer "
                          "only to this workbook's sheets")
        .arg(reference);
}

} // namespace xl::vba
