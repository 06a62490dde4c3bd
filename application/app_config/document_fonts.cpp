/*
 * Turns the configured document locale into one font family shared by three SYS_FONTS entries; it
 * must run after load_environment, which empties both SYS_FONTS and the configuration.
 */
#include "app_config/document_fonts.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"

namespace orv
{

QString document_font_family(const Json& locale)
{
    // A missing or non-text setting becomes an empty code and so gets the default family;
    // get<std::string>() would throw on it.
    const std::string code = locale.is_string() ? locale.get<std::string>() : std::string();
    if (code == "zh_CN")
        return QStringLiteral("微软雅黑");
    if (code == "zh_TW" || code == "zh_HK")
        return QStringLiteral("微软正黑体");
    if (code == "ja_JP")
        return QStringLiteral("Meiryo");
    return QStringLiteral("Segoe UI");
}

void load_document_fonts()
{
    const Json font{
        {"main", document_font_family(getConfig(keys::LOCALE.key, keys::LOCALE.category)).toStdString()}};
    if (!SYS_FONTS.is_object())
        SYS_FONTS = Json::object();
    for (const char* kind : {"word", "ppt", "pdf"})
        SYS_FONTS[kind] = font;
}

} // namespace orv
