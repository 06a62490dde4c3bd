/*
 * Loads the sheet and chart theme tables from two JSON files in one folder and gives readers the
 * chart table. Both files are read into locals before either global is replaced, so a broken file
 * never leaves a new table beside an old one.
 */
#include "data/source_manager/source_themes.h"

#include "app_config/environment.h"
#include "app_config/logger.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace orv::source_manager
{

namespace
{

std::optional<Json> readTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The last argument turns off exceptions: broken text yields a discarded value, which the next
    // check maps to "no table".
    const Json table = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (table.is_discarded() || !table.is_object())
        return std::nullopt;
    return table;
}

} // namespace

bool load_development_themes(const QString& folder)
{
    const QDir dir(folder.isEmpty() ? QDir(SYS_FORMAT_PATH).filePath(QStringLiteral("themes")) : folder);
    auto sheets = readTable(dir.filePath(QStringLiteral("beautify_sheet_format.json")));
    auto charts = readTable(dir.filePath(QStringLiteral("beautify_chart_format.json")));
    if (!sheets || !charts) {
        setupLogger().warning(QStringLiteral("Theme tables not found or broken in ") + dir.path());
        return false;
    }
    BEAUTIFY_SHEET_FORMAT = std::move(sheets);
    BEAUTIFY_CHART_FORMAT = std::move(charts);
    return true;
}

const Json& chart_themes()
{
    // The returned reference points into the global, so it should not be held across a load.
    if (!BEAUTIFY_CHART_FORMAT)
        throw std::runtime_error("the chart theme table has not been loaded");
    return *BEAUTIFY_CHART_FORMAT;
}

} // namespace orv::source_manager
