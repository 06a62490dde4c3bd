/*
 * Builds, reads and saves Word documents by editing the XML trees of an OOXML package in place.
 * Document owns the package and keeps pointers to its main and style trees; containers, tables and
 * paragraphs are light handles made of a node and the document, so a change through a handle is at
 * once part of what save() writes. Content enters through BlockContainer, for the body and for
 * cells alike, while styles, numbering, links and images are resolved by Document because they
 * live in other parts or relationships.
 */
#include "data/export/docx_document.h"

#include "app_config/environment.h"
#include "data/export/image_info.h"

#include <cmath>
#include <stdexcept>

namespace orv::docx
{

namespace
{

const QString kVal = QStringLiteral("w:val");
const QString kDocumentPart = QStringLiteral("word/document.xml");
const QString kStylesPart = QStringLiteral("word/styles.xml");
const QString kCorePart = QStringLiteral("docProps/core.xml");

QString templateFolder()
{
    return path_join(SYS_RESOURCES_PATH, QStringLiteral("template/docx"));
}

} // namespace

// ---- BlockContainer ----

bool BlockContainer::isCell() const
{
    return node_->name() == QLatin1String("w:tc");
}

XmlNode* BlockContainer::appendBlock(const QString& name)
{
    // In the body, blocks go before the closing section properties.
    std::size_t at = node_->children().size();
    // Word expects the body's w:sectPr to be its last child. With five children ending in
    // w:sectPr, the new block goes in at index 4 and the section properties move to 5.
    if (at > 0 && node_->children().back()->name() == QLatin1String("w:sectPr"))
        --at;
    return node_->insert(at, std::make_unique<XmlNode>(name));
}

Paragraph BlockContainer::addParagraph(const QString& text, const QString& style)
{
    // With no style and no text the paragraph stays an empty w:p, which addPageBreak and
    // addPicture then fill with a run.
    Paragraph p(appendBlock(QStringLiteral("w:p")), doc_);
    if (!style.isEmpty())
        p.setStyle(style);
    if (!text.isEmpty())
        p.addRun(text);
    return p;
}

// The width available to a table placed here: a cell's own w:tcW, or the page's text width for the
// body and for cells without that element.
qint64 BlockContainer::textWidthTwips() const
{
    if (!isCell())
        return doc_->textWidthTwips();
    const XmlNode* tcPr = node_->child(QStringLiteral("w:tcPr"));
    const XmlNode* tcW = tcPr ? tcPr->child(QStringLiteral("w:tcW")) : nullptr;
    return tcW ? tcW->attr(QStringLiteral("w:w")).toLongLong() : doc_->textWidthTwips();
}

// The children are appended in the order the format demands: table properties, grid, then rows.
// The cells are reached afterwards through the returned handle.
Table BlockContainer::addTable(int rows, int cols)
{
    XmlNode* tbl = appendBlock(QStringLiteral("w:tbl"));
    XmlNode* tblPr = tbl->append(QStringLiteral("w:tblPr"));
    tblPr->append(QStringLiteral("w:tblW"))->setAttr("w:type", "auto")->setAttr("w:w", "0");
    tblPr->append(QStringLiteral("w:tblLook"))
        ->setAttr("w:val", "04A0")
        ->setAttr("w:firstRow", "1")
        ->setAttr("w:lastRow", "0")
        ->setAttr("w:firstColumn", "1")
        ->setAttr("w:lastColumn", "0")
        ->setAttr("w:noHBand", "0")
        ->setAttr("w:noVBand", "1");
    // Integer division, so a few twips may be left over: 8306 over 3 columns gives 2768 each. A
    // two-column table nested in such a cell gets 1384 per column. Zero columns must not reach the
    // division.
    const QString col_width = cols > 0 ? QString::number(textWidthTwips() / cols) : QStringLiteral("0");
    XmlNode* grid = tbl->append(QStringLiteral("w:tblGrid"));
    for (int c = 0; c < cols; ++c)
        grid->append(QStringLiteral("w:gridCol"))->setAttr("w:w", col_width);
    for (int r = 0; r < rows; ++r) {
        XmlNode* tr = tbl->append(QStringLiteral("w:tr"));
        for (int c = 0; c < cols; ++c) {
            XmlNode* tc = tr->append(QStringLiteral("w:tc"));
            tc->append(QStringLiteral("w:tcPr"))
                ->append(QStringLiteral("w:tcW"))
                ->setAttr("w:w", col_width)
                ->setAttr("w:type", "dxa");
            // A cell without a paragraph is invalid in Word, so even an empty one gets a w:p;
            // paragraphs() on a fresh cell therefore finds one.
            tc->append(QStringLiteral("w:p"));
        }
    }
    // A cell must end with a paragraph, so a table in a cell gets one after it.
    if (isCell())
        appendBlock(QStringLiteral("w:p"));
    return Table(tbl, doc_);
}

std::vector<Paragraph> BlockContainer::paragraphs() const
{
    std::vector<Paragraph> found;
    // Direct children only: paragraphs inside nested tables belong to their own cells and are not
    // listed.
    for (XmlNode* p : node_->childrenNamed(QStringLiteral("w:p")))
        found.emplace_back(p, doc_);
    return found;
}

std::vector<Table> BlockContainer::tables() const
{
    std::vector<Table> found;
    for (XmlNode* t : node_->childrenNamed(QStringLiteral("w:tbl")))
        found.emplace_back(t, doc_);
    return found;
}

// Joins the cell's own paragraphs, so "a" and "b" give "a\nb". An empty paragraph still counts as
// a line, and text of nested tables is left out.
QString Cell::text() const
{
    QStringList lines;
    for (const Paragraph& p : paragraphs())
        lines << p.text();
    return lines.join(QLatin1Char('\n'));
}

// ---- Table ----

int Table::rowCount() const
{
    return int(node_->childrenNamed(QStringLiteral("w:tr")).size());
}

// Counts the grid's columns, not the cells of a row, so it holds even for a table without rows.
int Table::columnCount() const
{
    const XmlNode* grid = node_->child(QStringLiteral("w:tblGrid"));
    return grid ? int(grid->childrenNamed(QStringLiteral("w:gridCol")).size()) : 0;
}

Cell Table::cell(int row, int col) const
{
    const auto rows = node_->childrenNamed(QStringLiteral("w:tr"));
    if (row < 0 || row >= int(rows.size()))
        throw std::out_of_range("Table has no row " + std::to_string(row));
    // The column index counts the w:tc elements of this row. A cell that spans several grid
    // columns is one element, so in such a row the index can differ from the grid column.
    const auto cells = rows[std::size_t(row)]->childrenNamed(QStringLiteral("w:tc"));
    if (col < 0 || col >= int(cells.size()))
        throw std::out_of_range("Table row " + std::to_string(row) + " has no column " + std::to_string(col));
    return Cell(cells[std::size_t(col)], doc_);
}

void Table::setStyle(const QString& name)
{
    // The lookup goes by display name and throws for an unknown one, but the table must store the
    // style's id. The type check keeps paragraph or character styles out of w:tblStyle.
    const Style style = doc_->style(name);
    if (style.type() != QLatin1String("table"))
        throw std::invalid_argument("Style '" + name.toStdString() + "' is not a table style");
    node_->child(QStringLiteral("w:tblPr"))
        ->ensureChild(QStringLiteral("w:tblStyle"), {QStringLiteral("w:tblStyle"), QStringLiteral("w:tblW")})
        ->setAttr(kVal, style.id());
}

QString Table::styleName() const
{
    // Empty when the table names no style; an id that no style carries comes back as it is.
    const XmlNode* s = node_->child(QStringLiteral("w:tblPr"))->child(QStringLiteral("w:tblStyle"));
    return s ? doc_->styleNameOfId(s->attr(kVal)) : QString();
}

// ---- Document ----

Document::Document() : Document(ooxml::Package::fromFolder(templateFolder())) {}

// root_ and styles_ point into trees held by package_, and body_ keeps this object's address. The
// document must therefore outlive its handles and stay at one address, which is why open() returns
// it on the heap.
Document::Document(ooxml::Package package) : package_(std::move(package))
{
    root_ = package_.xml(kDocumentPart);
    styles_ = package_.xml(kStylesPart);
    XmlNode* body = root_->child(QStringLiteral("w:body"));
    if (!body)
        throw std::runtime_error("Word document without a body");
    body_ = BlockContainer(body, this);
    shape_id_ = int(root_->descendants(QStringLiteral("wp:docPr")).size());
}

std::unique_ptr<Document> Document::open(const QString& path)
{
    return std::unique_ptr<Document>(new Document(ooxml::Package::fromZip(path)));
}

Paragraph Document::addParagraph(const QString& text, const QString& style)
{
    return body_.addParagraph(text, style);
}

Paragraph Document::addHeading(const QString& text, int level)
{
    // Level 0 is the document title and has its own style; level 2, for instance, uses "Heading
    // 2".
    if (level < 0 || level > 9)
        throw std::invalid_argument("Heading level must be in range 0-9, got " + std::to_string(level));
    return addParagraph(text, level == 0 ? QStringLiteral("Title") : QStringLiteral("Heading %1").arg(level));
}

Paragraph Document::addPageBreak()
{
    // The break sits in a run of its own new paragraph, so the text before it is not touched.
    Paragraph p = addParagraph();
    p.addRun().addBreak(BreakType::Page);
    return p;
}

InlinePicture Document::addPicture(const QByteArray& bytes, std::optional<qint64> width_emu,
                                   std::optional<qint64> height_emu)
{
    return addParagraph().addRun().addPicture(bytes, width_emu, height_emu);
}

XmlNode* Document::styleNode(const QString& name) const
{
    for (XmlNode* s : styles_->childrenNamed(QStringLiteral("w:style"))) {
        const XmlNode* n = s->child(QStringLiteral("w:name"));
        // Case is ignored because Word stores built-in names such as "heading 1" in lower case
        // while callers write "Heading 1". The first match wins.
        if (n && n->attr(kVal).compare(name, Qt::CaseInsensitive) == 0)
            return s;
    }
    return nullptr;
}

bool Document::hasStyle(const QString& name) const
{
    return styleNode(name) != nullptr;
}

Style Document::style(const QString& name) const
{
    XmlNode* node = styleNode(name);
    if (!node)
        throw std::invalid_argument("No style with name '" + name.toStdString() + "'");
    return Style(node);
}

std::vector<Style> Document::styles() const
{
    std::vector<Style> found;
    for (XmlNode* s : styles_->childrenNamed(QStringLiteral("w:style")))
        found.emplace_back(s);
    return found;
}

QString Document::styleNameOfId(const QString& id) const
{
    for (XmlNode* s : styles_->childrenNamed(QStringLiteral("w:style")))
        if (s->attr(QStringLiteral("w:styleId")) == id)
            return Style(s).name();
    // Falling back to the id gives callers something to show when the style part lacks the
    // definition.
    return id;
}

void Document::setMargins(double top, double bottom, double left, double right)
{
    // Centimetres to whole twips, 1440 to the inch: 2.54 cm gives 1440 and 3.17 cm gives 1797.
    // Reading back with marginsCm can thus differ slightly from the value set.
    auto twips = [](double cm) { return QString::number(std::lround(cm / 2.54 * kTwipsPerInch)); };
    // Earlier sections keep their w:sectPr inside a paragraph, so the whole tree is searched and
    // not just the body's children.
    for (XmlNode* sect : root_->descendants(QStringLiteral("w:sectPr"))) {
        XmlNode* mar = sect->ensureChild(QStringLiteral("w:pgMar"),
                                         {QStringLiteral("w:pgSz"), QStringLiteral("w:pgMar")});
        mar->setAttr("w:top", twips(top))->setAttr("w:bottom", twips(bottom));
        mar->setAttr("w:left", twips(left))->setAttr("w:right", twips(right));
    }
}

std::vector<double> Document::marginsCm() const
{
    // Reads the closing section, in the same order setMargins takes its arguments: top, bottom,
    // left, right.
    const XmlNode* mar = body_.node()->child(QStringLiteral("w:sectPr"))->child(QStringLiteral("w:pgMar"));
    auto cm = [&](const char* key) {
        return mar->attr(QLatin1String(key)).toDouble() / kTwipsPerInch * 2.54;
    };
    return {cm("w:top"), cm("w:bottom"), cm("w:left"), cm("w:right")};
}

qint64 Document::textWidthTwips() const
{
    const XmlNode* sect = body_.node()->child(QStringLiteral("w:sectPr"));
    const XmlNode* size = sect ? sect->child(QStringLiteral("w:pgSz")) : nullptr;
    const XmlNode* mar = sect ? sect->child(QStringLiteral("w:pgMar")) : nullptr;
    if (!size || !mar)
        return 8306; // A4 less 3.17 cm on each side
    // Page width less both side margins, taken from the closing section: 11906 with margins of
    // 1797 leaves 8312 twips.
    return size->attr(QStringLiteral("w:w")).toLongLong() - mar->attr(QStringLiteral("w:left")).toLongLong() -
           mar->attr(QStringLiteral("w:right")).toLongLong();
}

void Document::setCoreProperty(const QString& element, const QString& value)
{
    // An existing element is reused, so setting a property twice replaces its text instead of
    // adding a second element.
    package_.xml(kCorePart)->ensureChild(element, {})->setText(value);
}

QString Document::coreProperty(const QString& element)
{
    const XmlNode* node = package_.xml(kCorePart)->child(element);
    return node ? node->text() : QString();
}

// Makes a new numbering instance that shares the list style's definition but counts from 1 again.
// The result is the new w:numId for the caller to put on its paragraphs, or 0 when the style has
// no numbering of its own; numbering inherited from a base style is not followed.
int Document::restartNumbering(const QString& list_style)
{
    const XmlNode* style = styleNode(list_style);
    const XmlNode* pPr = style ? style->child(QStringLiteral("w:pPr")) : nullptr;
    const XmlNode* numPr = pPr ? pPr->child(QStringLiteral("w:numPr")) : nullptr;
    const XmlNode* id = numPr ? numPr->child(QStringLiteral("w:numId")) : nullptr;
    const QString numbering_part = QStringLiteral("word/numbering.xml");
    if (!id || !package_.has(numbering_part))
        return 0;
    XmlNode* numbering = package_.xml(numbering_part);
    QString abstract_id;
    int highest = 0;
    for (XmlNode* num : numbering->childrenNamed(QStringLiteral("w:num"))) {
        const int num_id = num->attr(QStringLiteral("w:numId")).toInt();
        // The loop runs to the end even after the style's instance is found, because the new id
        // must lie above all existing ones. If the style uses 5 and the highest is 9, the new
        // instance is 10 with the abstract id of 5.
        highest = std::max(highest, num_id);
        if (num->attr(QStringLiteral("w:numId")) == id->attr(kVal))
            abstract_id = num->child(QStringLiteral("w:abstractNumId"))->attr(kVal);
    }
    if (abstract_id.isEmpty())
        return 0;
    XmlNode* num = numbering->append(QStringLiteral("w:num"));
    num->setAttr(QStringLiteral("w:numId"), QString::number(highest + 1));
    num->append(QStringLiteral("w:abstractNumId"))->setAttr(kVal, abstract_id);
    // Without this override the new instance could carry on the count of the earlier list, as both
    // share one abstract definition. It covers level 0, the outermost.
    num->append(QStringLiteral("w:lvlOverride"))
        ->setAttr(QStringLiteral("w:ilvl"), QStringLiteral("0"))
        ->append(QStringLiteral("w:startOverride"))
        ->setAttr(kVal, QStringLiteral("1"));
    return highest + 1;
}

// The document's XML refers to the address by the returned relationship id, which hyperlinkTarget
// turns back into the address.
QString Document::relateHyperlink(const QString& url)
{
    return package_.relate(kDocumentPart, ooxml::rel::kHyperlink, url, true);
}

QString Document::hyperlinkTarget(const QString& id)
{
    const auto links = package_.relationships(kDocumentPart, ooxml::rel::kHyperlink);
    const auto it = links.find(id);
    // An unknown id gives an empty string.
    return it == links.end() ? QString() : it->second;
}

QString Document::addImagePart(const QByteArray& bytes)
{
    // The file extension comes from the image bytes themselves, so callers need not pass a file
    // name or type.
    const ImageInfo info = inspectImage(bytes);
    const QString part =
        package_.addMedia(QStringLiteral("word/media"), QStringLiteral("image"), info.extension, bytes);
    // Relationship targets are relative to the folder of word/document.xml, so the prefix is cut:
    // "word/media/image1.png" becomes "media/image1.png".
    return package_.relate(kDocumentPart, ooxml::rel::kImage, part.mid(QStringLiteral("word/").size()));
}

void Document::save(const QString& path) const
{
    package_.save(path);
}

} // namespace orv::docx
