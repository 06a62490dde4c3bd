// The script that drives the service stand-in: accounts, token lifetime, the
// answers of every operation method and of the other calls. Owned by the
// stand-in and used under its lock.
//
// Operation answers: "operations" maps a service method to one answer or to a
// list of answers. An answer with "match" (a text or a list of texts) is chosen
// when one of them occurs in the request text; the others are handed out in
// order, the last one repeating. An answer may carry "http_status", "delay_ms"
// and "raw_body" besides the envelope members it answers with.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace orv::standin
{

using Json = nlohmann::ordered_json;

class StandinScript
{
  public:
    explicit StandinScript(Json doc = Json::object());

    // Reads a script file; "bundle_file" and "download" "file" names are taken
    // relative to the script's folder and their content is put into the script.
    static Json load_file(const std::string& path);

    const Json& doc() const { return doc_; }
    Json& doc() { return doc_; }

    // The member of the script, or def when missing.
    Json value(const std::string& section, const std::string& key, const Json& def) const;

    std::optional<Json> next_answer(const std::string& method, const std::string& text);

  private:
    Json doc_;
    std::map<std::string, std::size_t> cursor_;
};

} // namespace orv::standin
