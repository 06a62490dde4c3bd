// Tables, pictures and links of the HTML-to-Word converter.
#include "tool/html2word/html_to_docx.h"

#include "app_config/logger.h"
#include "data/export/image_info.h"
#include "tool/html2word/html_table_tree.h"
#include "tool/html2word/image_fetch.h"
#include "tool/html2word/picture_source.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace orv
{

namespace
{

// Bytes that are no picture get the placeholder instead of ending the conversion.
bool isPicture(const QByteArray& bytes)
{
    // The result of inspectImage() is dropped; what counts is whether it throws
    // std::runtime_error. An exception of another type passes through to the caller.
    try {
        inspectImage(bytes);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

// handle_table() reads tables_ at index table_no_, so the list and the index are set up together
// before the page is walked.
void HtmlToDocx::get_tables()
{
    tables_ = ignore_nested_tables(HtmlTree::findAll(soup_->root(), {"table"}));
    table_no_ = 0;
}

void HtmlToDocx::handle_table()
{
    // table_no_ counts from 0 but the message counts from 1: index 2 in a list of two tables is
    // reported as HTML table 3.
    if (table_no_ >= tables_.size())
        throw std::runtime_error("HTML table " + std::to_string(table_no_ + 1) +
                                 " not found in the parsed page");
    xmlNodePtr table_soup = tables_[table_no_];
    const auto [rows, cols] = get_table_dimensions(table_soup);
    // A table without cells has nothing to show, and a Word table needs a row.
    if (rows > 0 && cols > 0) {
        docx::Table table = doc_->addTable(rows, cols);
        if (table_style) {
            try {
                table.setStyle(*table_style);
            } catch (const std::exception&) {
                throw std::invalid_argument("Unable to apply style " + table_style->toStdString() + ".");
            }
        }
        const auto table_rows = get_table_rows(table_soup);
        for (int r = 0; r < rows; ++r) {
            // Cells are placed by their position in the row. A row with two cells in a table of
            // three columns fills columns 0 and 1 and leaves the third Word cell as addTable()
            // made it.
            const auto cells = get_table_columns(table_rows[std::size_t(r)]);
            for (int c = 0; c < int(cells.size()); ++c) {
                // Each cell is converted from the tree itself, not from its markup
                // written out again (which would re-escape paths and text).
                HtmlToDocx child;
                // Each cell gets its own converter, so the table list, index and skip state of a
                // nested table cannot disturb those of this table.
                child.copy_settings_from(*this);
                child.options = options;
                child.convert_cell(cells[std::size_t(c)], HtmlTree::isElement(cells[std::size_t(c)], "th"),
                                   table.cell(r, c));
            }
        }
    }
    // The children have already converted everything inside this table, so the walk that goes on
    // here must pass over it. findAll() leaves out table_soup itself: a table holding two nested
    // ones gives 2, a plain table 0. This is also set for a table without cells.
    instances_to_skip_ = int(HtmlTree::findAll(table_soup, {"table"}).size());
    skip_tag_ = QStringLiteral("table");
    skip_ = true;
}

void HtmlToDocx::prepare_cell(docx::Cell& cell)
{
    // A new cell holds one empty paragraph; the content starts at the top instead.
    const auto paragraphs = cell.paragraphs();
    // Only an empty first paragraph is removed; one that already has text stays.
    if (!paragraphs.empty() && paragraphs.front().text().isEmpty())
        delete_paragraph(paragraphs.front());
    set_initial_attrs(cell);
}

// prepare_cell() may have removed the only paragraph, and an empty HTML cell adds none. Word needs
// at least one paragraph in a cell, so one is put back.
void HtmlToDocx::finish_cell(docx::Cell& cell)
{
    if (cell.paragraphs().empty())
        cell.addParagraph();
}

void HtmlToDocx::add_html_to_cell(const QString& html, docx::Cell cell)
{
    prepare_cell(cell);
    run_process(html);
    finish_cell(cell);
}

void HtmlToDocx::convert_cell(xmlNodePtr cell_soup, bool header, docx::Cell cell)
{
    prepare_cell(cell);
    // The list is rebuilt from the cell's own subtree, so index 0 is the first table inside this
    // cell and not the first of the page.
    tables_ = ignore_nested_tables(HtmlTree::findAll(cell_soup, {"table"}));
    table_no_ = 0;
    // The bold entry is not taken off again here, so it covers the whole cell. This suits a
    // converter that serves one cell, as in handle_table().
    if (header)
        tags_.emplace_back(QStringLiteral("b"), AttrMap());
    walk(cell_soup);
    finish_cell(cell);
}

void HtmlToDocx::handle_img(const AttrMap& attrs)
{
    if (!include_images_) {
        skip_ = true;
        skip_tag_ = QStringLiteral("img");
        return;
    }
    if (!attrs.contains(QStringLiteral("src")))
        return; // nothing to show and nothing to name
    const QString src = attrs.value(QStringLiteral("src"));
    // Stays empty when remote pictures are off, the download fails, the local file is not allowed
    // or src names no file; all of these end in the placeholder. A malformed URL or an allowed
    // file that cannot be opened throws instead.
    std::optional<QByteArray> picture;
    const bool url = is_url(src);
    if (url) {
        if (remote_pictures_allowed())
            picture = fetch_image(src);
        else
            setupLogger().warning(QStringLiteral("remote picture left out of the report: ") + src);
    } else if (QFileInfo(src).isFile() && !local_picture_allowed(src)) {
        setupLogger().warning(
            QStringLiteral("picture outside the program's folders left out of the report: ") + src);
    } else if (QFileInfo(src).isFile()) {
        QFile file(src);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot read picture " + src.toStdString());
        picture = file.readAll();
    }
    if (picture && isPicture(*picture)) {
        doc_->addParagraph().addRun().addPicture(*picture);
        return;
    }
    // A URL is shown in full, a local path only by its last component, so the folders of the
    // machine do not appear in the document.
    doc_->addParagraph(QStringLiteral("<image: %1>").arg(url ? src : get_filename_from_url(src)));
}

void HtmlToDocx::handle_link(const QString& href, const QString& text)
{
    current_paragraph().addHyperlink(href, text);
}

} // namespace orv
