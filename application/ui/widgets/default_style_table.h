// The built-in "default" style table as the style manager sees it. The table
// itself belongs to the errors-and-messages unit (resources/style/default);
// this adapter is the one place that reaches it.
#pragma once

#include <QMap>
#include <QString>

namespace orv
{

// Empty when this build carries no built-in table.
QMap<QString, QString> default_style_table();

} // namespace orv
