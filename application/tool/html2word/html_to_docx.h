// Converts HTML into Word content: paragraphs, runs with character formatting,
// headings, list paragraphs, rules, line breaks, and (html_to_docx_tables.cpp)
// tables, pictures and hyperlinks, into a document or a table cell.
// One converter serves one caller at a time; each conversion resets its state,
// so one converter may run several conversions one after another.
#pragma once

#include "app_config/json.h"
#include "data/export/docx_document.h"
#include "tool/html2word/html_text_style.h"
#include "tool/html2word/html_tokenizer.h"
#include "tool/html2word/html_tree.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace orv
{

inline constexpr double INDENT = 0.25;     // inches per whole 10 px of margin-left
inline constexpr double LIST_INDENT = 0.5; // inches per open list level
inline constexpr double MAX_INDENT = 5.5;  // cap of both indents

class HtmlToDocx : public HtmlTokenizer
{
  public:
    struct Options {
        bool fix_html = true; // the tokenizer sees the repaired markup
        bool images = true;
        bool styles = true; // style attributes restyle the current paragraph
    };

    HtmlToDocx() = default;

    Options options;
    std::optional<QString> table_style;
    std::optional<QString> paragraph_style;

    // Formats the document's styles from `params` (font: main, size, line_spacing,
    // space_after; table: style, font_size), then appends the converted HTML.
    void add_html_to_document(const QString& html, docx::Document& document,
                              const Json& params = Json::object());
    // Converts into a table cell; the cell always ends up with a paragraph. The
    // tables of a conversion go through convert_cell, which walks the parsed cell.
    void add_html_to_cell(const QString& html, docx::Cell cell);
    // A document of its own from HTML text or a file; the report export uses add_html_to_document.
    std::unique_ptr<docx::Document> parse_html_string(const QString& html);
    // Saves "<name>.docx"; without a name "new_docx_file_<input name>.docx" beside the input.
    void parse_html_file(const QString& filename_html, const QString& filename_docx = {});

    void copy_settings_from(const HtmlToDocx& other);

  protected:
    void handleStartTag(const QString& tag, const HtmlAttributes& attrs) override;
    void handleEndTag(const QString& tag) override;
    void handleData(const QString& data) override;

  private:
    using AttrMap = QMap<QString, QString>;

    void set_initial_attrs(std::optional<docx::BlockContainer> target);
    void run_process(const QString& html);
    void handle_li();
    void apply_paragraph_style();
    void add_styles_to_paragraph(const StyleMap& style);
    void add_styles_to_run(const StyleMap& style);
    void add_bottom_border();
    docx::Paragraph& current_paragraph();
    bool hasTag(const QString& name) const;

    // Tables, pictures and links (html_to_docx_tables.cpp).
    void get_tables();
    void handle_table();
    // Converts one cell of the tree straight into its Word cell; header cells are bold.
    void convert_cell(xmlNodePtr cell_soup, bool header, docx::Cell cell);
    void prepare_cell(docx::Cell& cell);
    void finish_cell(docx::Cell& cell);
    void handle_img(const AttrMap& attrs);
    void handle_link(const QString& href, const QString& text);

    // Open elements: the attributes of the latest open element of each name, in
    // the order the entries were made.
    std::vector<std::pair<QString, AttrMap>> tags_;
    std::vector<AttrMap> span_stack_;
    QStringList list_stack_;
    std::vector<int> ol_numbering_; // numbering of each open ol, 0 until its first item

    std::unique_ptr<docx::Document> owned_; // the document of parse_html_string/parse_html_file
    std::optional<docx::BlockContainer> doc_;
    std::optional<docx::BlockContainer> document_;
    std::optional<docx::Paragraph> paragraph_;
    std::optional<docx::Run> run_;
    bool include_images_ = true;
    bool include_styles_ = true;

    bool skip_ = false;
    QString skip_tag_;
    int instances_to_skip_ = 0;

    std::unique_ptr<HtmlTree> soup_;
    std::vector<xmlNodePtr> tables_;
    std::size_t table_no_ = 0;
};

// Removes a paragraph from the container that holds it.
void delete_paragraph(const docx::Paragraph& paragraph);

} // namespace orv
