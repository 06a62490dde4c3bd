/*
 * Addresses entries in nested JSON maps by a category path and a key. split_category turns the
 * path into level names, and tree_find walks them without changing the tree. tree_set and
 * tree_erase make a read-only pass first and only then walk again to modify, because indexing a
 * missing level would create it. fill_missing uses no paths and merges two trees by recursion.
 */
#include "app_config/config_tree.h"

#include <stdexcept>

namespace orv {

std::vector<std::string> split_category(const std::string& category)
{
    std::vector<std::string> levels;
    size_t start = 0;
    while (true) {
        const size_t slash = category.find('/', start);
        // "app/ui" gives "app" and "ui", "a/" gives "a" and an empty name, and an empty category
        // gives one empty name. The list is therefore never empty, and a key always sits at least
        // one level below the root.
        levels.push_back(category.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            return levels;
        start = slash + 1;
    }
}

const Json* tree_find(const Json& tree, const std::string& key, const std::string& category)
{
    const Json* level = &tree;
    for (const std::string& name : split_category(category)) {
        if (!level->is_object())
            return nullptr;
        const auto it = level->find(name);
        if (it == level->end())
            return nullptr;
        level = &*it;
    }
    if (!level->is_object())
        return nullptr;
    const auto it = level->find(key);
    // A stored null still yields a valid pointer, which is how callers tell it from a missing
    // entry. The pointer leads into the caller's tree, so do not keep it across a change.
    return it == level->end() ? nullptr : &*it;
}

void tree_set(Json& tree, const std::string& key, const std::string& category, const Json& value)
{
    const std::vector<std::string> levels = split_category(category);
    // Check the whole path first, so that a failure changes nothing.
    const Json* probe = &tree;
    for (const std::string& name : levels) {
        if (!probe->is_object())
            throw std::invalid_argument("configuration level '" + name + "' of '" + category + "' is not a map");
        const auto it = probe->find(name);
        if (it == probe->end()) {
            // Nothing below a missing level can conflict, so the check ends here and the null
            // pointer skips the test after the loop.
            probe = nullptr;
            break;
        }
        probe = &*it;
    }
    // The loop tests each level before stepping into it, which leaves the last one, where the key
    // goes, to be tested here.
    if (probe && !probe->is_object())
        throw std::invalid_argument("configuration category '" + category + "' is not a map");

    Json* level = &tree;
    for (const std::string& name : levels) {
        if (!level->contains(name))
            (*level)[name] = Json::object();
        level = &(*level)[name];
    }
    (*level)[key] = value;
}

void tree_erase(Json& tree, const std::string& key, const std::string& category)
{
    // Finding the entry first guarantees that the indexing below meets existing levels only and
    // creates none.
    const Json* found = tree_find(tree, key, category);
    if (!found)
        return;
    Json* level = &tree;
    for (const std::string& name : split_category(category))
        level = &(*level)[name];
    level->erase(key);
}

void fill_missing(Json& tree, const Json& defaults)
{
    if (!tree.is_object() || !defaults.is_object())
        return;
    for (const auto& [name, value] : defaults.items()) {
        // With {"a":{"x":1}} and defaults {"a":{"x":2,"y":3},"b":4}, "b" is copied whole and "a"
        // is entered, where "x" stays 1 and "y" is added. The recursion stops at the first test
        // once either side is not a map.
        const auto it = tree.find(name);
        if (it == tree.end())
            tree[name] = value;
        else
            fill_missing(*it, value);
    }
}

} // namespace orv
