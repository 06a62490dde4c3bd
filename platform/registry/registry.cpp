/*
 * Keeps a registry in one JSON file: an object of keys, each holding an object of its values.
 * Every query, write and listing loads the file anew, so nothing is cached between calls and
 * changes made by other processes are seen. Key paths are normalised and value names put in upper
 * case on both writing and reading, which makes lookups blind to case.
 */
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace registry
{

namespace
{

enum class Load { Ok, Missing, Denied, Broken };

// A missing file is told apart from an unreadable one because a writer may create the first but
// must not replace the second. The message is set only for Denied and Broken.
Load load(const QString& path, QJsonObject* keys, QString* message)
{
    QFile file(path);
    if (!file.exists())
        return Load::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        *message = file.errorString();
        return file.error() == QFileDevice::PermissionsError ? Load::Denied : Load::Broken;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *message = QStringLiteral("The registry store is damaged: ") + error.errorString();
        return Load::Broken;
    }
    *keys = document.object();
    return Load::Ok;
}

// For example, "Software/Office/" becomes "SOFTWARE\OFFICE".
QString normalised(const QString& key)
{
    QString k = key;
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (k.endsWith(QLatin1Char('\\')))
        k.chop(1);
    return k.toUpper();
}

} // namespace

Registry::Registry(const QString& path) : path_(path) {}

QString Registry::defaultPath()
{
    // An empty variable counts as unset.
    const QByteArray overridden = qgetenv("ORV_REGISTRY_FILE");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvantel/registry.json");
}

DwordValue Registry::queryDword(const QString& key, const QString& valueName) const
{
    QJsonObject keys;
    DwordValue result;
    switch (load(path_, &keys, &result.message)) {
    case Load::Missing:
        result.status = Status::NotFound;
        return result;
    case Load::Denied:
        result.status = Status::AccessDenied;
        return result;
    case Load::Broken:
        result.status = Status::OtherError;
        return result;
    case Load::Ok:
        break;
    }
    const QJsonValue values = keys.value(normalised(key));
    if (!values.isObject() || !values.toObject().contains(valueName.toUpper())) {
        result.status = Status::NotFound;
        return result;
    }
    const QJsonValue value = values.toObject().value(valueName.toUpper());
    // JSON has only one number type, so a DWORD is kept as a double, which holds every 32-bit
    // value exactly.
    if (!value.isDouble()) {
        result.status = Status::OtherError;
        result.message = QStringLiteral("The value is not a DWORD");
        return result;
    }
    result.status = Status::Ok;
    result.value = static_cast<std::uint32_t>(value.toDouble());
    return result;
}

Status Registry::setDword(const QString& key, const QString& valueName, std::uint32_t value, QString* message)
{
    QJsonObject keys;
    QString text;
    const Load loaded = load(path_, &keys, &text);
    // Going on with an unreadable store would save a file holding just this one value and lose the
    // rest. A missing store passes and starts out empty.
    if (loaded == Load::Denied || loaded == Load::Broken) {
        if (message)
            *message = text;
        return loaded == Load::Denied ? Status::AccessDenied : Status::OtherError;
    }
    // An absent key gives an empty object; an existing one keeps its other values when it is put
    // back.
    QJsonObject values = keys.value(normalised(key)).toObject();
    values.insert(valueName.toUpper(), static_cast<double>(value));
    keys.insert(normalised(key), values);
    // The save file is created beside its target, so the directory has to exist first.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        if (message)
            *message = file.errorString();
        return file.error() == QFileDevice::PermissionsError || file.error() == QFileDevice::OpenError
                   ? Status::AccessDenied
                   : Status::OtherError;
    }
    file.write(QJsonDocument(keys).toJson());
    // Until the commit succeeds the former store stays in place, so a failed write leaves it
    // intact.
    if (!file.commit()) {
        if (message)
            *message = file.errorString();
        return Status::AccessDenied;
    }
    return Status::Ok;
}

QStringList Registry::subKeys(const QString& key) const
{
    QJsonObject keys;
    QString message;
    if (load(path_, &keys, &message) != Load::Ok)
        return {};
    // The closing backslash keeps "A\BC" from counting as a subkey of "A\B".
    const QString prefix = normalised(key) + QLatin1Char('\\');
    QStringList names;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        // Only the next path part is taken: for key "A", the entries "A\B\C" and "A\B\D" give "B"
        // once.
        const QString name = it.key().mid(prefix.size()).section(QLatin1Char('\\'), 0, 0);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// The engine's program stands for the installation: its path is fixed at build time, its presence
// is checked on each call.
QStringList installedOfficeVersions()
{
    if (QFileInfo::exists(QStringLiteral(ORV_ENGINE_PROGRAM)))
        return {QStringLiteral("16.0")};
    return {};
}

QString excelSecurityKey(const QString& version)
{
    return kOfficeKey + QLatin1Char('\\') + version + QStringLiteral("\\Excel\\Security");
}

} // namespace registry
