#include "platform/service/standin_script.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orv::standin
{

namespace
{

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool matches(const Json& match, const std::string& text)
{
    if (match.is_string())
        return text.find(match.get<std::string>()) != std::string::npos;
    if (match.is_array()) {
        for (const Json& one : match) {
            if (matches(one, text))
                return true;
        }
    }
    return false;
}

} // namespace

StandinScript::StandinScript(Json doc) : doc_(doc.is_object() ? std::move(doc) : Json::object()) {}

Json StandinScript::load_file(const std::string& path)
{
    const std::filesystem::path file(path);
    Json doc = Json::parse(read_file(file));
    const std::filesystem::path folder = file.parent_path();
    if (doc.contains("source") && doc["source"].contains("bundle_file")) {
        doc["source"]["bundle"] =
            Json::parse(read_file(folder / doc["source"]["bundle_file"].get<std::string>()));
        doc["source"].erase("bundle_file");
    }
    return doc;
}

Json StandinScript::value(const std::string& section, const std::string& key, const Json& def) const
{
    const auto s = doc_.find(section);
    if (s == doc_.end() || !s->is_object())
        return def;
    const auto k = s->find(key);
    return k == s->end() ? def : *k;
}

std::optional<Json> StandinScript::next_answer(const std::string& method, const std::string& text)
{
    const auto ops = doc_.find("operations");
    if (ops == doc_.end() || !ops->contains(method))
        return std::nullopt;
    const Json& answers = (*ops)[method];
    if (!answers.is_array())
        return answers;

    Json in_order = Json::array();
    for (const Json& answer : answers) {
        if (answer.contains("match")) {
            if (matches(answer["match"], text))
                return answer;
        } else {
            in_order.push_back(answer);
        }
    }
    if (in_order.empty())
        return std::nullopt;
    std::size_t& cursor = cursor_[method];
    const Json chosen = in_order[std::min(cursor, in_order.size() - 1)];
    ++cursor;
    return chosen;
}

} // namespace orv::standin
