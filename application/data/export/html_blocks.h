// A section body given as HTML, read into blocks in document order: headings,
// paragraphs, list items, tables and embedded pictures. All three exporters lay
// out the same blocks, so a body keeps its order and no text is dropped: loose
// text and text of elements other than p, li and table becomes paragraphs.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace orv
{

struct HtmlCell {
    QString text;
    bool header = false;
};

struct HtmlBlock {
    enum class Kind { Heading, Paragraph, ListItem, Table, Picture };
    Kind kind = Kind::Paragraph;
    QString text;                            // line breaks as line feeds
    int level = 0;                           // heading level 1-6, or list depth from 1
    bool ordered = false;                    // list item of a numbered list
    int number = 0;                          // position of a numbered item in its list, from 1
    std::vector<std::vector<HtmlCell>> rows; // table rows; the first is the header row
    QByteArray picture;                      // picture bytes of a data: URI
};

std::vector<HtmlBlock> read_html_blocks(const QString& html);

// Columns of a table block: the widest row.
int column_count(const HtmlBlock& table);

} // namespace orv
