// Writes a report as a 16:9 deck: a title slide, a contents slide listing the
// sections, then per section a text slide, one slide per table (HTML tables of
// the body first) and one per picture. The deck is saved once, at the end; any
// failure reaches the caller and no file is written.
#pragma once

#include "data/export/base_exporter.h"
#include "data/export/html_blocks.h"
#include "data/export/pptx_presentation.h"

#include <memory>

namespace orv
{

class PowerPointExporter : public BaseExporter
{
  public:
    explicit PowerPointExporter(const Json& params = Json());

    void setup_presentation();
    void export_content(const QString& title_text, const Json& content_dict, const QString& output_path);

    pptx::Presentation& presentation() { return *presentation_; }

  private:
    void add_title_slide(const QString& title_text);
    void add_toc_slide(const Json& content_dict);
    void add_content_slides(const Json& content_dict);
    void add_section_slides(const Json& section);
    // Returns the HTML tables of the body, which get slides of their own.
    std::vector<HtmlBlock> add_content_to_slide(pptx::Slide& slide, const QString& content);
    std::vector<HtmlBlock> add_html_content_to_slide(pptx::Slide& slide, const QString& content);
    void add_table_slide(const QString& section_title, const Json& table_data);
    void add_html_table_slide(const QString& section_title, const HtmlBlock& table);
    void add_image_slide(const QString& section_title, const Json& image_data);
    pptx::TableShape add_table_shape(const QString& title, int rows, int cols);
    void set_title(pptx::Slide& slide, const QString& text, double points,
                   std::optional<bool> bold = std::nullopt);

    std::unique_ptr<pptx::Presentation> presentation_;
};

} // namespace orv
