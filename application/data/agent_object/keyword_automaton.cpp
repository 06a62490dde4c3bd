/*
 * Finds many keywords in one pass over a text. add() grows a tree of characters whose nodes refer
 * to each other by index in nodes_, with 0 as the root; build() then links each node to the
 * longest other prefix that ends the same way, and scan() follows those links on a mismatch
 * instead of going back in the text.
 */
#include "data/agent_object/keyword_automaton.h"

#include <deque>

namespace orv
{

void KeywordAutomaton::add(const QString& keyword)
{
    if (keyword.isEmpty())
        return;
    int state = 0;
    for (const QChar c : keyword) {
        const auto found = nodes_[state].next.find(c.unicode());
        if (found != nodes_[state].next.end()) {
            state = found->second;
            continue;
        }
        nodes_.push_back(Node{});
        const int created = static_cast<int>(nodes_.size()) - 1;
        // The node is indexed afresh after push_back, since growth may move the nodes and leave an
        // earlier reference dangling.
        nodes_[state].next.emplace(c.unicode(), created);
        state = created;
    }
    if (nodes_[state].keyword < 0) {
        nodes_[state].keyword = static_cast<qsizetype>(keywords_.size());
        keywords_.push_back(keyword);
    }
}

void KeywordAutomaton::build()
{
    std::deque<int> queue;
    // Set apart from the loop below, where a child of the root would find itself as its own
    // fall-back.
    for (const auto& [c, child] : nodes_[0].next) {
        nodes_[child].fail = 0;
        queue.push_back(child);
    }
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        const Node& fallback = nodes_[nodes_[state].fail];
        // Breadth-first order makes this work: the fall-back node is shallower, so its own output
        // is already final.
        nodes_[state].output = fallback.keyword >= 0 ? nodes_[state].fail : fallback.output;
        for (const auto& [c, child] : nodes_[state].next) {
            int f = nodes_[state].fail;
            while (f != 0 && !nodes_[f].next.contains(c))
                f = nodes_[f].fail;
            const auto target = nodes_[f].next.find(c);
            // With "she" and "he", the last node of "she" falls back to that of "he", so scanning
            // "she" reports both at end 3.
            nodes_[child].fail = target != nodes_[f].next.end() ? target->second : 0;
            queue.push_back(child);
        }
    }
}

std::vector<KeywordAutomaton::Hit> KeywordAutomaton::scan(const QString& text) const
{
    std::vector<Hit> hits;
    int state = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        while (state != 0 && !nodes_[state].next.contains(c))
            state = nodes_[state].fail;
        if (const auto found = nodes_[state].next.find(c); found != nodes_[state].next.end())
            state = found->second;
        // The state's own keyword is the longest ending here; the output chain
        // gives its suffixes, shorter each step.
        for (int s = nodes_[state].keyword >= 0 ? state : nodes_[state].output; s > 0; s = nodes_[s].output)
            hits.push_back(Hit{i + 1, keywords_[static_cast<size_t>(nodes_[s].keyword)]});
    }
    return hits;
}

} // namespace orv
