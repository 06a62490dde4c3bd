#include "ui/widgets/default_style_table.h"

#if __has_include("resources/style/default.h")
#include "resources/style/default.h"
#define ORV_HAS_DEFAULT_STYLE_TABLE 1
#endif

namespace orv {

QMap<QString, QString> default_style_table()
{
#ifdef ORV_HAS_DEFAULT_STYLE_TABLE
    QMap<QString, QString> table;
    for (auto it = styl_sheets.begin(); it != styl_sheets.end(); ++it)
        table.insert(it.key(), it.value());
    return table;
#else
    return {};
#endif
}

} // namespace orv
