/*
 * Serves style sheets from two separate static stores: texts of .qss files, read on first request
 * and kept by name, and a table of entries looked up by key. load_styles() fills the first and
 * apply_to_app() installs its result on the application, while get_stylesheet() reads the second
 * and fills it through set_stylesheets() when it is empty.
 */
#include "ui/widgets/style_manager.h"

#include <QApplication>
#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

#include "app_config/environment.h"
#include "ui/widgets/default_style_table.h"

namespace orv
{

namespace
{

QString read_style_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StyleFileError(QStringLiteral("cannot read style file %1: %2").arg(path, file.errorString()));
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        throw StyleFileError(QStringLiteral("style file %1 is not valid UTF-8").arg(path));
    return text;
}

} // namespace

StyleFileError::StyleFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString StyleManager::load_styles(const QStringList& style_names)
{
    QStringList texts;
    for (const QString& name : style_names) {
        // The file is read before the insert, so a read that throws leaves no entry and the next
        // call tries that name again.
        if (!_styles_cache.contains(name))
            _styles_cache.insert(name, read_style_file(SYS_RESOURCES_PATH + QStringLiteral("/style/") + name +
                                                       QStringLiteral(".qss")));
        texts.append(_styles_cache.value(name));
    }
    return texts.join(QLatin1Char('\n'));
}

void StyleManager::apply_to_app(QApplication* app, const QStringList& style_names)
{
    // Loading comes first, so when it throws the application keeps its present sheet.
    const QString sheet = load_styles(style_names);
    app->setStyleSheet(sheet);
}

std::optional<QString> StyleManager::get_stylesheet(const QString& class_name, const QString& container_name)
{
    if (_style_sheets.isEmpty())
        set_stylesheets();
    // For example, class_name "title" in container_name "Header" looks up "Header.title"; without
    // a container the key is just "title".
    const QString key =
        container_name.isEmpty() ? class_name : container_name + QLatin1Char('.') + class_name;
    const auto it = _style_sheets.constFind(key);
    if (it == _style_sheets.constEnd())
        return std::nullopt;
    return it.value();
}

void StyleManager::set_stylesheets(const QString& style_name)
{
    // Selecting the name already recorded leaves the table as it is.
    if (style_name == _style_name)
        return;
    // Only the built-in "default" table exists; any other name is recorded
    // but keeps the table selected before.
    if (style_name == QLatin1String("default"))
        _style_sheets = default_style_table();
    _style_name = style_name;
}

} // namespace orv
