/*
 * Turns an HTML string into a flat list of blocks by one depth-first walk over the parsed tree.
 * Text nodes gather in a TextCollector, and flush() closes the gathered run into a block. Whether
 * a run becomes a list item or a paragraph depends on the item_* fields, which readItem sets
 * before it visits the item's children. Code that pushes a block of its own has to flush first, or
 * the text before it would land behind it.
 */
#include "data/export/html_blocks.h"

#include "tool/html2word/html_table_tree.h"
#include "tool/html2word/html_tree.h"

#include <QRegularExpression>

namespace orv
{

namespace
{

bool nameIn(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

bool isBlockContainer(const QString& name)
{
    return nameIn(name, {"p",    "div", "blockquote", "pre",     "section",    "article", "header", "footer",
                         "main", "nav", "aside",      "figure",  "figcaption", "address", "center", "dl",
                         "dt",   "dd",  "details",    "summary", "form",       "caption", "body",   "html"});
}

// Returns an empty array for a source that is not a base64 image URI, which readPicture takes as
// no picture.
QByteArray dataUriPicture(const QString& src)
{
    static const QRegularExpression uri(QStringLiteral("^data:image/[a-z+.-]+;base64,(.*)$"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
    const auto m = uri.match(src.trimmed());
    return m.hasMatch() ? QByteArray::fromBase64(m.captured(1).toLatin1()) : QByteArray();
}

// Collects inline text: whitespace runs fold to one blank (kept as written
// inside pre), a line break element gives a line feed.
class TextCollector
{
  public:
    void addText(const QString& text, bool preformatted)
    {
        static const QRegularExpression space(QStringLiteral("\\s+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        if (preformatted)
            text_ += text;
        else
            text_ += QString(text).replace(space, QStringLiteral(" "));
    }
    void addBreak() { text_ += QLatin1Char('\n'); }
    void addSeparator()
    {
        // The end of one container and the start of the next both ask for a separator; this check
        // makes them give one line feed, and none at the start of the text.
        if (!text_.isEmpty() && !text_.endsWith(QLatin1Char('\n')))
            text_ += QLatin1Char('\n');
    }
    // The collected text with blanks around line feeds and at the ends removed.
    QString take()
    {
        static const QRegularExpression around(QStringLiteral("[ \\t]*\\n[ \\t]*"));
        QString out = text_;
        text_.clear();
        if (!preformatted_)
            out.replace(around, QStringLiteral("\n"));
        while (out.startsWith(QLatin1Char(' ')) || out.startsWith(QLatin1Char('\n')))
            out.remove(0, 1);
        while (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('\n')))
            out.chop(1);
        return out;
    }
    // Set by BlockReader::visit at each text node, so take() goes by the latest text node of the
    // run. Cell text leaves it false.
    bool preformatted_ = false;

  private:
    QString text_;
};

class BlockReader
{
  public:
    std::vector<HtmlBlock> blocks;

    void walk(xmlNodePtr node, bool pre)
    {
        for (xmlNodePtr c = node->children; c; c = c->next)
            visit(c, pre);
    }

    // Closes the current run. A run that trims to nothing adds no block and leaves item_pending_
    // set, so white space ahead of an item's text does not use up its mark.
    void flush()
    {
        const QString text = inline_.take();
        if (text.isEmpty())
            return;
        HtmlBlock block;
        block.text = text;
        if (item_pending_) {
            block.kind = HtmlBlock::Kind::ListItem;
            block.level = item_depth_;
            block.ordered = item_ordered_;
            block.number = item_number_;
            // Only the first run of an item carries the mark; text after a nested list, for
            // instance, becomes a plain paragraph.
            item_pending_ = false;
        }
        blocks.push_back(std::move(block));
    }

  private:
    void visit(xmlNodePtr node, bool pre)
    {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            inline_.preformatted_ = pre;
            inline_.addText(HtmlTree::text(node), pre);
            return;
        }
        if (node->type != XML_ELEMENT_NODE)
            return;
        const QString name = HtmlTree::name(node);
        if (nameIn(name, {"script", "style", "head", "title", "template", "noscript"}))
            return;
        if (name == QLatin1String("br")) {
            inline_.addBreak();
        } else if (name.size() == 2 && name[0] == QLatin1Char('h') && name[1] >= QLatin1Char('1') &&
                   name[1] <= QLatin1Char('6')) {
            // The heading's text is taken here and not through flush(), which would make it a
            // paragraph or spend a pending item mark on it. For h2 the digit after the h gives
            // level 2.
            flush();
            walk(node, pre);
            const QString text = inline_.take();
            if (!text.isEmpty()) {
                HtmlBlock heading;
                heading.kind = HtmlBlock::Kind::Heading;
                heading.text = text;
                heading.level = name.mid(1).toInt();
                blocks.push_back(std::move(heading));
            }
        } else if (name == QLatin1String("ul") || name == QLatin1String("ol")) {
            readList(node, name == QLatin1String("ol"), pre);
        } else if (name == QLatin1String("li")) {
            // An item outside any list reads as an item of a bulleted list.
            readItem(node, std::max(depth_, 1), false, 0, pre);
        } else if (name == QLatin1String("table")) {
            readTable(node);
        } else if (name == QLatin1String("img")) {
            readPicture(node);
        } else if (name == QLatin1String("hr")) {
            flush();
        } else if (isBlockContainer(name)) {
            // Inside a list item, block elements continue the item's text.
            if (item_pending_) {
                // Two p elements in one li thus give a single item with the text "A", a line feed
                // and "B"; a flush here would make B a separate paragraph.
                inline_.addSeparator();
                walk(node, pre || name == QLatin1String("pre"));
                inline_.addSeparator();
            } else {
                flush();
                walk(node, pre || name == QLatin1String("pre"));
                flush();
            }
        } else {
            walk(node, pre);
        }
    }

    // Each li child counts, even one that ends up without text, so an ordered list of three with
    // an empty second item gives the numbers 1 and 3.
    void readList(xmlNodePtr list, bool ordered, bool pre)
    {
        flush();
        ++depth_;
        int number = 0;
        for (xmlNodePtr c = list->children; c; c = c->next) {
            if (HtmlTree::isElement(c, "li"))
                readItem(c, depth_, ordered, ++number, pre);
            else
                visit(c, pre);
        }
        flush();
        --depth_;
    }

    // The item_* fields hold one item at a time, and a nested list overwrites them while its
    // children are visited. Depth, kind of list and number therefore stay as parameters, and
    // flushItem writes them back before each flush of this item.
    void readItem(xmlNodePtr item, int depth, bool ordered, int number, bool pre)
    {
        flush();
        item_pending_ = true;
        item_depth_ = depth;
        item_ordered_ = ordered;
        item_number_ = number;
        for (xmlNodePtr c = item->children; c; c = c->next) {
            // A nested list ends the item's own text, which comes first.
            if (HtmlTree::isElement(c, "ul") || HtmlTree::isElement(c, "ol") ||
                HtmlTree::isElement(c, "table"))
                flushItem(depth, ordered, number);
            visit(c, pre);
        }
        flushItem(depth, ordered, number);
        // An item without text leaves the mark set, so it is dropped here and cannot stick to the
        // text that follows.
        item_pending_ = false;
    }

    void flushItem(int depth, bool ordered, int number)
    {
        item_depth_ = depth;
        item_ordered_ = ordered;
        item_number_ = number;
        flush();
    }

    void readTable(xmlNodePtr table)
    {
        flush();
        // The pending mark is parked while the table is read and put back at the end, so an item
        // that starts with a table still marks the text after it.
        const bool was_pending = item_pending_;
        item_pending_ = false;
        HtmlBlock block;
        block.kind = HtmlBlock::Kind::Table;
        std::vector<xmlNodePtr> nested;
        for (xmlNodePtr row : get_table_rows(table)) {
            std::vector<HtmlCell> cells;
            for (xmlNodePtr cell : get_table_columns(row)) {
                // A reader per cell starts with an empty collector, while nested is shared by the
                // whole table and gathers inner tables in the order of the cells.
                BlockReader inner;
                inner.depth_ = 0;
                inner.collectCell(cell, nested);
                cells.push_back({inner.inline_.take(), HtmlTree::isElement(cell, "th")});
            }
            block.rows.push_back(std::move(cells));
        }
        if (!block.rows.empty() && column_count(block) > 0)
            blocks.push_back(std::move(block));
        // Tables nested in cells follow their outer table as tables of their own.
        for (xmlNodePtr inner : nested)
            readTable(inner);
        item_pending_ = was_pending;
    }

    // The cell's text; nested tables are set aside for the caller.
    void collectCell(xmlNodePtr node, std::vector<xmlNodePtr>& nested)
    {
        // No flush happens in here: the whole cell stays one run, with containers and list parts
        // set apart by line feeds, and list marks are not written.
        for (xmlNodePtr c = node->children; c; c = c->next) {
            const QString name = HtmlTree::name(c);
            if (name == QLatin1String("table")) {
                nested.push_back(c);
            } else if (c->type == XML_TEXT_NODE) {
                inline_.addText(HtmlTree::text(c), false);
            } else if (name == QLatin1String("br")) {
                inline_.addBreak();
            } else if (c->type == XML_ELEMENT_NODE && !nameIn(name, {"script", "style"})) {
                const bool block = isBlockContainer(name) || nameIn(name, {"li", "ul", "ol"});
                if (block)
                    inline_.addSeparator();
                collectCell(c, nested);
                if (block)
                    inline_.addSeparator();
            }
        }
    }

    void readPicture(xmlNodePtr img)
    {
        const QByteArray bytes = dataUriPicture(HtmlTree::attribute(img, "src"));
        if (bytes.isEmpty()) {
            // A picture we cannot show without fetching it keeps its description.
            inline_.addText(HtmlTree::attribute(img, "alt"), false);
            return;
        }
        flush();
        HtmlBlock block;
        block.kind = HtmlBlock::Kind::Picture;
        block.picture = bytes;
        blocks.push_back(std::move(block));
    }

    TextCollector inline_;
    int depth_ = 0;
    bool item_pending_ = false;
    int item_depth_ = 0;
    bool item_ordered_ = false;
    int item_number_ = 0;
};

} // namespace

std::vector<HtmlBlock> read_html_blocks(const QString& html)
{
    const HtmlTree tree(html);
    BlockReader reader;
    if (tree.root())
        reader.walk(tree.root(), false);
    // Loose text at the end of the body has no closing element to flush it.
    reader.flush();
    // The vector is a member of a local object, which return does not move by itself; without
    // std::move it would be copied.
    return std::move(reader.blocks);
}

int column_count(const HtmlBlock& table)
{
    std::size_t cols = 0;
    for (const auto& row : table.rows)
        cols = std::max(cols, row.size());
    return int(cols);
}

} // namespace orv
