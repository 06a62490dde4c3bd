// Writes a report as an A4 PDF: the title, a contents heading, then per section
// a heading, its text (plain or HTML), its tables and its pictures. Before
// anything else it settles on a font that can show Chinese and Japanese text.
// Unlike the other exporters it catches its own failures: they are logged and
// the export answers false, and no file is written.
#pragma once

#include "data/export/base_exporter.h"
#include "data/export/html_blocks.h"
#include "data/export/pdf_story.h"

#include <QMap>

namespace orv
{

class PDFExporter : public BaseExporter
{
  public:
    explicit PDFExporter(const Json& params = Json());

    // Paragraph styles by name: CustomTitle, CustomHeading1-3, CustomNormal.
    QMap<QString, PdfParagraphStyle> styles;

    // ("export" is a C++ keyword.) True when the file was written.
    bool export_to(const QString& title_text, const Json& content_dict, const QString& output_path,
                   const Json& params = Json());

  private:
    void setup_styles();
    void setup_fonts();
    void use_font(const QString& name);
    void add_html_content(PdfStory& story, const QString& content);
    void add_html_table(PdfStory& story, const HtmlBlock& table);
    void add_table(PdfStory& story, const Json& table_data);
    void add_image(PdfStory& story, const Json& image_data);
    void add_picture(PdfStory& story, const QByteArray& bytes, double width_px, double height_px);
};

} // namespace orv
