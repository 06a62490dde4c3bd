/*
 * Chooses a locale, loads the matching translation file and supplies fonts by locale.
 * load_translator() settles the locale first, from its argument, the configuration or the system,
 * and then tries files from the exact locale through its language to English. The language of the
 * error messages is set along the way, so that it follows the file in use. The font lookup stands
 * apart from this and works from its arguments alone.
 */
#include "tool/init/translator.h"

#include "app_config/config_init.h"
#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "data/error_object/app_errors.h"
#include "tool/utility/locale_parts.h"

#include <QFileInfo>
#include <QStringList>

#include <map>

namespace orv
{

namespace
{

std::optional<QString> stored_ui_locale()
{
    const Json value = getConfig(keys::UI_LOCALE.key, keys::UI_LOCALE.category);
    // Anything but a string, null included, counts as not set and makes load_translator() turn to
    // the system's locale.
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

// First start on this machine: the system's locale becomes both locales.
QString store_system_locale()
{
    const QString locale = get_sys_locale();
    setConfig(keys::UI_LOCALE.key, keys::UI_LOCALE.category, locale.toStdString());
    setConfig(keys::LOCALE.key, keys::LOCALE.category, locale.toStdString());
    saveConfig();
    init();
    return locale;
}

// Loads the file of `name` when it exists; the error language follows the
// file found, whether or not it loads.
bool try_load(QTranslator& translator, const QString& name)
{
    const QString path = translation_file(name);
    if (!QFileInfo::exists(path))
        return false;
    const bool loaded = translator.load(path);
    AppErrors::set_locale(name);
    setupLogger().info(path);
    return loaded;
}

} // namespace

QString translation_file(const QString& locale)
{
    // For en the file name is translate_en, then REGION_TAG, then .qm.
    return SYS_RESOURCES_LANG_PATH + QStringLiteral("/translate_") + locale + REGION_TAG +
           QStringLiteral(".qm");
}

std::unique_ptr<QTranslator> load_translator(const std::optional<QString>& requested)
{
    std::optional<QString> locale = requested ? requested : stored_ui_locale();
    if (!locale)
        locale = store_system_locale();

    auto translator = std::make_unique<QTranslator>();
    bool loaded = try_load(*translator, *locale);
    // A file that exists but does not load also leads on to the next attempt, which then sets the
    // error language anew.
    if (!loaded)
        loaded = try_load(*translator, analyze_locale(*locale).lang);
    if (!loaded) {
        // The last resort: the result of load() is ignored, so the returned translator is never
        // null but may be empty. It is not installed here; that is left to the caller, who also
        // owns it.
        const QString english = translation_file(QStringLiteral("en"));
        (void)translator->load(english);
        AppErrors::set_locale(QStringLiteral("en"));
        setupLogger().info(english);
    }
    init();
    return translator;
}

QFont get_localized_font(const std::optional<QString>& locale, double font_size)
{
    static const QStringList western{QStringLiteral("Segoe UI"), QStringLiteral("Arial"),
                                     QStringLiteral("sans-serif")};
    static const std::map<QString, QStringList> families{
        {QStringLiteral("zh_CN"),
         {QStringLiteral("Microsoft YaHei"), QStringLiteral("SimHei"), QStringLiteral("sans-serif")}},
        {QStringLiteral("zh_TW"),
         {QStringLiteral("Microsoft JhengHei"), QStringLiteral("PMingLiU"), QStringLiteral("sans-serif")}},
        {QStringLiteral("zh_HK"),
         {QStringLiteral("Microsoft JhengHei"), QStringLiteral("MingLiU_HKSCS"),
          QStringLiteral("sans-serif")}},
        {QStringLiteral("en_US"), western},
        {QStringLiteral("en_GB"), western},
        {QStringLiteral("fr_FR"), western},
        {QStringLiteral("de_DE"), western},
        {QStringLiteral("ja_JP"),
         {QStringLiteral("Meiryo"), QStringLiteral("Yu Gothic"), QStringLiteral("MS Gothic"),
          QStringLiteral("sans-serif")}},
    };
    QFont font;
    font.setPointSizeF(font_size);
    // The whole name must match: fr_FR gets the western list, while fr, fr_CA and no locale at all
    // get the two-family default below.
    const auto found = locale ? families.find(*locale) : families.end();
    // Missing families resolve through "sans-serif"; CJK glyphs then come from Noto Sans CJK.
    font.setFamilies(found != families.end()
                         ? found->second
                         : QStringList{QStringLiteral("Segoe UI"), QStringLiteral("sans-serif")});
    return font;
}

} // namespace orv
