// A lenient HTML parse into a tree (libxml2's HTML parser, which repairs
// unclosed and stray tags), with the few look-ups the report writers need:
// elements by name in document order, their text and their markup.
#pragma once

#include <QString>

#include <libxml/tree.h>

#include <initializer_list>
#include <vector>

namespace orv
{

class HtmlTree
{
  public:
    explicit HtmlTree(const QString& html);
    ~HtmlTree();
    HtmlTree(const HtmlTree&) = delete;
    HtmlTree& operator=(const HtmlTree&) = delete;

    // The document node; null only for an input that yields no tree at all.
    xmlNodePtr root() const;

    // Lower-case element name; empty for text and other nodes.
    static QString name(xmlNodePtr node);
    static bool isElement(xmlNodePtr node, const char* name = nullptr);
    static QString attribute(xmlNodePtr node, const char* name);
    // Elements with one of the names below `from` (not `from` itself), in document order.
    static std::vector<xmlNodePtr> findAll(xmlNodePtr from, std::initializer_list<const char*> names);
    // All text inside the node, joined with nothing between the pieces.
    static QString text(xmlNodePtr node);

  private:
    xmlDocPtr doc_ = nullptr;
};

} // namespace orv
