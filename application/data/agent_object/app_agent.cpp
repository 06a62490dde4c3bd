#include "data/agent_object/app_agent.h"

#include "app_config/logger.h"

#include <algorithm>
#include <stdexcept>

namespace orv
{

namespace
{

std::string to_std(const QString& text)
{
    return text.toStdString();
}

QString to_q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A command's distinct keywords as written; entries that are not text are skipped.
std::vector<QString> distinct_keywords(const Json& command)
{
    std::vector<QString> keywords;
    const auto found = command.find("keywords");
    if (found == command.end() || !found->is_array())
        return keywords;
    for (const Json& keyword : *found) {
        if (!keyword.is_string())
            continue;
        const QString text = to_q(keyword.get<std::string>());
        if (std::find(keywords.begin(), keywords.end(), text) == keywords.end())
            keywords.push_back(text);
    }
    return keywords;
}

} // namespace

AppAgent::AppAgent(const Json& command_table, const QString& locale) : locale_(locale)
{
    load_commands(command_table);
    build_index();
}

void AppAgent::load_commands(const Json& command_table)
{
    try {
        if (!command_table.is_object())
            throw std::runtime_error("the command table is not a map of categories");
        for (const auto& [category, list] : command_table.items()) {
            if (!list.is_array())
                throw std::runtime_error("category " + category + " is not a list");
            for (const Json& record : list) {
                // The pop-up and the chat read these two; a record without them is not a command.
                if (!record.is_object() || !record.contains("name") || !record["name"].is_string() ||
                    !record.contains("text") || !record["text"].is_string())
                    throw std::runtime_error("an entry of category " + category + " is not a command record");
                Json command = record;
                command["category"] = category;
                commands_.push_back(std::move(command));
            }
        }
    } catch (const std::exception& failure) {
        setupLogger().error(QStringLiteral("加载命令配置失败: ") + QString::fromUtf8(failure.what()));
        commands_ = Json::array();
    }
}

void AppAgent::build_index()
{
    for (size_t idx = 0; idx < commands_.size(); ++idx)
        for (const QString& keyword : distinct_keywords(commands_[idx])) {
            if (keyword.isEmpty())
                continue;
            automaton_.add(keyword);
            keyword_to_commands_[keyword].insert(idx);
        }
    automaton_.build();
}

Json AppAgent::match(const QString& text, int length) const
{
    Json result = Json::array();
    if (text.isEmpty() || commands_.empty() || length <= 0)
        return result;

    struct Entry {
        size_t command;
        int score = 0;
        std::vector<QString> matched;
    };
    std::vector<Entry> entries; // in first-hit order
    std::map<size_t, size_t> entry_of;
    for (const KeywordAutomaton::Hit& hit : automaton_.scan(text)) {
        const auto owners = keyword_to_commands_.find(hit.keyword);
        if (owners == keyword_to_commands_.end())
            continue;
        for (const size_t idx : owners->second) {
            auto [slot, created] = entry_of.emplace(idx, entries.size());
            if (created)
                entries.push_back(Entry{idx, 0, {}});
            Entry& entry = entries[slot->second];
            entry.score += 100;
            if (std::find(entry.matched.begin(), entry.matched.end(), hit.keyword) == entry.matched.end())
                entry.matched.push_back(hit.keyword);
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });

    const size_t kept = std::min(entries.size(), static_cast<size_t>(length));
    for (size_t i = 0; i < kept; ++i) {
        Json copy = commands_[entries[i].command];
        Json matched = Json::array();
        for (const QString& keyword : entries[i].matched)
            matched.push_back(to_std(keyword));
        copy["match"] = std::move(matched);
        copy["score"] = entries[i].score;
        result.push_back(std::move(copy));
    }
    return result;
}

const Json* AppAgent::get_command(const QString& name) const
{
    const std::string wanted = to_std(name);
    for (const Json& command : commands_)
        if (command["name"].get<std::string>() == wanted)
            return &command;
    return nullptr;
}

} // namespace orv
