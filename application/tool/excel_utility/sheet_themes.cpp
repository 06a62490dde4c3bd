/*
 * Supplies the theme that a styling run applies. A snapshot of the global table is taken first,
 * and choose_theme then turns an optional key into a ThemeChoice that holds its own copy of the
 * entry. The file-name check stands apart and needs no table.
 */
#include "tool/excel_utility/sheet_themes.h"

#include "app_config/logger.h"
#include "data/source_manager/source_themes.h"

#include <QRandomGenerator>

#include <stdexcept>

namespace orv::excel_utility
{

SheetThemes sheet_themes_copy()
{
    const auto& table = source_manager::BEAUTIFY_SHEET_FORMAT;
    // The pointer returned is never null: a missing table, or one that is not a map, becomes an
    // empty map, which choose_theme refuses.
    return std::make_shared<const Json>(table && table->is_object() ? *table : Json::object());
}

ThemeChoice choose_theme(const Json& themes, const std::optional<QString>& theme_name)
{
    if (!themes.is_object() || themes.empty())
        throw std::runtime_error("no sheet theme is loaded");
    std::string key;
    if (!theme_name) {
        // bounded(n) draws from 0 to n - 1, so the check for an empty table has to come first.
        const auto pick = QRandomGenerator::global()->bounded(static_cast<quint32>(themes.size()));
        key = std::next(themes.begin(), pick).key();
    } else {
        key = theme_name->toStdString();
    }
    if (!themes.contains(key)) {
        setupLogger().warning(QStringLiteral("未找到主题: ") + QString::fromStdString(key) +
                              QStringLiteral("，使用默认business主题"));
        key = "business";
        if (!themes.contains(key))
            throw std::runtime_error("the theme table has no \"business\" theme");
    }
    ThemeChoice choice{key, themes.at(key), QString::fromStdString(key)};
    // A missing, empty or non-text name leaves the key as the display name.
    const Json name = choice.theme.is_object() ? choice.theme.value("name", Json()) : Json();
    if (name.is_string() && !name.get_ref<const std::string&>().empty())
        choice.display_name = QString::fromStdString(name.get<std::string>());
    return choice;
}

bool is_file_safe_key(const QString& key)
{
    if (key.isEmpty() || key.size() > 100 || key.startsWith(QLatin1Char('.')) ||
        key.endsWith(QLatin1Char('.')) || key.endsWith(QLatin1Char(' ')))
        return false;
    for (const QChar c : key) {
        if (c.unicode() < 0x20 || c == QChar(0x7f) || QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

} // namespace orv::excel_utility
