// A small PresentationML writer: a deck from our default template, slides made
// from its layouts by index, placeholders found by placeholder index, text
// frames with paragraphs and levels, character properties, tables and pictures.
// The handles are views into the deck's XML; the Presentation owns them.
#pragma once

#include "data/export/ooxml_package.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace orv::pptx
{

using ooxml::XmlNode;

inline constexpr qint64 kEmuPerInch = 914400;

class Presentation;

class TextParagraph
{
  public:
    explicit TextParagraph(XmlNode* node) : node_(node) {}
    // The paragraph's text; line feeds and vertical tabs become line breaks.
    void setText(const QString& text);
    QString text() const;
    // Indentation level 0 to 8; throws std::invalid_argument otherwise.
    void setLevel(int level);
    int level() const;
    // Typeface, size and (when given) bold as the paragraph's default character
    // properties, also written on its runs so that every reader shows them.
    void setFont(const QString& latin, double points, std::optional<bool> bold = std::nullopt);
    std::optional<QString> latin() const;
    std::optional<double> size() const;
    std::optional<bool> bold() const;
    bool hasLineBreak() const { return node_->child(QStringLiteral("a:br")) != nullptr; }

  private:
    XmlNode* node_;
};

class TextFrame
{
  public:
    explicit TextFrame(XmlNode* tx_body) : node_(tx_body) {}
    // Removes all text, leaving one empty paragraph.
    void clear();
    // Replaces the text: each line feed starts a paragraph, a vertical tab breaks a line.
    void setText(const QString& text);
    TextParagraph addParagraph();
    std::vector<TextParagraph> paragraphs() const;
    QString text() const;

  private:
    XmlNode* node_;
};

class Shape
{
  public:
    explicit Shape(XmlNode* node) : node_(node) {}
    XmlNode* node() const { return node_; }
    TextFrame textFrame();
    std::optional<int> placeholderIndex() const;

  private:
    XmlNode* node_;
};

class TableShape
{
  public:
    explicit TableShape(XmlNode* tbl) : node_(tbl) {}
    int rowCount() const;
    int columnCount() const;
    // Throws std::out_of_range outside the grid.
    TextFrame cell(int row, int col) const;

  private:
    XmlNode* node_;
};

class Slide
{
  public:
    Slide(XmlNode* root, QString part, Presentation* deck) : root_(root), part_(std::move(part)), deck_(deck)
    {
    }
    // The placeholder with that index (the title is index 0); throws std::out_of_range.
    Shape placeholder(int idx) const;
    Shape title() const { return placeholder(0); }
    std::vector<Shape> placeholders() const;
    TableShape addTable(int rows, int cols, qint64 x, qint64 y, qint64 cx, qint64 cy);
    // Places picture bytes; throws std::runtime_error when they are no picture.
    XmlNode* addPicture(const QByteArray& bytes, qint64 x, qint64 y, qint64 cx, qint64 cy);
    std::vector<TableShape> tables() const;
    std::vector<XmlNode*> pictures() const;
    QString layoutName() const;

  private:
    XmlNode* tree() const;
    int nextShapeId() const;

    XmlNode* root_;
    QString part_;
    Presentation* deck_;
};

class Presentation
{
  public:
    // A new deck from the template in the resources folder.
    Presentation();
    static std::unique_ptr<Presentation> open(const QString& path);
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    qint64 slideWidth();
    qint64 slideHeight();
    void setSlideSize(qint64 cx, qint64 cy);

    // A slide from the layout at that position of the master; throws std::out_of_range.
    Slide addSlide(int layout_index);
    std::vector<Slide> slides();

    ooxml::Package& package() { return package_; }
    void save(const QString& path) const;

  private:
    explicit Presentation(ooxml::Package package);
    QStringList layoutParts();

    ooxml::Package package_;
};

} // namespace orv::pptx
