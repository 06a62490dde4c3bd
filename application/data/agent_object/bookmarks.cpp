/*
 * Keeps the saved prompts in a JSON table in memory and mirrors it to one file. The constructor
 * fills the table through load(), which accepts a file only if table_from finds every record well
 * formed; get and search then read the table and hand out copies. add and remove change the table
 * first and then call save(), which rewrites the whole file. load() and save() share
 * file_blocked_, which stops a save from replacing an unreadable file that could not be set aside.
 */
#include "data/agent_object/bookmarks.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "app_config/safe_file.h"
#include "data/agent_object/fuzzy_ratio.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace orv
{

namespace
{

std::string to_std(const QString& text)
{
    return text.toStdString();
}

// Throws when the value is not a string; table_from and add store all three fields as strings, so
// records from the table meet this.
QString field(const Json& record, const char* key)
{
    return QString::fromStdString(record[key].get<std::string>());
}

// The table in the file, checked: categories of named records with text.
Json table_from(const Json& file)
{
    if (!file.is_object())
        throw std::runtime_error("the file does not hold a table of categories");
    Json table = Json::object();
    // One bad entry rejects the whole file, so the caller never gets a partly read table.
    for (const auto& [category, names] : file.items()) {
        if (!names.is_object())
            throw std::runtime_error("category " + category + " is not a table of bookmarks");
        for (const auto& [name, record] : names.items()) {
            if (!record.is_object() || !record.contains("text") || !record["text"].is_string())
                throw std::runtime_error("bookmark " + category + "/" + name + " has no text");
            // Category and name are taken from the keys, not from the record, so they cannot
            // disagree with where it is stored; other fields are dropped. A category without
            // records is never created in the result.
            table[category][name] = Json{{"category", category}, {"name", name}, {"text", record["text"]}};
        }
    }
    return table;
}

} // namespace

Bookmarks::Bookmarks(const QString& file) : file_(file.isEmpty() ? BOOKMARKS_FILE : file)
{
    load();
}

Bookmarks::AddResult Bookmarks::add(const QString& category, const QString& name, const QString& text)
{
    if (category.isEmpty() || name.isEmpty() || text.isEmpty())
        return AddResult::empty_field;
    const std::string c = to_std(category);
    const std::string n = to_std(name);
    if (bookmarks_.contains(c) && bookmarks_[c].contains(n))
        return AddResult::name_exists;
    // A copy of the whole table makes undoing simple: it also takes away a category that the next
    // line creates.
    const Json before = bookmarks_;
    bookmarks_[c][n] = Json{{"category", c}, {"name", n}, {"text", to_std(text)}};
    if (save())
        return AddResult::added;
    // Memory keeps what the file holds, so the user can try again.
    bookmarks_ = before;
    return AddResult::write_failed;
}

bool Bookmarks::remove(const QString& category, const QString& name)
{
    const std::string c = to_std(category);
    const std::string n = to_std(name);
    if (!bookmarks_.contains(c) || !bookmarks_[c].contains(n))
        return false;
    bookmarks_[c].erase(n);
    // Without this, get on the emptied category would return an empty list instead of nothing.
    if (bookmarks_[c].empty())
        bookmarks_.erase(c);
    save();
    return true;
}

std::optional<Json> Bookmarks::get(const QString& category, const QString& name) const
{
    const auto names = bookmarks_.find(to_std(category));
    if (names == bookmarks_.end())
        return std::nullopt;
    // An empty name means the whole category; add refuses empty names.
    if (!name.isEmpty()) {
        const auto record = names->find(to_std(name));
        return record == names->end() ? std::nullopt : std::optional<Json>(*record);
    }
    Json list = Json::array();
    for (const Json& record : *names)
        list.push_back(record);
    return list;
}

Json Bookmarks::search(const QString& query, int threshold) const
{
    std::vector<Json> found;
    if (query.isEmpty())
        return Json::array();
    for (const Json& names : bookmarks_)
        for (const Json& record : names) {
            // The best of the three fields decides. "mail" against the name "email" gives 800 / 9
            // = 88.9 and passes the default 80, while the same word inside a text of 40 characters
            // gives only 800 / 44 = 18.2, since length counts against it.
            const double score =
                std::max({fuzz_ratio(query, field(record, "name")), fuzz_ratio(query, field(record, "text")),
                          fuzz_ratio(query, field(record, "category"))});
            if (score < threshold)
                continue;
            Json copy = record;
            // The score is set on the copy, so it never reaches the table or the file.
            copy["score"] = score;
            found.push_back(std::move(copy));
        }
    std::stable_sort(found.begin(), found.end(), [](const Json& a, const Json& b) {
        return a["score"].get<double>() > b["score"].get<double>();
    });
    return Json(found);
}

bool Bookmarks::save()
{
    try {
        // Thrown inside the try on purpose: the handler below logs it and returns false, the same
        // path as a failed write, and add then undoes its change.
        if (file_blocked_)
            throw std::runtime_error("the unreadable bookmarks file " + to_std(file_) +
                                     " could not be kept aside; it is left as it is");
        write_file_atomically(file_, QByteArray::fromStdString(bookmarks_.dump(2)));
        return true;
    } catch (const std::exception& failure) {
        setupLogger().error(QStringLiteral("保存书签失败: ") + QString::fromUtf8(failure.what()));
        return false;
    }
}

void Bookmarks::load()
{
    if (!QFileInfo::exists(file_))
        return;
    try {
        // Parsing and checking finish before the assignment, so a failure cannot leave the table
        // half replaced.
        bookmarks_ = table_from(Json::parse(read_whole_file(file_).toStdString()));
    } catch (const std::exception& failure) {
        bookmarks_ = Json::object();
        // The user's bookmarks stay on disk: the next save must not replace them.
        const QString kept = file_ + QStringLiteral(".broken-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        // The copy is tried only if the rename fails, and saving is blocked only if both do.
        // Neither call overwrites an existing file, so an earlier kept file of the same name
        // survives.
        file_blocked_ = !QFile::rename(file_, kept) && !QFile::copy(file_, kept);
        setupLogger().error(QStringLiteral("加载书签失败: ") + QString::fromUtf8(failure.what()) +
                            (file_blocked_
                                 ? QStringLiteral(" (the file could not be kept aside and stays as it is)")
                                 : QStringLiteral(" (the file is kept as %1)").arg(kept)));
    }
}

} // namespace orv
