/*
 * Lays out a report as a PDF: a title, a contents list and then the sections with their text,
 * tables and images. The constructor picks a font and builds the styles; export_to() fills a
 * PdfStory through the add_* methods, renders it and writes the file. font_name and the family in
 * the styles are shared state and have to change together, which use_font() takes care of.
 * Standard exceptions from the add_* methods end in the catch of export_to(), which logs them and
 * returns false.
 */
#include "data/export/pdf_exporter.h"

#include "app_config/logger.h"
#include "data/export/pdf_fonts.h"
#include "data/export/report_content.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <stdexcept>

namespace orv
{

PDFExporter::PDFExporter(const Json& params) : BaseExporter(params)
{
    setup_styles();
}

// Settles font_name: the first name found in the Windows folders, else an installed CJK family,
// else Helvetica. The requested name only steers the search for an installed family and is then
// replaced. Standard exceptions are caught, so a font problem of that kind does not stop
// construction.
void PDFExporter::setup_fonts()
{
    try {
        QStringList found = register_fonts_in(windows_font_folders());
        // Without the Windows fonts, a CJK font installed on this system, of the
        // requested family's script when it names a Windows CJK family.
        if (found.isEmpty())
            if (const auto installed = installed_cjk_family(font_name))
                found << *installed;
        if (!found.isEmpty()) {
            font_name = found.first();
            setupLogger().info(QStringLiteral("使用字体: ") + font_name);
        } else {
            font_name = QStringLiteral("Helvetica");
            setupLogger().warning(QStringLiteral("未找到中文字体，将使用默认字体"));
        }
    } catch (const std::exception& e) {
        font_name = QStringLiteral("Helvetica");
        setupLogger().warning(QStringLiteral("字体注册失败: ") + QString::fromUtf8(e.what()) +
                              QStringLiteral("，将使用默认字体"));
    }
}

void PDFExporter::setup_styles()
{
    // Must run first, because the family of the styles is derived from the font_name it settles
    // on.
    setup_fonts();
    const QString family = PdfFontRegistry::familyOf(font_name);
    styles[QStringLiteral("CustomTitle")] = {family, 24, 0, 30, Qt::AlignHCenter};
    // Gives 22, 20 and 18 for the levels 1 to 3.
    for (int i = 1; i <= 3; ++i)
        styles[QStringLiteral("CustomHeading%1").arg(i)] = {family, 24.0 - 2 * i, 20, 10, Qt::AlignLeft};
    styles[QStringLiteral("CustomNormal")] = {family, 10.5, 0, 12, Qt::AlignLeft};
}

// Tables take their family from font_name and paragraphs from their style, so both are updated.
// The change outlasts the export: a later one without a font parameter keeps this font.
void PDFExporter::use_font(const QString& name)
{
    font_name = name;
    const QString family = PdfFontRegistry::familyOf(name);
    for (PdfParagraphStyle& style : styles)
        style.family = family;
}

bool PDFExporter::export_to(const QString& title_text, const Json& content_dict, const QString& output_path,
                            const Json& params)
{
    try {
        if (params.is_object() && !params.empty() && params.contains("font")) {
            const auto main = main_font_of(params);
            if (main && !main->isEmpty() && PdfFontRegistry::isRegistered(*main))
                use_font(*main);
        }
        const QString folder = QFileInfo(output_path).path();
        if (!folder.isEmpty() && !QDir().mkpath(folder))
            throw std::runtime_error("Cannot create folder " + folder.toStdString());

        PdfStory story;
        story.addParagraph(title_text, styles[QStringLiteral("CustomTitle")]);
        story.addSpacer(30);
        story.addParagraph(contents_heading(), styles[QStringLiteral("CustomHeading1")]);
        for (const Json& section : sections_of(content_dict)) {
            // A copy, so the spacing and indent set below do not reach the shared style.
            PdfParagraphStyle entry = styles[QStringLiteral("CustomNormal")];
            entry.space_after = 4;
            // Level 1 gives 0, level 2 gives 18, level 3 and deeper give 36.
            entry.left_indent = 18.0 * (std::min(section_level(section), 3) - 1);
            story.addParagraph(required_text(section, "title", "Section"), entry);
        }
        story.addSpacer(20);
        for (const Json& section : sections_of(content_dict)) {
            const QString title = required_text(section, "title", "Section");
            const int level = section_level(section);
            // Checked before the style lookup, since level 0 would ask for CustomHeading0, which
            // setup_styles does not create, and operator[] would insert a blank style for it. The
            // cap at 3 serves the same end for deep levels.
            if (level < 1)
                throw std::invalid_argument("Section level must be 1 or more, got " + std::to_string(level));
            story.addParagraph(title, styles[QStringLiteral("CustomHeading%1").arg(std::min(level, 3))]);
            const QString content = optional_text(section, "content");
            if (!content.isEmpty()) {
                if (is_html_content(content))
                    add_html_content(story, content);
                else
                    story.addParagraph(content, styles[QStringLiteral("CustomNormal")]);
            }
            if (section.contains("tables") && section["tables"].is_array())
                for (const Json& table : section["tables"])
                    add_table(story, table);
            if (section.contains("images") && section["images"].is_array())
                for (const Json& image : section["images"])
                    add_image(story, image);
            story.addSpacer(20);
        }
        // Rendered in full before the file is opened; QSaveFile then replaces the target only on
        // commit(), so an earlier file survives a failure.
        const QByteArray pdf = story.render();
        QSaveFile file(output_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
            throw std::runtime_error("Cannot write " + output_path.toStdString());
        return true;
    } catch (const std::exception& e) {
        setupLogger().error(QStringLiteral("导出PDF时发生错误: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void PDFExporter::add_html_content(PdfStory& story, const QString& content)
{
    const PdfParagraphStyle& normal = styles[QStringLiteral("CustomNormal")];
    for (const HtmlBlock& block : read_html_blocks(content)) {
        switch (block.kind) {
        case HtmlBlock::Kind::Heading: {
            // Body headings look alike at each level, since block.level is not used.
            PdfParagraphStyle heading = normal;
            heading.bold = true;
            story.addParagraph(block.text, heading);
            break;
        }
        case HtmlBlock::Kind::Paragraph:
            story.addParagraph(block.text, normal);
            break;
        case HtmlBlock::Kind::ListItem: {
            PdfParagraphStyle item = normal;
            // Levels start at 1, so a top item gets 0 and an item one list deeper gets 18.
            item.left_indent = 18.0 * (block.level - 1);
            const QString mark =
                block.ordered ? QStringLiteral("%1. ").arg(block.number) : QStringLiteral("• ");
            story.addParagraph(mark + block.text, item);
            break;
        }
        case HtmlBlock::Kind::Table:
            add_html_table(story, block);
            break;
        case HtmlBlock::Kind::Picture: {
            // Decoded here only for its pixel size. Data that does not decode is rejected by
            // add_picture(), which ends the whole export.
            const QImage image = QImage::fromData(block.picture);
            add_picture(story, block.picture, image.width(), image.height());
            break;
        }
        }
    }
}

void PDFExporter::add_html_table(PdfStory& story, const HtmlBlock& block)
{
    std::vector<std::vector<QString>> rows;
    for (const auto& row : block.rows) {
        std::vector<QString> cells;
        for (const HtmlCell& cell : row)
            cells.push_back(cell.text);
        rows.push_back(std::move(cells));
    }
    story.addTable(rows, PdfFontRegistry::familyOf(font_name));
    story.addSpacer(12);
}

void PDFExporter::add_table(PdfStory& story, const Json& table_data)
{
    // The title goes in before the data is checked, so an empty list of rows leaves a title
    // without a table.
    const QString title = optional_text(table_data, "title");
    if (!title.isEmpty())
        story.addParagraph(title, styles[QStringLiteral("CustomNormal")]);
    if (!table_data.is_object() || !table_data.contains("data"))
        throw std::invalid_argument("Table without 'data'");
    const Json& data = table_data["data"];
    if (!data.is_array())
        throw std::invalid_argument("Table 'data' must be a list of rows");
    if (data.empty())
        return;
    // A row that is not a list becomes a row of one cell, so the data [5, [6, 7]] gives rows of 1
    // and 2 cells.
    std::vector<std::vector<QString>> rows;
    for (const Json& row : data) {
        std::vector<QString> cells;
        if (row.is_array())
            for (const Json& value : row)
                cells.push_back(cell_text(value));
        else
            cells.push_back(cell_text(row));
        rows.push_back(std::move(cells));
    }
    story.addTable(rows, PdfFontRegistry::familyOf(font_name));
    story.addSpacer(12);
}

void PDFExporter::add_image(PdfStory& story, const Json& image_data)
{
    const QString title = optional_text(image_data, "title");
    if (!title.isEmpty())
        story.addParagraph(title, styles[QStringLiteral("CustomNormal")]);
    const QByteArray bytes = image_bytes(image_data);
    // Without bytes the image is skipped, though its title is already in the story.
    if (bytes.isEmpty())
        return;
    // The defaults of 600 by 400 pixels come to 450 by 300 points, as 600 / 96 * 72 = 450.
    add_picture(story, bytes, optional_number(image_data, "width", 600),
                optional_number(image_data, "height", 400));
}

// The size comes from the caller; the image's own pixel size and resolution are not consulted
// here.
void PDFExporter::add_picture(PdfStory& story, const QByteArray& bytes, double width_px, double height_px)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        throw std::invalid_argument("Picture data is not a readable image");
    // 96 pixels to the inch, 72 points to the inch.
    story.addPicture(image, convert_pixels_to_inches(width_px) * 72,
                     convert_pixels_to_inches(height_px) * 72);
    story.addSpacer(12);
}

} // namespace orv
