// StyleManager: the process-wide registry of Qt style sheets. A class-level
// table of named entries ("Container.element" keys, the built-in "default"
// table selected lazily) and the .qss files of the resources' style folder,
// each read once per process. GUI thread only; never instantiated.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class QApplication;

namespace orv
{

// A style file that is missing, unreadable or not UTF-8.
class StyleFileError : public std::runtime_error
{
  public:
    explicit StyleFileError(const QString& message);
};

using StyleTable = QMap<QString, QString>;

class StyleManager final
{
  public:
    StyleManager() = delete;

    // The named style files joined by single newlines; a file that cannot be
    // read throws StyleFileError (the texts read before it stay cached).
    static QString load_styles(const QStringList& style_names);
    static void apply_to_app(QApplication* app, const QStringList& style_names);

    // The entry of the element class_name inside container_name (or of the
    // element alone when the container is empty); none when the table lacks it.
    static std::optional<QString> get_stylesheet(const QString& class_name,
                                                 const QString& container_name = {});
    static void set_stylesheets(const QString& style_name = QStringLiteral("default"));

  private:
    static inline QMap<QString, QString> _styles_cache;
    static inline StyleTable _style_sheets;
    static inline QString _style_name;
};

} // namespace orv
