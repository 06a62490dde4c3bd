/*
 * Hands each caller the built-in style table by value.
 */
#include "ui/widgets/default_style_table.h"

#include "resources/style/default.h"

namespace orv
{

QMap<QString, QString> default_style_table()
{
    return default_style::styl_sheets();
}

} // namespace orv
