// A small mutable XML element tree for the parts of an Office Open XML package.
// Names are kept as qualified names ("w:p") and namespace declarations as plain
// attributes, so a part is written back exactly with the prefixes it was read with.
// Text lives only in leaf elements (w:t, a:t, dc:title), which is all OOXML needs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QXmlStreamWriter;

namespace orv::ooxml
{

class XmlNode
{
  public:
    explicit XmlNode(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    XmlNode* parent() const { return parent_; }

    bool hasAttr(const QString& name) const;
    QString attr(const QString& name) const;
    XmlNode* setAttr(const QString& name, const QString& value);
    void removeAttr(const QString& name);

    const QString& text() const { return text_; }
    XmlNode* setText(const QString& text);

    const std::vector<std::unique_ptr<XmlNode>>& children() const { return children_; }
    XmlNode* child(const QString& name) const;
    std::vector<XmlNode*> childrenNamed(const QString& name) const;
    // Every element of that name below this one, in document order.
    std::vector<XmlNode*> descendants(const QString& name) const;

    XmlNode* append(const QString& name);
    XmlNode* append(std::unique_ptr<XmlNode> node);
    XmlNode* insert(std::size_t index, std::unique_ptr<XmlNode> node);
    std::unique_ptr<XmlNode> take(const XmlNode* child);
    std::size_t indexOf(const XmlNode* child) const;

    // The child of that name; created when missing and placed before the first
    // sibling that comes later in `order` (the schema's sequence of children).
    XmlNode* ensureChild(const QString& name, const QStringList& order);
    void removeChildren(const QString& name);

    // Throws std::runtime_error when the text is not well-formed XML.
    static std::unique_ptr<XmlNode> parse(const QByteArray& xml);
    // The element as a standalone UTF-8 document.
    QByteArray serialize() const;

  private:
    void write(QXmlStreamWriter& out) const;

    QString name_;
    std::vector<std::pair<QString, QString>> attrs_;
    std::vector<std::unique_ptr<XmlNode>> children_;
    QString text_;
    XmlNode* parent_ = nullptr;
};

} // namespace orv::ooxml
