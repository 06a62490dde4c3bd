// The cell format (the `<xf …>` tag of the styles' cellXfs) a saved workbook's
// first sheet gives one of its cells, for tests of the repairs of formats.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace orv::test
{

inline QString savedCellFormat(const xl::ooxml::Package& package, const QString& cell)
{
    const QString sheet = QString::fromUtf8(package.part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(""));
    const QString styles = QString::fromUtf8(package.part(QStringLiteral("xl/styles.xml")).value_or(""));
    const auto style = QRegularExpression(QStringLiteral("<c r=\"%1\"[^>]* s=\"(\\d+)\"").arg(cell)).match(sheet);
    const QString xfs = QRegularExpression(QStringLiteral("<cellXfs.*</cellXfs>")).match(styles).captured();
    QStringList formats;
    for (auto it = QRegularExpression(QStringLiteral("<xf\\b[^>]*>")).globalMatch(xfs); it.hasNext();)
        formats << it.next().captured();
    return formats.value(style.captured(1).toInt());
}

} // namespace orv::test
