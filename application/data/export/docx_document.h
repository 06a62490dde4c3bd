// A small WordprocessingML writer: a document from our blank template with its
// named styles, paragraphs, headings, runs, breaks, tables, pictures, external
// hyperlinks, core properties and section margins. The handle classes below are
// views into the document's XML tree; the Document owns everything and must
// outlive its handles.
#pragma once

#include "data/export/ooxml_package.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace orv::docx
{

using ooxml::XmlNode;

class Document;

inline constexpr double kEmuPerInch = 914400.0;
inline constexpr double kTwipsPerInch = 1440.0;

enum class Align { Left, Center, Right, Justify };
enum class BreakType { Line, Page };

class Style
{
  public:
    Style(XmlNode* node) : node_(node) {}
    QString name() const;
    QString id() const;
    QString type() const; // "paragraph", "character", "table" or "numbering"
    bool hasParagraphFormatting() const { return type() == QLatin1String("paragraph"); }

    void setFontName(const QString& name);
    std::optional<QString> fontName() const;
    void setSize(double points);
    std::optional<double> size() const;
    void setBold(bool on);
    std::optional<bool> bold() const;
    void setItalic(bool on);
    std::optional<bool> italic() const;
    void setLineSpacing(double multiple);
    std::optional<double> lineSpacing() const;
    void setSpaceAfter(double points);
    std::optional<double> spaceAfter() const;

  private:
    XmlNode* node_;
};

class InlinePicture
{
  public:
    InlinePicture(XmlNode* inline_node) : node_(inline_node) {}
    qint64 width() const; // EMU
    qint64 height() const;
    void setWidth(qint64 emu);
    void setHeight(qint64 emu);

  private:
    XmlNode* node_;
};

class Run
{
  public:
    Run(XmlNode* node, Document* doc) : node_(node), doc_(doc) {}
    XmlNode* node() const { return node_; }

    // Appends text; a line feed becomes a line break and a tab a tab.
    void addText(const QString& text);
    void addBreak(BreakType type = BreakType::Line);
    // Places the picture in this run at the given size, or its natural one.
    InlinePicture addPicture(const QByteArray& bytes, std::optional<qint64> width_emu = std::nullopt,
                             std::optional<qint64> height_emu = std::nullopt);
    QString text() const;

    void setBold(bool on);
    std::optional<bool> bold() const;
    void setItalic(bool on);
    std::optional<bool> italic() const;
    void setUnderline(bool on);
    std::optional<bool> underline() const;
    void setStrike(bool on);
    std::optional<bool> strike() const;
    void setSuperscript(bool on);
    void setSubscript(bool on);
    QString verticalAlign() const;
    void setFontName(const QString& name);
    std::optional<QString> fontName() const;
    void setSize(double points);
    std::optional<double> size() const;
    void setColor(const QColor& color);
    std::optional<QColor> color() const;
    void setHighlight(const QString& value);
    QString highlight() const;

    // A run property element, created in schema order when missing.
    XmlNode* property(const QString& name);

  private:
    XmlNode* node_;
    Document* doc_;
};

class Paragraph
{
  public:
    Paragraph(XmlNode* node, Document* doc) : node_(node), doc_(doc) {}
    XmlNode* node() const { return node_; }

    Run addRun(const QString& text = {});
    // Appends `text` as a link to the external `url`, blue and underlined.
    Run addHyperlink(const QString& url, const QString& text);
    std::vector<Run> runs() const;
    // Text of the runs and links, line breaks as line feeds.
    QString text() const;

    // Throws std::invalid_argument when the document has no such paragraph style.
    void setStyle(const QString& name);
    QString styleName() const;
    void setAlignment(Align align);
    std::optional<Align> alignment() const;
    void setLeftIndent(double inches);
    std::optional<double> leftIndent() const;
    void setLineSpacing(double multiple);
    // Numbers the paragraph in the numbering instance `num_id` (see Document::restartNumbering).
    void setNumbering(int num_id);
    int numbering() const;

    // A paragraph property element, created in schema order when missing.
    XmlNode* property(const QString& name);

  private:
    XmlNode* node_;
    Document* doc_;
};

class Table;

// Something that holds paragraphs and tables: the document body or a table cell.
class BlockContainer
{
  public:
    BlockContainer(XmlNode* node, Document* doc) : node_(node), doc_(doc) {}
    XmlNode* node() const { return node_; }
    Document* document() const { return doc_; }
    bool isCell() const;

    Paragraph addParagraph(const QString& text = {}, const QString& style = {});
    // A table whose columns share this container's text width equally.
    Table addTable(int rows, int cols);
    std::vector<Paragraph> paragraphs() const;
    std::vector<Table> tables() const;

  protected:
    XmlNode* appendBlock(const QString& name);
    qint64 textWidthTwips() const;

    XmlNode* node_;
    Document* doc_;
};

class Cell : public BlockContainer
{
  public:
    using BlockContainer::BlockContainer;
    QString text() const;
};

class Table
{
  public:
    Table(XmlNode* node, Document* doc) : node_(node), doc_(doc) {}
    XmlNode* node() const { return node_; }
    int rowCount() const;
    int columnCount() const;
    // Throws std::out_of_range outside the grid.
    Cell cell(int row, int col) const;
    // Throws std::invalid_argument when the document has no such table style.
    void setStyle(const QString& name);
    QString styleName() const;

  private:
    XmlNode* node_;
    Document* doc_;
};

class Document
{
  public:
    // A blank document from the template in the resources folder.
    Document();
    // An existing .docx file (used to read back what was written).
    static std::unique_ptr<Document> open(const QString& path);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    BlockContainer& body() { return body_; }
    Paragraph addParagraph(const QString& text = {}, const QString& style = {});
    // Level 0 is "Title", 1 to 9 "Heading n"; throws std::invalid_argument otherwise.
    Paragraph addHeading(const QString& text, int level);
    Paragraph addPageBreak();
    Table addTable(int rows, int cols) { return body_.addTable(rows, cols); }
    InlinePicture addPicture(const QByteArray& bytes, std::optional<qint64> width_emu = std::nullopt,
                             std::optional<qint64> height_emu = std::nullopt);

    bool hasStyle(const QString& name) const;
    // Throws std::invalid_argument when there is none of that name.
    Style style(const QString& name) const;
    std::vector<Style> styles() const;
    QString styleNameOfId(const QString& id) const;

    // Margins of every section, in centimetres.
    void setMargins(double top, double bottom, double left, double right);
    std::vector<double> marginsCm() const; // top, bottom, left, right of the last section
    qint64 textWidthTwips() const;

    // Core properties by element name: "dc:title", "dc:creator", "dc:subject", "dc:description".
    void setCoreProperty(const QString& element, const QString& value);
    QString coreProperty(const QString& element);

    // A fresh numbering instance of the list style's numbering, counting from 1
    // again, so that a new numbered list does not go on from the last one.
    // 0 when the style is not numbered.
    int restartNumbering(const QString& list_style);

    QString relateHyperlink(const QString& url);
    QString hyperlinkTarget(const QString& id);
    // Adds the picture as a media part; returns its relationship id.
    QString addImagePart(const QByteArray& bytes);
    int nextShapeId() { return ++shape_id_; }

    // Writes the whole package, replacing the file. Throws std::runtime_error.
    void save(const QString& path) const;

  private:
    explicit Document(ooxml::Package package);
    XmlNode* styleNode(const QString& name) const;

    ooxml::Package package_;
    XmlNode* root_ = nullptr;
    XmlNode* styles_ = nullptr;
    BlockContainer body_{nullptr, nullptr};
    int shape_id_ = 0;
};

} // namespace orv::docx
