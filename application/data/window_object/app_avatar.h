// Avatars: the small pictures beside chat bubbles and on the account button.
// AppAvatar is one picture file named category "_" name ".png" / ".jpg"; records
// are shared (a chosen avatar outlives the collection that loaded it). AppAvatars
// is a collection built from one folder, found by name, path suffix or category,
// or drawn at random. GUI thread only.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "app_config/json.h"

namespace orv
{

class AppAvatar
{
  public:
    explicit AppAvatar(const QString& name = {}, const QString& path = {}, const QString& category = {},
                       const QString& label = {}, const QString& desc = {});

    QString name;
    QString file; // the last component of path, worked out once
    QString path;
    QString category;
    QString label;
    QString desc;

    // Loaded from path on the first call and kept: a missing file gives a null picture, kept too.
    const QPixmap& get_image();

    // {"name", "path", "category", "label", "desc"}, in this order.
    Json to_dict() const;
    // AppAvatar(name='…', category='…', label='…')
    QString text() const;
    // AppAvatar(name='…', path='…', category='…', label='…', desc='…')
    QString full_text() const;

  private:
    std::optional<QPixmap> _pixmap;
};

using AvatarPtr = std::shared_ptr<AppAvatar>;

class AppAvatars
{
  public:
    AppAvatars() = default;

    // Adds every avatar file of the folder (one level, by name alone, no picture read).
    // Returns false, logging why, when the folder is missing or cannot be listed; the
    // collection is unchanged then.
    bool load(const QString& avatar_dir);
    void add(const AvatarPtr& avatar);

    AvatarPtr get(const QString& name) const;
    // The first record in name order whose path ends with path (plain, case-sensitive);
    // the empty text matches the first record, a null QString (no value at all) none.
    AvatarPtr get_by_path(const QString& path) const;
    // A record named name_or_category, else a random record of that category.
    AvatarPtr choose_one(const QString& name_or_category) const;
    // A random record over the listed categories together.
    AvatarPtr choose_one(const QStringList& categories) const;

    const std::vector<AvatarPtr>& get_all_by_category(const QString& category) const;
    AvatarPtr get_one_by_category(const QString& category) const;
    AvatarPtr get_one_by_categories(const QStringList& categories) const;
    QStringList get_all_categories() const;
    // One record per distinct name, in the order names were first entered.
    std::vector<AvatarPtr> get_all_avatars() const;

    // Category -> list of the records' to_dict maps, both in order.
    Json to_dict() const;
    static AppAvatars from_dict(const Json& data);

    // AppAvatars(categories=['…', …])
    QString text() const;
    // AppAvatars(avatars={'…': [{'name': '…', …}], …})
    QString full_text() const;

  private:
    struct Category {
        QString name;
        std::vector<AvatarPtr> records;
    };
    std::vector<Category> avatars;               // in order of first appearance; no list is empty
    std::vector<AvatarPtr> _name_index;          // one record per name, at the name's first position
    QHash<QString, std::size_t> name_positions_; // name -> its place in _name_index
};

// The user's own avatar (the environment slot USER_AVATAR), none until start-up sets it.
inline AvatarPtr USER_AVATAR;

} // namespace orv
