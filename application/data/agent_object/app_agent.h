// The command matcher: holds the agent commands of one command table and finds
// the commands whose keywords occur in a typed word, best first. One live
// instance, kept in registered_objects::appAgent; a new table means a new
// instance. Immutable after construction; GUI thread.
#pragma once

#include "app_config/json.h"
#include "data/agent_object/keyword_automaton.h"

#include <QString>

#include <map>
#include <set>

namespace orv
{

class AppAgent
{
  public:
    // command_table: category -> list of command records ({"name", "text",
    // "keywords", "hint", ...}). A table that is not of that shape is logged
    // and gives a matcher without commands.
    explicit AppAgent(const Json& command_table, const QString& locale = QStringLiteral("en"));

    // Copies of the matching commands with "match" (the command's distinct
    // keywords found in text) and "score" (100 per keyword occurrence), best
    // first, ties in the order of their first hit; at most length of them.
    Json match(const QString& text, int length = 10) const;

    // The first stored command of that name, or nullptr.
    const Json* get_command(const QString& name) const;
    // Every command (a list), categories in table order.
    const Json& get_all_commands() const { return commands_; }
    const QString& locale() const { return locale_; }

  private:
    void load_commands(const Json& command_table);
    void build_index();

    QString locale_;
    Json commands_ = Json::array();
    KeywordAutomaton automaton_;
    std::map<QString, std::set<size_t>> keyword_to_commands_;
};


} // namespace orv
