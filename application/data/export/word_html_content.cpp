// The HTML road of a Word report's section body.
#include "data/export/word_exporter.h"

namespace orv
{

// Walks the blocks of read_html_blocks in order and appends each to the end of the document, so
// text, tables and pictures keep their source sequence. Fonts for headings, lists and body text
// are set on the styles, those in tables on the runs.
void WordExporter::add_html_content(const QString& content, bool process_headers)
{
    int numbering = 0; // the numbering of the current numbered list
    for (const HtmlBlock& block : read_html_blocks(content)) {
        switch (block.kind) {
        case HtmlBlock::Kind::Heading:
            if (process_headers && block.level <= 3) {
                docx::Paragraph heading = document_->addHeading(block.text, block.level);
                document_->style(heading.styleName()).setFontName(font_name);
            } else {
                // A heading inside a section body stays visible as a bold line.
                document_->addParagraph(QString(), QStringLiteral("Normal")).addRun(block.text).setBold(true);
            }
            break;
        case HtmlBlock::Kind::Paragraph:
            document_->addParagraph(block.text, QStringLiteral("Normal"));
            break;
        case HtmlBlock::Kind::ListItem: {
            const QString style =
                block.ordered ? QStringLiteral("List Number") : QStringLiteral("List Bullet");
            docx::Paragraph item = document_->addParagraph(QString(), style);
            item.addRun(block.text);
            // Level 1 keeps the indent of its style; level 2 gets 0.5 and level 3 gets 0.75.
            if (block.level > 1)
                item.setLeftIndent(0.25 + 0.25 * (block.level - 1));
            if (block.ordered) {
                // Item number 1 opens a new list, so items numbered 1, 2, 1 restart at the first
                // and the third. The zero test makes the first ordered item of this call restart
                // too, whatever its number, so that it doesn't continue a list from an earlier
                // section.
                if (block.number == 1 || numbering == 0)
                    numbering = document_->restartNumbering(style);
                if (numbering > 0)
                    item.setNumbering(numbering);
            }
            docx::Style list = document_->style(style);
            list.setFontName(font_name);
            list.setSize(10.5);
            break;
        }
        case HtmlBlock::Kind::Table:
            add_html_table(block);
            break;
        case HtmlBlock::Kind::Picture:
            add_picture(block.picture, params);
            break;
        }
    }
    // Runs after the loop, and so even when the content yields no blocks.
    docx::Style normal = document_->style(QStringLiteral("Normal"));
    normal.setFontName(font_name);
    normal.setSize(10.5);
}

// Sizes the grid from column_count, then fills it row by row. A row with fewer cells than the grid
// leaves its remaining cells without text.
void WordExporter::add_html_table(const HtmlBlock& block)
{
    const int cols = column_count(block);
    docx::Table table = document_->addTable(int(block.rows.size()), cols);
    table.setStyle(QStringLiteral("Table Grid"));
    for (std::size_t i = 0; i < block.rows.size(); ++i) {
        for (std::size_t j = 0; j < block.rows[i].size(); ++j) {
            const HtmlCell& cell = block.rows[i][j];
            docx::Run run = table.cell(int(i), int(j)).paragraphs().front().addRun(cell.text);
            run.setFontName(font_name);
            run.setSize(9);
            if (cell.header)
                run.setBold(true);
        }
    }
}

} // namespace orv
