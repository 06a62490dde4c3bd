// What Excel reads from a saved .xlsx, as a flat map from a property's name
// ("Data!B2", "Data pane", "table Sales", ...) to a normalised text: values to
// the last digit, formulas, number formats and styles of every cell, panes, paper and margins,
// hyperlinks, conditional formats, validations, tables, pivots (with their styles) and charts.
// Two packages that Excel reads alike give equal maps, whatever their bytes.
#pragma once

#include <QMap>
#include <QString>

namespace orv::test
{

QMap<QString, QString> package_meaning(const QString& path);

// "key: original -> saved" lines for every property that differs.
QStringList meaning_differences(const QMap<QString, QString>& original, const QMap<QString, QString>& saved);

} // namespace orv::test
