// Writes a report as a Word document: a centred title, a contents field, then
// every section's heading, body (plain text or HTML), tables and pictures, each
// section closed by a page break. Also writes a whole report given as one HTML
// text (export_html). One exporter builds one document and saves it once, at
// the end; any failure on the way reaches the caller and nothing is written.
#pragma once

#include "data/export/base_exporter.h"
#include "data/export/docx_document.h"
#include "data/export/html_blocks.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace orv
{

// A picture given as a file path or as the bytes of a picture file.
using Picture = std::variant<QString, QByteArray>;

class WordExporter : public BaseExporter
{
  public:
    explicit WordExporter(const Json& params = Json());

    // Margins of 2.54 cm top and bottom and 3.17 cm left and right.
    void setup_document();
    // A centred paragraph with the picture, shrunk (never enlarged) to fit the
    // box params["images"] {max_width, max_height} in inches, default 6 x 4.
    void add_picture(const Picture& picture, const Json& params = Json());
    void export_html(const QString& title_text, const QString& content_html, const QString& output_path,
                     const std::vector<Picture>& pictures = {}, const Json& params = Json());
    void export_content(const QString& title_text, const Json& content_dict, const QString& output_path,
                        const Json& params = Json());

    docx::Document& document() { return *document_; }

    // The HTML road of a section body (word_html_content.cpp): blocks in the
    // order of the source; h1-h3 become headings only when asked for.
    void add_html_content(const QString& content, bool process_headers = true);

  private:
    void apply_font_override(const Json& params);
    void set_report_properties(const QString& title_text, const Json& params);
    void set_report_styles();
    void add_title_paragraph(const QString& title_text);
    void add_table_of_contents(const Json& content_dict);
    void add_content_sections(const Json& content_dict);
    void add_section(const Json& section);
    void add_section_content(const QString& content);
    void add_html_table(const HtmlBlock& table);
    void add_table(const Json& table_data);
    void add_image(const Json& image_data);
    void add_bold_caption(const QString& text);

    std::unique_ptr<docx::Document> document_;
};

} // namespace orv
