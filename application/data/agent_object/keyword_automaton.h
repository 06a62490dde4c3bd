// A multi-keyword scanner (Aho-Corasick): built once from a set of keywords,
// it reports every occurrence of every keyword in a text in one pass, nested
// and overlapping ones included. Immutable after build(); any thread may scan.
#pragma once

#include <QString>

#include <map>
#include <vector>

namespace orv
{

class KeywordAutomaton
{
  public:
    struct Hit {
        qsizetype end; // index just past the keyword's last character
        QString keyword;
    };

    // Empty keywords are ignored; adding a keyword twice keeps one.
    void add(const QString& keyword);
    // Fixes the fall-back links; call once after the last add().
    void build();

    // Hits in ascending order of end; at one end, longer keywords first.
    std::vector<Hit> scan(const QString& text) const;

    bool empty() const { return nodes_.size() == 1; }

  private:
    struct Node {
        std::map<char16_t, int> next;
        int fail = 0;
        int output = -1; // nearest node on the fall-back chain that ends a keyword
        qsizetype keyword = -1;
    };

    std::vector<Node> nodes_{Node{}};
    std::vector<QString> keywords_;
};

} // namespace orv
