/*
 * Keeps the configuration tree in one global and guards it with a single mutex. Values are copied
 * in and out under the lock, so no reference to a live node escapes. saveConfig() writes the tree
 * in memory, whereas printConfig() and save_prd_config() work from the files through loadConfig()
 * and leave that tree alone.
 */
#include "app_config/config_store.h"

#include "app_config/config_files.h"
#include "app_config/config_tree.h"
#include "app_config/console.h"
#include "app_config/environment.h"
#include "tool/utility/python_json.h"

#include <mutex>

namespace orv {

namespace {

// Not recursive: code that holds it must not call another function here that locks, or it would
// block itself.
std::mutex config_mutex;
Json config_tree = Json::object(); // CONFIG, guarded by config_mutex

} // namespace

Json getConfig(const std::string& key, const std::string& category, const Json& def)
{
    std::lock_guard lock(config_mutex);
    const Json* found = tree_find(config_tree, key, category);
    return found ? *found : def;
}

bool setConfig(const std::string& key, const std::string& category, const Json& value)
{
    std::lock_guard lock(config_mutex);
    tree_set(config_tree, key, category, value);
    return true;
}

void saveConfig()
{
    // Held through both writes: a save never sees a half-made change, and two
    // saves never write the files at once.
    std::lock_guard lock(config_mutex);
    const Json document{{"config", config_tree}};
    if (!is_prd())
        save_plain_config(document);
    save_encrypted_config(document);
}

Json config_snapshot()
{
    std::lock_guard lock(config_mutex);
    return config_tree;
}

void replace_config(Json tree)
{
    std::lock_guard lock(config_mutex);
    // Anything but a map becomes an empty map, because tree_set throws when the root is not one.
    config_tree = tree.is_object() ? std::move(tree) : Json::object();
}

void printConfig()
{
    try {
        // Unsaved changes do not appear, and the load may itself rewrite the encrypted file.
        const Json tree = loadConfig();
        print_line(QString());
        print_line(QStringLiteral("=== 配置文件内容 ==="));
        print_line(QString::fromStdString(json_dumps(with_masked_secrets(tree), 4)));
        print_line(QStringLiteral("==================="));
        print_line(QString());
    } catch (const std::exception& e) {
        print_line(QStringLiteral("打印配置文件失败: ") + QString::fromUtf8(e.what()));
    }
}

void save_prd_config()
{
    // Both paths change first, since the load and the save below read them.
    CONFIG_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.min.json"));
    CONFIG_ENCRYPTED_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.min.enc"));
    save_encrypted_config(Json{{"config", loadConfig()}});
}

} // namespace orv
