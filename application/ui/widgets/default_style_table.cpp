#include "ui/widgets/default_style_table.h"

// The table is header-only data of the errors-and-messages unit; a build
// without that unit carries no built-in table.
#if __has_include("resources/style/default.h")
#include "resources/style/default.h"
#define ORV_HAS_DEFAULT_STYLE_TABLE 1
#endif

namespace orv
{

QMap<QString, QString> default_style_table()
{
#ifdef ORV_HAS_DEFAULT_STYLE_TABLE
    return default_style::styl_sheets();
#else
    return {};
#endif
}

} // namespace orv
