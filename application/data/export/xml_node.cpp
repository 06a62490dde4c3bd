/*
 * Turns XML text into a tree of elements, lets callers search and edit it, and writes it out
 * again. parse moves a cursor down on each start tag and back up through parent_ on each end tag,
 * while serialize hands the walk to the recursive write. Each node owns its children through
 * unique_ptr, so raw pointers given to callers last only as long as the node itself. Nodes join
 * the tree through insert, which sets the parent link, and take clears that link when it hands
 * ownership back.
 */
#include "data/export/xml_node.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <stdexcept>

namespace orv::ooxml
{

bool XmlNode::hasAttr(const QString& name) const
{
    for (const auto& [key, value] : attrs_)
        if (key == name)
            return true;
    return false;
}

QString XmlNode::attr(const QString& name) const
{
    for (const auto& [key, value] : attrs_)
        if (key == name)
            return value;
    return {};
}

XmlNode* XmlNode::setAttr(const QString& name, const QString& value)
{
    // Replacing the value in place keeps the attribute's position, so attributes are written in
    // the order they were first set.
    for (auto& [key, old] : attrs_) {
        if (key == name) {
            old = value;
            return this;
        }
    }
    attrs_.emplace_back(name, value);
    return this;
}

void XmlNode::removeAttr(const QString& name)
{
    std::erase_if(attrs_, [&](const auto& a) { return a.first == name; });
}

XmlNode* XmlNode::setText(const QString& text)
{
    text_ = text;
    return this;
}

XmlNode* XmlNode::child(const QString& name) const
{
    for (const auto& c : children_)
        if (c->name_ == name)
            return c.get();
    return nullptr;
}

std::vector<XmlNode*> XmlNode::childrenNamed(const QString& name) const
{
    std::vector<XmlNode*> found;
    for (const auto& c : children_)
        if (c->name_ == name)
            found.push_back(c.get());
    return found;
}

std::vector<XmlNode*> XmlNode::descendants(const QString& name) const
{
    std::vector<XmlNode*> found;
    for (const auto& c : children_) {
        // A match goes in ahead of its own descendants, and the search continues below it, so
        // nested elements of the same name are found too, outer before inner.
        if (c->name_ == name)
            found.push_back(c.get());
        auto below = c->descendants(name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

XmlNode* XmlNode::append(const QString& name)
{
    return append(std::make_unique<XmlNode>(name));
}

XmlNode* XmlNode::append(std::unique_ptr<XmlNode> node)
{
    return insert(children_.size(), std::move(node));
}

XmlNode* XmlNode::insert(std::size_t index, std::unique_ptr<XmlNode> node)
{
    node->parent_ = this;
    // The raw pointer must be fetched before the move, which leaves node empty.
    XmlNode* raw = node.get();
    // An index past the end is cut to the child count: with three children, index 9 inserts at 3.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(node));
    return raw;
}

std::unique_ptr<XmlNode> XmlNode::take(const XmlNode* child)
{
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            // Ownership moves out before the erase, which would otherwise destroy the node.
            std::unique_ptr<XmlNode> taken = std::move(*it);
            children_.erase(it);
            taken->parent_ = nullptr;
            return taken;
        }
    }
    return nullptr;
}

std::size_t XmlNode::indexOf(const XmlNode* child) const
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return i;
    // The child count stands for "not found"; insert would take that value as the end.
    return children_.size();
}

XmlNode* XmlNode::ensureChild(const QString& name, const QStringList& order)
{
    if (XmlNode* existing = child(name))
        return existing;
    const qsizetype rank = order.indexOf(name);
    std::size_t at = children_.size();
    if (rank >= 0) {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            // With order a, b, c and children a, c, a missing b has rank 1: a (0) is passed, c (2)
            // stops the search, and b lands between them. Siblings not listed in order give -1 and
            // never stop it, and an unlisted name goes to the end.
            if (order.indexOf(children_[i]->name_) > rank) {
                at = i;
                break;
            }
        }
    }
    return insert(at, std::make_unique<XmlNode>(name));
}

void XmlNode::removeChildren(const QString& name)
{
    std::erase_if(children_, [&](const auto& c) { return c->name_ == name; });
}

std::unique_ptr<XmlNode> XmlNode::parse(const QByteArray& xml)
{
    QXmlStreamReader in(xml);
    in.setNamespaceProcessing(false);
    std::unique_ptr<XmlNode> root;
    XmlNode* current = nullptr;
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto node = std::make_unique<XmlNode>(in.qualifiedName().toString());
            // setAttr keeps one entry per name, so a declaration that is also reported as an
            // attribute is not stored twice.
            for (const auto& ns : in.namespaceDeclarations()) {
                const QString prefix = ns.prefix().toString();
                node->setAttr(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix,
                              ns.namespaceUri().toString());
            }
            for (const auto& a : in.attributes())
                node->setAttr(a.qualifiedName().toString(), a.value().toString());
            if (current) {
                current = current->append(std::move(node));
            } else {
                root = std::move(node);
                current = root.get();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // The root has no parent, so closing it clears current and later whitespace is
            // ignored.
            current = current ? current->parent_ : nullptr;
            break;
        case QXmlStreamReader::Characters:
            // Text is appended because the reader may deliver one run in several pieces.
            if (current)
                current->text_ += in.text();
            break;
        default:
            break;
        }
    }
    // A syntax error also ends the loop, so the partial tree is dropped here by the throw.
    if (in.hasError() || !root)
        throw std::runtime_error("Malformed XML part: " + in.errorString().toStdString());
    return root;
}

QByteArray XmlNode::serialize() const
{
    QByteArray bytes;
    QXmlStreamWriter out(&bytes);
    out.writeStartDocument(QStringLiteral("1.0"), true);
    write(out);
    out.writeEndDocument();
    return bytes;
}

namespace
{

// XML 1.0 cannot carry most control characters, so they are left out of
// everything written, whatever text a report brings.
QString xmlSafe(const QString& text)
{
    // The test looks at UTF-16 units, so surrogate halves pass and characters such as emoji
    // survive; a vertical tab (0x0B) is dropped.
    auto allowed = [](QChar c) {
        const ushort u = c.unicode();
        return u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == 0x09 || u == 0x0A || u == 0x0D);
    };
    if (std::all_of(text.begin(), text.end(), allowed))
        return text;
    QString clean;
    for (const QChar c : text)
        if (allowed(c))
            clean += c;
    return clean;
}

} // namespace

void XmlNode::write(QXmlStreamWriter& out) const
{
    out.writeStartElement(name_);
    for (const auto& [key, value] : attrs_)
        out.writeAttribute(key, xmlSafe(value));
    // Text of an element with children, such as the indentation parse collected, is not written.
    if (children_.empty()) {
        if (!text_.isEmpty())
            out.writeCharacters(xmlSafe(text_));
    } else {
        for (const auto& c : children_)
            c->write(out);
    }
    out.writeEndElement();
}

} // namespace orv::ooxml
