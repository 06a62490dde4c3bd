// Private: the program keeps notes of its own in the engine's document as
// custom properties (table styles, sheet filters, pivot layouts) for the save's
// repairs; they stay out of the saved file.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QByteArray>
#include <QHash>
#include <QMap>

#include <com/sun/star/beans/XPropertyContainer.hpp>

#include <initializer_list>
#include <optional>

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

// The custom properties of `document` (a workbook's or a chart's model), where
// the notes are kept.
Reference<css::beans::XPropertyContainer> userProperties(const Reference<css::uno::XInterface>& document);

// The note `name`; nothing when the document has none.
std::optional<QString> ownProperty(const Reference<css::uno::XInterface>& document, const QString& name);

// The note `name` set to `value`, added when the document has none yet.
void setOwnProperty(const Reference<css::uno::XInterface>& document, const QString& name,
                    const QString& value);

// The note `name` taken away; nothing happens when the document has none.
void removeOwnProperty(const Reference<css::uno::XInterface>& document, const QString& name);

// The custom properties part without the properties whose names begin with
// `prefix`; nothing when it holds none.
std::optional<QByteArray> withoutPropertiesNamed(const QByteArray& customXml, const char* prefix);

// Takes the notes whose names begin with one of `prefixes` out of the
// package's custom properties part; whether there were any.
bool dropOwnProperties(ooxml::Package& package, std::initializer_list<const char*> prefixes);

// Every note of a document as it stands, read at once: a save's repairs look
// up many, and each lookup in the engine is a round trip.
class OwnNotes
{
  public:
    explicit OwnNotes(const Reference<css::uno::XInterface>& document);

    std::optional<QString> value(const QString& name) const;
    // The notes whose names begin with `prefix`, by the rest of their names.
    QMap<QString, QString> named(const char* prefix) const;
    // Every note, by its name.
    const QHash<QString, QString>& all() const { return notes_; }

  private:
    QHash<QString, QString> notes_;
};

} // namespace xl::detail
