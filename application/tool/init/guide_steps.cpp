/*
 * Reads a guide's steps from a localized JSON file and, as a separate stage, keeps those whose
 * widget is known; the reader only requires that "steps" is present, so the filter has to cope
 * with a value of any type.
 */
#include "tool/init/guide_steps.h"

#include "app_config/environment.h"
#include "app_config/logger.h"

#include <QFile>

#include <stdexcept>

namespace orv
{

Json init_first_guide(const QString&)
{
    const QString path = get_localized_file_path(SYS_RESOURCES_PATH + QStringLiteral("/doc"),
                                                 QStringLiteral("guide_step.json"), UI_LOCALE);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    // With exceptions switched off, broken text gives a discarded value, which the next check
    // turns into this function's own error.
    const Json document = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (document.is_discarded())
        throw std::runtime_error(QStringLiteral("%1 is not JSON").arg(path).toStdString());
    if (!document.is_object() || !document.contains("steps"))
        throw std::runtime_error(QStringLiteral("%1 has no \"steps\"").arg(path).toStdString());
    return document["steps"];
}

Json usable_guide_steps(const Json& steps, const QStringList& known_widgets)
{
    // Starts as an empty list, not null, so a caller gets [] even when `steps` is no list.
    Json usable = Json::array();
    if (!steps.is_array())
        return usable;
    for (const Json& step : steps) {
        // value() throws on anything but an object, so a step such as 5 becomes null here and is
        // skipped.
        const Json widget = step.is_object() ? step.value("widget", Json()) : Json();
        if (widget.is_string() && known_widgets.contains(QString::fromStdString(widget.get<std::string>()))) {
            usable.push_back(step);
            continue;
        }
        setupLogger().warning(QStringLiteral("Guide step skipped, no such widget: ") +
                              QString::fromStdString(step.dump()));
    }
    return usable;
}

} // namespace orv
