/*
 * Keeps a collection of avatar pictures, filled from the files of a folder or from JSON, and finds
 * them by name, path or category. Both sources go through add, which maintains two views of the
 * same shared records: a list per category with every record, and an index with one record per
 * name. Lookups by name and path use the index, while random draws and the JSON and text forms use
 * the category lists. The picture itself is read from disk only when it is first asked for.
 */
#include "data/window_object/app_avatar.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "app_config/environment.h"
#include "app_config/logger.h"

namespace orv
{

namespace
{

// A text between single quotes, backslashes doubled.
QString quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// The collection's map and list forms, for the values that to_dict makes.
QString written(const Json& value)
{
    // Takes strings, arrays and objects only, since whatever is neither string nor array is
    // treated as a map. An object with key a and the list of "b" is written as {'a': ['b']}.
    if (value.is_string())
        return quoted(QString::fromStdString(value.get<std::string>()));
    QStringList items;
    if (value.is_array()) {
        for (const Json& item : value)
            items << written(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    for (const auto& item : value.items())
        items << quoted(QString::fromStdString(item.key())) + QStringLiteral(": ") + written(item.value());
    return QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// Gives each entry of the pool the same chance. bounded excludes its upper limit, so the index
// stays below the size; an empty pool has no valid index and gives null.
AvatarPtr draw(const std::vector<AvatarPtr>& pool)
{
    if (pool.empty())
        return nullptr;
    return pool[QRandomGenerator::global()->bounded(static_cast<quint32>(pool.size()))];
}

void warn(const QString& message)
{
    // A log that cannot be opened must not stop the avatars from loading.
    try {
        setupLogger().warning(message);
    } catch (const std::exception&) {
        qWarning("%s", qUtf8Printable(message));
    }
}

} // namespace

AppAvatar::AppAvatar(const QString& name, const QString& path, const QString& category, const QString& label,
                     const QString& desc)
    : name(name), file(path.isEmpty() ? QString() : QFileInfo(path).fileName()), path(path),
      category(category), label(label), desc(desc)
{
}

// The first call loads the file and later calls return the same pixmap. A file that can't be
// loaded gives a null pixmap, which is kept as well, so it is not tried again. As with any
// QPixmap, a QGuiApplication must exist.
const QPixmap& AppAvatar::get_image()
{
    if (!_pixmap)
        _pixmap = QPixmap(path);
    return *_pixmap;
}

// Writes the keys that from_dict reads back. The file name is left out because the constructor
// derives it from the path.
Json AppAvatar::to_dict() const
{
    Json dict = Json::object();
    dict["name"] = name.toStdString();
    dict["path"] = path.toStdString();
    dict["category"] = category.toStdString();
    dict["label"] = label.toStdString();
    dict["desc"] = desc.toStdString();
    return dict;
}

QString AppAvatar::text() const
{
    // Passing the values in one arg call fills the places in a single pass, so a "%2" inside a
    // name is not replaced in turn.
    return QStringLiteral("AppAvatar(name='%1', category='%2', label='%3')").arg(name, category, label);
}

QString AppAvatar::full_text() const
{
    return QStringLiteral("AppAvatar(name='%1', path='%2', category='%3', label='%4', desc='%5')")
        .arg(name, path, category, label, desc);
}

// Adds to what the collection already holds. True means that the folder could be listed, even if
// no picture in it qualified.
bool AppAvatars::load(const QString& avatar_dir)
{
    const QFileInfo folder(avatar_dir);
    if (avatar_dir.isEmpty() || !folder.exists()) {
        warn(QStringLiteral("Avatar folder not found: %1").arg(avatar_dir));
        return false;
    }
    if (!folder.isDir() || !folder.isReadable()) {
        warn(QStringLiteral("Avatar folder cannot be listed: %1").arg(avatar_dir));
        return false;
    }
    // The entries come in no set order, and that order decides the order of the categories and
    // which record wins when two files give the same name.
    const QStringList entries =
        QDir(avatar_dir)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& entry : entries) {
        const QString lower = entry.toLower();
        if (!lower.endsWith(QLatin1String(".jpg")) && !lower.endsWith(QLatin1String(".png")))
            continue;
        // Both accepted endings are four characters long. "cat_happy_1.PNG" gives the stem
        // "cat_happy_1", and the cut at the first underscore makes "cat" the category and
        // "happy_1" the name.
        const QString stem = entry.left(entry.size() - 4);
        const qsizetype cut = stem.indexOf(QLatin1Char('_'));
        // Without an underscore there is no category to file the picture under, so it is skipped.
        if (cut < 0)
            continue;
        const QString category = stem.left(cut);
        const QString name = stem.mid(cut + 1);
        const QString path = path_join(avatar_dir, entry);
        // The name serves as the label too, and the description is built from both parts: "动物" and
        // "猫" give "动物类别的猫头像".
        add(std::make_shared<AppAvatar>(name, path, category, name,
                                        category + QStringLiteral("类别的") + name + QStringLiteral("头像")));
    }
    return true;
}

// Files the record under its category, creating that at the end if it is new, and then under its
// name. Adding a, b and a second a leaves three records in the category lists but two in the name
// index, where the second a holds the first one's place. The avatar must not be null.
void AppAvatars::add(const AvatarPtr& avatar)
{
    auto category = std::find_if(avatars.begin(), avatars.end(),
                                 [&](const Category& c) { return c.name == avatar->category; });
    if (category == avatars.end()) {
        avatars.push_back({avatar->category, {}});
        // Adding an element can invalidate the iterator, so it is set again to the new last
        // category.
        category = avatars.end() - 1;
    }
    category->records.push_back(avatar);

    const auto known = name_positions_.constFind(avatar->name);
    if (known != name_positions_.constEnd()) {
        // Replacing in place keeps the positions stored for the other names valid.
        _name_index[*known] = avatar;
    } else {
        name_positions_.insert(avatar->name, _name_index.size());
        _name_index.push_back(avatar);
    }
}

AvatarPtr AppAvatars::get(const QString& name) const
{
    const auto known = name_positions_.constFind(name);
    return known == name_positions_.constEnd() ? nullptr : _name_index[*known];
}

// A match on the end of the path is enough: "cat_a.png" finds "/pictures/cat_a.png". The first
// match in the order of the name index wins, and a record whose name was taken over by a later one
// is not found here.
AvatarPtr AppAvatars::get_by_path(const QString& path) const
{
    if (path.isNull())
        return nullptr;
    for (const AvatarPtr& avatar : _name_index)
        if (avatar->path.endsWith(path))
            return avatar;
    return nullptr;
}

// A name goes before a category, so where both are spelt alike the avatar of that name is returned
// and nothing is drawn.
AvatarPtr AppAvatars::choose_one(const QString& name_or_category) const
{
    if (AvatarPtr named = get(name_or_category))
        return named;
    return get_one_by_category(name_or_category);
}

AvatarPtr AppAvatars::choose_one(const QStringList& categories) const
{
    return get_one_by_categories(categories);
}

// Returns the live list and not a copy, or a shared empty list for an unknown category, so callers
// need no null check. Ask again after add instead of keeping the reference.
const std::vector<AvatarPtr>& AppAvatars::get_all_by_category(const QString& category) const
{
    static const std::vector<AvatarPtr> none;
    for (const Category& c : avatars)
        if (c.name == category)
            return c.records;
    return none;
}

AvatarPtr AppAvatars::get_one_by_category(const QString& category) const
{
    return draw(get_all_by_category(category));
}

AvatarPtr AppAvatars::get_one_by_categories(const QStringList& categories) const
{
    // Pooling the records gives each record the same chance, not each category: with one record in
    // the first and three in the second, the first is drawn from one time in four. A category
    // listed twice counts twice, and an unknown one adds nothing.
    std::vector<AvatarPtr> pool;
    for (const QString& category : categories) {
        const auto& records = get_all_by_category(category);
        pool.insert(pool.end(), records.begin(), records.end());
    }
    return draw(pool);
}

QStringList AppAvatars::get_all_categories() const
{
    QStringList names;
    for (const Category& c : avatars)
        names << c.name;
    return names;
}

// Holds one avatar per name, so it can be shorter than the category lists together. The vector is
// a copy, but its pointers share the avatars with the collection.
std::vector<AvatarPtr> AppAvatars::get_all_avatars() const
{
    return _name_index;
}

// Goes by the category lists, so records that share a name are all written.
Json AppAvatars::to_dict() const
{
    Json dict = Json::object();
    for (const Category& c : avatars) {
        Json list = Json::array();
        for (const AvatarPtr& avatar : c.records)
            list.push_back(avatar->to_dict());
        dict[c.name.toStdString()] = std::move(list);
    }
    return dict;
}

// Rebuilds the collection through add, so the name index comes out of the order of the records.
// The outer keys only group the input: each record is filed under its own "category" value.
// Anything but an object gives an empty collection, and entries of the wrong kind are skipped.
AppAvatars AppAvatars::from_dict(const Json& data)
{
    AppAvatars collection;
    if (!data.is_object())
        return collection;
    // A missing key or a value that is not a string gives a null QString, so an incomplete record
    // is still added.
    auto text_of = [](const Json& map, const char* key) {
        const auto found = map.find(key);
        return found != map.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                        : QString();
    };
    for (const auto& category : data.items()) {
        if (!category.value().is_array())
            continue;
        for (const Json& map : category.value()) {
            if (!map.is_object())
                continue;
            collection.add(std::make_shared<AppAvatar>(text_of(map, "name"), text_of(map, "path"),
                                                       text_of(map, "category"), text_of(map, "label"),
                                                       text_of(map, "desc")));
        }
    }
    return collection;
}

// Lists the category names only, in the order they were first added; full_text writes out every
// record.
QString AppAvatars::text() const
{
    Json names = Json::array();
    for (const Category& c : avatars)
        names.push_back(c.name.toStdString());
    return QStringLiteral("AppAvatars(categories=") + written(names) + QLatin1Char(')');
}

QString AppAvatars::full_text() const
{
    return QStringLiteral("AppAvatars(avatars=") + written(to_dict()) + QLatin1Char(')');
}

} // namespace orv
