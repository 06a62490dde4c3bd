/*
 * Parses HTML text into a libxml2 tree owned by the object and answers look-ups on its nodes. The
 * look-ups are static and work on plain node pointers, which point into the tree and are invalid
 * once the HtmlTree is destroyed. Strings allocated by libxml2 are copied into a QString and freed
 * before a look-up returns.
 */
#include "tool/html2word/html_tree.h"

#include <libxml/HTMLparser.h>

#include <cstring>

namespace orv
{

namespace
{

const int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;

// Adds a node before going into its children, which gives document order. The break lists an
// element once even if a name is given twice.
void collect(xmlNodePtr node, std::initializer_list<const char*> names, std::vector<xmlNodePtr>& out)
{
    for (xmlNodePtr c = node->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            for (const char* n : names) {
                if (xmlStrcasecmp(c->name, BAD_CAST n) == 0) {
                    out.push_back(c);
                    break;
                }
            }
        }
        collect(c, names, out);
    }
}

} // namespace

HtmlTree::HtmlTree(const QString& html)
{
    const QByteArray bytes = html.toUtf8();
    doc_ = htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8", kParseOptions);
}

HtmlTree::~HtmlTree()
{
    if (doc_)
        xmlFreeDoc(doc_);
}

xmlNodePtr HtmlTree::root() const
{
    // The cast works because xmlDoc begins with the same fields as xmlNode, children and next
    // among them.
    return reinterpret_cast<xmlNodePtr>(doc_);
}

QString HtmlTree::name(xmlNodePtr node)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(node->name)).toLower();
}

bool HtmlTree::isElement(xmlNodePtr node, const char* wanted)
{
    // Without a wanted name, any element matches.
    return node && node->type == XML_ELEMENT_NODE &&
           (!wanted || xmlStrcasecmp(node->name, BAD_CAST wanted) == 0);
}

QString HtmlTree::attribute(xmlNodePtr node, const char* attr)
{
    xmlChar* value = xmlGetProp(node, BAD_CAST attr);
    // A missing attribute gives a null QString, one with an empty value an empty QString that is
    // not null.
    if (!value)
        return {};
    const QString out = QString::fromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

std::vector<xmlNodePtr> HtmlTree::findAll(xmlNodePtr from, std::initializer_list<const char*> names)
{
    std::vector<xmlNodePtr> out;
    if (from)
        collect(from, names, out);
    return out;
}

QString HtmlTree::text(xmlNodePtr node)
{
    if (!node)
        return {};
    xmlChar* content = xmlNodeGetContent(node);
    if (!content)
        return {};
    const QString out = QString::fromUtf8(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return out;
}

} // namespace orv
