// The user's saved prompts: texts kept under a category and a name, held as
// an ordered two-level table and written whole to the bookmarks file after
// every change. One store per process (registered_objects::bookmarks), made
// at start-up; GUI thread only, no lock.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <optional>

namespace orv
{

class Bookmarks
{
  public:
    // Loads file (the configuration's bookmarks file when empty).
    explicit Bookmarks(const QString& file = {});

    enum class AddResult { added, empty_field, name_exists, write_failed };
    // Stores the record and writes the file. Stores nothing when a field is
    // empty, the name exists in the category, or the file cannot be written.
    AddResult add(const QString& category, const QString& name, const QString& text);
    // False when there is no such bookmark. A category left empty goes too.
    bool remove(const QString& category, const QString& name);
    // With a name: that record; without: the category's records as a list;
    // nothing when the category (or the name) is missing.
    std::optional<Json> get(const QString& category, const QString& name = {}) const;
    // Copies of the records whose best Indel ratio of query against name,
    // text or category reaches threshold, with "score", best first (ties in
    // table order).
    Json search(const QString& query, int threshold = 80) const;

    // Writes the table; false (logged, never raised) when it could not.
    bool save();
    // Replaces the table from the file; a missing file changes nothing, an
    // unreadable one is moved aside (kept) and leaves the table empty.
    void load();

    // category -> name -> {"category", "name", "text"}, in insertion order.
    const Json& bookmarks() const { return bookmarks_; }
    const QString& file() const { return file_; }

  private:
    QString file_;
    Json bookmarks_ = Json::object();
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool file_blocked_ = false;
};

} // namespace orv
